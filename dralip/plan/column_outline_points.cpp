/*
 * Produces column outlines as points in the shared work polygon, and column faces as lines in
 * ColumnFaceLines. Outlines are in cm relative to the node point, while face lines are in plan
 * metres. ColumnFaceCorner intersects the lines it is given, so SetColumnFaceAxes has to run first
 * for the column whose corners are wanted from ColumnFaceLines.
 */
#include "dralip/plan/column_outline_points.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"

namespace dralip {

using namespace model::sheetfields;

ColumnFaceLineState ColumnFaceLines;

namespace {


// Moves circles and polygons along the plan axes after any turning. Rectangles do not come here:
// their offsets enter through the face distances and turn with the column.
void ShiftByNodeOffsets(std::int32_t node) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const double ox = NodeOffsetX(node) / 10.0, oy = NodeOffsetY(node) / 10.0;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(w.WorkPolygonX[i] + ox);
        w.WorkPolygonY[i] = static_cast<float>(w.WorkPolygonY[i] + oy);
    }
}

}  // namespace

void ColumnOutlinePoints(std::int32_t node, std::int32_t column, double grow) {
    if (SteelProfile(column) > 0) return;
    common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t kind = NodeKind(node);
    const double b = Width(column), h = Depth(column);
    if (kind == 2) {
        if (b == 0) return;  // no section: nothing to draw
        const double r = b / 2 + grow;
        w.WorkPolygonCount = 21;
        for (std::int32_t j = 1; j <= 21; ++j) {
            // Steps of 18 degrees: j = 20 completes the turn and j = 21 comes back to the first
            // point, which closes the outline.
            const double a = j * 3.1415 / 10;
            w.WorkPolygonX[j] = static_cast<float>(r * std::cos(a));
            w.WorkPolygonY[j] = static_cast<float>(r * std::sin(a));
        }
        ShiftByNodeOffsets(node);
        return;
    }
    if (kind == 3) {
        // Polygon columns are numbered after the ordinary ones: with 40 ordinary columns, column
        // 43 uses entry 3.
        const std::int32_t k = column > ColumnCount() ? column - ColumnCount() : column;
        LoadElementPolygon(PolygonNo(k));
        common::RotatePolygon(NodeAngle(node) / 57.29578);
        ShiftByNodeOffsets(node);
        return;
    }
    if (b == 0 || h == 0) return;
    // The minus sign makes a positive node angle turn the corners from +x towards -y.
    const double t = -NodeAngle(node) / 57.29578;
    const double c = std::cos(t), s = std::sin(t);
    double L, R, D, U;
    // The offset divides the width into the distances L and R on the two sides of the node point,
    // so the corners need no later shift.
    model::SplitFaces(NodeOffsetX(node), b, L, R);
    model::SplitFaces(NodeOffsetY(node), h, D, U);
    if (grow > 0) {
        L += grow;
        R += grow;
        D += grow;
        U += grow;
    }
    const double u[5] = {0, -L, -L, R, R}, v[5] = {0, -D, U, U, -D};
    for (int k = 1; k <= 4; ++k) {
        w.WorkPolygonX[k] = static_cast<float>(u[k] * c - v[k] * s);
        w.WorkPolygonY[k] = static_cast<float>(u[k] * s + v[k] * c);
    }
    w.WorkPolygonX[5] = w.WorkPolygonX[1];
    w.WorkPolygonY[5] = w.WorkPolygonY[1];
    w.WorkPolygonCount = 5;
}

void SetColumnFaceAxes(std::int32_t column, double left, double right, double bottom, double top) {
    const std::int32_t divisor = StoreyFactor();
    const std::int32_t n = ColumnCode(column);
    // The node is the remainder of the column code: with a divisor of 1000, code 3012 gives node
    // 12. A divisor of 0 takes the code as the node.
    const std::int32_t node =
        divisor == 0 ? n : n - static_cast<std::int32_t>(std::floor(static_cast<double>(n) / divisor)) * divisor;
    const double x = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
    const double y = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    const double theta = NodeAngle(node) / 57.296;
    const double k = std::cos(-theta);
    const float sx = static_cast<float>(std::tan(theta)), sy = static_cast<float>(std::tan(-theta));
    ColumnFaceLineState& f = ColumnFaceLines;
    // Each line is kept as slope and offset, here x = sx * y + offset. The face distance is square
    // to the face, so dividing by the cosine gives the shift along the axis: 30 cm at 60 degrees
    // becomes 30 / 0.5 / 100 = 0.6 m.
    f.Left = {false, sx, static_cast<float>(x - left / k / 100 - sx * y)};
    f.Right = {false, sx, static_cast<float>(x + right / k / 100 - sx * y)};
    f.Bottom = {true, sy, static_cast<float>(y - bottom / k / 100 - sy * x)};
    f.Top = {true, sy, static_cast<float>(y + top / k / 100 - sy * x)};
}

void ColumnFaceCorner(const common::LineValue& xLine, const common::LineValue& yLine, double& x, double& y) {
    x = y = 0;
    double cx = 0, cy = 0;
    if (common::CrossLines(xLine, yLine, cx, cy)) {
        x = static_cast<float>(cx);
        y = static_cast<float>(cy);
    }
}

}  // namespace dralip
