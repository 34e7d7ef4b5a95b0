/*
 * Moves one end of a beam outline line to the column or crossing beam it meets, and separately
 * pulls the axis end points level with the face corners. TrimBeamOutlineEnd puts the column
 * outline in the shared WorkPolygon, tries its edges, then tries crossing beams no farther away
 * than the column face it found. BeamTrim remembers the loaded column between calls.
 * AlignBeamOutlineEnds tests against the outlines SaveWorkPolygon has copied into BeamTrim, so
 * those copies must be made first. Without a current PlanModelPort both leave the outline alone.
 */
#include "common/helpers/beam_trim.h"

#include <cmath>

#include "common/geometry/axis_lines.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/plan_model_port.h"

namespace common {

BeamTrimState BeamTrim;

namespace {

struct Pt {
    float x = 0, y = 0;
};

float Dist(const Pt& a, const Pt& b) { return Hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y); }

Pt Cross(std::int32_t a, std::int32_t b) { return {AxisCrossX(a, b), AxisCrossY(a, b)}; }

// The column outline of the end into the work polygon, in plan metres.
void LoadColumnOutline(PlanModelPort& port, std::int32_t c) {
    BeamTrimState& t = BeamTrim;
    WorkPolygonState& w = WorkPolygon;
    // Without a column the polygon is emptied and the remembered column cleared, so the next real
    // column is built again instead of being taken as loaded.
    if (c < 1) {
        w.WorkPolygonCount = 0;
        t.TrimColumn = 0;
        return;
    }
    // The polygon still holds this column in plan metres. Reuse relies on nothing else having
    // written WorkPolygon since the last call.
    if (c == t.TrimColumn) return;
    t.TrimColumn = c;
    const std::int32_t node = port.ColumnNode(c);
    port.BuildColumnOutline(c, node);
    const std::int32_t ax = port.NodeXAxis(node), ay = port.NodeYAxis(node);
    t.TrimOriginX = AxisCrossX(ax, ay);
    t.TrimOriginY = AxisCrossY(ax, ay);
    // Scaled and shifted in place, so this may run only once per build: a point at 25 with the
    // origin at 3 becomes 3.25, and a second pass would spoil it.
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        w.WorkPolygonX[i] = w.WorkPolygonX[i] / 100 + t.TrimOriginX;
        w.WorkPolygonY[i] = w.WorkPolygonY[i] / 100 + t.TrimOriginY;
    }
}

void AddCandidate(std::int32_t beam) {
    BeamTrimState& t = BeamTrim;
    if (t.TrimCandidateCount >= 100) return;  // the list holds 100 beams
    t.TrimCandidates[++t.TrimCandidateCount] = beam;
}

// The inside test of a foot against a saved column outline.
bool Inside(PlanModelPort& port, const Pt& foot, const SavedOutline& o) {
    // An end without a column has no outline, so no foot counts as inside and the end point of a
    // frame beam stays.
    if (o.Count < 1) return false;
    return port.PolygonVerticalSpan(foot.x, foot.y, &o.X[0], &o.Y[0], o.Count, 0) == 1;
}

}  // namespace

// Points start at index 1. Entries past Count keep what an earlier, longer outline left there, so
// readers must go by Count.
void SaveWorkPolygon(SavedOutline& to) {
    const WorkPolygonState& w = WorkPolygon;
    to.Count = w.WorkPolygonCount;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        to.X[i] = w.WorkPolygonX[i];
        to.Y[i] = w.WorkPolygonY[i];
    }
}

