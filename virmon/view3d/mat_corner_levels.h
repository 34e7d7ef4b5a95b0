#pragma once
// Corner levels of stepped mat foundations: where mat panels of different
// levels meet, each panel gets four corner levels so that the 3D view draws
// them with sloping edges that join. The levels are view-only values; the
// mat table keeps its own.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

// Per mat panel (index 1..count), corner levels 1..4 (m) at index 0..3:
// corner 1 the crossing of the first and third axes, 2 first and fourth,
// 3 second and fourth, 4 second and third.
struct MatCornerLevelTable {
    std::vector<std::array<float, 4>> Levels;  // index 0 unused
};

extern MatCornerLevelTable MatCorners;

// Every panel's corner levels from the panels at other levels that touch its
// edges, panels in table order (a later panel sees what earlier ones wrote).
void ResolveMatCornerLevels();

}  // namespace virmon
