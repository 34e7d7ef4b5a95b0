/*
 * Lays out a beam's plan outline and finds the lowest foundation level under a point, with the
 * model read through the registered PlanModelPort. Outlines are left in the shared WorkPolygon and
 * arc points in ArcLists, so a caller must use them before the next call overwrites them.
 * Parallels and end lines are built in the axis slots 901 to 905, which are reused in the same
 * way. Lengths are turned from cm or mm into metres before they meet the axis coordinates.
 */
#include "common/helpers/plan_outlines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/polygon_offset.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/plan_model_port.h"
#include "common/helpers/vectors.h"

namespace common {

namespace {

// Points stay in double while crossings and directions are worked out; SetPoint narrows them to
// float for the work polygon.
struct P2 {
    double x = 0, y = 0;
};

P2 Cross(std::int32_t a, std::int32_t b) { return {AxisCrossX(a, b), AxisCrossY(a, b)}; }

void SetPoint(std::int32_t i, const P2& p) {
    WorkPolygon.WorkPolygonX[i] = static_cast<float>(p.x);
    WorkPolygon.WorkPolygonY[i] = static_cast<float>(p.y);
}

// Whether P lies in the band of half-width w about the segment A-B.
bool InBand(const P2& A, const P2& B, double px, double py, double w) {
    const double L = std::hypot(B.x - A.x, B.y - A.y);
    if (!(L > 0)) return false;
    const double d = PointLineDistance(A.x, A.y, B.x, B.y, px, py);
    const double D = std::max(std::hypot(px - A.x, py - A.y), std::hypot(px - B.x, py - B.y));
    // By Pythagoras this gives the distance along the line from the farther end to the foot of P.
    // It is below L only when the foot lies between A and B: on a 4 m segment, a point 1 m past B
    // gives 5 and is outside. A foot exactly on an end is outside, while the side edges are
    // inside.
    const double q = D * D - d * d;
    const double g = q > 0 ? std::sqrt(q) : q;
    return g < L && d <= w;
}


// The centre-line offset of a footing or tie beam from its axis (m).
double CentreOffset(std::int32_t code, double width) {
    // The code is in mm and the width in cm, so width / 200 is half the width in metres: code -50
    // with width 25 gives -0.05 + 0.125 = 0.075, and code 50 gives -0.075.
    if (code < 0) return code / 1000.0 + width / 200;
    if (code > 0) return code / 1000.0 - width / 200;
    return 0;
}

void TakeLevel(float candidate, float& level) {
    if (candidate < level) level = candidate;
}

}  // namespace

// Whatever the place, behind and ahead add up to size. All values share one unit, cm for the
// caller below.
void FootingExtents(double size, std::int32_t place, double back, double front, double& behind, double& ahead) {
    if (place == 0) {
        // Centring makes the projection past the column equal on both sides: size 200, back 20 and
        // front 30 give 95 behind and 105 ahead, 75 beyond each face.
        behind = size / 2 + (back - front) / 2;
        ahead = size / 2 - (back - front) / 2;
    } else if (place == 1) {
        ahead = front;
        behind = size - front;
    } else {
        behind = back;
        ahead = size - back;
    }
}

void BeamPlanOutline(std::int32_t beam, double margin) {
    PlanModelPort* port = CurrentPlanModelPort();
    if (!port) return;
    const BeamPlanData b = port->Beam(beam);
    const double m = margin / 100, s = b.StartExtension / 1000.0, e = b.EndExtension / 1000.0;
    double f1 = 0, f2 = 0;
    port->FaceOffsets(b.Width, b.FaceOffset, f1, f2);
    const P2 p1 = Cross(b.LineAxis, b.StartAxis), p2 = Cross(b.LineAxis, b.EndAxis);
    WorkPolygonState& w = WorkPolygon;

    // A curved beam is outlined by the arc points alone; the margin and the end extensions enter
    // only the straight outline below.
    if (b.Rise != 0) {
        const double r = b.Rise / 1000.0;
        if (b.Rise > 0) std::swap(f1, f2);
        const std::int32_t family = b.LineAxis / 1000;
        double rise = family == 1 ? -r : r;
        std::int32_t n = 16;
        const std::int32_t c = ArcPoints(p1.x, p1.y, p2.x, p2.y, rise, f1, f2, n);
        // For families 1 and 2 these are the cases where the signed rise set above is positive.
        // The points are then taken from last to first, which turns the direction the outline is
        // walked in.
        const bool reverse = (family == 1 && b.Rise < 0) || (family == 2 && b.Rise > 0);
        for (std::int32_t k = 1; k <= c; ++k) {
            const std::int32_t from = reverse ? c - k + 1 : k;
            w.WorkPolygonX[k] = ArcLists.ArcX[from];
            w.WorkPolygonY[k] = ArcLists.ArcY[from];
        }
        // The first point is repeated at the end and counted, as in the straight outline, where
        // four corners give a count of 5.
        w.WorkPolygonCount = c + 1;
        w.WorkPolygonX[c + 1] = w.WorkPolygonX[1];
        w.WorkPolygonY[c + 1] = w.WorkPolygonY[1];
        return;
    }

    const Vec2 d = Vec2UnitDirection(Vec2{static_cast<float>(p2.x), static_cast<float>(p2.y)},
                                     Vec2{static_cast<float>(p1.x), static_cast<float>(p1.y)});
    // The start moves back against d and the end moves on along it: a margin of 5 cm and a start
    // extension of 100 mm shift a1 by -0.15 m.
    const Vec2 a1 = Vec2AddScaled(Vec2{static_cast<float>(p1.x), static_cast<float>(p1.y)}, d, -m - s);
    const Vec2 a2 = Vec2AddScaled(Vec2{static_cast<float>(p2.x), static_cast<float>(p2.y)}, d, m + e);
    // CopyNodeWithOffset changes face1 and face2 from slot numbers into axis ids, so the crossings
    // must come after these calls and use the variables, not the numbers.
    std::int32_t face1 = 901, face2 = 902, end1 = 903, end2 = 904;
    port->CopyNodeWithOffset(b.LineAxis, face1, -(f1 + m));
    port->CopyNodeWithOffset(b.LineAxis, face2, f2 + m);
    SetAxisLine(b.LineAxis, end1, a1.x, a1.y);
    SetAxisLine(b.LineAxis, end2, a2.x, a2.y);
    // The corners go round the outline: both faces at the start, then the faces in opposite order
    // at the end. Any other order would make the sides cross.
    SetPoint(1, Cross(end1, face1));
    SetPoint(2, Cross(end1, face2));
    SetPoint(3, Cross(end2, face2));
    SetPoint(4, Cross(end2, face1));
    SetPoint(5, Cross(end1, face1));
    w.WorkPolygonCount = 5;
}

std::int32_t ArcBandPoints(double x1, double y1, double x2, double y2, double& rise, double outer, double inner,
                           std::int32_t n) {
    // n segments as given; the middle point goes to position 200.
    ArcMiddle middle;
    const std::int32_t count = ArcSegmentPoints(x1, y1, x2, y2, rise, outer, inner, n, &middle);
    // With no points the middle from an earlier call stays at position 200, so callers must check
    // the count before reading it.
    if (count == 0) return 0;
    // Position 200 is shared with the point list, so n must keep the count below 200.
    ArcLists.ArcX[200] = middle.x;
    ArcLists.ArcY[200] = middle.y;
    return count;
}

void ArcLength(float chord, float rise, float& length) {
    length = chord;
    // A straight line has no radius; returning here also avoids the division by zero below.
    if (rise == 0) return;
    const double h = chord / 2.0;
    const double f = std::fabs(static_cast<double>(rise));
    const double d = (h * h - f * f) / 2 / f;  // from the chord to the centre
    const double R = d + f;
    // Chord 8 and rise 2 give d = 3, R = 5 and a length of about 9.27. When the rise exceeds half
    // the chord, d is negative and atan2 still gives the right half angle, above 90 degrees.
    length = static_cast<float>(2 * R * std::atan2(h, d));
}

void FoundationLevelAt(double size, double x, double y, float& level) {
    // 100 means that nothing was found, and a foundation at 100 or higher is never taken.
    // Footings, continuous footings and tie beams each stop at their first hit, and the lowest
    // level over all kinds wins.
    level = 100;
    PlanModelPort* port = CurrentPlanModelPort();
    if (!port) return;

    for (std::int32_t i = 1; i <= FoundationTableLimit; ++i) {
        const SingleFootingData f = port->SingleFooting(i);
        if (f.Column == 0) break;
        const std::int32_t node = port->ColumnNumberNode(f.Column);
        const double x0 = AxisCrossX(port->NodeXAxis(node), port->NodeYAxis(node));
        const double y0 = AxisCrossY(port->NodeXAxis(node), port->NodeYAxis(node));
        // A coarse test before the costlier layout. It allows the full size each way, not half,
        // because a footing flush with a column face lies mostly on one side of it.
        if (x < x0 - f.SizeX / 100.0 || x > x0 + f.SizeX / 100.0 || y < y0 - f.SizeY / 100.0 ||
            y > y0 + f.SizeY / 100.0)
            continue;
        const FootingLayout L = port->BuildFootingOutline(i, node, x0, y0);
        double a = 0, b = 0, a2 = 0, b2 = 0;
        FootingExtents(f.SizeX, f.FaceCodeX, L.E1Minus, L.E1Plus, a, b);
        FootingExtents(f.SizeY, f.FaceCodeY, L.E2Minus, L.E2Plus, a2, b2);
        // Turns footing coordinates in cm, measured from the reference point, into plan metres.
        const auto plan = [&](double u, double v) {
            return P2{L.RefX + (u * L.C - v * L.S) / 100, L.RefY + (u * L.S + v * L.C) / 100};
        };
        P2 A, B;
        double w;
        // The band follows the longer side along the footing's middle line, with half the shorter
        // side as its half-width. With a = 95 and b = 105 that line lies 5 cm ahead of the
        // reference point.
        if (f.SizeX < f.SizeY) {
            A = plan((b - a) / 2, -a2);
            B = plan((b - a) / 2, b2);
            w = f.SizeX / 200.0;
        } else {
            A = plan(-a, (b2 - a2) / 2);
            B = plan(b, (b2 - a2) / 2);
            w = f.SizeY / 200.0;
        }
        if (InBand(A, B, x, y, w)) {
            TakeLevel(f.Level, level);
            break;
        }
    }

    for (std::int32_t i = 1; i <= FoundationTableLimit; ++i) {
        const ContinuousFootingData f = port->ContinuousFooting(i);
        if (f.Axis == 0) break;
        std::int32_t slot = 905;
        port->CopyNodeWithOffset(f.Axis, slot, CentreOffset(f.FaceOffset, f.OffsetWidth));
        P2 A = Cross(slot, f.StartAxis), B = Cross(slot, f.EndAxis);
        // The added millimetre keeps the divisions below from failing when both ends coincide;
        // InBand then rejects the zero-length segment.
        const double Lx = B.x - A.x, Ly = B.y - A.y, L = std::hypot(Lx, Ly) + 0.001;
        A = {A.x - f.StartExtension / 100.0 * Lx / L, A.y - f.StartExtension / 100.0 * Ly / L};
        B = {B.x + f.EndExtension / 100.0 * Lx / L, B.y + f.EndExtension / 100.0 * Ly / L};
        if (InBand(A, B, x, y, f.BandWidth / 200.0)) {
            TakeLevel(f.Level, level);
            break;
        }
    }

    for (std::int32_t i = 1; i <= FoundationTableLimit; ++i) {
        const TieBeamData t = port->TieBeam(i);
        if (t.Axis == 0) break;
        std::int32_t slot = 905;
        port->CopyNodeWithOffset(t.Axis, slot, CentreOffset(t.FaceOffset, t.Width));
        if (InBand(Cross(slot, t.StartAxis), Cross(slot, t.EndAxis), x, y, t.Width / 200.0)) {
            TakeLevel(t.Level, level);
            break;
        }
    }

    WorkPolygonState& w = WorkPolygon;
    for (std::int32_t i = 1; i <= FoundationTableLimit; ++i) {
        const SlabFoundationData s = port->SlabFoundation(i);
        // A zero in either axis pair ends the table.
        if (s.Axis1 == 0 || s.Axis3 == 0) break;
        SetPoint(1, Cross(s.Axis1, s.Axis3));
        SetPoint(2, Cross(s.Axis2, s.Axis3));
        SetPoint(3, Cross(s.Axis2, s.Axis4));
        SetPoint(4, Cross(s.Axis1, s.Axis4));
        SetPoint(5, Cross(s.Axis1, s.Axis3));
        w.WorkPolygonCount = 5;
        // Only slabs take size into account: the outline is offset by half of it, so 50 cm gives
        // 0.25 m.
        OffsetPolygon(size / 200);
        // The count is read after the offset, which works on the same polygon, and at most 50
        // points are tested.
        const std::int32_t n = std::min<std::int32_t>(w.WorkPolygonCount, 50);
        // One extra entry lets the points keep their numbering from 1; entry 0 is not filled from
        // the outline.
        std::vector<Vec2> poly(static_cast<std::size_t>(n) + 1);
        for (std::int32_t k = 1; k <= n; ++k) poly[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k], w.WorkPolygonY[k]};
        std::int32_t mask = 0;
        const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        // There is no break here: slabs may overlap, so each one up to the end of the table is
        // tested and the lowest level is kept.
        if (PointInPolygonCode(p, n, poly, mask) != 0) TakeLevel(s.Level, level);
    }
}

}  // namespace common
