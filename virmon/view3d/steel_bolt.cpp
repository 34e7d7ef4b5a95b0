/*
 * Draws a bolt with hexagonal head, shank, nut and thread ring along the line from P to Q.
 * SteelBoltSolid looks up the size in the model and hands it to SteelBoltOfSize, which does all
 * the drawing through a Painter holding the colour. Each piece is a flat outline placed at points
 * along the bolt's direction and joined by side faces. Mode 1 moves the nut and adds a longer
 * shank and a square plate. SteelBolts and View3D decide on suppression, highlight and label.
 */
#include "virmon/view3d/steel_bolt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

SteelBoltState SteelBolts;

namespace {

using common::Vec2;
using common::Vec3;

std::vector<Vec2> Circle(double radius, int steps) {
    std::vector<Vec2> pts;
    // Runs to k = steps inclusive, so the first point is repeated at the end: 6 steps give a
    // hexagon of 7 points. The painter relies on such closed outlines.
    for (int k = 0; k <= steps; ++k) {
        const double a = 2 * std::numbers::pi * k / steps;
        pts.push_back(Vec2{static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return pts;
}

struct Painter {
    Vec3 colour;
    GlCalls& gl = Gl();

    void Vertex(const Vec3& p) { gl.Vertex3f(p.x, p.z, p.y); }
    // The shade of a face from three of its corners, in drawing order.
    double Shade(const Vec3& a, const Vec3& b, const Vec3& c) {
        return common::FaceLightFactor(a.x, a.z, a.y, b.x, b.z, b.y, c.x, c.z, c.y);
    }
    void Colour(double factor) {
        gl.Color3f(static_cast<float>(factor * colour.x), static_cast<float>(factor * colour.y),
                   static_cast<float>(factor * colour.z));
    }
    // A face in (k s + m) c; returns that factor.
    double Polygon(const std::vector<Vec3>& pts, double k, double m) {
        if (pts.size() < 3) return m;
        const double factor = k * Shade(pts[0], pts[1], pts[2]) + m;
        PolygonIn(pts, factor);
        // The factor is handed back so that further faces can be given the same light, as the
        // shank end and the plate are.
        return factor;
    }
    void PolygonIn(const std::vector<Vec3>& pts, double factor) {
        gl.Begin(glc::Polygon);
        Colour(factor);
        // Leaves out the repeated closing point, because GL closes the polygon itself.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) Vertex(pts[i]);
        gl.End();
    }
    // Side faces between two outlines, face colour (k s + m), edges in `edge` c.
    void Sides(const std::vector<Vec3>& a, const std::vector<Vec3>& b, double k, double m, double edge) {
        // Both outlines are read with the index of a, so b needs at least as many points.
        for (std::size_t j = 1; j < a.size(); ++j) {
            const double s = Shade(a[j - 1], b[j - 1], b[j]);
            gl.Begin(glc::Polygon);
            Colour(k * s + m);
            Vertex(a[j - 1]);
            Vertex(b[j - 1]);
            Vertex(b[j]);
            Vertex(a[j]);
            gl.End();
            if (edge > 0) {
                gl.Begin(glc::LineLoop);
                Colour(edge);
                Vertex(a[j - 1]);
                Vertex(b[j - 1]);
                Vertex(b[j]);
                Vertex(a[j]);
                gl.End();
            }
        }
    }
    void Ring(const std::vector<Vec3>& pts, double factor, float width) {
        // GL does not accept a width change inside Begin and End, so it is set before and put back
        // to 1 after.
        gl.LineWidth(width);
        gl.Begin(glc::Lines);
        Colour(factor);
        for (std::size_t j = 1; j < pts.size(); ++j) {
            Vertex(pts[j - 1]);
            Vertex(pts[j]);
        }
        Vertex(pts.back());
        Vertex(pts.front());
        gl.End();
        gl.LineWidth(1);
    }
};

}  // namespace

void SteelBoltSolid(std::int32_t member, std::int32_t boltRow, std::int32_t mode, const Vec3& P, const Vec3& Q) {
    double d = 0, length = 0;
    if (boltRow >= 1 && boltRow <= 20000) {
        d = Model.SteelItemTable[boltRow].V2;
        length = Model.SteelItemTable[boltRow].V8;
    }
    SteelBoltOfSize(member, boltRow, d, length, mode, P, Q);
}

void SteelBoltOfSize(std::int32_t member, std::int32_t boltRow, double d, double length, std::int32_t mode,
                     const Vec3& P, const Vec3& Q) {
    // A row outside the table counts as not suppressed; the test comes before anything is drawn.
    if (boltRow >= 0 && static_cast<std::size_t>(boltRow) < SteelBolts.BoltSuppress.size() &&
        SteelBolts.BoltSuppress[static_cast<std::size_t>(boltRow)] > 0)
        return;
    const bool labels = View3D.StoreyLimitedView == 1 || SteelBolts.SteelDetailMode == 1;
    Painter paint;
    paint.colour = Vec3{0.75f, 0.8f, 0.85f};
    if (SteelBolts.SteelDetailMode == 1 && member >= 0 &&
        static_cast<std::size_t>(member) < SteelBolts.MemberHighlight.size() &&
        SteelBolts.MemberHighlight[static_cast<std::size_t>(member)] == 1)
        paint.colour = Vec3{0.5f, 1, 1};
    // Turns mm into metres: for d 16 the shank radius is 0.008, the hexagon's corner radius 0.016,
    // the ring radius 0.0085 and the height of head and nut 0.012.
    const double r = d / 2000, hexRadius = d / 1000, ringRadius = r + 0.0005, h = 1.5 * r;
    // Points from Q towards P, so positive steps go to the head side and negative ones to the nut
    // side. P and Q must differ, as nothing else gives the direction.
    Vec3 a = common::Vec3Sub(P, Q);
    common::Vec3Normalize(a);
    const Vec3 A = common::Vec3AddScaled(P, a, 0.001);
    const Vec3 B = common::Vec3AddScaled(A, a, h);
    // Mode 1 starts the shank 50 mm beyond A, so it passes through the 12 mm head of an M16 and
    // shows above it; the length still counts from A.
    const Vec3 S1 = mode == 1 ? common::Vec3AddScaled(A, a, 0.05) : A;
    const Vec3 S2 = common::Vec3AddScaled(A, a, -length / 1000);
    const auto hex = Circle(hexRadius, 6), shank = Circle(r, 12), ring = Circle(ringRadius, 12);
    auto at = [&](const std::vector<Vec2>& outline, const Vec3& point) { return common::PlaceProfileAlong(outline, point, a); };

    // Head.
    const auto headA = at(hex, A), headB = at(hex, B);
    const double headFace = paint.Polygon(headA, 0.5, 0.7);
    paint.Polygon(headB, 0.5, 0.7);
    if (mode == 0 && labels) {
        paint.gl.Color3f(0.4f, 0.4f, 0.4f);
        // The cast drops a fraction, so 16 reads M16.
        Draw3DStrokeText("M" + std::to_string(static_cast<int>(d)), B, a, -0.006, 0.003, 0, 0.3, " 0");
    }
    paint.gl.LineWidth(1);
    paint.Sides(headA, headB, 0.5, 0.7, 0.6);
    // Shank.
    const auto shankA = at(shank, S1), shankB = at(shank, S2);
    paint.Sides(shankA, shankB, 0.6, 0.6, 0);
    paint.PolygonIn(shankB, headFace);
    paint.Ring(shankB, 0.6, 1);
    // Nut.
    const Vec3 N = mode == 1 ? common::Vec3AddScaled(S2, a, 2 * h) : Q;
    const Vec3 N2 = common::Vec3AddScaled(N, a, -h);
    const auto nutA = at(hex, N), nutB = at(hex, N2);
    const double nutFace = paint.Polygon(nutA, 0.5, 0.7);
    paint.Polygon(nutB, 0.5, 0.7);
    paint.Sides(nutA, nutB, 0.5, 0.7, 0.6);
    // Thread ring.
    paint.Ring(at(ring, common::Vec3AddScaled(N, a, -(h + 0.0005))), 0.4, 1.8f);
    // The raised shank start is visible only in this mode, so it gets its cap and outline here,
    // along with a ring above the head and a plate 100 mm square and 10 mm thick on the nut's head
    // side.
    if (mode == 1) {
        paint.PolygonIn(shankA, nutFace);
        paint.gl.PolygonMode(glc::FrontAndBack, glc::Line);
        paint.gl.Begin(glc::Polygon);
        paint.Colour(0.6);
        for (std::size_t i = 0; i + 1 < shankA.size(); ++i) paint.Vertex(shankA[i]);
        paint.gl.End();
        // The polygon mode stays in force until changed, so without this the plate and later faces
        // would come out as outlines.
        paint.gl.PolygonMode(glc::FrontAndBack, glc::Fill);
        paint.Ring(at(ring, common::Vec3AddScaled(A, a, h + 0.001)), 0.6, 1);
        const std::vector<Vec2> square = {{-0.05f, -0.05f}, {-0.05f, 0.05f}, {0.05f, 0.05f}, {0.05f, -0.05f}, {-0.05f, -0.05f}};
        const auto plateA = at(square, N), plateB = at(square, common::Vec3AddScaled(N, a, 0.01));
        paint.PolygonIn(plateA, nutFace);
        paint.PolygonIn(plateB, nutFace);
        paint.Sides(plateA, plateB, 0.6, 0.6, 0);
    }
    paint.gl.LineWidth(1);
}

}  // namespace virmon
