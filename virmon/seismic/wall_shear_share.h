#pragma once
// The share of all shear walls in the seismic shear of the columns and walls
// together: the shears of every column and wall panel turned into X and Y,
// summed for the whole building and for the walls above the rigid basement,
// and the two report lines of their ratio.

#include <cstdint>
#include <vector>

#include "engineering/seismic/wall_shear_sums.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace virmon {

struct WallShearSums {
    double WallX = 0, WallY = 0;    // walls above the rigid basement, t
    double TotalX = 0, TotalY = 0;  // all columns and wall panels, t
};

// The X and Y earthquake shears of a column (turned by its position's
// angle, none for round and polygon sections) and of a wall panel (by its
// axis); `rotationSense` 0 turns the sine round.
engineering::GlobalShears ColumnShears(const BaseColumn& c, int rotationSense);
engineering::GlobalShears PanelShears(const BasePanel& p, int rotationSense);

// The columns and wall panels as the storey wall shear sums and the
// basement rigidity search take them, in the building of `storeys`
// storeys: shears turned into X and Y, steel class, the foundation and link
// tests of the records and the panels' wall areas by direction.
std::vector<engineering::WallShearMember> WallShearMembersOf(const std::vector<BaseColumn>& columns,
                                                             const std::vector<BasePanel>& panels, int storeys,
                                                             int rotationSense);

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
