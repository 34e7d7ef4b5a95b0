/*
 * Draws the slabs of a storey on the plan picture, each as a filled outline with straight or
 * arched edges, and then the openings cut into them. DrawPlanSlabs goes through the slab table
 * twice and hands each slab to DrawOneSlab, which builds the outline in Sheets.ScreenPoints and
 * the edge boundaries in SheetHost.EdgeEnds before DrawPlanSlab paints it. Openings come last
 * because they are filled with the background colour and must lie over the slabs. ClampedSlabBulge
 * limits the arches, and its result is written back to the slab record.
 */
#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_slab.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

constexpr std::int32_t OutlineLimit = 5000;

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

// The first match wins, so a system code from 501 to 899 overrides the slab kind. A negative
// special code matches neither of the last two tests and ends at 1.
std::int32_t FillCode(std::int32_t s) {
    const std::int16_t system = SlabSystemCode(s), special = SlabSpecialCode(s);
    if (system > 500 && system < 900) return special != 0 ? 22 : 21;
    if (SlabKind(s) == 2) return SlabProductCode(s) / 100 == 3 ? 26 : 1;
    if (SlabKind(s) == 4) return 27;
    if (special > 0) return 20;
    if (special == 0 && system == 0 && SlabLevelOffset(s) < 0) return 28;
    return 1;
}

void DrawOneSlab(std::int32_t s, gui::Picture& picture) {
    // Fills the work polygon used below: corners in metres from index 1 for the chords, and the
    // same corners in pixels from index 11 for the drawing.
    PrepareSlabCorners(s);
    const common::WorkPolygonState& w = common::WorkPolygon;
    auto all = [&](auto test) {
        for (int k = 11; k <= 14; ++k)
            if (!test(w.WorkPolygonX[k], w.WorkPolygonY[k])) return false;
        return true;
    };
    const double pw = PlanPicWidth(), ph = PlanPicHeight();
    if (all([&](float x, float) { return x > pw; }) || all([](float x, float) { return x < 0; }) ||
        all([&](float, float y) { return y > ph; }) || all([](float, float y) { return y < 0; }))
        return;

    std::int32_t edgeCode = 0;
    if (SlabRibWidth(s) > 0 && SlabRibSpacing(s) > 0) edgeCode = SlabSpanType(s) == 1 ? 2 : SlabSpanType(s) == 2 ? 3 : 6;

    auto& pts = Sheets.ScreenPoints;
    pts[0] = {static_cast<std::int32_t>(w.WorkPolygonX[11]), static_cast<std::int32_t>(w.WorkPolygonY[11])};
    std::int32_t n = 0;
    // Entry e holds the index of the outline point where edge e ends. If edge 2 is an arc of 17
    // points and the others are straight, the entries are 0, 1, 17, 18 and the last point is 19.
    SheetHost.EdgeEnds[0] = 0;
    for (int e = 1; e <= 4; ++e) {
        // The bulge is limited by the edge's chord and kept so in the slab
        // record: the member pick and the member finder read the same value.
        const double chord = common::Hypot(w.WorkPolygonX[e + 1] - w.WorkPolygonX[e],
                                           w.WorkPolygonY[e + 1] - w.WorkPolygonY[e]);
        std::int16_t& stored = SlabEdgeBulge(s, e);
        const std::int32_t b = ClampedSlabBulge(stored, chord);
        stored = static_cast<std::int16_t>(b);
        std::int32_t k = 0;
        if (b != 0) {
            double height = -b * PlanScale() / 1000;
            std::int32_t segments = 16;
            k = common::ArcPoints(w.WorkPolygonX[e + 10], w.WorkPolygonY[e + 10], w.WorkPolygonX[e + 11],
                                  w.WorkPolygonY[e + 11], height, 0, 0, segments);
        }
        if (k > 0) {
            // The arc's first point is the edge's start corner, already in the outline.
            for (std::int32_t j = 2; j <= k && n < OutlineLimit; ++j)
                pts[++n] = {Nearest(common::ArcLists.ArcX[j]), Nearest(common::ArcLists.ArcY[j])};
        } else if (n < OutlineLimit) {
            pts[++n] = {static_cast<std::int32_t>(w.WorkPolygonX[e + 11]),
                        static_cast<std::int32_t>(w.WorkPolygonY[e + 11])};
        }
        if (e <= 3) SheetHost.EdgeEnds[e] = n;
    }
    DrawPlanSlab(s, picture, n, 9, FillCode(s), edgeCode);
    picture.SetFillStyle(1);
}

