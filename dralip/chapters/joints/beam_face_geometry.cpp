// Where a beam enters the column in work: the entry face of a rectangle, a
// circle or a polygon, the two distances along it from the beam line, and
// the counted beam width; the final adjustment of curved beams and missed
// faces.

#include <algorithm>
#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "dralip/chapters/joints/polygon_beam_faces.h"
#include "model/project/project_model.h"

namespace dralip::joints {

double MeasuredDepth = 0, ColumnWidthAcross = 0;

namespace {

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double Direction(double x1, double y1, double x2, double y2) {
    common::VectorAngle(x1, x2, y1, y2);
    return common::Axes.LastDirectionDeg;
}

// The crossing C of the line A–B with the line of the segment P–Q and the
// on-segment flag (an end of A–B within 0.001 m of P or Q is that point).
bool CrossPoint(double ax, double ay, double bx, double by, double px, double py, double qx, double qy, double& cx, double& cy) {
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}})
        for (const auto& [ex, ey] : {std::pair{px, py}, std::pair{qx, qy}})
            if (std::fabs(x - ex) < 0.001 && std::fabs(y - ey) < 0.001) {
                cx = x;
                cy = y;
                return true;
            }
    std::int32_t on = 0;
    cx = 1e30;
    common::SegmentCrossPoint(ax, ay, bx, by, px, py, qx, qy, cx, cy, on);
    if (cx > 1e29) return false;
    return Dist(px, py, cx, cy) + Dist(qx, qy, cx, cy) < Dist(px, py, qx, qy) + 0.001;
}

}  // namespace

FaceResult BeamFaceGeometry(JointColumn& c, std::int32_t beam, const BeamLine& line, double D) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    FaceResult r;
    r.width = e.Width;
    r.D = D;
    const double bw = e.Width / 100.0, hw = bw / 2;
    int state = 0;
    double nearest = 1000, shortestMissed = 1000;
    if (c.kind == 1 && c.outlineX.size() >= 5) {
        // 2: the rectangle, both passes.
        const double phiB = Direction(line.Jx, line.Jy, line.Fx, line.Fy);
        for (int pass = 1; pass <= 2; ++pass)
            for (int i = 0; i < 4; ++i) {
                const double px = c.outlineX[static_cast<std::size_t>(i)], py = c.outlineY[static_cast<std::size_t>(i)];
                const double qx = c.outlineX[static_cast<std::size_t>(i) + 1], qy = c.outlineY[static_cast<std::size_t>(i) + 1];
                if (common::AngleDiff90(Direction(px, py, qx, qy), phiB) <= 20) continue;
                double cx = 0, cy = 0;
                const bool on = pass == 1 ? CrossPoint(line.Jx, line.Jy, line.Fx, line.Fy, px, py, qx, qy, cx, cy)
                                          : CrossPoint(px, py, qx, qy, line.Jx, line.Jy, line.Fx, line.Fy, cx, cy);
                const double a = Dist(px, py, cx, cy), b = Dist(qx, qy, cx, cy), L = Dist(px, py, qx, qy) + 0.001;
                if (a + b > L || !on) {
                    shortestMissed = std::min(shortestMissed, L);
                    continue;
                }
                state = 1;
                const double f = Dist(line.Fx, line.Fy, cx, cy);
                if (f < nearest) {
                    r.faceDistance1 = a;
                    r.faceDistance2 = b;
                    nearest = f;
                    if (bw <= L) {
                        r.faceDistance1 = std::max(r.faceDistance1, hw);
                        r.faceDistance2 = std::max(r.faceDistance2, hw);
                    }
                }
            }
    } else if (c.kind == 2) {
        // 3: the circle; the distance of the beam line (a curved beam's own
        // axis) from the centre.
        const double radius = c.bx / 200;
        const double cx = c.outlineX.size() >= 5 ? (c.outlineX[0] + c.outlineX[2]) / 2 : c.X;
        const double cy = c.outlineY.size() >= 5 ? (c.outlineY[0] + c.outlineY[2]) / 2 : c.Y;
        const double dist = common::PointLineDistance(line.lineX1, line.lineY1, line.lineX2, line.lineY2, cx, cy);
        if (dist <= radius) {
            const double chord = 2 * std::sqrt(std::max(radius * radius - dist * dist, 0.0));
            const double t = radius * radius - chord * chord / 4;
            const double ecc = t > 0 ? std::sqrt(t) : 0;
            r.faceDistance2 = radius + ecc;
            r.faceDistance1 = radius - ecc;
            state = 1;
        }
    } else if (c.kind == 3) {
        // 4: the polygon: its entry face is always found.
        PolygonBeamFaces(c, line, e.Width, e.LineAxis, r);
        state = 1;
    }
    // 5: the final adjustment.
    if (e.V16 != 0) {
        r.faceDistance1 *= 1.2;
        r.faceDistance2 *= 1.2;
        r.width *= 1.2;
    }
    if (state == 1) {
        r.faceDistance1 = std::max(r.faceDistance1, bw / 4);
        r.faceDistance2 = std::max(r.faceDistance2, bw / 4);
    } else if (shortestMissed > 0 && shortestMissed < bw) {
        r.faceDistance1 = r.faceDistance2 = shortestMissed / 2;
    } else {
        // The counted width keeps the beam's width (cm) here.
        r.faceDistance1 = r.faceDistance2 = bw / 8;
    }
    return r;
}

}  // namespace dralip::joints
