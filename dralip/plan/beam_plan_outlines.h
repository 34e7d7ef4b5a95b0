#pragma once
// The plan outline of every beam of the printing program, derived once at
// start-up: outline points 0..9, the end angles and the analysis joints of
// the two ends (model::PreparedMembers.Beams), with the end trimming to the
// printed column outlines.

namespace dralip {

// Needs ".BEA" open on its file number; writes only the prepared beam values.
void BuildBeamOutlines();

}  // namespace dralip
