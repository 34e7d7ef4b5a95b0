#pragma once
// Tie beams on the masonry walls of the masonry-walls variant
// (BuildingSpec::masonryTieBeams, tools/demo/demo_masonry_tie_beams.cpp):
// horizontal tie beams on the brick wall panels, in turn 20 cm deep, 19 cm
// (too shallow to count) and none; vertical tie beams in the columns at the
// ends of every second brick wall panel (their ".COL" record names the
// panel's ".SWL" record).
//
//   --masonry-tie-beams (with --masonry-walls)

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

void AddMasonryTieBeams(const DemoBuilding& b);
// The vertical tie beams, after the result files are written.
void WriteMasonryTieBeamColumns(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
