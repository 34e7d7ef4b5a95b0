#pragma once
// A column's plan outline for the printed chapters, and its four face lines.

#include <cstdint>

#include "common/helpers/axis_geometry.h"

namespace dralip {

// Writes the outline of column `column` standing on node `node` into the work
// polygon, in cm relative to the node point: a 21-point circle for node kind
// 2, the turned polygon outline for kind 3, the four corners and the closing
// point for a rectangle (turned by minus the node angle). `grow` (cm) widens a
// circle's radius (either sign) and a rectangle's faces (only when above 0).
// A steel column, and a section with a zero size, leave the work polygon as
// it was.
void ColumnOutlinePoints(std::int32_t node, std::int32_t column, double grow);

// The four face lines of the last SetColumnFaceAxes call: Left and Right
// are X family lines parallel to the column's local y axis, Bottom and Top
// Y family lines parallel to its local x axis.
struct ColumnFaceLineState {
    common::LineValue Left, Right, Bottom, Top;
};
extern ColumnFaceLineState ColumnFaceLines;

// Sets ColumnFaceLines for column `column`: the faces at left, right,
// bottom and top cm from the node point (the node's axis crossing, without
// its offsets), turned by the node angle.
void SetColumnFaceAxes(std::int32_t column, double left, double right, double bottom, double top);

// The crossing of an X face line with a Y face line, in metres (0, 0 when
// they do not cross).
void ColumnFaceCorner(const common::LineValue& xLine, const common::LineValue& yLine, double& x, double& y);

}  // namespace dralip
