#include "virmon/design/column_run.h"

namespace virmon {

double ColumnMomentFactorOf(const model::VerticalMemberRecord& col) {
    const std::int32_t ductility = col.Get(model::VerticalMemberRecord::OverBeamSupport);
    if (ColumnRun.Ties.ModernSeismicCode == 1 && ColumnRun.VerticalSeismicOption >= 1) return 1.0;
    return ductility == 2 ? ColumnRun.DuctilityMomentFactor
           : ductility == 1 ? (ColumnRun.DuctilityMomentFactor + 1) / 2
                            : 1.0;
}

}  // namespace virmon
