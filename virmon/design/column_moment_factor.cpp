/*
 * Scales a column's design moments: one factor follows from its ductility code and the seismic
 * options, and the two magnifiers multiply it with the rebar record's betas, so
 * ColumnRunWork.ColumnMomentFactor must be set for the column first.
 */
#include "virmon/design/column_run.h"

namespace virmon {

double ColumnMomentFactorOf(const model::VerticalMemberRecord& col) {
    const std::int32_t ductility = col.Get(model::VerticalMemberRecord::OverBeamSupport);
    if (ColumnRun.Ties.ModernSeismicCode == 1 && ColumnRun.VerticalSeismicOption >= 1) return 1.0;
    // Code 1 takes half the increase: a factor of 1.5 gives 1.25.
    return ductility == 2 ? ColumnRun.DuctilityMomentFactor
           : ductility == 1 ? (ColumnRun.DuctilityMomentFactor + 1) / 2
                            : 1.0;
}

void RunMomentMagnifiers(const model::VerticalRebarRecord& rec, const model::VerticalMemberRecord& col, double& mx,
                         double& my) {
    using R = model::VerticalRebarRecord;
    using C = model::VerticalMemberRecord;
    mx = rec.Get(R::BetaX);
    my = rec.Get(R::BetaY);
    if (ColumnRunWork.StrongColumnRedesign == 1) {
        mx *= col.Get(C::StrongColumnCheck1);
        my *= col.Get(C::StrongColumnCheck2);
    }
    mx *= ColumnRunWork.ColumnMomentFactor;
    my *= ColumnRunWork.ColumnMomentFactor;
}

}  // namespace virmon
