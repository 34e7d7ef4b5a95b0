#pragma once
// What the excavation of the building pit is measured from, read alike by
// the viewer's quantity take-off and the printed quantity chapter: the
// ground outline's points and the lowest foundation bottom of the project.

#include <vector>

namespace engineering {

struct GroundOutlinePoints {
    std::vector<double> X, Y, Z;  // m: the crossings of the rows' two axes, their ground levels
};

// The ground outline's rows from the first up to the first whose flag or
// either axis is 0, at most `rows` of them: the screen's take-off reads 100,
// the printed chapter the whole table (500).
inline constexpr int ScreenGroundOutlineRows = 100;
inline constexpr int PrintedGroundOutlineRows = 500;
GroundOutlinePoints ReadGroundOutline(int rows);

// The lowest underside (m, never above 0) of the project's continuous
// footings, single footings, tie beams and slab foundations, as the 3D
// foundations lower the pit bottom when they are built.
double LowestFoundationBottom();

}  // namespace engineering
