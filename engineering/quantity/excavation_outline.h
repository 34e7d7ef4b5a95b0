#pragma once
// What the excavation of the building pit is measured from, read alike by
// the viewer's quantity take-off and the printed quantity chapter: the
// ground outline's points and the lowest foundation bottom of the project.

#include <vector>

#include "engineering/quantity/excavation_rules.h"

namespace engineering {

struct GroundOutlinePoints {
    std::vector<double> X, Y, Z;  // m: the crossings of the rows' two axes, their ground levels
};

// The ground outline's rows from the first up to the first whose flag or
// either axis is 0, at most `rows` of them: the screen's take-off reads 100,
// the printed chapter the whole table (500).
inline constexpr int ScreenGroundOutlineRows = ScreenExcavation.OutlineRows;
inline constexpr int PrintedGroundOutlineRows = PrintedExcavation.OutlineRows;
GroundOutlinePoints ReadGroundOutline(int rows);

// The lowest underside (m, never above 0) of the project's continuous
// footings, single footings and slab foundations, and of its tie beams when
// the rules count them.
double LowestFoundationBottom(const ExcavationRules& rules);

// The pit of this project: the lowest foundation bottom it goes down to (m)
// and its volume (m³) under the ground outline.
struct BuildingPit {
    double LowestLevel = 0;
    double Volume = 0;
};
BuildingPit BuildingExcavation(const ExcavationRules& rules);

}  // namespace engineering
