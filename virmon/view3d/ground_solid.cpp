/*
 * Draws the excavation pit as one display list. The used ground points form a plan outline, and
 * each corner is pushed outward along its bisector to give three rings: W at the pit bottom, T at
 * the top of the walls and O at the outer edge of the ground strip. Walls join W to T, the strip
 * joins T to O, and the bottom is W cut into triangles. The architectural look changes the ring
 * offsets and adds a band from the outline to T.
 */
#include "virmon/view3d/ground_solid.h"

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_triangles.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

namespace {

constexpr int MostPoints = 100;

// The look the architectural colours give: no top-face views and the
// column colour (0.9, 0.6, 0.4).
bool ArchitecturalLook() {
    if (Scene.View3DOptions & (OptBeamTopFace | OptColumnTopFace)) return false;
    const GlColour c = ItemColour(GlColumn);
    // The match is exact, so a column colour that differs at all from these float values turns the
    // look off.
    return c.Red == 0.9f && c.Green == 0.6f && c.Blue == 0.4f;
}

}  // namespace

void BuildGroundList(std::int32_t& counter) {
    if (!(Scene.View3DOptions & OptSoilDrawing)) return;
    const bool arch = ArchitecturalLook();
    int n = 0;
    for (int i = 1; i <= MostPoints; ++i) {
        if (Model.GroundPointTable[i].Used == 0) {
            n = i - 1;
            break;
        }
    }
    // Three corners and the closing point are the least that enclose an area. Returning here
    // leaves the counter unchanged, so no list id is used up.
    if (n < 4) return;
    std::vector<double> px(static_cast<std::size_t>(n) + 2), py(px.size()), z(px.size());
    for (int i = 1; i <= n; ++i) {
        const GroundPoint& g = Model.GroundPointTable[i];
        const SolidPoint q = AxisCrossing(g.X, g.Y);
        px[static_cast<std::size_t>(i)] = q.x;
        py[static_cast<std::size_t>(i)] = q.y;
        z[static_cast<std::size_t>(i)] = g.Level;
    }
    auto P = [&](int k) { return static_cast<std::size_t>(k); };
    double S = 0;
    for (int j = 1; j < n; ++j) S += (px[P(j)] * py[P(j + 1)] - px[P(j + 1)] * py[P(j)]) / 2;
    // The sign of the enclosed area gives the direction of the outline; it turns the offsets below
    // outward for either direction.
    const double sigma = S >= 0 ? 1 : -1;
    // Point n repeats point 1, so the neighbours that wrap round are n - 1 and 2, not n and 1.
    px[0] = px[P(n - 1)];
    py[0] = py[P(n - 1)];
    px[P(n + 1)] = px[2];
    py[P(n + 1)] = py[2];
    const double B = FoundationView.ExcavationLevel;
    std::vector<SolidPoint> W(P(n) + 2), T(P(n) + 2), O(P(n) + 2);
    for (int k = 1; k <= n; ++k) {
        const double a1 = common::VectorAngle(px[P(k)], px[P(k - 1)], py[P(k)], py[P(k - 1)]);
        double a2 = common::VectorAngle(px[P(k)], px[P(k + 1)], py[P(k)], py[P(k + 1)]);
        // Keeps the half angle h between 0 and pi, so that m bisects the corner on the same side
        // all along the outline.
        if (a2 < a1) a2 += 2 * 3.14159265358979;
        const double h = (a2 - a1) / 2, m = a1 + h;
        const double ux = std::cos(m), uy = std::sin(m);
        double s = std::sin(h);
        if (std::fabs(s) < 0.1) s = 1;
        // Dividing by the sine puts the offset corner 1 from both edges: at a square corner the
        // sine is 0.707 and d is 1.414. The limit on s above stops very sharp corners from
        // shooting far out.
        const double d = sigma / std::fabs(s);
        // The wall leans out 1 for every 3 of height: with z 3 above B, T lies 2 from the outline
        // and W 1. In the architectural look the wall is vertical.
        const double e = arch ? d : d + (z[P(k)] - B) * d / 3;
        const double g = arch ? 20 : 4;
        W[P(k)] = SolidPoint{px[P(k)] + d * ux, py[P(k)] + d * uy, B - 0.01};
        T[P(k)] = SolidPoint{px[P(k)] + e * ux, py[P(k)] + e * uy, z[P(k)]};
        O[P(k)] = SolidPoint{px[P(k)] + (g * d + e) * ux, py[P(k)] + (g * d + e) * uy, z[P(k)]};
    }
    // The slots after the last point now repeat point 1 for the closing band below; the corner
    // loop needed point 2 there, so this has to come after it.
    T[P(n + 1)] = T[1];
    z[P(n + 1)] = z[1];
    px[P(n + 1)] = px[1];
    py[P(n + 1)] = py[1];

    ++counter;
    RecordList(counter, PickKind::Ground, 0, 0, 0, 0, 0);
    OpenSolidList(counter);
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
    Gl().Enable(glc::Blend);
    for (int l = 1; l < n; ++l) {
        const SolidPoint& w1 = W[P(l)];
        const SolidPoint& w2 = W[P(l + 1)];
        Gl().Begin(glc::Quads);
        SolidColour(0.5 + 0.3 * FaceShade(w1.x, w2.x, w1.y, w2.y), GlColour{0.5f, 0.3f, 0.1f});
        SolidQuad(0, T[P(l)], T[P(l + 1)], w2, w1);
        Gl().End();
        Gl().Begin(glc::Quads);
        const double L = std::hypot(T[P(l)].x - T[P(l + 1)].x, T[P(l)].y - T[P(l + 1)].y);
        const double q = L > 0 ? std::fabs(z[P(l)] - z[P(l + 1)]) / L : 0;
        // Steeper strips are darker: 0.9 when level, 0.7 at a slope of 1.
        const double v = 0.7 + 0.2 * (1 - q);
        Gl().Color3f(static_cast<float>(0.05 * v), static_cast<float>(0.3 * v), 0);
        SolidQuad(0, T[P(l)], T[P(l + 1)], O[P(l + 1)], O[P(l)]);
        Gl().End();
    }
    // The first and last points may have different levels; this face closes the step between them.
    if (std::fabs(static_cast<float>(z[1]) - static_cast<float>(z[P(n)])) > 0.1f) {
        Gl().Begin(glc::Quads);
        Gl().Color3f(0.03f, 0.18f, 0);
        SolidQuad(0, T[1], T[P(n)], O[P(n)], O[1]);
        Gl().End();
    }
    // The pit bottom, cut into triangles so that a concave pit is drawn
    // right.
    Gl().BlendFunc(glc::SrcAlpha, glc::OneMinusDstColor);
    SetGlColour(0.5, 0.3, 0.1);
    std::vector<PlanVertex> ring;
    // The ring leaves out the closing point and counts from 0, hence idx + 1 when reading W.
    for (int k = 1; k < n; ++k) ring.push_back({W[P(k)].x, W[P(k)].y});
    Gl().Begin(glc::Triangles);
    for (const auto& t : TriangulateOutline(ring))
        for (int idx : t) SolidVertex(W[P(idx + 1)]);
    Gl().End();
    Gl().Disable(glc::Blend);
    if (arch) {
        for (int m = 1; m <= n; ++m) {
            const double L = std::hypot(T[P(m)].x - T[P(m + 1)].x, T[P(m)].y - T[P(m + 1)].y);
            const double q = L > 0 ? std::fabs(z[P(m)] - z[P(m + 1)]) / L : 1;
            const double v = 0.7 + 0.2 * (1 - q);
            Gl().Color3f(static_cast<float>(0.5 * v), static_cast<float>(0.7 * v), static_cast<float>(0.7 * v));
            Gl().Begin(glc::Quads);
            SolidQuad(0, {px[P(m)], py[P(m)], z[P(m)]}, {px[P(m + 1)], py[P(m + 1)], z[P(m + 1)]}, T[P(m + 1)],
                      T[P(m)]);
            Gl().End();
        }
    }
    CloseSolidList();
}

}  // namespace virmon
