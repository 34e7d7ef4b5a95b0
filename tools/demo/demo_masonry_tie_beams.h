#pragma once
// Tie beams on the masonry walls of the masonry-walls variant
// (BuildingSpec::masonryTieBeams, tools/demo/demo_masonry_tie_beams.cpp):
// horizontal tie beams on the brick wall panels, in turn 20 cm deep, 19 cm
// (too shallow to count) and none.
//
//   --masonry-tie-beams (with --masonry-walls)

#include "tools/demo/demo_building.h"

namespace demo {

void AddMasonryTieBeams(const DemoBuilding& b);

}  // namespace demo