void DrawSlabOpenings(std::int32_t storey, gui::Picture& p) {
    const double sc = PlanScale();
    for (std::int32_t o = 1; o <= 20000; ++o) {
        const std::int32_t host = OpeningHost(o);
        if (host == 0) break;
        if (OpeningKind(o) != 4 || host < 1 || host >= 10000) continue;
        if (MemberStorey(SlabNumber(host), Model.SlabDivisor) != storey) continue;
        const std::int32_t a = SlabAxis(host, 1), c = SlabAxis(host, 3);
        // The position is measured in centimetres from the crossing of the slab's axes 1 and 3.
        const double x0 = Nearest(ToPixelX(common::AxisCrossX(a, c) + OpeningX(o) / 100.0));
        const double y0 = Nearest(ToPixelY(common::AxisCrossY(a, c) + OpeningY(o) / 100.0));
        const double wd = OpeningWidth(o) / 100.0 * sc, dp = OpeningDepth(o) / 100.0 * sc;
        // Tenths of a degree to radians: 900 gives about 1.57, a quarter turn.
        const double an = OpeningAngle(o) / 572.95;
        const double x1 = x0 + wd * std::cos(an), y1 = y0 + wd * std::sin(an);
        const gui::PointApi q[4] = {
            {Nearest(x0), Nearest(y0)},
            {Nearest(x1), Nearest(y1)},
            {Nearest(x1 - dp * std::sin(an)), Nearest(y1 + dp * std::cos(an))},
            {Nearest(x0 - dp * std::sin(an)), Nearest(y0 + dp * std::cos(an))}};
        p.SetFillStyle(0);
        p.SetFillColor(p.BackColor());
        p.SetForeColor(gui::RGB(26, 123, 196));
        p.SetDrawWidth(3);
        // The wide coloured outline is drawn first and the thin one over its middle, leaving a
        // coloured rim on both sides of a dark line.
        p.Polygon(q, 4);
        p.SetForeColor(0);
        p.SetDrawWidth(1);
        p.Polygon(q, 4);
        p.SetFillStyle(1);
        DrawPlanLine(q[0].x, q[0].y, q[2].x, q[2].y, gui::RGB(112, 112, 112));
        DrawPlanLine(q[1].x, q[1].y, q[3].x, q[3].y, gui::RGB(112, 112, 112));
    }
}

}  // namespace

// Limits a bulge in millimetres to half the chord less 10, in either direction. A 4 m chord allows
// 1990, so 2500 becomes 1990 and -2500 becomes -1990. A 0.4 m chord would allow 190, which is
// below 200, so the edge turns straight. The result is never larger in size than the input, so it
// fits back into the 16-bit field.
std::int32_t ClampedSlabBulge(std::int32_t bulge, double chord) {
    if (bulge == 0) return 0;
    double limit = 500 * static_cast<float>(chord) - 10;
    if (limit < 200) limit = 0;
    if (bulge > limit) return Nearest(limit);
    if (bulge < -limit) return Nearest(-limit);
    return bulge;
}

void DrawPlanSlabs(std::int32_t storey) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    // The second sweep draws slabs of kind 1 without rib spacing again, which puts them above
    // neighbours that come later in the table.
    for (int sweep = 1; sweep <= 2; ++sweep) {
        for (std::int32_t s = 1; s <= 15001; ++s) {
            const std::int32_t number = SlabNumber(s);
            if (number == 0) break;
            if (!OnStorey(number, storey, Model.SlabDivisor)) continue;
            if (SlabAxis(s, 1) == 0 || SlabAxis(s, 2) == 0 || SlabAxis(s, 3) == 0 || SlabAxis(s, 4) == 0) continue;
            if (sweep == 2 && !(SlabKind(s) == 1 && SlabRibSpacing(s) <= 0)) continue;
            DrawOneSlab(s, *p);
        }
    }
    DrawSlabOpenings(storey, *p);
}

}  // namespace virmon
