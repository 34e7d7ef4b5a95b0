#pragma once
// The period and mass participation control of a building with basements
// (TBDY 2018): the modes of the structure above the basement and, per
// direction, the whole building's period against 1.1 times the period of
// the governing mode of the upper structure.

namespace dralip::seismic {

// Recomputes the check values (when the analysis asks for it) from the mode
// records; then prints the table and the two lines. Nothing without modes.
void BasementPeriodControl();

}  // namespace dralip::seismic
