#pragma once
// The nonlinear iteration table of the pushover steps of one direction:
// step, V/ΣF, base shear, top displacement, plastic-moment shares and counts
// of beams and columns, the period of an incremental modal analysis, and the
// immediate-occupancy ("IO") and performance ("PS") marks.

#include <string>

namespace dralip::seismic {

// direction 1 X, any other Y.
void PrintPushoverIterationTable(int direction);

// The mark cell of a step: 10 blanks, "      IO  " on the immediate-
// occupancy step, with "PS" over its second and third characters on the
// performance step.
std::string IterationMark(bool immediateOccupancy, bool performance);

}  // namespace dralip::seismic
