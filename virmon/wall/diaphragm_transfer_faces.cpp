/*
 * Finds, for one wall, the stretches of its plan outline that touch the slabs and beams of its
 * storey. FindTransferFaces clears the earlier result, then collects slab faces, then beam faces,
 * and settles overlaps last, once both kinds are in w.Faces. Each step builds a member's
 * quadrilateral from axis lines, drops members away from the wall by a box test and leaves the
 * contact geometry to the engineering core. The storey lists must be built beforehand, because
 * they are indexed by storey and by beam number. Any table overflow sets w.Overflow and ends the
 * search.
 */
#include "virmon/wall/diaphragm_transfer_faces.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/beam_sides.h"
#include "common/geometry/axis_lines.h"
#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/walls/diaphragm_transfer_core.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/connected_slab_area.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using common::LineValue;

}  // namespace

// One rule set serves both the contact search here and the slab edge and surplus area steps of the
// force calculation, so the two stay consistent.
const engineering::TransferRules ViewerTransferRules = engineering::ScreenTransferRules();

namespace {

// The outline is one-based and closed, so Count includes the repeated first point: a rectangular
// wall has Count 5 and edges 1 to 4.
engineering::TransferOutline Outline(const TransferWall& w) {
    return {std::span<const float>(w.X), std::span<const float>(w.Y), w.Count};
}

struct Pt {
    double x = 0, y = 0;
};

// Lines without a crossing give the point (0, 0), which callers use like any other corner. The
// coordinates are narrowed to float, the precision of Quad and the wall outline.
Pt Cross(const LineValue& a, const LineValue& b) {
    double x = 0, y = 0;
    if (!common::CrossLines(a, b, x, y)) return {};
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The storey is the whole part of the member number over the divisor: 1203 with divisor 100 is
// storey 12. A divisor of zero or less puts every member in storey 0.
std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

// Corners are one-based with point 5 repeating point 1, so edge k runs from point k to k + 1. Set
// leaves the box alone; Box has to follow it wherever Overlaps is used.
struct Quad {
    float x[6] = {}, y[6] = {};  // points 1..5, closed
    float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    void Set(const Pt p[4]) {
        for (int k = 0; k < 4; ++k) {
            x[k + 1] = static_cast<float>(p[k].x);
            y[k + 1] = static_cast<float>(p[k].y);
        }
        x[5] = x[1];
        y[5] = y[1];
    }
    void Box() {
        minX = minY = 1000;
        maxX = maxY = -1000;
        for (int k = 1; k <= 4; ++k) {
            minX = std::min(minX, x[k]);
            maxX = std::max(maxX, x[k]);
            minY = std::min(minY, y[k]);
            maxY = std::max(maxY, y[k]);
        }
    }
};

// A cheap test on bounding boxes with a 0.1 m margin, ahead of the exact contact search. With
// w.MaxX at 5.00, a member starting at x = 5.08 passes and one starting at 5.12 is dropped.
bool Overlaps(const TransferWall& w, const Quad& q) {
    return w.MaxX + 0.1 >= q.minX && w.MinX - 0.1 <= q.maxX && w.MaxY + 0.1 >= q.minY && w.MinY - 0.1 <= q.maxY;
}

void SlabFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    const model::ProjectModel& m = model::Model;
    // The level table is read for storeys 0 to 99 only, while the lists also hold storey 100; that
    // storey takes level 0.
    const float S = w.Storey >= 0 && w.Storey <= 99 ? m.StoreyTable[w.Storey].Level : 0.0f;
    for (const std::int32_t i : lists.Slabs[static_cast<std::size_t>(w.Storey)]) {
        const model::FloorEntry& f = m.FloorTable[i];
        if (f.V25 == 1) continue;
        // V6 and V16 are offsets in cm from the storey level: with S = 6.00 and V6 = -20, L1 is
        // 5.80. A slab more than 0.5 m off the wall's top or bottom level is still taken if
        // ConnectedSlabAreaReached accepts it.
        const float L1 = S + f.V6 / 100.0f, L2 = S + f.V16 / 100.0f;
        if (!(std::fabs(L1 - w.TopLevel) <= 0.5f && std::fabs(L2 - w.BottomLevel) <= 0.5f) &&
            ConnectedSlabAreaReached(i, w.SlabAreaCode) == 0)
            continue;
        LineValue a1 = common::AxisLine(f.V9), a2 = common::AxisLine(f.V10);
        LineValue b1 = common::AxisLine(f.V11), b2 = common::AxisLine(f.V12);
        Quad q;
        {
            // The corners run round the slab, so edge 1 lies on b1, edge 2 on a2, edge 3 on b2 and
            // edge 4 on a1. SlabBranch in the force step lists its corners in the same order.
            const Pt p[4] = {Cross(a1, b1), Cross(a2, b1), Cross(a2, b2), Cross(a1, b2)};
            q.Set(p);
            q.Box();
        }
        // Drawn before the overlap test, so the picture also shows slabs of the storey that do not
        // reach the wall.
        if (draw.Slab) draw.Slab(q.x, q.y);
        if (!Overlaps(w, q)) continue;
        // The edges moved to the supports' faces (a panel: within 10 cm).
        double shift[4] = {0, 0, 0, 0};
        // Only a panel moves the edges; a column-type wall keeps the axis lines. Each shift is
        // half the difference of a pair: 0.25 and 0.15 give -0.05 m, while a difference of 0.30
        // would give 0.15 and is held to 0.10.
        if (w.Kind == 1) {
            model::SlabResultRecord r;
            rt::Get(model::SlabResultFileNo, i, r);
            const float pairs[4][2] = {{r.Get(model::SlabResultRecord::EdgeHalfWidthX1Start), r.Get(model::SlabResultRecord::EdgeValue(1))},
                                       {r.Get(model::SlabResultRecord::EdgeValue(2)), r.Get(model::SlabResultRecord::EdgeHalfWidthX2End)},
                                       {r.Get(model::SlabResultRecord::EdgeHalfWidthY1Start), r.Get(model::SlabResultRecord::EdgeValue(3))},
                                       {r.Get(model::SlabResultRecord::EdgeValue(4)), r.Get(model::SlabResultRecord::EdgeHalfWidthY2End)}};
            for (int k = 0; k < 4; ++k) shift[k] = std::clamp((pairs[k][1] - pairs[k][0]) / 2.0, -0.1, 0.1);
        }
        a1 = common::ParallelLine(a1, shift[0]);
        a2 = common::ParallelLine(a2, shift[1]);
        b1 = common::ParallelLine(b1, shift[2]);
        b2 = common::ParallelLine(b2, shift[3]);
        {
            const Pt p[4] = {Cross(a1, b1), Cross(a2, b1), Cross(a2, b2), Cross(a1, b2)};
            q.Set(p);
        }
        // Such a slab yields no face; only its number is kept, and a later one replaces it.
        if (f.V25 == 4) {
            w.FillingSlabSeen = i;
            continue;
        }
        std::vector<engineering::TransferContactPoint> pts;
        if (!engineering::SlabContactPoints(Outline(w), q.x, q.y, ViewerTransferRules, pts)) {
            w.Overflow = true;
            return;
        }
        // A face needs two ends, so a single touching point is passed over.
        if (pts.size() < 2) continue;
        std::int32_t depth = rt::CInt(f.V2);
        // When V7 and V8 are both positive, the depth comes from the last two digits of V13, but
        // at least 5: 1207 gives 7 and 1203 gives 5.
        if (f.V7 > 0 && f.V8 > 0) depth = std::max(f.V13 - 100 * (f.V13 / 100), 5);
        bool overflow = false;
        engineering::AddTransferFaces(Outline(w), std::move(pts), depth, i, w.Faces, overflow);
        if (overflow) {
            w.Overflow = true;
            return;
        }
        // Counts slabs whose contact points went through face building, not the faces themselves.
        ++w.SlabContactCount;
    }
}

void BeamFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    const model::ProjectModel& m = model::Model;
    const bool panel = w.Kind == 1;
    const model::BeamEntry* self = panel ? &m.BeamTable[w.Member] : nullptr;
    B r;
    for (const std::int32_t i : lists.Beams[static_cast<std::size_t>(w.Storey)]) {
        const model::BeamEntry& e = m.BeamTable[i];
        const std::array<std::int32_t, 4>& ends = lists.BeamEnds[static_cast<std::size_t>(i)];
        const std::int32_t c1 = ends[0], n1 = ends[1], c2 = ends[2], n2 = ends[3];
        const bool wallPanel = e.V15 != 0;
        if (!panel) {
            // A column-type wall takes only beams that start or end on it. The record is read
            // before the last filter because that filter needs to know whether a slab borders the
            // beam.
            if (c1 != w.Member && c2 != w.Member) continue;
            if (i > m.BeamCount) continue;
            rt::Get(model::BeamFileNo, i, r);
            const bool bordersSlab = r.Get(B::LeftSlab) + r.Get(B::RightSlab) != 0;
            if (!engineering::ColumnWallTakesBeam(w.Member, c1, c2, wallPanel, bordersSlab)) continue;
        } else {
            if (i == w.Member) continue;
            const float angle = wallPanel ? 0.0f : common::AngleDeg(e.LineAxis, self->LineAxis);
            if (!engineering::PanelTakesBeam(i, c1, c2, angle, w.FirstEndColumn, w.SecondEndColumn, w.FirstContinuation,
                                             w.SecondContinuation))
                continue;
            // The panel branch reads the record after its filters, which saves file reads; the
            // support widths below need it in either branch.
            rt::Get(model::BeamFileNo, i, r);
        }
        // The long faces A and B.
        const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
        const LineValue axis = common::AxisLine(e.LineAxis);
        const LineValue A = common::ParallelLine(axis, sides.First), Bf = common::ParallelLine(axis, sides.Second);
        LineValue E1 = common::AxisLine(e.StartAxis), E2 = common::AxisLine(e.EndAxis);
        Quad q;
        const Pt P[4] = {Cross(A, E1), Cross(Bf, E1), Cross(Bf, E2), Cross(A, E2)};
        q.Set(P);
        q.Box();
        if (draw.Beam) draw.Beam(q.x, q.y);
        if (!Overlaps(w, q)) continue;
        Pt C[4];
        // An ordinary beam is cut back from its end axes by shifts derived from its support
        // widths, while a wall panel keeps its axis corners. C holds side A then B at the start,
        // then A then B at the end, hence the swap of P[2] and P[3].
        if (!wallPanel) {
            const float s1 = r.Get(B::StartSupportOuter), s2 = r.Get(B::StartSupportInner);
            const float s3 = r.Get(B::EndSupportInner), s4 = r.Get(B::EndSupportOuter);
            E1 = common::ParallelLine(E1, engineering::BeamStartShift(s1, s2));
            E2 = common::ParallelLine(E2, engineering::BeamEndShift(s4, s3));
            C[0] = Cross(A, E1);
            C[1] = Cross(Bf, E1);
            C[2] = Cross(A, E2);
            C[3] = Cross(Bf, E2);
        } else {
            C[0] = P[0];
            C[1] = P[1];
            C[2] = P[3];
            C[3] = P[2];
        }
        // The last two corners are swapped back so that the points run round the rectangle instead
        // of crossing it.
        const Pt rect[4] = {C[0], C[1], C[3], C[2]};
        q.Set(rect);
        const bool firstEnd = panel ? n1 == w.Member : c1 == w.Member;
        std::vector<engineering::TransferContactPoint> pts;
        if (!engineering::BeamContactPoints(Outline(w), q.x, q.y, firstEnd, ViewerTransferRules, pts)) {
            w.Overflow = true;
            return;
        }
        if (pts.size() < 2) continue;
        bool overflow = false;
        // A wall panel counts with a quarter of its height: 280 gives a depth of 70. The member is
        // stored as 10000 + i, and the force step subtracts 10000 to get back to the beam table.
        const long made = engineering::AddTransferFaces(Outline(w), std::move(pts), wallPanel ? rt::CInt(e.Depth / 4.0) : e.Depth,
                                                        10000 + i, w.Faces, overflow);
        if (overflow) {
            w.Overflow = true;
            return;
        }
        // A negative index means there is no face to mark. BeamEnd tells the force step which
        // end's top bars to read and enlarge.
        if (made >= 0) {
            TransferFace& last = w.Faces[static_cast<std::size_t>(made)];
            const bool secondCont = i == w.SecondContinuation, firstCont = i == w.FirstContinuation;
            if (panel)
                last.BeamEnd = engineering::PanelBeamEnd(i, w.Member, n1, n2, w.FirstContinuation, w.SecondContinuation);
            else
                last.BeamEnd = c1 == w.Member ? 1 : c2 == w.Member ? 2 : 0;
            last.PanelContinuation = panel && wallPanel && (firstCont || secondCont) ? 1 : 0;
        }
    }
}

}  // namespace

