#pragma once
// The zoning regulation's confined column connection check of buildings with
// closed projections: the columns carrying cantilevers that hold walls, with
// the beam on each side, bw, bc and bw / bc against 0.75.

#include <string>
#include <vector>

#include "dralip/chapters/custom/column_side_beams.h"

namespace dralip {

// The columns to report (indices), each once, sorted by member number.
std::vector<long> ConfinedCheckColumns(const BeamIndex& beams);

// The table line of side s (1..4) of a column, 99 characters; flags gathers
// 1 for a failed ratio and 2 for a missing beam.
std::string ConfinedSideLine(long column, int side, const SideBeam& beam, const BeamIndex& beams, int& flags);

void PrintConfinedColumnConnectionCheck();

}  // namespace dralip
