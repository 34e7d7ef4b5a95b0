#pragma once
// The plan outline of a column at its node.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {

struct PointS {
    float x = 0, y = 0;
};

// Side results of the column outline: a steel profile's outline kept apart,
// and the corners of a curved rectangle with their positions in the outline.
// Tests reset them with `ColumnOutlineSides = ColumnOutlineSideState{}`.
struct ColumnOutlineSideState {
    rt::Table<float, 0, 100> SteelX;
    rt::Table<float, 0, 100> SteelY;
    std::int32_t SteelCount = 0;
    rt::Table<PointS, 0, 10> CornerPoints;
    rt::Table<std::int32_t, 0, 4> CornerIndex;
};

extern ColumnOutlineSideState ColumnOutlineSides;

// Builds the closed outline of column `column` standing on node `node` in the
// work polygon (common::WorkPolygon), in cm relative to the node point, in
// the plan's axis directions: a rectangle split about the node point by the
// offset codes and turned by the node angle, a curved rectangle, a circle of
// `circlePoints` points, a polygon column's outline, or a bare steel
// section. `enlargement` (cm) grows the section on every side (not a bare
// steel section). Side results in ColumnOutlineSides: SteelX/SteelY/SteelCount (a
// steel profile kept apart; 0 points when none), and for curved rectangles
// CornerPoints (corners 1..4, 5 = 1) and CornerIndex (their positions in the
// outline; element 0 the long-side code, 0 when no arc was built).
// The distances (cm) of a section's two faces from its node along one local
// axis: the node offset (mm) names the face it measures (below 0 the negative
// face, above 0 the positive one); 0 centres the section of size `size` (cm).
void SplitFaces(double offsetMm, double size, double& neg, double& pos);

// The distances (cm) from column `column`'s node point to its faces on the
// local -x, +x, -y and +y sides, from its node's offset codes (a circle's
// depth is its width). The node is the column's number within its storey.
void ColumnFaceDistances(std::int32_t column, double& d1, double& d2, double& d3, double& d4);

// How a rectangle takes the enlargement: the viewer grows or shrinks it by
// any non-zero value, the printed chapters only grow it (a value of 0 or
// below leaves the rectangle as it is). Circles and polygons take any value.
enum class RectangleMargin { AnyNonZero, OutwardOnly };
void BuildColumnOutline(std::int32_t node, std::int32_t column, double enlargement, std::int32_t circlePoints,
                        RectangleMargin rule = RectangleMargin::AnyNonZero);

// The work polygon of a polygon section's element outline `outlineTag`
// about its node: turned by `angleDegrees`, grown by `enlargement` (cm) and
// closed on its first point; the node's offsets are not applied.
void BuildPolygonSectionOutline(std::int32_t outlineTag, double angleDegrees, double enlargement);

}  // namespace model
