#pragma once
// The size and cost chart of the size optimisation on the size window
// tool3: a row of seven trial widths and, where the depth may change, a row
// of seven trial depths, each a raised cell with a cost bar. The trial
// tables stay until the next run; the cells and the trial sizes go to the
// window's cell list and candidates (virmon/rebar_options/size_window.h),
// which turn a click into a size.
// Tests reset the state with `SizeTrials = SizeTrialState{}`.

#include <cstdint>

namespace virmon {

struct SizeTrialState {
    // [column 0..10][row 0..3]: the trial width (row 1) or depth (row 2), cm.
    double Size[11][4] = {};
    // [column 0..10][row 0..10]: ten times the rounded trial cost; 0 an
    // insufficient trial.
    double Cost[11][11] = {};
    // The size the member had before the optimisation, given back by the
    // tool form's restore button (cm).
    std::int16_t RestoreWidth = 0, RestoreDepth = 0;
};

extern SizeTrialState SizeTrials;

// Layout of the chart on tool3 (pixels).
inline constexpr double ChartX0 = 45, ChartY0 = 33, ChartPitch = 31;

// Draws the chart of the trial tables on tool3 (SheetHost.Tool3Surface) and
// rewrites the window's cells (row by row) and candidates (the widths first,
// the depths second). rowsFlag 0 one row, any other value two rows (the
// depth headings and the letter D only for 1); size1 the present width,
// size2 the present depth.
void DrawSizeCostChart(std::int32_t rowsFlag, double size1, double size2);

// The slab form of the chart: one row of trial thicknesses, the letter D
// beside it and "D=" with the present thickness below it.
void DrawSlabCostChart(double thickness);

// The height in pixels of the cost bar of a trial: 0 for the cheapest
// sufficient one, 20 for the dearest, and the full bar for an insufficient
// one (cost 0) unless every sufficient trial costs the same.
double CostBarHeight(double cost, double cmin, double cmax);

}  // namespace virmon
