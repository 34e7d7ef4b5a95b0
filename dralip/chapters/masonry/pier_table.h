#pragma once
// The masonry pier table of the printed report: every masonry wall cut at
// its openings into piers, with their geometry, loads and seismic shares,
// numbered and sorted by storey row and direction. Also the wall line of a
// wall (its own axis and its two end lines as work lines) and the row floor
// areas of ".MASS".

#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "model/results/records.h"

namespace dralip::masonry {

// The work lines of the wall line in work: 921 its own axis moved across to
// the middle of its faces, 922 and 923 its start and end crossing axes moved
// along it by half the difference of the line's two start and two end values
// (not moved at an end without a column). Kept apart from the axis tables.
struct WallLineAxes {
    common::LineValue Own, Start, End;
};
extern WallLineAxes WallLine;
// The ".BEA" record of the wall line in work.
extern model::BeamRecord WallLineRecord;

// Makes beam-table line `line` the wall line in work: reads its ".BEA"
// record into `WallLineRecord` and sets the three work lines.
void MasonryWallLine(std::int32_t line);
// The wall's start (x1, y1) and end (x2, y2), m: the crossings of its own
// line with its end lines, as singles; (0, 0) for parallel lines.
void WallLineEnds(double& x1, double& y1, double& x2, double& y2);

// The first number of each ".MASS" row into Masonry.RowFloorArea, element 0
// their total; nothing when the file is missing, reading ends at its end.
void ReadRowFloorAreas();

// Empties the storey wall length and area sums that a rigidity centre
// section adds up, so that a second run of the report in one print job
// starts from zero.
void ClearStoreyWallSums();

// Builds Masonry.MasonryPiers and MasonryPierCount from the wall panel
// records, the beam table, ".BEA" and the opening table (whose openings are
// indexed once). Raises MasonryLimitStop past 2000 piers or 100 openings on
// one wall.
void PrepareMasonryStoreyWalls();

// The slope coefficient of axis `id` (ids 1001..3000).
double AxisSlope(std::int32_t id);

}  // namespace dralip::masonry
