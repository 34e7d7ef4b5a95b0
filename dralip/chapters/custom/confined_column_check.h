#pragma once
// The zoning regulation's confined column connection check of buildings with
// closed projections: the columns carrying cantilevers that hold walls, with
// the beam on each side, bw, bc and bw / bc against 0.75.

#include <QImage>
#include <string>
#include <vector>

#include "dralip/chapters/custom/column_side_beams.h"

namespace dralip {

// The columns to report (indices), each once, sorted by member number. The
// records come from `beams`; the continuous beam of each is walked in the
// open ".BEA" file, which holds the same records.
std::vector<long> ConfinedCheckColumns(const BeamIndex& beams);

// The table line of side s (1..4) of a column, 99 characters; flags gathers
// 1 for a failed ratio and 2 for a missing beam.
std::string ConfinedSideLine(long column, int side, const SideBeam& beam, const BeamIndex& beams, int& flags);

// The closed-projection sketch above the table (420 x 170 pixels): a floor
// edge with an enclosed balcony on two cantilever beams, and a column with a
// beam on each of its four sides, named as the table names them.
QImage MakeClosedProjectionSketch();

// Places the sketch at the current line position: painted on the printer,
// as a picture of the job in a graphic page file, left out of a text file;
// the line position moves below it.
void PlaceClosedProjectionSketch();

void PrintConfinedColumnConnectionCheck();

}  // namespace dralip
