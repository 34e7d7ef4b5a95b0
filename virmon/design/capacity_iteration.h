#pragma once
// The compressed part of the section outline in work for the capacity
// tables: the area of the work polygon beyond a cut line parallel to an axis
// and the coordinate of that part's centroid, with the bar coordinates of
// the direction copied for the caller. Allocates nothing: the capacity
// tables call it forty times per face.

#include <cstddef>
#include <cstdint>

namespace virmon {

// direction 1 keeps X >= cut, 2 X <= cut, 3 Y >= cut, 4 Y <= cut of the
// closed work polygon (common::WorkPolygon, points 1..count); area (cm², not
// negative) and centroid (cm, the coordinate along the direction; 0 without
// area). Copies the X (directions 1, 2) or Y (3, 4) of the section bars in
// work (engineering::MemberSection) into CapacityWork.BarCoordinate.
void CapacityIteration(std::int32_t direction, double cut, double& area, double& centroid);

// The area and centroid of CapacityIteration for the closed outline of n
// points at x, y (a copy of the work polygon's points 1..n); touches no
// shared state.
void OutlineZone(std::int32_t direction, double cut, const float* x, const float* y, std::size_t n, double& area,
                 double& centroid);

}  // namespace virmon
