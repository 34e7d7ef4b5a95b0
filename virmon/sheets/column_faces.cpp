/*
 * Turns a column's four face distances into lines in the two shared axis tables, placed through
 * the node found from the column's code. The first family holds lines x = c1 * y + c2, the second
 * y = c1 * x + c2. Each call overwrites the same two slots per table, so the lines last only until
 * the next column is set.
 */
#include "virmon/sheets/column_faces.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

namespace {

constexpr double kDegPerRad = 57.2957795130823;

std::int32_t NodeOfColumn(std::int32_t column) {
    const std::int32_t f = StoreyFactor();
    const std::int32_t code = ColumnCode(column);
    if (f == 0) return code;
    // Remainder by floored division: with a factor of 1000, code 3012 gives node 12.
    return code - static_cast<std::int32_t>(std::floor(static_cast<double>(code) / f)) * f;
}

}  // namespace

void SetColumnFaceAxes(std::int32_t column, double d1, double d2, double d3, double d4) {
    const std::int32_t n = NodeOfColumn(column);
    const double X = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n));
    const double Y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n));
    const double theta = NodeAngle(n) / kDegPerRad;
    // Dividing by the cosine turns a distance square to the face into one along the axis: 30 gives
    // 0.3 at 0 degrees and 0.6 at 60.
    const double k = 100 * std::cos(theta);
    auto& xs = common::Axes.XAxisTable;
    auto& ys = common::Axes.YAxisTable;
    xs[FaceAxisNeg].Coefficient1 = xs[FaceAxisPos].Coefficient1 = static_cast<float>(std::tan(theta));
    ys[FaceAxisNeg].Coefficient1 = ys[FaceAxisPos].Coefficient1 = static_cast<float>(std::tan(-theta));
    xs[FaceAxisNeg].Coefficient2 = static_cast<float>(X - d1 / k - xs[FaceAxisNeg].Coefficient1 * Y);
    xs[FaceAxisPos].Coefficient2 = static_cast<float>(X + d2 / k - xs[FaceAxisPos].Coefficient1 * Y);
    ys[FaceAxisNeg].Coefficient2 = static_cast<float>(Y - d3 / k - ys[FaceAxisNeg].Coefficient1 * X);
    ys[FaceAxisPos].Coefficient2 = static_cast<float>(Y + d4 / k - ys[FaceAxisPos].Coefficient1 * X);
}

}  // namespace virmon
