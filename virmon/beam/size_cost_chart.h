#pragma once
// The size and cost chart of the size optimisation on the tool bar form
// tool3: a row of seven trial widths and, where the depth may change, a row
// of seven trial depths, each a raised cell with a cost bar. The trial
// tables and the cell list stay until the next run; the tool form's mouse
// handling reads them to turn a click into a size.
// Tests reset the state with `SizeTrials = SizeTrialState{}`.

#include <cstdint>

namespace virmon {

struct ChartCell {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SizeTrialState {
    // [column 0..10][row 0..3]: the trial width (row 1) or depth (row 2), cm.
    double Size[11][4] = {};
    // [column 0..10][row 0..10]: ten times the rounded trial cost; 0 an
    // insufficient trial.
    double Cost[11][11] = {};
    // The size the member had before the optimisation, given back by the
    // tool form's restore button (cm).
    std::int16_t RestoreWidth = 0, RestoreDepth = 0;
    std::int32_t CellCount = 0;
    ChartCell Cells[151];  // 1..CellCount, tool3 pixels
};

extern SizeTrialState SizeTrials;

// Layout of the chart on tool3 (pixels).
inline constexpr double ChartX0 = 45, ChartY0 = 33, ChartPitch = 31;

// Draws the chart of the trial tables on tool3 (SheetHost.Tool3Surface) and
// rewrites the cell list. rowsFlag 0 one row, any other value two rows (the
// depth headings and the letter D only for 1); size1 the present width,
// size2 the present depth.
void DrawSizeCostChart(std::int32_t rowsFlag, double size1, double size2);

// The cell of the list under (x, y), 0 none.
std::int32_t ChartCellAt(double x, double y);

// Row (1 or 2) and column (1..7) of cell n.
void ChartCellPlace(std::int32_t n, std::int32_t& row, std::int32_t& column);

// The height in pixels of the cost bar of a trial: 0 for the cheapest
// sufficient one, 20 for the dearest, and the full bar for an insufficient
// one (cost 0) unless every sufficient trial costs the same.
double CostBarHeight(double cost, double cmin, double cmax);

}  // namespace virmon
