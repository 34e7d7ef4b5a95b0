/*
 * Finds where a wall's plan outline is touched by slabs and beams of its storey, and returns those
 * stretches as faces. The outline is built in the shared work polygon, measured, and copied into a
 * local search state. Each candidate then passes a storey test and a coarse box test before its
 * corners are handed to the contact routines, and two or more contact points make a face. Overlaps
 * between faces are resolved last, once slabs and beams are both in. An index built beforehand
 * spares repeated table walks and record reads, but the search also works without it.
 */
#include "dralip/chapters/wall_effect/wall_contacts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/beam_sides.h"
#include "common/geometry/axis_lines.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/wall_effect/diaphragm_slabs.h"
#include "dralip/chapters/wall_effect/panel_outline.h"
#include "dralip/plan/member_outline.h"
#include "dralip/chapters/wall_effect/record_reads.h"
#include "engineering/walls/diaphragm_transfer_core.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using FR = model::SlabResultRecord;

struct Pt {
    double x = 0, y = 0;
};

// Rounds the crossing to single precision, the same as the outline points it is later compared
// with.
Pt Cross(const common::LineValue& a, const common::LineValue& b) {
    double x = 0, y = 0;
    common::CrossLines(a, b, x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Working state of one search: the outline's extents, a 1-based copy of its points, and the result
// being built.
struct Search {
    std::int32_t count = 0;
    double xmax = 0, ymax = 0, xmin = 0, ymin = 0;
    WallContacts out;

    // Coarse rejection ahead of the contact search. The 0.1 m margin keeps members that stop just
    // short of the wall, and the extents start reversed so that the first corner sets them.
    bool BoxMeets(const Pt* c, int n) const {
        double bx0 = 1e30, bx1 = -1e30, by0 = 1e30, by1 = -1e30;
        for (int i = 0; i < n; ++i)
            bx0 = std::min(bx0, c[i].x), bx1 = std::max(bx1, c[i].x), by0 = std::min(by0, c[i].y), by1 = std::max(by1, c[i].y);
        return xmax + 0.1 >= bx0 && xmin - 0.1 <= bx1 && ymax + 0.1 >= by0 && ymin - 0.1 <= by1;
    }
    std::vector<float> ox, oy;  // outline points 1..count (index 0 unused)
    // The spans look straight into ox and oy, so these must not be resized while an outline is in
    // use.
    engineering::TransferOutline Outline() const { return {std::span<const float>(ox), std::span<const float>(oy), count}; }
    bool overflow = false;

    // Returns an index into out.Faces, which the beam loop uses to mark the beam's end; a negative
    // value means there is no face to mark.
    long MakeFaces(std::vector<engineering::TransferContactPoint> p, std::int32_t depth, std::int32_t member) {
        return engineering::AddTransferFaces(Outline(), std::move(p), depth, member, out.Faces, overflow);
    }
    // Belongs after the last MakeFaces, since an overlap can involve a slab face and a beam face
    // added much later.
    void Finish() { engineering::ResolveTransferOverlaps(Outline(), out.Faces); }
};

}  // namespace

const engineering::TransferRules PrinterTransferRules = engineering::PrintedTransferRules();

// An unreadable record returns the defaults with Read false, and the search skips such a beam.
BeamContactFacts BeamContactFactsOf(std::int32_t beam) {
    BeamContactFacts f;
    BR r;
    if (!ReadRecord(model::BeamFileNo, beam, r)) return f;
    f.Read = true;
    f.StartColumn = r.Get(BR::StartColumn), f.EndColumn = r.Get(BR::EndColumn);
    f.PreviousSpan = r.Get(BR::PreviousSpan), f.NextSpan = r.Get(BR::NextSpan);
    f.BordersSlab = r.Get(BR::LeftSlab) + r.Get(BR::RightSlab) != 0;
    // The order runs along the beam: start outer, start inner, end inner, end outer. The end shift
    // therefore takes entry 3 before entry 2.
    f.Support[0] = r.Get(BR::StartSupportOuter), f.Support[1] = r.Get(BR::StartSupportInner);
    f.Support[2] = r.Get(BR::EndSupportInner), f.Support[3] = r.Get(BR::EndSupportOuter);
    const rt::Field<float> xs[4] = {BR::OutlineStoredX1, BR::OutlineStoredX2, BR::OutlineStoredX3, BR::OutlineStoredX4};
    const rt::Field<float> ys[4] = {BR::OutlineStoredY1, BR::OutlineStoredY2, BR::OutlineStoredY3, BR::OutlineStoredY4};
    for (int i = 0; i < 4; ++i) f.StoredX[i] = r.Get(xs[i]), f.StoredY[i] = r.Get(ys[i]);
    return f;
}

StoreyMemberIndex BuildStoreyMemberIndex() {
    const model::ProjectModel& m = model::Model;
    StoreyMemberIndex ix;
    ix.Slabs.resize(100), ix.Beams.resize(100);
    // The divisor is tested in the loop condition, so a divisor of 0 leaves the lists empty and
    // never reaches the division.
    for (std::int32_t q = 1; q <= m.FloorCount && m.SlabDivisor > 0; ++q) {
        const std::int32_t s = m.FloorTable[q].Number / m.SlabDivisor;
        if (s >= 0 && s < 100) ix.Slabs[static_cast<std::size_t>(s)].push_back(q);
    }
    // Entry 0 is unused, so that facts can be looked up by the 1-based table index.
    ix.BeamFacts.resize(static_cast<std::size_t>(std::max<std::int32_t>(m.BeamCount, 0)) + 1);
    for (std::int32_t q = 1; q <= m.BeamCount && m.BeamDivisor > 0; ++q) {
        const std::int32_t s = m.BeamTable[q].Number / m.BeamDivisor;
        // Beams outside storeys 0 to 99 keep default facts, whose Read is false.
        if (s < 0 || s >= 100) continue;
        ix.Beams[static_cast<std::size_t>(s)].push_back(q);
        ix.BeamFacts[static_cast<std::size_t>(q)] = BeamContactFactsOf(q);
    }
    return ix;
}

// Steps: build the outline for the member's kind, take its extents, choose the candidates, then
// add slab faces and beam faces. A degenerate outline returns early with no faces.
WallContacts FindWallContacts(std::int32_t member, int kind, const StoreyMemberIndex* index) {
    const model::ProjectModel& m = model::Model;
    Search s;
    common::WorkPolygonState& w = common::WorkPolygon;
    std::int32_t storey = 0, threshold = 0, c1 = 0, c2 = 0, startNb = 0, endNb = 0;
    double top = 0, bottom = 0;
    if (kind == 0) {
        VM col;
        ReadRecord(model::ColumnFileNo, member, col);
        const std::int32_t number = m.ColumnTable[member].Number;
        storey = m.ColumnDivisor > 0 ? number / m.ColumnDivisor : 0;
        // The number holds storey and node: with a divisor of 100, 512 is storey 5, node 12.
        const std::int32_t n = number - storey * m.ColumnDivisor;
        w.WorkPolygonCount = 0;
        BuildColumnOutline(n, member, 1, 37);
        const double x0 = common::AxisCrossX(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId);
        const double y0 = common::AxisCrossY(m.NodeTable[n].XAxisId, m.NodeTable[n].YAxisId);
        // The column outline comes in centimetres about its node; it is scaled to metres and moved
        // to the node's axis crossing so that it shares plan coordinates with the slabs and beams.
        for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) {
            w.WorkPolygonX[k] = static_cast<float>(w.WorkPolygonX[k] / 100.0 + x0);
            w.WorkPolygonY[k] = static_cast<float>(w.WorkPolygonY[k] / 100.0 + y0);
        }
        // Both levels are the column's own top level.
        top = bottom = m.ColumnTable[member].V22;
        threshold = col.Get(VM::DiaphragmRow);
    } else {
        BR r;
        ReadRecord(model::BeamFileNo, member, r);
        threshold = r.Get(BR::DiaphragmRowA);
        c1 = r.Get(BR::StartColumn), c2 = r.Get(BR::EndColumn);
        startNb = r.Get(BR::PreviousSpan), endNb = r.Get(BR::NextSpan);
        PanelOutline(member);
        const model::BeamEntry& e = m.BeamTable[member];
        storey = m.BeamDivisor > 0 ? e.Number / m.BeamDivisor : 0;
        const double h = m.StoreyTable[std::clamp<std::int32_t>(storey, 0, 99)].Level;
        // End levels are centimetre offsets from the storey level. A storey at 6.00 with offsets
        // of -50 and 0 gives a bottom of 5.50 and a top of 6.00.
        const double l1 = h + e.StartLevel / 100.0, l2 = h + e.EndLevel / 100.0;
        top = std::max(l1, l2), bottom = std::min(l1, l2);
    }
    // Has to follow the outline's final coordinates, because the box test and the degenerate test
    // rest on these extents.
    common::PolygonExtents();
    s.xmax = w.PolygonMaxX, s.ymax = w.PolygonMaxY, s.xmin = w.PolygonMinX, s.ymin = w.PolygonMinY;
    if (s.xmax == s.xmin || s.ymax == s.ymin || w.WorkPolygonCount < 2) {
        s.out.Degenerate = true;
        return s.out;
    }
    s.count = std::min<std::int32_t>(w.WorkPolygonCount, 500);
    s.ox.assign(static_cast<std::size_t>(s.count) + 1, 0.0f);
    s.oy.assign(static_cast<std::size_t>(s.count) + 1, 0.0f);
    for (std::int32_t k = 1; k <= s.count; ++k) s.ox[static_cast<std::size_t>(k)] = w.WorkPolygonX[k], s.oy[static_cast<std::size_t>(k)] = w.WorkPolygonY[k];
    const double h = m.StoreyTable[std::clamp<std::int32_t>(storey, 0, 99)].Level;

    // The candidates of the member's storey, in table order.
    std::vector<std::int32_t> slabs, beams;
    // Without a usable index the lists hold the whole tables, which is why both loops below test
    // the storey again.
    if (index != nullptr && storey >= 0 && storey < 100) {
        slabs = index->Slabs[static_cast<std::size_t>(storey)];
        beams = index->Beams[static_cast<std::size_t>(storey)];
    } else {
        for (std::int32_t q = 1; q <= m.FloorCount; ++q) slabs.push_back(q);
        for (std::int32_t q = 1; q <= m.BeamCount; ++q) beams.push_back(q);
    }

    // 2. Slabs of the member's storey.
    for (const std::int32_t q : slabs) {
        const model::FloorEntry& f = m.FloorTable[q];
        if (f.V25 == 1 || m.SlabDivisor <= 0 || f.Number / m.SlabDivisor != storey) continue;
        // Both slab levels must lie within 0.5 m of the wall's: for a wall top at 6.00, an offset
        // of -40 passes (5.60) and one of -60 does not (5.40).
        const bool atLevel = std::fabs(h + f.V6 / 100.0 - top) <= 0.5 && std::fabs(h + f.V16 / 100.0 - bottom) <= 0.5;
        // A slab off the wall's level can still take part if the diaphragm area test accepts it. A
        // row outside 0 to 1111 gives that test an area of 0.
        if (!atLevel) {
            const long row = threshold;
            const double area = row >= 0 && row <= 1111 ? model::SeismicResults.StoreyArea[row] : 0;
            if (SlabDiaphragmAreaReached(q, area) != 1) continue;
        }
        const common::LineValue a1 = common::AxisLine(f.V9), a2 = common::AxisLine(f.V10);
        const common::LineValue b1 = common::AxisLine(f.V11), b2 = common::AxisLine(f.V12);
        // The corners go round the slab and the fifth repeats the first. These unshifted corners
        // serve the box test, which saves reading the slab's record for slabs far from the wall.
        Pt c[5] = {Cross(a1, b1), Cross(a2, b1), Cross(a2, b2), Cross(a1, b2), Cross(a1, b1)};
        if (!s.BoxMeets(c, 4)) continue;
        // The edge shifts apply to panels; for a wall column, or when the record cannot be read,
        // they stay 0 and the slab ends on its axes.
        double sh[4] = {0, 0, 0, 0};
        if (kind == 1) {
            FR r;
            if (ReadRecord(model::SlabResultFileNo, q, r)) {
                sh[0] = (r.Get(FR::EdgeValue(1)) - r.Get(FR::EdgeHalfWidthX1Start)) / 2.0;
                sh[1] = (r.Get(FR::EdgeHalfWidthX2End) - r.Get(FR::EdgeValue(2))) / 2.0;
                sh[2] = (r.Get(FR::EdgeValue(3)) - r.Get(FR::EdgeHalfWidthY1Start)) / 2.0;
                sh[3] = (r.Get(FR::EdgeHalfWidthY2End) - r.Get(FR::EdgeValue(4))) / 2.0;
            }
            // Half the stored difference, held to 10 cm: a difference of 0.30 gives 0.15 and is
            // cut to 0.10.
            for (double& v : sh) v = std::clamp(v, -0.1, 0.1);
        }
        const common::LineValue s1 = common::ParallelLine(a1, sh[0]), s2 = common::ParallelLine(a2, sh[1]);
        const common::LineValue s3 = common::ParallelLine(b1, sh[2]), s4 = common::ParallelLine(b2, sh[3]);
        c[0] = Cross(s1, s3), c[1] = Cross(s2, s3), c[2] = Cross(s2, s4), c[3] = Cross(s1, s4), c[4] = c[0];
        // Such a slab sets the flag but adds no face and is not counted as connected, so a wall
        // that meets nothing else ends with ConnectedSlabs at 0.
        if (f.V25 == 4) {
            s.out.FillSlab = true;
            continue;
        }
        float cx[6], cy[6];
        for (int i = 0; i < 5; ++i) cx[i + 1] = static_cast<float>(c[i].x), cy[i + 1] = static_cast<float>(c[i].y);
        std::vector<engineering::TransferContactPoint> pts;
        engineering::SlabContactPoints(s.Outline(), cx, cy, PrinterTransferRules, pts);
        if (pts.size() < 2) continue;
        // A half rounds to the even number, so 12.5 becomes 12. When V7 and V8 are both positive,
        // the depth is the last two digits of V13 but at least 5: 307 gives 7 and 1203 gives 5.
        std::int32_t d = static_cast<std::int32_t>(rt::RoundEven(f.V2));
        if (f.V7 > 0 && f.V8 > 0) d = std::max(f.V13 % 100, 5);
        // Slabs are stored under their table index and beams under 10000 plus theirs, so that one
        // Member field can tell them apart.
        s.MakeFaces(pts, d, q);
        ++s.out.ConnectedSlabs;
    }

    // 3. Beams of the member's storey.
    const model::BeamEntry* panel = kind == 1 ? &m.BeamTable[member] : nullptr;
    for (const std::int32_t q : beams) {
        const model::BeamEntry& e = m.BeamTable[q];
        if (m.BeamDivisor <= 0 || e.Number / m.BeamDivisor != storey) continue;
        // Uses the facts read beforehand when the index covers this beam, and reads the record on
        // the spot otherwise.
        const BeamContactFacts r = index != nullptr && static_cast<std::size_t>(q) < index->BeamFacts.size()
                                       ? index->BeamFacts[static_cast<std::size_t>(q)]
                                       : BeamContactFactsOf(q);
        if (!r.Read) continue;
        const std::int32_t sc = r.StartColumn, ec = r.EndColumn;
        const bool isPanel = e.V15 != 0;
        const bool bordersSlab = r.BordersSlab;
        bool atStart = false;
        if (kind == 0) {
            if (!engineering::ColumnWallTakesBeam(member, sc, ec, isPanel, bordersSlab)) continue;
            // Tells the contact routine which end of the beam is at the wall; for a panel, the
            // beam starts there when its previous span is the panel.
            atStart = sc == member;
        } else {
            if (q == member) continue;
            // For a candidate that is itself a panel, the angle between the axes is not measured
            // and 0 is passed.
            const double angle = isPanel ? 0 : common::AngleDeg(panel->LineAxis, e.LineAxis);
            if (!engineering::PanelTakesBeam(q, sc, ec, angle, c1, c2, startNb, endNb)) continue;
            atStart = r.PreviousSpan == member;
        }
        // 1. Side lines and corners.
        const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
        const common::LineValue axis = common::AxisLine(e.LineAxis);
        const common::LineValue l905 = common::ParallelLine(axis, sides.First), l906 = common::ParallelLine(axis, sides.Second);
        common::LineValue sa = common::AxisLine(e.StartAxis), ea = common::AxisLine(e.EndAxis);
        // Corner order: start on the first side, start on the second, end on the second, end on
        // the first. Later replacements must keep this order.
        Pt c[5] = {Cross(sa, l905), Cross(sa, l906), Cross(ea, l906), Cross(ea, l905), {}};
        c[4] = c[0];
        if (!s.BoxMeets(c, 4)) continue;
        // 3. The ends moved 5 cm towards the side the support reaches further.
        if (!isPanel) {
            sa = common::ParallelLine(sa, engineering::BeamStartShift(r.Support[0], r.Support[1]));
            ea = common::ParallelLine(ea, engineering::BeamEndShift(r.Support[3], r.Support[2]));
            c[0] = Cross(sa, l905), c[1] = Cross(sa, l906), c[2] = Cross(ea, l906), c[3] = Cross(ea, l905);
        } else {
            // Stored corners 3 and 4 change places so that the points go round the panel instead
            // of crossing over.
            c[0] = {r.StoredX[0], r.StoredY[0]};
            c[1] = {r.StoredX[1], r.StoredY[1]};
            c[2] = {r.StoredX[3], r.StoredY[3]};
            c[3] = {r.StoredX[2], r.StoredY[2]};
        }
        c[4] = c[0];
        float cx[6], cy[6];
        for (int i = 0; i < 5; ++i) cx[i + 1] = static_cast<float>(c[i].x), cy[i + 1] = static_cast<float>(c[i].y);
        // 4. Vertices inside the beam and the crossings of its two sides
        // nearest its far end.
        std::vector<engineering::TransferContactPoint> pts;
        engineering::BeamContactPoints(s.Outline(), cx, cy, atStart, PrinterTransferRules, pts);
        if (pts.size() < 2) continue;
        // A panel counts with a quarter of its depth: 300 gives 75, and 250 gives 62 because 62.5
        // rounds to even.
        const std::int32_t d = isPanel ? static_cast<std::int32_t>(rt::RoundEven(e.Depth / 4.0)) : e.Depth;
        const long last = s.MakeFaces(pts, d, 10000 + q);
        if (last < 0) continue;
        // The index is used at once, before Finish works on the list. For a wall column, 1 means
        // the beam's start is at the wall, 2 its end and 0 neither; the start wins if both match.
        s.out.Faces[static_cast<std::size_t>(last)].BeamEnd =
            kind == 0 ? (sc == member ? 1 : ec == member ? 2 : 0)
                      : engineering::PanelBeamEnd(q, member, r.PreviousSpan, r.NextSpan, startNb, endNb);
    }
    s.Finish();
    return s.out;
}

}  // namespace dralip::wall_effect
