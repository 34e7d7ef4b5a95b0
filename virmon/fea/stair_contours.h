#pragma once
// The plate-moment contours of the stair finite-element view: ten levels
// fitted to the chosen moment at the joints of one stair group (narrowed
// while one band holds more than 80 % of the values, zero made a level),
// published for the legend, and every mesh element of the group filled band
// by band, deflected by the view's scale.

#include <array>
#include <cstdint>

namespace virmon {

// M11, M22 or M12 (FeaComponent 1, 2, 3) of stair joint `joint` for the
// shown case (1 G, 2 Q); `value` is left as it is for another component.
void StairJointValue(std::int32_t joint, float& value);

// The levels L0..L11 of the group's joints (FeaLevels 0..10 written).
std::array<float, 12> StairContourLevels(int storey, int group);

void DrawStairContourBands(float scale, int storey, int group);

}  // namespace virmon
