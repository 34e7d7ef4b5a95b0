#pragma once
// The share of all shear walls in the seismic shear of the columns and walls
// together: the shears of every column and wall panel turned into X and Y,
// summed for the whole building and for the walls above the rigid basement,
// and the two report lines of their ratio.

#include <cstdint>
#include <vector>

#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace virmon {

struct WallShearSums {
    double WallX = 0, WallY = 0;    // walls above the rigid basement, t
    double TotalX = 0, TotalY = 0;  // all columns and wall panels, t
};

// The sums. `markX`/`markY` (by plan position) mark the end columns of the
// wall panels; `rotationSense` 0 turns the sine of every member angle
// round (the analysis program's first value of its masonry line).
WallShearSums StoreyColumnShearSums(const SeismicReportInputs& in, const std::vector<BaseColumn>& columns,
                                    const std::vector<BasePanel>& panels, const std::vector<uint8_t>& markX,
                                    const std::vector<uint8_t>& markY, int rotationSense);

// The wall share of one direction: to two decimals, at most 1, 0 without
// a total shear.
double WallShearRatio(double wall, double total);

// The lines of both shares (every code but TBDY2018 and IBC2015).
void AllWallsShearShare(ReportLines& out, const SeismicReportInputs& in, const WallShearSums& sums);

}  // namespace virmon
