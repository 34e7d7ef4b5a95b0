/*
 * Builds the web's four corners by crossing two face lines, parallel to the member axis, with two
 * end lines square to it. StripWebCorners does the geometry in double precision without touching
 * shared state; ElementCornerCoordinates stores its result, in single precision, in the shared
 * work polygon, so a later outline written there replaces it.
 */
#include "model/geometry/strip_corners.h"

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"

namespace model {

bool StripWebCorners(std::int32_t member, double (&px)[6], double (&py)[6]) {
    // Cleared first, so each early return leaves zeros.
    for (int k = 0; k < 6; ++k) px[k] = py[k] = 0;
    if (!Model.ContinuousFootingTable.InRange(member)) return false;
    const ContinuousFootingEntry& f = Model.ContinuousFootingTable[member];
    if (f.V5 == 0 || f.V6 == 0 || f.V7 == 0) return false;
    const double sx = common::AxisCrossX(f.V5, f.V6), sy = common::AxisCrossY(f.V5, f.V6);
    const double ex = common::AxisCrossX(f.V5, f.V7), ey = common::AxisCrossY(f.V5, f.V7);
    double d1 = 0, d2 = 0;
    FaceOffsets(f.V3, f.V10, d1, d2);
    // The lines of the two faces and of the two ends, worked out here rather
    // than in spare slots of the axis tables.
    const common::LineValue axis = common::AxisLine(f.V5);
    const common::LineValue faceA = common::ParallelLine(axis, -d1), faceB = common::ParallelLine(axis, d2);
    // V8 and V9 are divided by 100 to reach plan metres: 50 moves the end line by 0.5. The
    // opposite signs at start and end move the two lines apart.
    const common::LineValue start = common::ParallelLine(common::SquareLineThrough(axis, sx, sy), -f.V8 / 100.0);
    const common::LineValue end = common::ParallelLine(common::SquareLineThrough(axis, ex, ey), f.V9 / 100.0);
    auto corner = [&](int k, const common::LineValue& a, const common::LineValue& b) {
        double x = 0, y = 0;
        // Lines that do not cross give a corner at 0, 0, and the function still returns true.
        if (!common::CrossLines(a, b, x, y)) x = y = 0;
        px[k] = x;
        py[k] = y;
    };
    corner(1, faceA, start);
    corner(2, faceB, start);
    corner(3, faceB, end);
    corner(4, faceA, end);
    px[5] = px[1];
    py[5] = py[1];
    return true;
}

void ElementCornerCoordinates(std::int32_t member) {
    double x[6], y[6];
    if (!StripWebCorners(member, x, y)) return;
    common::WorkPolygonState& w = common::WorkPolygon;
    for (int k = 1; k <= 5; ++k) {
        w.WorkPolygonX[k] = static_cast<float>(x[k]);
        w.WorkPolygonY[k] = static_cast<float>(y[k]);
    }
    w.WorkPolygonCount = 5;
}

}  // namespace model
