// Composite slabs on a trapezoidal steel deck (slab kind 10): the deck sheet
// in strips along the ribs, clipped to the slab outline, with the concrete
// over it and the top face.

#include "virmon/view3d/deck_slab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/vectors.h"
#include "model/libraries/profile_lists.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/sheets/polygon_crossings.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/view3d/gl_calls.h"

using namespace model;

namespace virmon {

namespace {

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 Add(const V3& a, const V3& b, double k = 1) { return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z}; }
// A zero-length vector comes back unchanged, which avoids a division by zero.
V3 Unit(const V3& v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? V3{v.x / l, v.y / l, v.z / l} : v;
}
V3 CrossV(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Edge {
    V3 a, b;
};

// The plan direction of edge axis `id` (x = k y + c or y = k x + c).
V3 AxisDirection(std::int32_t id) {
    const auto& ax = common::Axes;
    if (id > 1000 && id <= 2000) {
        const double k = ax.XAxisTable[id - 1000].Coefficient1;
        return Unit({k, 1, 0});
    }
    if (id > 2000 && id <= 3000) {
        const double k = ax.YAxisTable[id - 2000].Coefficient1;
        return Unit({1, k, 0});
    }
    return {1, 0, 0};
}

}  // namespace

void DrawDeckSlab(const FloorEntry& e, const DeckSlabInput& in) {
    const std::vector<SolidPoint>& outline = in.Outline;
    if (outline.size() < 4) return;
    const SolidPoint* p = in.Stored;
    // Rib direction: the slab's span direction as the plan works it out, the
    // same routine and the same quantity, turned square for span 2. Its
    // angle runs clockwise from plan x (the plan's y reversed). When the plan
    // refers the ribs to an edge they follow a copy of that edge's axis,
    // turned square when it lies in the family the span runs across.
    const int span = e.V5 >= 3 ? 2 : e.V5;
    const SlabSpanValue spanValue =
        SlabSpanOf(in.Slab, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, p[4].x, p[4].y);
    double angle = spanValue.Angle;
    if (span == 2) angle += 90;
    // A line has no sense of direction, so the angle is brought back to -90 to 90: 45 turned
    // square is 135 and becomes -45.
    if (angle < -90) angle += 180;
    else if (angle > 90) angle -= 180;
    // Edges P1-P2, P2-P3, P3-P4, P4-P1 lie on these axes.
    const std::int32_t edgeAxis[5] = {0, e.V11, e.V10, e.V12, e.V9};
    V3 r{std::cos(angle / 57.2957795130823), -std::sin(angle / 57.2957795130823), 0};
    if (spanValue.Edge >= 1 && spanValue.Edge <= 4) {
        const std::int32_t id = edgeAxis[spanValue.Edge];
        r = AxisDirection(id);
        if ((span == 1 && id <= 2000) || (span == 2 && id > 2000)) r = {-r.y, r.x, 0};
    }
    // Ribs closer to plan y are made to point to negative y and the others to positive x. The
    // direction across them, s0, then points towards positive x or positive y respectively.
    if ((std::fabs(r.y) >= std::fabs(r.x) && r.y > 0) || (std::fabs(r.y) < std::fabs(r.x) && r.x < 0)) r = {-r.x, -r.y, 0};
    const V3 s0 = Unit(CrossV({0, 0, 1}, r));

    // Entry 0 stands for the first plate, and the clamp keeps the index within rows 1 to 20.
    const int entry = std::clamp<int>(e.V29 == 0 ? 1 : e.V29, 1, 20);
    const DeckPlateRecord& plate = DeckPlates.DeckPlateTable[entry];
    const double D = plate.Value38 / 1000.0, B = plate.Value30 / 1000.0, T = plate.Value34 / 1000.0;
    const double t = e.V2 / 100.0, C = t - D;
    // One rib period is a flat of B at height D, a slope down, a flat of T at 0 and a slope up,
    // which adds up to 2B. B = 0.15 and T = 0.12 give 0.15, 0.015, 0.12 and 0.015, or 0.30 in all.
    // Each height belongs to the far edge of its strip.
    const double widths[4] = {B, (B - T) / 2, T, (B - T) / 2};
    const double heights[4] = {D, 0, 0, D};
    const double weights[4] = {1.0, 0.7, 0.8, 0.7};

    const double pl = common::FaceLightFactor(p[1].x, p[1].z, p[1].y, p[2].x, p[2].z, p[2].y, p[3].x, p[3].z, p[3].y);
    double shade = in.Highlighted ? pl + 0.6 : 0.6 * pl + 0.6;
    if (in.Transparent) shade = 1.0;

    std::vector<Point3S> deck;
    // The sheet lies at the slab's underside, 5 mm up.
    for (const SolidPoint& q : outline)
        deck.push_back(Point3S{static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z - t + 0.005)});
    const std::int32_t n = static_cast<std::int32_t>(deck.size()) - 1;
    auto clip = [&](const V3& a, const V3& b, Edge& out) {
        // The crossings arrive in shared sheet state that the next call overwrites, so they are
        // copied out at once. Only the first pair is used.
        if (SegmentPolygonCrossings(a.x, a.y, b.x, b.y, deck, n) == 0) return false;
        const Point3S& c1 = Sheets.CrossPoint1[1];
        const Point3S& c2 = Sheets.CrossPoint2[1];
        out = Edge{{c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}};
        return true;
    };
    const SolidPoint& m1 = p[1];
    const SolidPoint& m2 = span == 2 ? p[4] : p[2];
    const V3 mid{(m1.x + m2.x) / 2, (m1.y + m2.y) / 2, 0};
    const V3 back = Add(mid, s0, -1000);
    Edge first;
    if (!clip(back, Add(mid, s0, 1000), first)) return;
    // The clipped line across the ribs gives the stepping direction in space, and u is square to
    // both it and the ribs, so rib heights follow a sloping slab.
    const V3 s = Unit(Add(first.b, first.a, -1));
    const V3 u = Unit(CrossV(r, s));
    std::size_t nearest = 0;
    double best = 1e300;
    for (std::size_t k = 0; k < deck.size(); ++k) {
        const double d = std::hypot(deck[k].x - back.x, deck[k].y - back.y);
        if (d < best) best = d, nearest = k;
    }
    // Strips start at the corner nearest the far point behind the slab. The 1 cm step inwards
    // makes the first cut line cross the outline instead of just touching a corner.
    V3 cursor = Add(V3{deck[nearest].x, deck[nearest].y, 0}, s, 0.01);
    auto raised = [&](const Edge& g, double h) { return Edge{Add(g.a, u, h), Add(g.b, u, h)}; };
    auto cutAt = [&](const V3& c, Edge& out) { return clip(Add(c, r, -1000), Add(c, r, 1000), out); };
    Edge line;
    if (!cutAt(cursor, line)) return;
    const Edge firstEdge = raised(line, D);
    Edge prev = firstEdge;
    const GlColour& col = in.Colour;
    auto vtx = [](const V3& v) { Gl().Vertex3f(static_cast<float>(v.x), static_cast<float>(v.z), static_cast<float>(v.y)); };
    auto up = [&](const V3& v) { return Add(v, V3{0, 0, 1}, C); };
    Edge last = firstEdge;
    bool stopped = false;
    // The loop normally ends when a cut line misses the outline. The limit of 1001 periods ends it
    // if the cursor does not get that far.
    for (int rep = 0; rep < 1001 && !stopped; ++rep) {
        Edge E[5];
        E[0] = prev;
        if (in.Transparent) {
            Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
            Gl().Enable(glc::Blend);
        }
        int k = 0;
        for (; k < 4; ++k) {
            cursor = Add(cursor, s, widths[k]);
            if (!cutAt(cursor, line)) {
                stopped = true;
                break;
            }
            E[k + 1] = raised(line, heights[k]);
            Gl().Begin(glc::Quads);
            SolidColour(weights[k] * shade, col);
            vtx(prev.a);
            vtx(prev.b);
            vtx(E[k + 1].b);
            vtx(E[k + 1].a);
            Gl().End();
            prev = E[k + 1];
        }
        // After a miss, k is the last edge reached, and the rest of the period collapses onto it.
        // A miss at k = 2 sets edges 3 and 4 to edge 2, so the faces below still have all five
        // edges to work with.
        for (int j = k + 1; j <= 4; ++j) E[j] = E[k];
        last = E[4];
        if (!in.Transparent) {
            Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
            Gl().Enable(glc::Blend);
            Gl().Begin(glc::Quads);
            SolidColour(0.5, col);
            // At each end of the ribs the concrete is closed by three quads: above the upper flat,
            // inside the trough, and above the trough.
            for (int side = 0; side < 2; ++side) {
                auto P = [&](int j) { return side == 0 ? E[j].a : E[j].b; };
                vtx(P(0)), vtx(P(1)), vtx(up(P(1))), vtx(up(P(0)));
                vtx(P(1)), vtx(P(2)), vtx(P(3)), vtx(P(4));
                vtx(P(1)), vtx(up(P(1))), vtx(up(P(4))), vtx(P(4));
            }
            Gl().End();
            Gl().Disable(glc::Blend);
        }
    }
    // A see-through slab shows the deck sheet alone, without concrete or top face.
    if (in.Transparent) return;
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
    Gl().Enable(glc::Blend);
    Gl().Begin(glc::Quads);
    SolidColour(0.5, col);
    // Walls along the first and last sheet edges close the concrete on the two sides parallel to
    // the ribs.
    vtx(firstEdge.a), vtx(firstEdge.b), vtx(up(firstEdge.b)), vtx(up(firstEdge.a));
    vtx(last.a), vtx(last.b), vtx(up(last.b)), vtx(up(last.a));
    Gl().End();
    Gl().Disable(glc::Blend);
    // Color3f sets alpha to 1, so this blend adds the dark grey to what is behind it. The top face
    // therefore comes last, as a light veil over sheet and concrete.
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcAlpha);
    Gl().Enable(glc::Blend);
    Gl().Begin(glc::Polygon);
    Gl().Color3f(0.2f, 0.2f, 0.2f);
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) SolidVertex(outline[k]);
    Gl().End();
    Gl().Disable(glc::Blend);
}

}  // namespace virmon