// Must run before any face search. Both lists get 101 storeys, and BeamEnds is indexed by beam
// number with entry 0 unused. Beams stop at the smallest of the table total, the whole records in
// the file and 30000, so a closed beam file leaves the beam lists empty.
void BuildStoreyMemberLists(StoreyMemberLists& lists) {
    const model::ProjectModel& m = model::Model;
    lists.Slabs.assign(101, {});
    lists.Beams.assign(101, {});
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(m.FloorCount, 15000); ++i) {
        const std::int32_t s = StoreyOf(m.FloorTable[i].Number, m.SlabDivisor);
        if (s >= 0 && s <= 100) lists.Slabs[static_cast<std::size_t>(s)].push_back(i);
    }
    const long long records = rt::Files.IsOpen(model::BeamFileNo) ? rt::LOF(model::BeamFileNo) / model::BeamRecordLength : 0;
    const auto beams = static_cast<std::int32_t>(std::min<long long>(std::min<long long>(m.BeamTotal, records), 30000));
    lists.BeamEnds.assign(static_cast<std::size_t>(std::max(beams, 0)) + 1, {0, 0, 0, 0});
    B r;
    for (std::int32_t i = 1; i <= beams; ++i) {
        const std::int32_t s = StoreyOf(m.BeamTable[i].Number, m.BeamDivisor);
        // A member outside storeys 0 to 100 enters no list, and its BeamEnds entry stays zero.
        if (s < 0 || s > 100) continue;
        lists.Beams[static_cast<std::size_t>(s)].push_back(i);
        rt::Get(model::BeamFileNo, i, r);
        lists.BeamEnds[static_cast<std::size_t>(i)] = {r.Get(B::StartColumn), r.Get(B::PreviousSpan), r.Get(B::EndColumn),
                                                       r.Get(B::NextSpan)};
    }
    lists.Built = true;
}

