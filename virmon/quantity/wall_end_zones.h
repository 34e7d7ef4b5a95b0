#pragma once
// The end zones of a wall-like column for its reinforcement quantities: the
// length of one end zone, the web between the two end zones and the web bars
// counted, by the column and wall design's end-zone options.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Column row `column` with its ".COL" record `v` and ".SMX" record `bars`:
// zone and web in cm. A column without a wall direction leaves the three
// outputs as they are.
void WallEndZones(std::int32_t column, const model::VerticalMemberRecord& v, const model::VerticalRebarRecord& bars,
                  float& zone, float& web, std::int16_t& webBars);

// The end-zone length (cm) of the wall of column row `column` (wall type 1 or
// 2 of the column table) for its web and transverse bars, by the options
// file's end-zone options, with those inside the critical wall height when
// ".HCR" is open and the wall's bottom `bottom` (m) lies within it.
double TableWallEndZone(std::int32_t column, double bottom);

}  // namespace virmon
