#pragma once
// The points where an axis line crosses a column's outline or circle: the
// column faces on a beam's axis, in plan metres.

#include <array>
#include <cstdint>

namespace engineering {

// r[0], r[1]: the crossing nearest the start of the first axis, r[2], r[3]:
// the one nearest its end; r[4]..r[7] the same for the second axis.
using AxisFacePoints = std::array<double, 8>;

// Crossings of the axis line(s) with the outline in the work polygon (cm,
// relative to the node point at the crossing of nodeAxisA and nodeAxisB,
// which moves by the node's offset codes for a polygon column). Pass the
// beam's axis as axis1 and 0 as axis2 (or the reverse). found = 1 when the
// axis crosses the outline (within 1 cm of an edge); all results are 0
// otherwise. With both ids 0 (or below) found is left as it was. With both
// axes given, found = 1 only when both cross the outline.
void NodeAxisGeometry(std::int32_t node, std::int32_t axis1, std::int32_t axis2, std::int32_t nodeAxisA,
                      std::int32_t nodeAxisB, std::int32_t& found, AxisFacePoints& r);

// An axis line in plan metres: y = Slope x + Offset for the second family,
// x = Slope y + Offset for the first.
struct AxisLine {
    bool SecondFamily = false;
    double Slope = 0, Offset = 0;
};
// The line of axis id `axis` (1001.. first family, 2001.. second).
AxisLine AxisLineOf(std::int32_t axis);
// NodeAxisGeometry for one line that need not be an axis of the tables (a
// work line beside an axis): the crossings go to r[0]..r[3].
void NodeAxisLineGeometry(std::int32_t node, const AxisLine& line, std::int32_t nodeAxisA, std::int32_t nodeAxisB,
                          std::int32_t& found, AxisFacePoints& r);

// Crossings of the axis line(s) with the circle of `radius` (m) about the
// node point moved by the offset codes. Ids of 1000 or less are skipped;
// after an axis without crossing the second is not tried.
void CircleAxisCrossings(double radius, std::int32_t node, std::int32_t axis1, std::int32_t axis2,
                         std::int32_t nodeAxisA, std::int32_t nodeAxisB, std::int32_t& found, AxisFacePoints& r);

}  // namespace engineering
