/*
 * Finds the top and bottom levels of a column, from its own entry or else from storey levels, and
 * turns their difference into a height under the caller's rules.
 */
#include "engineering/design/column_own_height.h"

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

double StoreyLevelOfMember(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    using Columns = decltype(m.ColumnTable);
    if (!Columns::InRange(column)) return 0;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    // Integer division takes the storey from the member number: 3012 with a divisor of 1000 gives
    // storey 3.
    const std::int32_t s = m.ColumnTable[column].Number / divisor;
    using Storeys = decltype(m.StoreyTable);
    return Storeys::InRange(s) ? m.StoreyTable[s].Level : 0.0;
}

}  // namespace

ColumnLevels ColumnOwnLevels(std::int32_t column) {
    ColumnLevels l;
    const model::ProjectModel& m = model::Model;
    using Columns = decltype(m.ColumnTable);
    if (!Columns::InRange(column)) return l;
    const model::ColumnEntry& e = m.ColumnTable[column];
    l.Top = e.V22 != 0 ? static_cast<double>(e.V22) : StoreyLevelOfMember(column);
    l.Bottom = e.V23;
    // A zero V23 means the bottom comes from the member below; without one it stays 0.
    if (e.V23 == 0 && decltype(model::PreparedMembers.Columns)::InRange(column)) {
        const std::int32_t below = model::PreparedMembers.Columns[column].MemberBelow;
        if (below >= 1) l.Bottom = StoreyLevelOfMember(below);
    }
    return l;
}

double ColumnHeightBetween(const ColumnLevels& l, const ColumnHeightRules& rules) {
    double H = l.Top - l.Bottom;
    // Rounding precedes the minimum test, so 2.99996 becomes 3 and passes a Least of 3.
    if (rules.RoundToMillimetre) H = rt::RoundEven(H * 1000) / 1000;
    if (H < rules.Least) H = rules.Taken;
    return H;
}

double ColumnOwnHeight(std::int32_t column, const ColumnHeightRules& rules) {
    return ColumnHeightBetween(ColumnOwnLevels(column), rules);
}

}  // namespace engineering
