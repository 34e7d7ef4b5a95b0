/*
 * Draws a beam line from the side: the concrete of its beams, haunches or drop panels, then the
 * supporting columns or cross beams, the axes and finally the bars. Support sizes and neighbours
 * come from the records of the first and last beams, the rest from the model's tables. The
 * dimensions found on the way are left in LastElevation, which the bar drawing reads, so the bars
 * have to come last. Stations run from the first axis and depths downwards from the line's top,
 * both in metres.
 */
#include "virmon/beam/beam_line_elevation.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_line_bars.h"
#include "virmon/beam/beam_profile.h"
#include "virmon/sheets/polygon_crossings.h"

namespace virmon {

// Overwritten by each call that gets past the argument checks. TopStart and TopEnd are worked out
// only when the elevation is shown.
LineElevation LastElevation;

namespace {

using model::BeamRecord;
using model::Model;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

struct P2 {
    double x = 0, y = 0;
};
P2 Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

// The storey is the whole part of the beam number over the divisor: 312 with a divisor of 100 is
// storey 3. Without a divisor it is 0.
std::int32_t StoreyOf(std::int32_t b) { return Model.BeamDivisor > 0 ? Entry(b).Number / Model.BeamDivisor : 0; }
double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(Model.StoreyTable);
    return Storeys::InRange(s) ? Model.StoreyTable[s].Level : 0.0;
}

// The carrier's top level (m) at point p, along its axis from its start to
// its end level (a point beyond an end taken as far inside from that end).
double CarrierLevelAt(std::int32_t c, P2 p) {
    const model::BeamEntry& e = Entry(c);
    const P2 a = Cross(e.LineAxis, e.StartAxis), b = Cross(e.LineAxis, e.EndAxis);
    return SegmentValueAtPoint(a.x, a.y, e.StartLevel / 100.0, b.x, b.y, e.EndLevel / 100.0, p.x, p.y);
}

// A slab strip's drop panel at a column with a capital: its length (m) and depth (m).
bool DropPanel(std::int32_t beam, std::int32_t column, double& halfWidth, double& depth) {
    // Entries up to BeamCount are ordinary beams and have no drop panel. On false the two outputs
    // are left as they were.
    if (beam <= Model.BeamCount || column <= 0 || !Model.ColumnTable.InRange(column)) return false;
    const model::ColumnEntry& c = Model.ColumnTable[column];
    if (c.V6 <= 0) return false;
    // V6 is a full width in cm, so 120 gives a half width of 0.60 m.
    halfWidth = c.V6 / 200.0;
    depth = Entry(beam).Depth / 100.0 + c.V8 / 100.0;
    return true;
}

}  // namespace

