/*
 * Draws a rod as decagonal prisms and its nuts as hexagonal ones, straight into whichever display
 * list is open. DrawTieRod settles the direction d and the end points; Shaft, Cap and Nut then
 * place the two cached rings along that d and emit the faces. Shaft hands back its end rings and
 * base shade so that Cap can close the same points in a matching tone. Because rod and nuts share
 * one d, changing it between the calls changes everything drawn afterwards.
 */
#include "virmon/steel/tie_rod.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/helpers/vectors.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

constexpr double kRadius = 0.006;   // the rod, m
constexpr double kNutHeight = 0.0096;
const Rgb kRod{0.6, 0.6, 0.8};
const Rgb kNut{0.75, 0.8, 0.85};
const Rgb kAxis{0.6, 0.6, 0.6};

// Points k = 0..sides on radius r at angles k * 2 pi / sides (the last
// repeating the first).
std::vector<Vec2> MakeRing(int sides, double r) {
    // The closing point makes sides + 1 entries, so callers can join k - 1 to k for k = 1..sides
    // without wrapping the index.
    std::vector<Vec2> out;
    for (int k = 0; k <= sides; ++k) {
        const double a = k * 2 * std::numbers::pi / sides;
        out.push_back(Vec2{static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
    }
    return out;
}
// The rod's decagon and the nut's hexagon.
const std::vector<Vec2>& RodRing() {
    // Built on first use and kept: 11 points, which the loops up to 10 in Shaft and Nut rely on.
    static const std::vector<Vec2> ring = MakeRing(10, kRadius);
    return ring;
}
const std::vector<Vec2>& NutRing() {
    // The corners lie on twice the rod radius, 0.012 m from the axis, in 7 points.
    static const std::vector<Vec2> ring = MakeRing(6, 2 * kRadius);
    return ring;
}

// One shaft segment from X to Y along d; returns its base shade.
double Shaft(const Vec3& X, const Vec3& Y, const Vec3& d, std::vector<Vec3>& first, std::vector<Vec3>& second) {
    const std::vector<Vec2>& rod = RodRing();
    first = common::PlaceProfileAlong(rod, X, d);
    second = common::PlaceProfileAlong(rod, Y, d);
    // d is a unit vector, so 0.7 is a slope of about 44 degrees: steeper segments start from a
    // lighter base. With a light of 0.5, a flat segment gets 0.3 + 0.7 * 0.5 = 0.65 and a steep
    // one 0.8.
    const double b = std::fabs(d.z) > 0.7 ? 0.6 : 0.3;
    GlCalls& gl = Gl();
    for (std::size_t k = 1; k <= 10; ++k) {
        gl.Begin(glc::Quads);
        SteelColour(kRod, b + (1 - b) * SteelLight(first[k - 1], second[k - 1], second[k]));
        SteelVertex(first[k - 1]), SteelVertex(second[k - 1]), SteelVertex(second[k]), SteelVertex(first[k]);
        gl.End();
    }
    return b;
}

void Cap(const std::vector<Vec3>& ring, double b) {
    GlCalls& gl = Gl();
    gl.Begin(glc::Polygon);
    SteelColour(kRod, b + (1 - b) * SteelLight(ring[0], ring[1], ring[2]));
    for (const Vec3& p : ring) SteelVertex(p);
    gl.End();
}

// A nut with its inner face at C and its outer face at C + height * e.
void Nut(const Vec3& C, const Vec3& e, const Vec3& d) {
    // The vector e says which way the nut grows, while d only orients the rings; both nuts get the
    // same d, so their hexagons line up with the rod whichever way they face.
    const std::vector<Vec2>& hex = NutRing();
    const Vec3 outer = common::Vec3AddScaled(C, e, kNutHeight);
    const std::vector<Vec3> I = common::PlaceProfileAlong(hex, C, d), O = common::PlaceProfileAlong(hex, outer, d);
    GlCalls& gl = Gl();
    SteelColour(kNut, 0.8 + 0.5 * SteelLight(I[0], I[1], I[2]));
    for (const std::vector<Vec3>* face : {&I, &O}) {
        gl.Begin(glc::Polygon);
        for (const Vec3& p : *face) SteelVertex(p);
        gl.End();
    }
    for (std::size_t k = 1; k <= 6; ++k) {
        gl.Begin(glc::Quads);
        SteelColour(kNut, 0.7 + 0.5 * SteelLight(I[k - 1], O[k - 1], O[k]));
        SteelVertex(I[k - 1]), SteelVertex(O[k - 1]), SteelVertex(O[k]), SteelVertex(I[k]);
        gl.End();
    }
    SteelColour(kNut, 0.6);
    for (std::size_t k = 1; k <= 6; ++k) {
        gl.Begin(glc::Lines);
        SteelVertex(I[k - 1]), SteelVertex(I[k]);
        SteelVertex(O[k - 1]), SteelVertex(O[k]);
        SteelVertex(I[k]), SteelVertex(O[k]);
        gl.End();
    }
    // The rod's outline on the outer face marks where the bar leaves the nut.
    const std::vector<Vec3> ring = common::PlaceProfileAlong(RodRing(), outer, d);
    gl.LineWidth(1.8f);
    SteelColour(kNut, 0.4);
    gl.Begin(glc::Lines);
    for (std::size_t k = 1; k <= 10; ++k) SteelVertex(ring[k - 1]), SteelVertex(ring[k]);
    SteelVertex(ring[10]), SteelVertex(ring[0]);
    gl.End();
    // Line width is GL state that outlives this call, so it goes back to 1 for whatever is drawn
    // next.
    gl.LineWidth(1);
}

}  // namespace

void DrawTieRod(const Vec3& P, const Vec3& Q, const Vec3& across, double webMm) {
    GlCalls& gl = Gl();
    SteelColour(kAxis, 1);
    gl.Begin(glc::Lines);
    SteelVertex(P), SteelVertex(Q);
    gl.End();

    // d points from Q towards P, so a positive step along it leaves the rod at P and a negative
    // one leaves it at Q.
    Vec3 d = common::Vec3Sub(P, Q);
    common::Vec3Normalize(d);
    // Compared as a single: a cosine of 0.9 itself is square enough.
    const float c = std::fabs(common::Vec3Dot(across, d));
    std::vector<Vec3> first, second, capA, capB;
    double b = 0.3;
    // 0.9f is slightly below the double 0.9, so both sides must be singles for a cosine of 0.9 to
    // count as square.
    if (c >= 0.9f) {
        b = Shaft(common::Vec3AddScaled(P, d, 0.03), common::Vec3AddScaled(Q, d, -0.04), d, first, second);
        capA = first, capB = second;
    } else {
        Shaft(P, Q, d, first, second);
        // The sloping shaft has to be drawn before d is replaced; from here the bent ends, caps
        // and nuts all follow the web normal. The sign of across decides which way the ends bend.
        d = common::Vec3Negate(across);
        Shaft(P, common::Vec3AddScaled(P, d, 0.03), d, first, second);
        // Copied now because the next Shaft call overwrites second.
        capA = second;
        b = Shaft(Q, common::Vec3AddScaled(Q, d, -0.04), d, first, second);
        capB = second;
    }
    Cap(capA, b);
    Cap(capB, b);
    // Web thickness in metres plus 1 mm: a 5 mm web puts the inner face of the nut 0.006 beyond Q,
    // and its outer face at 0.0156, well inside the 0.04 overrun.
    const double e = webMm / 1000 + 0.001;
    Nut(common::Vec3AddScaled(P, d, 0.001), d, d);
    Nut(common::Vec3AddScaled(Q, d, -e), common::Vec3Negate(d), d);
}

}  // namespace virmon
