#pragma once
// The grid of candidate section sizes of a column on the member-size tool
// window: seven first sizes across and seven second sizes down (one column
// for a circular section), each cell with a bar growing with the priced
// cost and coloured marks for candidates that break the axial-load limit,
// failed the further checks, were not priced, or would turn the member from
// column to wall or back; the current size highlighted.

#include <array>
#include <cstdint>

#include "engineering/design/column_axial_demand.h"
#include "model/results/records.h"

namespace virmon {

// The size tool's tables: the cost of candidate (first i, second j), both
// 1..7, filled by the size optimisation (negative: failed its further
// checks, 0: not priced), and the candidate sizes. The cells drawn go to
// the size window's cell list, first size by first size (cell 7 (i - 1) + j,
// so that the window's row is the first size and its column the second),
// and the sizes to its candidates (virmon/rebar_options/size_window.h).
struct ColumnSizeToolState {
    std::array<std::array<double, 8>, 8> Cost{};  // [j][i]
    std::array<double, 8> FirstSizes{}, SecondSizes{};
    double LastArea = 0;
};

extern ColumnSizeToolState ColumnSizeTool;

// The axial demand the grid marks against: the project's factors, vertical
// seismic option and Sds; the reduced limit ratios under the seismic codes 6
// and 8 (wall-like by the stored wall direction code); the check by options
// line 7 value 1.
engineering::ColumnAxialDemandRules SizeGridAxialDemandRules();
engineering::ColumnAxialDemand SizeGridAxialDemand(const model::VerticalMemberRecord& member);

// kind 1 circular, 2 rectangular; candidates first + 5 (i - 1) and
// second + 5 (j - 1); `column` is the current column and `member` its
// ".COL" record. Draws on the size tool's surface (SheetHost.Tool3Surface).
void ColumnSizeGrid(int kind, double first, double second, std::int32_t column, const model::VerticalMemberRecord& member);

}  // namespace virmon
