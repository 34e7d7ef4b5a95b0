/*
 * Moves the ends of a beam's plan outline to the column or crossing beams they meet, working on
 * one line and one end per call. The end's column, if any, is first loaded into the shared work
 * polygon in plan metres, and its edges give the first cut. Beams at the same node, or those named
 * by the beam's record, may then push the end outward, but not past that cut. BeamTrim carries the
 * loaded column, the node, the candidates and the two saved outlines between calls, so the calls
 * for one beam must run in sequence. Once both ends are trimmed, the axis points are aligned with
 * the face corners, using the saved outlines as limits.
 */
#include "model/passes/beam_outline_trim.h"

#include <cmath>
#include <span>

#include "common/geometry/axis_lines.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/geometry/polygon_span.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/column_outline.h"

namespace model {

// Shared by all the functions here and overwritten by each trimming call, so two beams can't be
// trimmed at the same time.
BeamTrimState BeamTrim;
BeamOutlineRules BeamOutlineStyle;

namespace {

struct Point {
    double x = 0, y = 0;
};

// The result is rounded to single precision, so callers that add two distances widen one to double
// first to keep the sum from being rounded again.
float Distance(const Point& a, const Point& b) { return common::Hypot(a.x - b.x, a.y - b.y); }

Point Crossing(int32_t a, int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

// Fills the work polygon with the outline of vertical member c in plan
// co-ordinates (m), unless it holds that outline already.
void LoadColumnOutline(int32_t c) {
    common::WorkPolygonState& w = common::WorkPolygon;
    BeamTrimState& t = BeamTrim;
    // No column means an empty polygon, so the edge loop of the caller runs zero times instead of
    // meeting the outline of an earlier column.
    if (c < 1) {
        w.WorkPolygonCount = 0;
        t.TrimColumn = 0;
        return;
    }
    // Both face lines of an end ask for the same column. Returning here saves a rebuild and also
    // keeps the conversion to metres below from being applied twice to the same points. It holds
    // only while nothing else writes the work polygon.
    if (c == t.TrimColumn) return;
    t.TrimColumn = c;
    // When the member yields no node, TrimColumn is already set, so the empty polygon is
    // remembered as this column's outline too.
    const int32_t node = MemberInStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor);
    if (node < 1) {
        w.WorkPolygonCount = 0;
        return;
    }
    if (BeamOutlineStyle.ColumnOutline) {
        w.WorkPolygonCount = 0;
        BeamOutlineStyle.ColumnOutline(node, c);
    } else {
        BuildColumnOutline(node, c, 0, 37);
    }
    const NodeEntry& n = Model.NodeTable[node];
    t.TrimOriginX = common::AxisCrossX(n.XAxisId, n.YAxisId);
    t.TrimOriginY = common::AxisCrossY(n.XAxisId, n.YAxisId);
    // Points are 1-based. They arrive in centimetres about the node and leave in plan metres: with
    // the node at x = 12.0, a point at 25 becomes 12.25.
    for (int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(w.WorkPolygonX[i] / 100.0 + t.TrimOriginX);
        w.WorkPolygonY[i] = static_cast<float>(w.WorkPolygonY[i] / 100.0 + t.TrimOriginY);
    }
}

// The beams that may cross the end: those meeting at the node, else the
// cross beams the record names. At most 100 are kept.
int32_t Candidates(int32_t axis, int k) {
    BeamTrimState& t = BeamTrim;
    const ProjectModel& m = Model;
    int32_t n = 0;
    // The angle test depends on the beam's axis only: a few axes meet at a node.
    int32_t memoAxis[16];
    bool memoSkew[16];
    int memoCount = 0;
    // Tells whether a beam's axis is turned by more than 5 degrees from the trimmed line;
    // near-parallel beams, such as a continuation along the same axis, can't cut it. Once 16 axes
    // are remembered, further ones are worked out at each call, with the same answer.
    const auto skew = [&](int32_t line) {
        for (int i = 0; i < memoCount; ++i)
            if (memoAxis[i] == line) return memoSkew[i];
        const bool s = common::AngleDeg(axis, line) > 5;
        if (memoCount < 16) {
            memoAxis[memoCount] = line;
            memoSkew[memoCount++] = s;
        }
        return s;
    };
    // The limit of 100 is the size of TrimCandidates, which is filled from index 1. V16 is tested
    // first, so the angle is worked out only for beams that pass it.
    const auto offer = [&](int32_t i) {
        if (n >= 100) return;
        const BeamEntry& e = m.BeamTable[i];
        if (e.V16 == 0 && skew(e.LineAxis)) t.TrimCandidates[++n] = i;
    };
    if (t.TrimNode >= 1) {
        const auto node = static_cast<std::size_t>(t.TrimNode);
        // The index and the scan below offer the same beams in the same ascending order, which
        // matters because a later candidate wins a tie. A node beyond the index gives no
        // candidates.
        if (!t.NodeStart.empty()) {
            if (node + 1 < t.NodeStart.size())
                for (int32_t j = t.NodeStart[node]; j < t.NodeStart[node + 1] && n < 100; ++j)
                    offer(t.NodeBeams[static_cast<std::size_t>(j)]);
        } else {
            for (int32_t i = 1; i <= m.BeamTotal && n < 100; ++i) {
                const BeamDerived& d = PreparedMembers.Beams[i];
                if (d.StartNode == t.TrimNode || d.EndNode == t.TrimNode) offer(i);
            }
        }
        return n;
    }
    // Without a node the record's two cross beams are taken as named, with no angle test. A beam
    // named twice is entered once.
    const BeamRecord& r = WorkBuffers.Beam[0];
    const int32_t b1 = k == 1 ? r.Get(BeamRecord::StartCrossBeam1) : r.Get(BeamRecord::EndCrossBeam1);
    const int32_t b2 = k == 1 ? r.Get(BeamRecord::StartCrossBeam2) : r.Get(BeamRecord::EndCrossBeam2);
    if (b1 >= 1 && m.BeamTable[b1].V16 == 0) t.TrimCandidates[++n] = b1;
    if (b2 >= 1 && b2 != b1 && m.BeamTable[b2].V16 == 0) t.TrimCandidates[++n] = b2;
    return n;
}

}  // namespace

// The foot is found on the infinite line and not clamped to the segment; only the sign of the
// result tells where it fell. For A (0,0), C (4,0) and the point (1,2) the foot is (1,0) and the
// result 1. For the point (6,2) the foot is (6,0), the distances 6 and 2 add up to more than
// 4.001, and the result is -2.
float SegmentFootDistance(double ax, double ay, double cx, double cy, float& px, float& py) {
    const double dx = cx - ax, dy = cy - ay;
    const float l2 = static_cast<float>(dx * dx + dy * dy);
    const double len = std::sqrt(static_cast<double>(l2));
    if (len < 0.000001) return -10;
    double fx = 0, fy = 0;
    // Upright and level lines are handled apart because the general formulas divide by dx or dy.
    if (dx == 0) {
        fx = cx;
        fy = py;
    } else if (dy == 0) {
        fx = px;
        // The co-ordinate along the longer component is solved first, and the other follows by
        // dividing by that component, which keeps the divisor away from zero. With A (0,0), C
        // (4,2) and the point (0,5), fx is 40 / 20 = 2 and fy is 2 * 2 / 4 = 1.
        fy = cy;
    } else if (std::fabs(dy) < std::fabs(dx)) {
        fx = (dy * dy * ax + dx * dx * px + dx * dy * (py - ay)) / l2;
        fy = ay + dy * (fx - ax) / dx;
    } else {
        fy = (dx * dx * ay + dy * dy * py + dx * dy * (px - ax)) / l2;
        fx = ax + dx * (fy - ay) / dy;
    }
    px = static_cast<float>(fx);
    py = static_cast<float>(fy);
    const float d1 = common::Hypot(px - ax, py - ay);
    const float d2 = common::Hypot(px - cx, py - cy);
    const float d = d1 < d2 ? d1 : d2;
    return static_cast<double>(d1) + d2 <= len + 0.001 ? d : -d;
}

void TrimBeamOutlineEnd(int32_t beam, int32_t mode, int32_t axis, float& x1, float& y1, float& x2, float& y2) {
    BeamTrimState& t = BeamTrim;
    const ProjectModel& m = Model;
    const BeamEntry& self = m.BeamTable[beam];
    const BeamDerived& outline = PreparedMembers.Beams[beam];
    const BeamRecord& rec = WorkBuffers.Beam[0];

    // Modes 10 and 20 reduce to 1 and 2, so k names the end while mode still tells an axis line
    // from a face line.
    const int k = mode > 2 ? mode / 10 : mode;
    // Half the beam's width in metres, the distance by which a crossing may lie beyond the near
    // end: a width of 30 gives 0.15.
    double hw = self.Width / 200.0;
    Point far, near, ref;
    int32_t c = 0;
    float* nearX = nullptr;
    float* nearY = nullptr;
    // near and far are copies taken on entry. Later tests therefore measure from the untrimmed
    // end, even after moveNear has written to the caller's co-ordinates.
    if (k == 1) {
        far = {x2, y2};
        near = {x1, y1};
        nearX = &x1;
        nearY = &y1;
        c = rec.Get(BeamRecord::StartColumn);
        t.TrimNode = rec.Get(BeamRecord::StartNode);
        ref = {outline.OutlineX[0], outline.OutlineY[0]};
    } else {
        far = {x1, y1};
        near = {x2, y2};
        nearX = &x2;
        nearY = &y2;
        c = rec.Get(BeamRecord::EndColumn);
        t.TrimNode = rec.Get(BeamRecord::EndNode);
        ref = {outline.OutlineX[3], outline.OutlineY[3]};
    }
    const auto moveNear = [&](const Point& p) {
        *nearX = static_cast<float>(p.x);
        *nearY = static_cast<float>(p.y);
    };
    const double len = Distance(near, far);

    // This return comes before the polygon is loaded, so at a column an axis-line call leaves the
    // work polygon as it was; the face-line calls load it.
    if (mode == 10 || mode == 20) {
        if (c >= 1) return;
        c = 0;
    }

    float rx = static_cast<float>(ref.x), ry = static_cast<float>(ref.y);
    // a and b run from start to end whichever end is trimmed, so the line keeps one direction in
    // the foot and crossing calculations.
    const Point a = k == 1 ? near : far;
    const Point b = k == 1 ? far : near;
    // If the reference point projects outside the line, the reach grows to that projection's
    // distance from the near end: 0.4 m away raises a reach of 0.15 to 0.4.
    if (SegmentFootDistance(a.x, a.y, b.x, b.y, rx, ry) < 0) {
        const double d = Distance(near, {rx, ry});
        if (d > hw) hw = d;
    }

    LoadColumnOutline(c);

    // Column faces: the nearest crossing with an outline edge within reach.
    const common::WorkPolygonState& w = common::WorkPolygon;
    // Distance from the far end to the chosen column face. It starts out larger than expected
    // distances and later bars beams lying beyond that face.
    double limit = 10000;
    for (int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
        double cx = 0, cy = 0;
        int32_t on = 0;
        common::SegmentCrossPoint(a.x, a.y, b.x, b.y, w.WorkPolygonX[i], w.WorkPolygonY[i], w.WorkPolygonX[i + 1],
                                  w.WorkPolygonY[i + 1], cx, cy, on);
        if (on != 1) continue;
        const Point cp{cx, cy};
        const double dA = Distance(far, cp), dB = Distance(near, cp);
        // A crossing counts if it is nearer the near end than the far one and at most hw beyond
        // it; the one closest to the far end wins. With len 6 and hw 0.15, a crossing at 6.1 is
        // accepted, and one at 5.8 then replaces it.
        if (hw + len > dA && dA > dB && dA < limit) {
            moveNear(cp);
            limit = dA;
        }
    }

    // Crossing beams: their centre line or their farther face, each
    // candidate in list order (a later one takes the end on a tie).
    const int32_t count = Candidates(axis, k);
    double best = 0;
    for (int32_t j = 1; j <= count; ++j) {
        const int32_t cb = t.TrimCandidates[j];
        // Beams numbered above BeamCount don't trim those numbered up to it, though the reverse is
        // allowed.
        if (cb > m.BeamCount && beam <= m.BeamCount) continue;
        const BeamEntry& other = m.BeamTable[cb];
        double f1 = 0, f2 = 0;
        FaceOffsets(other.Width, other.FaceOffset, f1, f2);
        // These scratch ids must differ from 910 to 912, where BeamOutline keeps the axes of the
        // beam being trimmed; one of those is the axis crossed here.
        int32_t centre = 995, face1 = 996, face2 = 997;
        CopyNodeWithOffset(other.LineAxis, centre, (f2 - f1) / 2);
        CopyNodeWithOffset(other.LineAxis, face1, -f1);
        CopyNodeWithOffset(other.LineAxis, face2, f2);
        const Point ps = Crossing(centre, other.StartAxis);
        const Point pe = Crossing(centre, other.EndAxis);
        const Point pc = Crossing(centre, axis);
        // The crossing must lie on the other beam. An overshoot counts twice in the sum, so the
        // 0.1 allows 0.05 m beyond either end.
        if (static_cast<double>(Distance(ps, pe)) + 0.1 < static_cast<double>(Distance(pc, ps)) + Distance(pc, pe))
            continue;
        const double dA = Distance(far, pc), dB = Distance(near, pc);
        if (dA > limit || dA < dB) continue;
        const double half = other.Width / 200.0;
        // Beams only push the end outward, since dA must be at least len, and the farthest one
        // wins. Where a column face was found short of the near end, limit is below len and no
        // beam can pass both tests.
        if (half + hw + len >= dA && dA >= len && dA >= best) {
            best = dA;
            moveNear(pc);
        }
        const Point p1 = Crossing(axis, face1), p2 = Crossing(axis, face2);
        const Point f = Distance(far, p1) > Distance(far, p2) ? p1 : p2;
        const double reach = Distance(far, f);
        const double dF = Distance(near, f);
        // The farther face gets a whole width of reach instead of half. With len 6, hw 0.15 and a
        // crossing beam 30 wide centred on the end, the centre at 6.0 is taken first, then the
        // face at 6.15, which is within 6.45.
        if (reach <= limit && reach >= dF && other.Width / 100.0 + hw + len >= reach && reach >= len &&
            reach >= best) {
            best = reach;
            moveNear(f);
        }
    }
}

void AlignBeamOutlineEnds(int32_t beam, int32_t /*axis1*/, int32_t /*axis2*/) {
    BeamDerived& o = PreparedMembers.Beams[beam];
    // A quarter of the width in metres; corners projecting beyond the axis line by no more than
    // this are left alone.
    const double q = Model.BeamTable[beam].Width / 400.0;
    const bool slabBeam = beam > Model.BeamCount;
    float* X = o.OutlineX;
    float* Y = o.OutlineY;
    const auto inside = [&](const SavedOutline& s, float fx, float fy) {
        if (slabBeam) return true;
        const std::span<const float> xs(s.X.begin(), s.X.size()), ys(s.Y.begin(), s.Y.size());
        return PolygonVerticalSpan(fx, fy, xs, ys, s.Count, 0) == 1;
    };
    // Moves corner feet to the axis points (ia gets the foot of corner a,
    // ib that of corner b) where the corners project beyond the axis line.
    const auto align = [&](int ca, int cb, int ia, int ib, const SavedOutline& saved) {
        // Twice the signed area of the triangle formed by the two corners and the axis point. It
        // is near zero when the axis point already lies on the line through the corners.
        const double t = static_cast<double>(X[ca]) * Y[cb] - static_cast<double>(X[cb]) * Y[ca] +
                         static_cast<double>(X[cb]) * Y[ia] - static_cast<double>(X[ia]) * Y[cb] +
                         static_cast<double>(X[ia]) * Y[ca] - static_cast<double>(X[ca]) * Y[ia];
        // Copies, because SegmentFootDistance overwrites the point it is given. Both feet are
        // found before either axis point moves.
        float fax = X[ca], fay = Y[ca], fbx = X[cb], fby = Y[cb];
        const float sa = SegmentFootDistance(X[1], Y[1], X[4], Y[4], fax, fay);
        const float sb = SegmentFootDistance(X[1], Y[1], X[4], Y[4], fbx, fby);
        const float ea = common::Hypot(fax - X[ca], fay - Y[ca]);
        const float eb = common::Hypot(fbx - X[cb], fby - Y[cb]);
        // Both corners must stand more than 1 cm off the axis line. An axis line of no length also
        // stops here, since its feet stay equal to the corners.
        if (!(ea > 0.01 && eb > 0.01)) return;
        const bool beyondA = sa < -q, beyondB = sb < -q;
        bool moveA = false, moveB = false;
        // If both corners project, both axis points move. If just one does, its point moves only
        // when the triangle's area exceeds 0.01. With width 40 and an axis from (0,0) to (5,0),
        // corners at x = -0.15 pass q = 0.1, and points 0 and 1 go to x = -0.15.
        if (beyondA && beyondB) {
            moveA = moveB = true;
        } else if (beyondA != beyondB && std::fabs(t) > 0.02) {
            moveA = beyondA;
            moveB = beyondB;
        }
        if (moveA && inside(saved, fax, fay)) {
            X[ia] = fax;
            Y[ia] = fay;
        }
        if (moveB && inside(saved, fbx, fby)) {
            X[ib] = fbx;
            Y[ib] = fby;
        }
    };
    // The second call reads point 1 as the first left it. That keeps the same line, because the
    // point was moved to a foot on it.
    align(2, 7, 1, 0, BeamTrim.SavedStartOutline);
    align(3, 6, 4, 5, BeamTrim.SavedEndOutline);
}

// The points are already in plan metres, as the inside test needs. Entries above Count may be left
// from an earlier beam and must not be read.
void SaveTrimOutline(SavedOutline& to) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    to.Count = w.WorkPolygonCount;
    for (int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        to.X[i] = w.WorkPolygonX[i];
        to.Y[i] = w.WorkPolygonY[i];
    }
}