// With shown false the concrete, haunches and drop panels are still worked out and passed on for
// drawing, and LastElevation is set, but supports, axes and bars are left out.
void DrawBeamLineElevation(std::int32_t beam, std::int32_t first, std::int32_t last, double L, bool shown) {
    if (beam == 0 || !Model.BeamTable.InRange(first) || !Model.BeamTable.InRange(last) || first > last) return;
    LineElevation v;
    BeamRecord fr, lr;
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        rt::Get(model::BeamFileNo, first, fr);
        rt::Get(model::BeamFileNo, last, lr);
    }
    // Support faces are taken at most 1 m from the axis, however wide the support is.
    auto cap = [](double x) { return std::min(x, 1.0); };
    v.So = cap(fr.Get(BeamRecord::StartSupportOuter));
    v.Sf = cap(fr.Get(BeamRecord::StartSupportInner));
    v.Ef = cap(lr.Get(BeamRecord::EndSupportInner));
    v.Eo = cap(lr.Get(BeamRecord::EndSupportOuter));
    const model::BeamEntry& F = Entry(first);
    const model::BeamEntry& E = Entry(last);
    const double h = Entry(beam).Depth / 100.0;
    // Depth at the support, haunch included: 50 cm with a 20 cm haunch gives 0.70. A haunch counts
    // only when both its length and its depth are above 0.
    v.Df = F.Depth / 100.0 + (F.V10 > 0 && F.V9 > 0 ? F.V9 / 100.0 : 0.0);
    v.De = E.Depth / 100.0 + (E.V11 > 0 && E.V9 > 0 ? E.V9 / 100.0 : 0.0);
    v.Dsup = std::max(v.Df, v.De) + 0.2;
    // Concrete of every beam of the line.
    double t = 0;
    for (std::int32_t k = first; k <= last; ++k) {
        const double Lk = BeamAxisLength(k);
        // The outer beams reach to the outer support faces and inner joints meet at the axes: 4 m
        // and 5 m with 0.25 m supports give -0.25 to 4 and 4 to 9.25.
        DrawElevationPolygon(k == first ? t - v.So : t, 0, k == last ? t + Lk + v.Eo : t + Lk, Entry(k).Depth / 100.0, 1);
        t += Lk;
    }
    // Haunches, or drop panels of a slab strip at a capital.
    v.Xhs = v.Sf;
    v.Xhe = L - v.Ef;
    bool startHaunch = false, endHaunch = false;
    if (F.V10 > 0 && F.V9 > 0) {
        v.StartHaunchLength = F.V10;
        v.Xhs = v.Sf + F.V10 / 100.0;
        // A haunch longer than the clear span is cut at the far face, and its length is kept in
        // whole cm for the bars. With L = 3.00, faces at 0.25 and a length of 300, it ends at 2.75
        // and becomes 250.
        if (v.Xhs > L - v.Ef) {
            v.Xhs = L - v.Ef;
            v.StartHaunchLength = std::nearbyint((L - v.Ef - v.Sf) * 100);
        }
        DrawElevationPolygon(v.Sf, v.Df, v.Xhs, h, 4);
        startHaunch = true;
    }
    double half = 0, depth = 0;
    // A haunch at this end rules out a drop panel, which would otherwise overwrite the same edge
    // and depth.
    if (!startHaunch && DropPanel(first, fr.Get(BeamRecord::StartColumn), half, depth)) {
        v.Xhs = v.Sf + half;
        v.Df = depth;
        DrawElevationPolygon(v.Sf, v.Df, v.Xhs, h, 6);
        v.StartDrop = true;
    }
    if (E.V11 > 0 && E.V9 > 0) {
        v.EndHaunchLength = E.V11;
        v.Xhe = L - v.Ef - E.V11 / 100.0;
        // The end haunch gives way to the start one, so Xhs must be final by now. With Xhs = 1.75,
        // L = 3.00 and Ef = 0.25, a length of 150 would begin at 1.25; it is moved to 1.75 and
        // becomes 100.
        if (v.Xhe < v.Xhs) {
            v.Xhe = v.Xhs;
            v.EndHaunchLength = std::nearbyint((L - v.Ef - v.Xhs) * 100);
        }
        DrawElevationPolygon(v.Xhe, h, L - v.Ef, v.De, 5);
        endHaunch = true;
    }
    if (!endHaunch && DropPanel(last, lr.Get(BeamRecord::EndColumn), half, depth)) {
        v.Xhe = L - v.Ef - half;
        v.De = depth;
        DrawElevationPolygon(v.Xhe, h, L - v.Ef, v.De, 6);
        v.EndDrop = true;
    }
    LastElevation = v;
    if (!shown) return;
    LineElevation& s = LastElevation;
    BeamDetail.BottomY = BeamDetail.OriginY + BeamDetail.Scale * s.Dsup;
    s.TopStart = -s.So + 0.04;
    s.TopEnd = L + s.Eo - 0.04;
    const double Zs = F.StartLevel / 100.0, Ze = E.EndLevel / 100.0;
    // On a sloped line the column at the higher end is drawn longer by the difference, so both end
    // at the same level: 3.40 and 3.00 add 0.40 at the start.
    const double startExtra = Zs > Ze ? Zs - Ze : 0.0, endExtra = Zs > Ze ? 0.0 : Ze - Zs;
    // A column that goes on above the beam stands 0.1 m above its top, any
    // other from 2 pixels above it.
    auto columnTop = [](std::int32_t column) {
        const bool above = model::PreparedMembers.Columns.InRange(column) &&
                           model::PreparedMembers.Columns[column].MemberAbove != 0;
        return above ? 0.1 : 2 / BeamDetail.Scale;
    };
    const std::int32_t X = StoreyOf(beam);
    const std::int32_t leftNb = fr.Get(BeamRecord::PreviousSpan), rightNb = lr.Get(BeamRecord::NextSpan);
    // A column takes precedence over a cross beam as the support. With a neighbour beyond it, the
    // top bar starts a quarter of that beam's length past the outer face: 0.25 and 4 m give -1.25.
    if (fr.Get(BeamRecord::StartColumn) >= 1) {
        DrawElevationPolygon(-s.So, -columnTop(fr.Get(BeamRecord::StartColumn)), s.Sf, s.Dsup + startExtra, 3);
        if (leftNb > 0 && Model.BeamTable.InRange(leftNb)) s.TopStart = -s.So - BeamAxisLength(leftNb) / 4;
    } else if (const std::int32_t c = std::max(fr.Get(BeamRecord::StartCrossBeam1), fr.Get(BeamRecord::StartCrossBeam2));
               c > 0 && Model.BeamTable.InRange(c)) {
        const double zc = CarrierLevelAt(c, Cross(F.LineAxis, F.StartAxis));
        // Height of the carrier's top above the line's start, with the storey levels added where
        // the two differ. Depth counts downwards, hence the minus: 3.00 against 2.80 in one storey
        // gives 0.20, and a 60 cm carrier is drawn from -0.20 to 0.40.
        const double f = (zc - Zs) + StoreyLevel(StoreyOf(c)) - StoreyLevel(X);
        DrawElevationPolygon(-s.So, -f, s.Sf, -f + Entry(c).Depth / 100.0, 2);
    }
    if (lr.Get(BeamRecord::EndColumn) >= 1) {
        DrawElevationPolygon(L - s.Ef, -columnTop(lr.Get(BeamRecord::EndColumn)), L + s.Eo, s.Dsup + endExtra, 3);
        if (rightNb > 0 && Model.BeamTable.InRange(rightNb)) s.TopEnd = L + s.Eo + BeamAxisLength(rightNb) / 4;
    } else if (const std::int32_t c = std::max(lr.Get(BeamRecord::EndCrossBeam1), lr.Get(BeamRecord::EndCrossBeam2));
               c > 0 && Model.BeamTable.InRange(c)) {
        const double zc = CarrierLevelAt(c, Cross(E.LineAxis, E.EndAxis));
        const double f = (zc - Ze) + StoreyLevel(StoreyOf(c)) - StoreyLevel(X);
        DrawElevationPolygon(L - s.Ef, -f, L + s.Eo, -f + Entry(c).Depth / 100.0, 2);
    }
    DrawProfileLine(0, -0.2, 0, s.Dsup + 0.5, 12, 1, 3, 0);
    DrawProfileLine(L, -0.2, L, s.Dsup + 0.5, 12, 1, 3, 0);
    if (common::Materials.CurrentSteelClass <= 5) DrawBeamLineBars(beam, first, last, L);
}

}  // namespace virmon
