#pragma once
// The beam table of the capacity ratio run, "BEAMS r CAPACITY RATIO": every
// continuous beam judged as one chain for the four seismic cases, its r at
// both ends with their damage limits, its shear safety and its damage zone;
// the average r of the beams and of all members. Counts the chains per
// storey row and zone and stores each chain's damage code in its beams.

namespace virmon {

class ReportLines;

void ReportBeamCapacityRatios(ReportLines& out);

}  // namespace virmon
