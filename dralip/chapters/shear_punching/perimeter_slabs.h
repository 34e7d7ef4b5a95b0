#pragma once
// Which slab or further line member lies under each vertex and edge of a
// column's punching outline: the inside test of a plan point against a
// member's plan quadrilateral and the marks of the outline offset outward.
// The viewer's slab look-up differs where the vertical through the point
// passes a corner: it weighs triangle areas, this test only asks whether the
// quadrilateral has an area.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engineering/punching/critical_section.h"

namespace dralip::shear_punching {

using engineering::PunchingOutline;

// Corners C1..C4 (m); C5 = C1.
struct MemberQuad {
    std::array<double, 4> X{}, Y{};
};

// The quadrilateral holds (px, py): within its box widened by 0.2 m, then by
// the crossings of the vertical through the point (two: between them with
// 0.1 m to spare in all; three or four: whenever the corners enclose an area).
// `snap` takes a coordinate below 0.0001 in magnitude as 0.
bool PointInMemberQuad(const MemberQuad& q, double px, double py, bool snap);

// A member of the storey as the marks see it, in table order: slabs first
// (Kind their kind code), then further line members (Strip true).
struct PerimeterMember {
    std::int32_t Index = 0;  // slab index, or beam-table index of a further line member
    std::int32_t Kind = 0;
    bool Strip = false;
    MemberQuad Quad;
};

// Marks the vertices (VertexMark) and edges (EdgeMark) of the outline o
// (cm about the column point (cx, cy) m; marks 0 on entry are set) with the
// member under the outline offset by `offset` cm (the outline stands as the
// column stands in the plan: a turned column's outline is turned already);
// fills beam-side gaps, clears lone vertex marks and the thickness of
// vertices off the slabs.
void MarkPerimeterSlabs(PunchingOutline& o, std::span<const PerimeterMember> members, double cx, double cy,
                        double offset, double orientationSign);

}  // namespace dralip::shear_punching
