/*
 * Takes the larger of two depths in the column's record and divides by 100 for metres.
 */
#include "engineering/quantity/column_top_beam.h"

#include <algorithm>

namespace engineering {

double ColumnTopBeamDepth(const model::VerticalMemberRecord& column) {
    using VM = model::VerticalMemberRecord;
    return std::max<double>(column.Get(VM::RigidZoneX), column.Get(VM::RigidZoneY)) / 100;
}

}  // namespace engineering