bool BuildFaces(TransferWall& w, std::vector<ContactPoint> pts, std::int32_t depth, std::int32_t member) {
    std::vector<engineering::TransferContactPoint> points;
    for (const ContactPoint& p : pts) points.push_back({p.X, p.Y, static_cast<std::int32_t>(p.Key), p.Vertex == 1});
    bool overflow = false;
    engineering::AddTransferFaces(Outline(w), std::move(points), depth, member, w.Faces, overflow);
    if (overflow) w.Overflow = true;
    return !overflow;
}

void ResolveOverlappingFaces(TransferWall& w) {
    if (!engineering::ResolveTransferOverlaps(Outline(w), w.Faces)) w.Overflow = true;
}

bool FindTransferFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    w.Faces.clear();
    w.SlabContactCount = 0;
    w.FillingSlabSeen = 0;
    w.Overflow = false;
    // A storey outside the lists or an outline without an edge is no failure: the wall simply has
    // no faces, and the result is true.
    if (w.Storey < 0 || w.Storey > 100 || w.Count < 2) return true;
    SlabFaces(w, lists, draw);
    if (!w.Overflow) BeamFaces(w, lists, draw);
    if (!w.Overflow) ResolveOverlappingFaces(w);
    return !w.Overflow;
}

}  // namespace virmon
