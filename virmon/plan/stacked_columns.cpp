/*
 * Derives the circle marks from the column and node tables and the link in each column's record,
 * one row at a time.
 */
#include "virmon/plan/stacked_columns.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/plan/plan_member_values.h"

namespace virmon {

using model::Model;

namespace {

std::int32_t ColumnRows() { return std::clamp<std::int32_t>(Model.ColumnTotal, 0, 15001); }

}  // namespace

std::uint8_t StackedCircleMark(std::int32_t row, std::int32_t linked) {
    if (row < 1 || row > 15001 || linked <= 0) return 0;
    const std::int32_t divisor = Model.ColumnDivisor;
    const std::int32_t number = Model.ColumnTable[row].Number;
    // The remainder of the number by the divisor: 3042 with divisor 1000 gives node 42. A divisor
    // of 0 or less gives node 0, which the next check turns into mark 0.
    const std::int32_t node = divisor > 0 ? number - number / divisor * divisor : 0;
    if (node < 1 || node > 10001 || Model.NodeTable[node].Kind != 2) return 0;
    // Equal widths, or a link beyond the last column row, fall through to 1.
    if (linked <= ColumnRows() && Model.ColumnTable[row].SizeX > Model.ColumnTable[linked].SizeX) return 2;
    return 1;
}

void MarkStackedCircularColumns() {
    const std::int32_t rows = ColumnRows();
    // Clears the whole table before the file check, so no old mark outlives a closed file or a
    // smaller column count.
    for (std::int32_t r = 1; r <= 15001; ++r) PlanMembers.Columns[r].CircleMark = 0;
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return;
    model::VerticalMemberRecord rec;
    for (std::int32_t r = 1; r <= rows; ++r) {
        rt::Get(model::ColumnFileNo, r, rec);
        PlanMembers.Columns[r].CircleMark = StackedCircleMark(r, rec.Get(model::VerticalMemberRecord::LinkedMember));
    }
}

}  // namespace virmon
