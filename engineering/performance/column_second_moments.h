#pragma once
// The second moments of a column section for its hinge ends, as the column
// strain sheet and the printed strain chapter take them: Ix for the X ends
// (bending with the depth along the section's first axis), Iy for the Y ends.

#include <cstdint>

namespace engineering {

struct SectionSecondMoments {
    double Ix = 0, Iy = 0;  // m⁴
};

// Section kind 1 a rectangle d1 × d2 (cm; d1 along the first axis):
// d1³·d2/12 and d1·d2³/12; kind 2 a circle of diameter d1: π·d1⁴/64 both;
// kind 3 the polygon in the work polygon (loaded and turned by the caller):
// its moments in the order PolygonAreaCentroid returns them, Σx²·dA for Ix
// and Σy²·dA for Iy (this also sets the outline's centroid and area in
// PolygonSections); any other kind 0. Divided by 10⁸ into m⁴.
SectionSecondMoments ColumnSecondMoments(std::int32_t kind, double d1, double d2);

}  // namespace engineering
