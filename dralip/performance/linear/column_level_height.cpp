/*
 * Turns a column number into a height: a number below 1 or outside the table returns before any
 * lookup, and the shared member height rule settles the level difference of the others.
 */
#include "dralip/performance/linear/column_level_height.h"

#include "engineering/capacity/joint_moment_sums.h"
#include "model/project/project_model.h"

namespace dralip::linear {

double ColumnLevelHeight(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    if (!m.ColumnTable.InRange(column) || column < 1) return 1.0;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const double h = static_cast<double>(e.V22) - static_cast<double>(e.V23);
    return engineering::MemberHeight(h, engineering::PrintedJointMomentRules);
}

}  // namespace dralip::linear
