#pragma once
// One straight steel member as a solid inside the open display list: the
// prism between two placed copies of its closed section outline.

#include <vector>

#include "common/helpers/vec_types.h"

namespace virmon {

// n outline points (the last repeating the first); outline[i - 1] is point
// i in metres (used only to split the end faces into triangles), A and B
// the same points placed at the member's start and end (model axes). The
// side faces are shaded against the light, the end faces take 0.6 of the
// colour, and the edges their plan tone; the longitudinal edge of point i
// is drawn where the last outline the profile outline builder made flags
// it. Colour components above 1 go to GL as they are.
void DrawProfilePrism(int n, const std::vector<common::Vec2>& outline, const std::vector<common::Vec3>& A,
                      const std::vector<common::Vec3>& B, float r, float g, float b);

}  // namespace virmon