float SegmentFootDistance(float ax, float ay, float cx, float cy, float& px, float& py) {
    const double dx = static_cast<double>(cx) - ax, dy = static_cast<double>(cy) - ay;
    // The squared length is narrowed to single precision before the root is taken, and L below
    // carries that rounding.
    const float sum = static_cast<float>(dx * dx + dy * dy);
    const double L = std::sqrt(static_cast<double>(sum));
    if (L < 0.000001) return -10;
    double fx, fy;
    // Upright and level lines are handled apart, because the general formulas divide by dx or dy.
    if (dx == 0) {
        fx = cx;
        fy = py;
    } else if (dy == 0) {
        fx = px;
        // The larger of dx and dy is the divisor for the second co-ordinate, which keeps steep and
        // flat lines accurate. With A (0,0), C (4,2) and the point (2,4), fx = (32 + 32) / 20 =
        // 3.2 and fy = 2 * 3.2 / 4 = 1.6.
        fy = cy;
    } else if (std::fabs(dy) < std::fabs(dx)) {
        fx = (dy * dy * ax + dx * dx * px + dx * dy * (py - static_cast<double>(ay))) / (L * L);
        fy = ay + dy * (fx - ax) / dx;
    } else {
        fy = (dx * dx * ay + dy * dy * py + dx * dy * (px - static_cast<double>(ax))) / (L * L);
        fx = ax + dx * (fy - ay) / dy;
    }
    px = static_cast<float>(fx);
    py = static_cast<float>(fy);
    const float d1 = Hypot(px - static_cast<double>(ax), py - static_cast<double>(ay));
    const float d2 = Hypot(px - static_cast<double>(cx), py - static_cast<double>(cy));
    const float d = std::min(d1, d2);
    // A foot between the ends gives d1 + d2 = L. On a line from 0 to 10 a foot at 12 gives 12 + 2
    // = 14, so the result is -2. An overhang e adds 2e to the sum, so up to 0.0005 still counts as
    // on the segment.
    return static_cast<double>(d1) + d2 <= L + 0.001 ? d : -d;
}

