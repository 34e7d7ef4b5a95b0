#include "engineering/foundation/footing_crossing_area.h"

#include <cstdint>

#include "common/geometry/segment_crossing.h"

namespace engineering {

namespace {

// The overlap corner on one base edge (b1 -> b2) against member g's two faces.
void OverlapSide(double bx1, double by1, double bx2, double by2, const double (&gx)[6], const double (&gy)[6],
                 bool nodeAtStart, double& ax, double& ay, double& cx, double& cy) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, d1 = 0, d2 = 0;
    std::int32_t s1 = 0, s2 = 0, n1 = 0, n2 = 0;
    common::SegmentIntersection(bx1, by1, bx2, by2, gx[1], gy[1], gx[4], gy[4], x1, y1, s1, n1, d1, 1);
    common::SegmentIntersection(bx1, by1, bx2, by2, gx[2], gy[2], gx[3], gy[3], x2, y2, s2, n2, d2, 1);
    const bool on1 = s1 >= 2, on2 = s2 >= 2;
    if (on1 && on2) {
        ax = x1, ay = y1, cx = x2, cy = y2;
    } else if (on1 || on2) {
        const double px = on1 ? x1 : x2, py = on1 ? y1 : y2;
        const std::int32_t near = on1 ? n2 : n1;
        ax = px, ay = py;
        cx = near == 1 ? bx1 : bx2;
        cy = near == 1 ? by1 : by2;
    } else if (nodeAtStart) {
        ax = gx[1], ay = gy[1], cx = gx[2], cy = gy[2];
    } else {
        ax = gx[4], ay = gy[4], cx = gx[3], cy = gy[3];
    }
}

double ShoelaceArea(const double* x, const double* y, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s / 2;
}

}  // namespace

double CrossingOverlapArea(const double (&bx)[6], const double (&by)[6], const double (&gx)[6],
                           const double (&gy)[6], bool nodeAtStart) {
    double q[4][2];
    // The B1-B4 side gives the first two corners, the B2-B3 side the other
    // two, taken in reverse so that the four go round the quadrilateral.
    OverlapSide(bx[1], by[1], bx[4], by[4], gx, gy, nodeAtStart, q[0][0], q[0][1], q[1][0], q[1][1]);
    OverlapSide(bx[2], by[2], bx[3], by[3], gx, gy, nodeAtStart, q[3][0], q[3][1], q[2][0], q[2][1]);
    const double x[4] = {q[0][0], q[1][0], q[2][0], q[3][0]}, y[4] = {q[0][1], q[1][1], q[2][1], q[3][1]};
    return ShoelaceArea(x, y, 4);
}

}  // namespace engineering
