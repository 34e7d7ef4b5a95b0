#pragma once
// The stair mesh of the start-up.

namespace virmon {

// Reads the stair mesh file and gives the slabs their stair groups, when no
// whole-building finite-element model was analysed (its kind is 0) and the
// project has a ".Stair" file.
void ReadStairMeshAtStart();

}  // namespace virmon
