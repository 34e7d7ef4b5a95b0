#pragma once
// One straight steel member as a solid inside the open display list: the
// prism between two placed copies of its closed section outline.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"
#include "virmon/steel/steel_faces.h"

namespace virmon {

// n outline points (the last repeating the first); outline[i - 1] is point
// i in metres (used only to split the end faces into triangles), A and B
// the same points placed at the member's start and end (model axes). The
// side faces are shaded against the light, the end faces take 0.6 of the
// colour, and the edges their plan tone; the longitudinal edge of point i
// is drawn where `edgeFlags`[i - 1] is 1, or without them where the last
// outline the profile outline builder made flags it. Colour components
// above 1 go to GL as they are.
void DrawProfilePrism(int n, const std::vector<common::Vec2>& outline, const std::vector<common::Vec3>& A,
                      const std::vector<common::Vec3>& B, float r, float g, float b,
                      const std::vector<std::int32_t>* edgeFlags = nullptr);

// The section of an outline part in metres, turned by `turn` (radians,
// about the origin) first: point (x, y) cm becomes (-x/100, y/100).
std::vector<common::Vec2> SectionInMetres(const ProfileOutlinePart& part, double turn = 0);

// The section placed at `origin` on the axes (a1, a2) and projected along
// `along` onto the plane with normal `along` through the origin.
std::vector<common::Vec3> PlaceSection(const std::vector<common::Vec2>& section, const common::Vec3& origin,
                                       const common::Vec3& a1, const common::Vec3& a2, const common::Vec3& along);

// A member of the section from P to Q: the section placed at both ends on
// the same axes, each copy on its own end plane of normal `along`; its
// edges as DrawProfilePrism draws them.
void DrawSectionMember(const std::vector<common::Vec2>& section, const common::Vec3& P, const common::Vec3& Q,
                       const common::Vec3& a1, const common::Vec3& a2, const common::Vec3& along, float r, float g,
                       float b, const std::vector<std::int32_t>* edgeFlags = nullptr);

}  // namespace virmon