void TrimBeamOutlineEnd(std::int32_t beam, std::int32_t mode, std::int32_t axis, float& x1, float& y1, float& x2,
                        float& y2) {
    PlanModelPort* port = CurrentPlanModelPort();
    if (!port) return;
    BeamTrimState& t = BeamTrim;
    const WorkPolygonState& w = WorkPolygon;
    const BeamPlanData me = port->Beam(beam);
    const BeamEndLinks rec = port->MainBeamRecord();
    const BeamOutlinePoints outline = port->BeamOutline(beam);

    // Modes 10 and 20 become 1 and 2, so k names the end for all four modes.
    const std::int32_t k = mode > 2 ? mode / 10 : mode;
    float hw = me.Width / 200.0f;
    const bool atStart = k == 1;
    // The far end is the fixed point for measuring. The near end is copied too, because nearX and
    // nearY refer to the caller's values and change while candidates are still compared with the
    // old position.
    const Pt far = atStart ? Pt{x2, y2} : Pt{x1, y1};
    const Pt near = atStart ? Pt{x1, y1} : Pt{x2, y2};
    float& nearX = atStart ? x1 : x2;
    float& nearY = atStart ? y1 : y2;
    std::int32_t c = atStart ? rec.StartColumn : rec.EndColumn;
    t.TrimNode = atStart ? rec.StartNode : rec.EndNode;
    Pt r = atStart ? Pt{outline.X[0], outline.Y[0]} : Pt{outline.X[3], outline.Y[3]};
    const float len = Dist(near, far);

    if (mode == 10 || mode == 20) {
        if (c >= 1) return;
        // An axis line is handled only at an end without a column; 0 empties the work polygon,
        // which leaves just the crossing beams to try.
        c = 0;
    }
    // The call moves r to its foot on the line. If that foot falls outside the segment, its
    // distance from the near end can widen the reach hw, for example from 0.15 to 0.40.
    if (SegmentFootDistance(x1, y1, x2, y2, r.x, r.y) < 0) hw = std::max(hw, Dist(near, r));
    LoadColumnOutline(*port, c);

    float limit = 10000;
    // Edges join point i to i + 1, so the closing edge is tested only if the last point repeats
    // the first. An empty polygon gives no pass.
    for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
        double X = 0, Y = 0;
        std::int32_t onEdge = 0;
        SegmentCrossPoint(near.x, near.y, far.x, far.y, w.WorkPolygonX[i], w.WorkPolygonY[i], w.WorkPolygonX[i + 1],
                          w.WorkPolygonY[i + 1], X, Y, onEdge);
        if (onEdge == 0) continue;
        const Pt C{static_cast<float>(X), static_cast<float>(Y)};
        const float dA = Dist(far, C), dB = Dist(near, C);
        // Of the crossings on the near half, and at most hw past the near end, the one closest to
        // the far end wins. With len 5, hw 0.15 and faces at 4.75 and 5.25, the line ends at 4.75.
        if (hw + len > dA && dA > dB && dA < limit) {
            nearX = C.x;
            nearY = C.y;
            limit = dA;
        }
    }

    t.TrimCandidateCount = 0;
    if (t.TrimNode >= 1) {
        for (std::int32_t i = 1; i <= port->BeamTotal(); ++i) {
            const BeamPlanData b = port->Beam(i);
            // The angle test drops the beam itself and those running on in nearly the same
            // direction, whose crossing with this axis would be ill defined.
            if ((b.StartNode == t.TrimNode || b.EndNode == t.TrimNode) && AngleDeg(axis, b.LineAxis) > 5 &&
                b.Rise == 0)
                AddCandidate(i);
        }
    } else {
        const std::int32_t b1 = atStart ? rec.StartCrossBeam1 : rec.EndCrossBeam1;
        const std::int32_t b2 = atStart ? rec.StartCrossBeam2 : rec.EndCrossBeam2;
        if (b1 >= 1 && port->Beam(b1).Rise == 0) AddCandidate(b1);
        if (b2 >= 1 && b2 != b1 && port->Beam(b2).Rise == 0) AddCandidate(b2);
    }

    float best = 0;
    const bool frameBeam = beam <= port->BeamCount();
    for (std::int32_t n = 1; n <= t.TrimCandidateCount; ++n) {
        const std::int32_t id = t.TrimCandidates[n];
        // A beam numbered up to BeamCount is not trimmed to one numbered above it.
        if (frameBeam && id > port->BeamCount()) continue;
        const BeamPlanData b = port->Beam(id);
        double f1 = 0, f2 = 0;
        port->FaceOffsets(b.Width, b.FaceOffset, f1, f2);
        // Scratch axis numbers, overwritten for each candidate. With f1 = 10 and f2 = 20 the faces
        // lie at -10 and 20 and the centre at 5.
        std::int32_t centre = 995, face1 = 996, face2 = 997;
        port->CopyNodeWithOffset(b.LineAxis, centre, (f2 - f1) / 2);
        port->CopyNodeWithOffset(b.LineAxis, face1, -f1);
        port->CopyNodeWithOffset(b.LineAxis, face2, f2);
        const Pt ps = Cross(centre, b.StartAxis), pe = Cross(centre, b.EndAxis), pc = Cross(centre, axis);
        // Skips a beam that ends short of this axis. An overhang e adds 2e to the sum, so the
        // crossing may lie up to 0.05 past the beam's end.
        if (Dist(ps, pe) + 0.1 < Dist(pc, ps) + Dist(pc, pe)) continue;
        const float dA = Dist(far, pc), dB = Dist(near, pc);
        if (dA > limit || dA < dB) continue;
        // Crossing beams can only lengthen the line, since dA must reach len. Once a column face
        // has set limit below len, no candidate can pass both tests.
        if (b.Width / 200.0f + hw + len >= dA && dA >= len && dA >= best) {
            best = dA;
            nearX = pc.x;
            nearY = pc.y;
        }
        const Pt F1 = Cross(axis, face1), F2 = Cross(axis, face2);
        // The face farther from the far end is used, so the line runs through the crossing beam.
        // With len 5, both widths 30 and the crossing at 5, the centre gives 5 and the face then
        // moves the end to 5.15.
        const Pt F = Dist(far, F1) > Dist(far, F2) ? F1 : F2;
        const float I = Dist(far, F), dF = Dist(near, F);
        if (I <= limit && I >= dF && b.Width / 100.0f + hw + len >= I && I >= len && I >= best) {
            best = I;
            nearX = F.x;
            nearY = F.y;
        }
    }
}