// Counts the beams per node, turns the counts into start positions, then fills the lists.
// StartNode and EndNode must be set beforehand. For beam 1 from node 2 to 3, beam 2 from 3 to 3
// and nodeMax 3, NodeStart becomes 0, 0, 0, 1, 3 and NodeBeams 1, 1, 2.
void BuildTrimNodeIndex(int32_t nodeMax) {
    BeamTrimState& t = BeamTrim;
    const int32_t total = Model.BeamTotal;
    const auto nodes = static_cast<std::size_t>(nodeMax < 0 ? 0 : nodeMax) + 1;
    t.NodeStart.assign(nodes + 1, 0);
    const auto valid = [&](int32_t n) { return n >= 0 && static_cast<std::size_t>(n) < nodes; };
    for (int32_t i = 1; i <= total; ++i) {
        const BeamDerived& d = PreparedMembers.Beams[i];
        if (valid(d.StartNode)) ++t.NodeStart[static_cast<std::size_t>(d.StartNode) + 1];
        // A beam with both ends at one node is counted once; the filling loop must apply the same
        // test or the lists would overrun their places.
        if (d.EndNode != d.StartNode && valid(d.EndNode)) ++t.NodeStart[static_cast<std::size_t>(d.EndNode) + 1];
    }
    for (std::size_t n = 1; n <= nodes; ++n) t.NodeStart[n] += t.NodeStart[n - 1];
    t.NodeBeams.assign(static_cast<std::size_t>(t.NodeStart[nodes]), 0);
    // Write positions, advanced as beams are placed, so that NodeStart itself keeps the list
    // boundaries.
    std::vector<int32_t> fill(t.NodeStart.begin(), t.NodeStart.end() - 1);
    for (int32_t i = 1; i <= total; ++i) {
        const BeamDerived& d = PreparedMembers.Beams[i];
        if (valid(d.StartNode)) t.NodeBeams[static_cast<std::size_t>(fill[static_cast<std::size_t>(d.StartNode)]++)] = i;
        if (d.EndNode != d.StartNode && valid(d.EndNode))
            t.NodeBeams[static_cast<std::size_t>(fill[static_cast<std::size_t>(d.EndNode)]++)] = i;
    }
}

// An empty NodeStart is also the signal that makes Candidates scan the beams.
void ClearTrimNodeIndex() {
    BeamTrim.NodeStart.clear();
    BeamTrim.NodeBeams.clear();
}

}  // namespace model
