#pragma once
// Masonry walls cut into piers (BuildingSpec::masonryWalls,
// tools/demo/demo_masonry_walls.cpp): a masonry building or a mixed one,
// walls of the two masonry kinds with windows and doors, concrete jackets,
// the walls' heights and, when asked for, the existing-building options.
//
//   --masonry-walls masonry|brick|mixed[,existing|,risky][,piers][,kn][,basement][,brickcolumn]
//
// "piers" sets the masonry options (pier heights from the openings, the
// factor 1.2 at wall junctions, the 1 m rule of low piers), "kn" reports
// forces in kN, "basement" marks the walls of the two lowest storeys as
// basement walls, "brickcolumn" makes the mixed building's first column of
// brick.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// Reads the flag's value into the description: a wall on every beam of
// every storey, no basement and none of the special members. False for a
// value it does not know.
bool ParseMasonryWalls(const std::string& value, BuildingSpec& spec);

// Material classes, wall materials, heights, jackets and openings in the
// project model, before its text is written.
void AddMasonryPierWalls(const DemoBuilding& b);
// The walls' heights in ".SWL", after the result files are written.
void WriteMasonryPierResults(const DemoBuilding& b, const std::string& basePath);

// The line members of the demo's masonry walls as AddMasonryPierWalls
// gives them (tests compare the viewer's piers with them).
inline constexpr int MasonryBrickClass = 3;   // kind 6, its values in the masonry class table
inline constexpr int MasonryStoneClass = 4;   // kind 8
inline constexpr int MasonryWallDepth = 30;   // cm of concrete beam over a masonry wall
// The existing masonry building's packed assessment factors (hundredths,
// three digits each): the walls' live-load share n 0.50, apart from the
// storeys' participation factor 0.30 of the seismic weights, then 1.00 and
// 1.00.
inline constexpr int MasonryAssessmentFactors = 50100100;

}  // namespace demo
