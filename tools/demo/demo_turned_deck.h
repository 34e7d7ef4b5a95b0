#pragma once
// A steel-deck slab turned away from the axes (BuildingSpec::turnedDeck).

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

inline constexpr double TurnedDeckAngle = 20;  // degrees, counter-clockwise in plan x, y
inline constexpr double TurnedDeckLengthX = 3.6, TurnedDeckLengthY = 2.6;  // m, across sides 1-2 and 3-4
inline constexpr std::int16_t TurnedDeckThickness = 12;  // cm

// The top storey's first slab on its four turned axes.
void AddTurnedDeck(const DemoBuilding& b);
// The deck plate list of the program folder.
void WriteTurnedDeckPlates(const std::string& programFolder);

}  // namespace demo