void AlignBeamOutlineEnds(std::int32_t beam, std::int32_t, std::int32_t) {
    PlanModelPort* port = CurrentPlanModelPort();
    if (!port) return;
    BeamOutlinePoints o = port->BeamOutline(beam);
    // A quarter of the width in metres: 0.075 for a width of 30. A corner must project farther
    // than this before an end point moves.
    const float q = port->Beam(beam).Width / 400.0f;
    const bool slabBeam = beam > port->BeamCount();
    auto P = [&o](int n) { return Pt{o.X[n], o.Y[n]}; };
    auto Set = [&o](int n, const Pt& p) {
        o.X[n] = p.x;
        o.Y[n] = p.y;
    };
    // Projection of corner n on the axis line P1-P4: the signed distance and the foot.
    auto Project = [&](int n, Pt& foot) {
        foot = P(n);
        return SegmentFootDistance(o.X[1], o.Y[1], o.X[4], o.Y[4], foot.x, foot.y);
    };
    auto Twice = [&](int a, int b, int c) {  // twice the signed area of the triangle c, a, b
        return o.X[a] * o.Y[b] - o.X[b] * o.Y[a] + o.X[b] * o.Y[c] - o.X[c] * o.Y[b] + o.X[c] * o.Y[a] -
               o.X[a] * o.Y[c];
    };
    const BeamTrimState& t = BeamTrim;

    {
        const float tt = Twice(2, 7, 1);
        Pt f2, f7;
        const float s2 = Project(2, f2), s7 = Project(7, f7);
        const float e2 = Dist(f2, P(2)), e7 = Dist(f7, P(7));
        // Both corners must stand off the axis line. An axis line too short to project on leaves
        // each foot on its corner, so both distances are 0 and the end is skipped.
        if (e2 > 0.01f && e7 > 0.01f) {
            const bool m2 = s2 < -q, m7 = s7 < -q;
            // With just one corner beyond the end, the end must also be skewed: corners and axis
            // point nearly in one line give an area near 0 and nothing moves.
            const bool both = m2 && m7, one = m2 != m7 && std::fabs(tt) > 0.02f;
            if (both || one) {
                // Both feet were found before either move, so they refer to the same axis line.
                // Beams above BeamCount skip the column test.
                if (m2 && (slabBeam || Inside(*port, f2, t.SavedStartOutline))) Set(1, f2);
                if (m7 && (slabBeam || Inside(*port, f7, t.SavedStartOutline))) Set(0, f7);
            }
        }
    }
    {
        // The same steps for the other end, measured on the axis line as the first block left it.
        const float tt = Twice(3, 6, 4);
        Pt f3, f6;
        const float s3 = Project(3, f3), s6 = Project(6, f6);
        const float e3 = Dist(f3, P(3)), e6 = Dist(f6, P(6));
        if (e3 > 0.01f && e6 > 0.01f) {
            const bool m3 = s3 < -q, m6 = s6 < -q;
            const bool both = m3 && m6, one = m3 != m6 && std::fabs(tt) > 0.02f;
            if (both || one) {
                if (m3 && (slabBeam || Inside(*port, f3, t.SavedEndOutline))) Set(4, f3);
                if (m6 && (slabBeam || Inside(*port, f6, t.SavedEndOutline))) Set(5, f6);
            }
        }
    }
    port->SetBeamOutline(beam, o);
}

}  // namespace common
