// Floor slabs of the 3D view: a plate on the slab's four corners, lit by
// its span direction, with its openings shown as holes in the top face.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "virmon/view3d/deck_slab.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/outline_triangles.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/memberservices/slab_dxf_faces.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

constexpr int LayerSlab = 1;

struct SlabWork {
    SolidPoint top[6], bottom[6];  // corners 1..4, 5 repeats 1
    double levelOffset = 0;
};

double Shade(const SolidPoint& a, const SolidPoint& b) { return FaceShade(a.x, b.x, a.y, b.y); }

// Level of the plane through the top corners 1, 2, 3 above (x, y).
double TopPlaneLevel(const SolidPoint* p, double x, double y) {
    const double ux = p[2].x - p[1].x, uy = p[2].y - p[1].y, uz = p[2].z - p[1].z;
    const double vx = p[3].x - p[1].x, vy = p[3].y - p[1].y, vz = p[3].z - p[1].z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (std::fabs(nz) < 1e-12) return p[1].z;
    return p[1].z - (nx * (x - p[1].x) + ny * (y - p[1].y)) / nz;
}

void DrawPlainSlab(std::int32_t slab, const SlabWork& w, const GlColour& colour, double brightness) {
    if (Scene.View3DOptions & OptTransparentFloor) brightness = 0.6;
    const SolidPoint* t = w.top;
    const SolidPoint* b = w.bottom;
    Gl().Begin(glc::Quads);
    SolidColour(brightness, colour);
    SolidQuad(LayerSlab, t[1], t[2], t[3], t[4]);
    SolidColour(brightness * 0.4, colour);
    SolidQuad(LayerSlab, b[1], b[2], b[3], b[4]);
    for (int k = 1; k <= 4; ++k) {
        SolidColour(0.5 + 0.3 * Shade(t[k], t[k + 1]), colour);
        SolidQuad(LayerSlab, t[k], b[k], b[k + 1], t[k + 1]);
    }
    // Openings: the background colour just above the top face.
    const GlColour back = ItemColour(GlBackGround);
    for (std::int32_t k = 1; k <= 20000; ++k) {
        const OpeningEntry& o = Model.OpeningTable[k];
        if (o.V1 <= 0) break;
        if (o.V2 != 4 || o.V1 != slab) continue;
        const double x0 = t[1].x + o.V3 / 100.0, y0 = t[1].y + o.V5 / 100.0;
        const double a = o.V4 / 100.0, bw = o.V6 / 100.0, ang = o.V7 / 572.95;
        const double c = std::cos(ang), s = std::sin(ang);
        SolidPoint q[4] = {{x0, y0, 0}, {x0 + a * c, y0 + a * s, 0}, {x0 + a * c - bw * s, y0 + a * s + bw * c, 0},
                           {x0 - bw * s, y0 + bw * c, 0}};
        for (SolidPoint& p : q) p.z = TopPlaneLevel(t, p.x, p.y) + 0.02;
        SolidColour(1, back);
        SolidQuad(0, q[0], q[1], q[2], q[3]);
    }
    Gl().End();
}

// The outline of a slab with curved edges: P1, then per edge P1-P2 ...
// P4-P1 either its end corner or the 16 arc points up to it (levels rising
// evenly along the arc), closed by P1 again. An edge whose bulge exceeds its
// length has no arc and is kept straight. `corner[k]` is where corner Pk
// stands in the outline (corner[5] the closing point).
std::vector<SolidPoint> SlabOutlineWithArcs(const FloorEntry& e, const SlabWork& w, std::size_t* corner = nullptr) {
    const std::int16_t bulge[5] = {0, e.V17, e.V18, e.V19, e.V20};
    std::vector<SolidPoint> out{w.top[1]};
    if (corner) corner[1] = 0;
    for (int k = 1; k <= 4; ++k) {
        const SolidPoint& a = w.top[k];
        const SolidPoint& b = w.top[k + 1];
        std::int32_t n = 16;
        double h = -bulge[k] / 1000.0;
        const std::int32_t got = bulge[k] != 0 ? common::ArcPoints(a.x, a.y, b.x, b.y, h, 0, 0, n) : 0;
        if (got >= 17) {
            for (int j = 2; j <= 17; ++j)
                out.push_back(SolidPoint{common::ArcLists.ArcX[j], common::ArcLists.ArcY[j], a.z + (b.z - a.z) * (j - 1) / 16.0});
            out.back() = SolidPoint{b.x, b.y, b.z};
        } else {
            out.push_back(b);
        }
        if (corner) corner[k + 1] = out.size() - 1;
    }
    return out;
}

// The outline turned to start at the first of the corners P2, P3, P4, P1
// whose two edges are both straight and longer than 0.1 m; unchanged when
// no corner is such.
std::vector<SolidPoint> FromStraightCorner(const FloorEntry& e, const SlabWork& w, const std::vector<SolidPoint>& out,
                                           const std::size_t* corner) {
    const std::int16_t bulge[5] = {0, e.V17, e.V18, e.V19, e.V20};
    float length[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k)
        length[k] = static_cast<float>(std::hypot(w.top[k + 1].x - w.top[k].x, w.top[k + 1].y - w.top[k].y));
    // The edges of corner Pk: the one ending there and the one starting there.
    auto straight = [&](int edge) { return bulge[edge] == 0 && length[edge] > 0.1f; };
    for (int k : {2, 3, 4, 1}) {
        const int before = k == 1 ? 4 : k - 1;
        if (!straight(before) || !straight(k)) continue;
        const std::size_t c = corner[k];
        if (c == 0) return out;
        std::vector<SolidPoint> turned(out.begin() + static_cast<std::ptrdiff_t>(c), out.end() - 1);
        turned.insert(turned.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c));
        turned.push_back(out[c]);
        return turned;
    }
    return out;
}

// The outline of a slab with curved edges (also of a deck slab), its top
// faces written to the DXF export, then turned to its start corner.
std::vector<SolidPoint> BuildSlabOutline(std::int32_t slab, const FloorEntry& e, const SlabWork& w) {
    std::size_t corner[6] = {0, 0, 0, 0, 0, 0};
    const std::vector<SolidPoint> out = SlabOutlineWithArcs(e, w, corner);
    if (Scene.DxfExportOn == 1) {
        std::vector<SlabOutlinePoint> top;
        top.reserve(out.size());
        for (const SolidPoint& p : out) top.push_back({p.x, p.y, p.z});
        WriteSlabDxfFaces(slab, top);
    }
    return FromStraightCorner(e, w, out, corner);
}

// Top and bottom faces of an outline as triangles (so that a concave
// outline is filled right), and the sides per outline segment, which also
// go to the DXF. The outline is at the top level (the stored level less the
// level offset); the bottom lies the thickness below the stored level.
void DrawCurvedSlab(const std::vector<SolidPoint>& outline, double thickness, double levelOffset,
                    const GlColour& colour, double brightness) {
    if (Scene.View3DOptions & OptTransparentFloor) brightness = 0.6;
    const std::size_t n = outline.size();  // the last repeats the first
    std::vector<PlanVertex> ring;
    for (std::size_t j = 0; j + 1 < n; ++j) ring.push_back({outline[j].x, outline[j].y});
    const auto tris = TriangulateOutline(ring);
    auto lowered = [&](const SolidPoint& p) { return SolidPoint{p.x, p.y, p.z - thickness + levelOffset}; };
    Gl().Begin(glc::Triangles);
    SolidColour(brightness, colour);
    for (const auto& t : tris) {
        const SolidPoint &a = outline[static_cast<std::size_t>(t[0])], &b = outline[static_cast<std::size_t>(t[1])],
                         &c = outline[static_cast<std::size_t>(t[2])];
        SolidVertex(a);
        SolidVertex(b);
        SolidVertex(c);
    }
    if (!(Scene.View3DOptions & OptTransparentFloor)) SolidColour(brightness * 0.4, colour);
    for (const auto& t : tris)
        for (int idx : t) SolidVertex(lowered(outline[static_cast<std::size_t>(idx)]));
    Gl().End();
    Gl().Begin(glc::Quads);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const SolidPoint& a = outline[j];
        const SolidPoint& b = outline[j + 1];
        SolidColour(0.5 + 0.3 * FaceShade(a.x, b.x, a.y, b.y), colour);
        SolidQuad(1, a, lowered(a), lowered(b), b);
    }
    Gl().End();
}

// The rise of a shell in percent: none is the default; domes and vaults
// rise at most 100 % and, as their circle has no radius below a rise of
// 0, take the default for a negative rise too. A cone keeps a negative
// rise (it falls to its centre). The model keeps the value it has.
constexpr int DefaultShellRise = 60;
int ShellRise(int stored, bool roundShell = true) {
    if (stored == 0 || (roundShell && stored < 0)) return DefaultShellRise;
    return roundShell && stored > 100 ? 100 : stored;
}

// A cylindrical shell springing from two opposite edges, its crown parallel
// to them through the middle: outer surface, soffit and the two gable ends.
void DrawVaultSlab(const FloorEntry& e, const SlabWork& w, const GlColour& colour, double brightness, int storedRise) {
    const SolidPoint* p = w.top;
    const double t = e.V2 / 100.0;
    auto len = [](const SolidPoint& a, const SolidPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double L1 = len(p[1], p[2]), L2 = len(p[2], p[3]), L3 = len(p[3], p[4]), L4 = len(p[4], p[1]);
    const bool five = e.V5 == 5;
    const double a = five ? (L1 + L3) / 4 : (L2 + L4) / 4;
    const SolidPoint C1 = p[1], C2 = five ? p[2] : p[4], C3 = p[3], C4 = five ? p[4] : p[2];
    const SolidPoint M1{(C1.x + C2.x) / 2, (C1.y + C2.y) / 2, 0}, M2{(C3.x + C4.x) / 2, (C3.y + C4.y) / 2, 0};
    const double r = ShellRise(storedRise) / 100.0;
    const double R = a / std::sqrt(1 - (1 - r) * (1 - r));
    const double H = r * R;
    const double A = R > H ? std::atan(a / (R - H)) : std::acos(0.0);
    const int N = std::max(8, 2 * static_cast<int>(a / 0.2));
    const double d = A / N;
    double zm = 0;
    for (int k = 1; k <= 4; ++k) zm += (p[k].z + w.levelOffset) / 4;
    const double zc = zm - (R - H);
    double m = std::max({colour.Red, colour.Green, colour.Blue});
    m = m > 0 ? 0.8 / m : 1;
    auto at = [&](const SolidPoint& M, const SolidPoint& C, double ang, double q) {
        const double f = a > 0 ? q * std::sin(ang) / a : 0;
        return SolidPoint{M.x + (C.x - M.x) * f, M.y + (C.y - M.y) * f, zc + q * std::cos(ang)};
    };
    const double g1 = FaceShade(C1.x, C2.x, C1.y, C2.y), g2 = FaceShade(C4.x, C3.x, C4.y, C3.y);
    Gl().Begin(glc::Quads);
    for (int k = 1; k <= N; ++k) {
        const double w1 = (N + 1 - k) * d, w2 = (N - k) * d;
        const double share = static_cast<double>(k) / N;
        for (int pass = 0; pass < 2; ++pass) {
            const double q = pass == 0 ? R : R - t;
            SolidColour(0.5 * brightness + (pass == 0 ? 0.5 : 0.3) * m * share, colour);
            SolidQuad(0, at(M1, C1, w1, q), at(M1, C1, w2, q), at(M2, C4, w2, q), at(M2, C4, w1, q));
            SolidQuad(0, at(M1, C2, w1, q), at(M1, C2, w2, q), at(M2, C3, w2, q), at(M2, C3, w1, q));
        }
        SolidColour(0.5 * brightness + 0.4 * m * g1, colour);
        for (const SolidPoint* C : {&C1, &C2})
            SolidQuad(0, at(M1, *C, w1, R), at(M1, *C, w2, R), at(M1, *C, w2, R - t), at(M1, *C, w1, R - t));
        SolidColour(0.5 * brightness + 0.4 * m * g2, colour);
        for (const SolidPoint* C : {&C4, &C3})
            SolidQuad(0, at(M2, *C, w2, R), at(M2, *C, w1, R), at(M2, *C, w1, R - t), at(M2, *C, w2, R - t));
    }
    Gl().End();
}

// Crossing of the perpendicular bisectors of the chords a-b and c-d; false
// when they are parallel.
bool BisectorCrossing(const SolidPoint& a, const SolidPoint& b, const SolidPoint& c, const SolidPoint& d, double& x,
                      double& y) {
    const double m1x = (a.x + b.x) / 2, m1y = (a.y + b.y) / 2, d1x = b.x - a.x, d1y = b.y - a.y;
    const double m2x = (c.x + d.x) / 2, m2y = (c.y + d.y) / 2, d2x = d.x - c.x, d2y = d.y - c.y;
    // Points q with (q - m1).d1 = 0 and (q - m2).d2 = 0.
    const double det = d1x * d2y - d1y * d2x;
    if (std::fabs(det) < 1e-12) return false;
    const double r1 = m1x * d1x + m1y * d1y, r2 = m2x * d2x + m2y * d2y;
    x = (r1 * d2y - r2 * d1y) / det;
    y = (d1x * r2 - d2x * r1) / det;
    return true;
}

// A dome (ShellType 3) or cone (4 and above) over a circular outline: rings
// from the outline up to the crown, the outer surface only. False, and
// nothing drawn, when the corners do not lie on one circle (within 0.1 m,
// edge bulges within 10 mm of the circle's sagittas) or its radius is 0.8 m
// or less.
bool DrawDomeOrCone(const FloorEntry& e, const SlabWork& w, const std::vector<SolidPoint>& outline,
                    const GlColour& colour, double brightness) {
    const SolidPoint* p = w.top;
    double cax = 0, cay = 0, cbx = 0, cby = 0;
    if (!BisectorCrossing(p[1], p[2], p[2], p[3], cax, cay) || !BisectorCrossing(p[3], p[4], p[4], p[1], cbx, cby))
        return false;
    if (std::fabs(cax - cbx) >= 0.1 || std::fabs(cay - cby) >= 0.1) return false;
    const double cx = (cax + cbx) / 2, cy = (cay + cby) / 2;
    double rp = 0;
    for (int k = 1; k <= 4; ++k) rp += std::hypot(p[k].x - cx, p[k].y - cy) / 4;
    if (rp <= 0.8) return false;
    const std::int16_t bulge[5] = {0, e.V17, e.V18, e.V19, e.V20};
    for (int k = 1; k <= 4; ++k) {
        const double L = std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
        const double sag = (rp - std::sqrt(std::max(0.0, rp * rp - L * L / 4))) * 1000;
        // An edge bowed into the slab (a negative bulge) is off the circle.
        if (std::fabs(static_cast<double>(bulge[k]) - sag) >= 10) return false;
    }
    const bool dome = e.V5 == 3;
    const double r = ShellRise(e.V8, dome) / 100.0;
    const int n = static_cast<int>(outline.size());
    const int N = std::max(8, static_cast<int>(rt::RoundEven(n / 2.0)));
    double zm = 0;
    for (int k = 1; k <= 4; ++k) zm += p[k].z / 4;
    double m = std::max({colour.Red, colour.Green, colour.Blue});
    m = m > 0 ? 0.8 / m : 1;
    // Plan radius and level of ring edge j (N at the outline, 0 at the crown).
    std::vector<double> ringR(static_cast<std::size_t>(N) + 1), ringZ(ringR.size());
    if (dome) {
        const double R = rp / common::SafeSqrt(1 - (1 - r) * (1 - r));
        const double H = r * R;
        const double d = (R > H ? std::atan(rp / (R - H)) : std::acos(0.0)) / N;
        const double zc = zm - (R - H);
        for (int j = 0; j <= N; ++j) {
            ringR[static_cast<std::size_t>(j)] = R * std::sin(j * d);
            ringZ[static_cast<std::size_t>(j)] = zc + R * std::cos(j * d);
        }
    } else {
        const double H = r * rp;
        for (int j = 0; j <= N; ++j) {
            ringR[static_cast<std::size_t>(j)] = rp * j / N;
            ringZ[static_cast<std::size_t>(j)] = zm + H * (N - j) / N;
        }
    }
    auto scaled = [&](const SolidPoint& q, int j) {
        const double f = ringR[static_cast<std::size_t>(j)] / rp;
        return SolidPoint{cx + (q.x - cx) * f, cy + (q.y - cy) * f, ringZ[static_cast<std::size_t>(j)]};
    };
    Gl().Begin(glc::Quads);
    for (int k = 1; k <= N; ++k) {
        const double b = dome ? brightness * (0.4 + 0.4 * m * k / N) : brightness * 0.6;
        const double f = dome ? 0.4 : 0.6;
        for (int j = 0; j + 1 < n; ++j) {
            const SolidPoint& a = outline[static_cast<std::size_t>(j)];
            const SolidPoint& c = outline[static_cast<std::size_t>(j + 1)];
            SolidColour(b + f * m * FaceShade(a.x, c.x, a.y, c.y), colour);
            SolidQuad(1, scaled(a, N + 1 - k), scaled(a, N - k), scaled(c, N - k), scaled(c, N + 1 - k));
        }
    }
    Gl().End();
    return true;
}

// A stair slab as a run of equal steps from the edge P1-P2 to the edge
// P4-P3 (the corners turned first when the slab falls along the other
// way). Mode 1: steps of at most 0.17 m rise and at least 0.27 m going;
// mode 2: risers from the thickness less the stair value's last two digits.
void DrawSteppedStair(const FloorEntry& e, const SlabWork& w0, int mode, const GlColour& colour, double brightness) {
    const bool transparent = (Scene.View3DOptions & OptTransparentFloor) != 0;
    if (transparent) brightness = 0.6;
    const double off = w0.levelOffset;
    double Z[5];
    for (int k = 1; k <= 4; ++k) Z[k] = w0.top[k].z + off;
    auto len = [](const SolidPoint& a, const SolidPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double L1 = len(w0.top[1], w0.top[2]), L2 = len(w0.top[2], w0.top[3]), L3 = len(w0.top[3], w0.top[4]),
                 L4 = len(w0.top[4], w0.top[1]);
    const double u = std::fabs(Z[1] - Z[2] + Z[4] - Z[3]), v = std::fabs(Z[2] - Z[3] + Z[1] - Z[4]);
    SolidPoint P[5], Q[5];  // top and bottom corners in their stair roles
    double D = 0, g = 0;
    if (v >= u) {
        D = (Z[2] - Z[3] + Z[1] - Z[4]) / 2;
        g = (L2 + L4) / 2;
        for (int k = 1; k <= 4; ++k) P[k] = w0.top[k], Q[k] = w0.bottom[k];
    } else {
        D = (Z[1] - Z[2] + Z[4] - Z[3]) / 2;
        g = (L1 + L3) / 2;
        const int role[5] = {0, 4, 1, 2, 3};
        for (int k = 1; k <= 4; ++k) P[k] = w0.top[role[k]], Q[k] = w0.bottom[role[k]];
    }
    int n = 1;
    if (mode == 1) {
        n = std::min(static_cast<int>(std::fabs(D) / 0.17), static_cast<int>(g / 0.27));
    } else {
        const double h = std::max(0.17, (e.V2 - e.V13 % 100) / 100.0);
        n = static_cast<int>(std::fabs(D) / h);
    }
    n = std::max(n, 1);
    auto lerp = [](const SolidPoint& a, const SolidPoint& b, double f) {
        return SolidPoint{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
    };
    auto at = [](const SolidPoint& p, double z) { return SolidPoint{p.x, p.y, z}; };
    auto shade = [&](const SolidPoint& a, const SolidPoint& b) { return 0.5 + 0.3 * FaceShade(a.x, b.x, a.y, b.y); };
    Gl().Begin(glc::Quads);
    for (int j = 0; j < n; ++j) {
        const double f0 = static_cast<double>(j) / n, f1 = static_cast<double>(j + 1) / n;
        const SolidPoint A0 = lerp(P[1], P[4], f0), A1 = lerp(P[1], P[4], f1);
        const SolidPoint B0 = lerp(P[2], P[3], f0), B1 = lerp(P[2], P[3], f1);
        const double tA = std::max(A0.z, A1.z), tB = std::max(B0.z, B1.z);
        const double sA0 = lerp(Q[1], Q[4], f0).z, sA1 = lerp(Q[1], Q[4], f1).z;
        const double sB0 = lerp(Q[2], Q[3], f0).z, sB1 = lerp(Q[2], Q[3], f1).z;
        SolidColour(shade(A0, B0), colour);
        if (D >= 0)
            SolidQuad(1, at(A1, tA), at(B1, tB), at(B1, sB1), at(A1, sA1));
        else
            SolidQuad(1, at(A0, tA), at(B0, tB), at(B0, sB0), at(A0, sA0));
        SolidColour(brightness, colour);
        SolidQuad(1, at(A0, tA), at(A1, tA), at(B1, tB), at(B0, tB));
        SolidColour(shade(A0, A1), colour);
        SolidQuad(1, at(A0, tA), at(A1, tA), at(A1, sA1), at(A0, sA0));
        SolidQuad(1, at(B0, tB), at(B1, tB), at(B1, sB1), at(B0, sB0));
        if (!transparent) SolidColour(brightness * 0.4, colour);
        SolidQuad(1, at(A0, sA0), at(A1, sA1), at(B1, sB1), at(B0, sB0));
    }
    if (D >= 0) {
        SolidColour(shade(P[1], P[2]), colour);
        SolidQuad(1, P[1], P[2], Q[2], Q[1]);
    } else {
        SolidColour(shade(P[4], P[3]), colour);
        SolidQuad(1, P[4], P[3], Q[3], Q[4]);
    }
    Gl().End();
    if (transparent) return;
    Gl().Begin(glc::Lines);
    SolidColour(1.2, colour);
    const int jFirst = D >= 0 ? 1 : 0, jLast = D >= 0 ? n : n - 1;
    for (int j = jFirst; j <= jLast; ++j) {
        const double f = static_cast<double>(j) / n, fl = D >= 0 ? (j - 1.0) / n : (j + 1.0) / n;
        const SolidPoint A = lerp(P[1], P[4], f), B = lerp(P[2], P[3], f);
        SolidVertex(at(A, lerp(P[1], P[4], fl).z + 0.002));
        SolidVertex(at(B, lerp(P[2], P[3], fl).z + 0.002));
    }
    Gl().End();
}

// Draws a plane-ish polygon (points in order) as triangles cut in plan.
void DrawPolygonTriangles(const std::vector<SolidPoint>& pts) {
    std::vector<PlanVertex> ring;
    for (const SolidPoint& q : pts) ring.push_back({q.x, q.y});
    for (const auto& t : TriangulateOutline(ring))
        for (int idx : t) SolidVertex(pts[static_cast<std::size_t>(idx)]);
}

// A stair flight of the step lines that the slab geometry leaves: treads
// between consecutive step lines, risers, the side faces along the side
// lines and the soffit under each step (treads and soffits cut into
// triangles, as their outlines may be concave at a turn).
void DrawStairFlight(const FloorEntry& e, const SlabWork& w, const GlColour& colour, double brightness) {
    const bool transparent = (Scene.View3DOptions & OptTransparentFloor) != 0;
    if (transparent) brightness = 0.6;
    const auto& so = SlabOutline;
    const int c = std::min<int>(so.StairStepCount, 149);
    const double t = e.V2 / 100.0, off = w.levelOffset;
    const bool b = (e.V27 & 1) != 0;
    auto level = [&](int k) { return static_cast<double>(so.StairStepTable[k].Level); };
    const double h = c >= 2 ? std::fabs(level(2) - level(1)) : 0;
    auto line = [&](int k) -> const StairStepLine& { return so.StairStepTable[k]; };
    // Side line points 0..k of step s and, appended, point 0 of step s + 1.
    auto side = [&](int s, int which) {
        std::vector<SolidPoint> pts;
        const StairStepLine& l = line(s);
        const int last = std::clamp<int>(l.LastPoint, 0, 6);
        for (int p = 0; p <= last; ++p)
            pts.push_back(which == 1 ? SolidPoint{l.X1[p], l.Y1[p], 0} : SolidPoint{l.X2[p], l.Y2[p], 0});
        const StairStepLine& n = line(s + 1);
        pts.push_back(which == 1 ? SolidPoint{n.X1[0], n.Y1[0], 0} : SolidPoint{n.X2[0], n.Y2[0], 0});
        return pts;
    };
    Gl().Begin(glc::Triangles);
    SolidColour(brightness, colour);
    for (int s = 0; s < c; ++s) {
        std::vector<SolidPoint> pts = side(s, 1);
        std::vector<SolidPoint> second = side(s, 2);
        pts.insert(pts.end(), second.rbegin(), second.rend());
        for (SolidPoint& q : pts) q.z = level(s) + off;
        DrawPolygonTriangles(pts);
    }
    Gl().End();
    Gl().Begin(glc::Quads);
    for (int s = 0; s <= c; ++s) {
        const StairStepLine& l = line(s);
        double upper = level(s) + off, lower = 0;
        if (s == c) upper = (b ? level(s) : level(s - 1)) + off - t;
        if (s == 0)
            lower = upper - t - (b ? 0 : h);
        else
            lower = level(s - 1) + off;
        SolidColour(0.5 + 0.3 * FaceShade(l.X1[0], l.X2[0], l.Y1[0], l.Y2[0]), colour);
        SolidQuad(0, {l.X1[0], l.Y1[0], upper}, {l.X2[0], l.Y2[0], upper}, {l.X2[0], l.Y2[0], lower},
                  {l.X1[0], l.Y1[0], lower});
    }
    Gl().End();
    for (int s = 0; s < c; ++s) {
        const double u0 = level(s) + off, u1 = level(s + 1) + off;
        const double e0 = u0 - t - (b ? 0 : h), e1 = u1 - t - (b ? 0 : h);
        std::vector<SolidPoint> sides[2] = {side(s, 1), side(s, 2)};
        double total[2] = {0, 0};
        for (int q = 0; q < 2; ++q) {
            std::vector<SolidPoint>& pts = sides[q];
            std::vector<double> run(pts.size(), 0);
            for (std::size_t p = 1; p < pts.size(); ++p)
                run[p] = run[p - 1] + std::hypot(pts[p].x - pts[p - 1].x, pts[p].y - pts[p - 1].y) + 0.001;
            total[q] = run.back();
            for (std::size_t p = 0; p < pts.size(); ++p) pts[p].z = total[q] > 0 ? e0 + (e1 - e0) * run[p] / total[q] : e0;
        }
        Gl().Begin(glc::Quads);
        for (int q = 0; q < 2; ++q) {
            if (!(total[q] > 0.011)) continue;
            const std::vector<SolidPoint>& pts = sides[q];
            for (std::size_t j = 0; j + 1 < pts.size(); ++j) {
                const std::vector<SolidPoint>& first = sides[0];
                const std::size_t jj = std::min(j, first.size() - 2);
                SolidColour(0.5 + 0.3 * FaceShade(first[jj].x, first[jj + 1].x, first[jj].y, first[jj + 1].y), colour);
                SolidQuad(0, {pts[j].x, pts[j].y, u0}, {pts[j + 1].x, pts[j + 1].y, u0}, pts[j + 1], pts[j]);
            }
        }
        Gl().End();
        Gl().Begin(glc::Triangles);
        if (!transparent) SolidColour(brightness * 0.4, colour);
        std::vector<SolidPoint> soffit = sides[0];
        soffit.insert(soffit.end(), sides[1].rbegin(), sides[1].rend());
        DrawPolygonTriangles(soffit);
        Gl().End();
        if (!transparent) {
            Gl().Begin(glc::Lines);
            SolidColour(1.2, colour);
            const StairStepLine& l = line(s);
            SolidVertex({l.X1[0], l.Y1[0], u0 + 0.001});
            SolidVertex({l.X2[0], l.Y2[0], u0 + 0.001});
            Gl().End();
        }
    }
}

// Stair mode of a slab: 0 none, 1 steps from the drop alone, 2 steps from
// the stair value's riser.
int StairMode(const FloorEntry& e) {
    if (!(e.V25 == 1 || e.V25 == 3) || e.V15 < 1 || e.V5 >= 3) return 0;
    int d = e.V15;
    if (d > 9) {
        const double a = rt::RoundEven((d - 10) / 10.0);
        d = (a >= 45 && a < 135) ? 1 : (a >= 135 && a < 225) ? 3 : (a >= 225 && a < 315) ? 2 : 4;
    }
    const bool matching = (d > 2 && e.V5 == 2) || (d < 3 && e.V5 == 1);
    if (e.V7 == 0 && e.V8 == 0) return 1;
    if (e.V13 / 100 == 3 && e.V7 >= 1 && e.V8 >= 1 && matching) return 2;
    return 0;
}

// Light of the top face from the slab's direction edge: 1 to 4 the edges
// P1-P2 ... P4-P1, above 9 an angle of (code - 10) / 10 degrees.
double DirectionBrightness(std::int32_t code, const SolidPoint* p) {
    int d = code;
    if (d > 9) {
        const double a = rt::RoundEven((d - 10) / 10.0);
        d = (a >= 45 && a < 135) ? 1 : (a >= 135 && a < 225) ? 3 : (a >= 225 && a < 315) ? 2 : 4;
    }
    switch (d) {
        case 1: return 0.85 + FaceShade(p[1].x, p[2].x, p[1].y, p[2].y) / 15;
        case 2: return 0.85 + FaceShade(p[2].x, p[3].x, p[2].y, p[3].y) / 15;
        case 3: return 0.9 + FaceShade(p[3].x, p[4].x, p[3].y, p[4].y) / 25;
        case 4: return 0.9 + FaceShade(p[4].x, p[1].x, p[4].y, p[1].y) / 25;
        default: return 1.0;
    }
}

}  // namespace

// The floor slabs. Pick spheres reach the farthest corner (at most 100 m),
// so that a pick anywhere on the slab finds it.
void BuildSlabList(std::int32_t& counter, std::int32_t number) {
    if (!(Scene.View3DOptions & OptFloorDrawing)) return;
    const double levelOffset =
        static_cast<float>((Scene.View3DOptions & OptBeamTopFace) ? 0.01 : -0.01);
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 100;
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 15001;
    const MemberNumbers insufficient = View3D.InsufficientMode ? InsufficientMemberNumbers({1}) : NoMemberNumbers();
    for (std::int32_t i = first; i <= last; ++i) {
        const FloorEntry& e = Model.FloorTable[i];
        if (number == 0 && e.Number == 0) break;
        const std::int32_t storey = static_cast<std::int32_t>(std::floor(static_cast<double>(e.Number) / divisor));
        const bool limited = View3D.StoreyLimitedView == 1;
        if (limited && !(storey == 0 && Model.CurrentStorey == 1) && !StoreyShown(storey)) continue;

        SlabGeometry(i, 2);
        SlabWork w;
        const double offset = e.V25 == 10 ? 0 : levelOffset;
        w.levelOffset = offset;
        const double thickness = e.V2 / 100.0;
        const auto& so = SlabOutline;
        for (int k = 1; k <= 4; ++k) {
            w.top[k] = SolidPoint{so.SlabPointX[k], so.SlabPointY[k], so.SlabPointZ[k] - offset};
            w.bottom[k] = SolidPoint{so.SlabPointX[k], so.SlabPointY[k], so.SlabPointZ[k] - thickness};
        }
        w.top[5] = w.top[1];
        w.bottom[5] = w.bottom[1];

        double brightness = DirectionBrightness(e.V15, w.top);
        const int stairMode = StairMode(e);
        if (stairMode > 0) brightness = 1.0;
        // An insufficient slab is drawn in its own colour; a full build flags its list.
        const bool failing = View3D.InsufficientMode && insufficient->count(e.Number) > 0;
        GlColour colour = failing ? GlColour{0.8f, 0.5f, 0.8f} : ItemColour(GlSlab);
        const bool highlight = number > 0 && Scene.HighlightBuild >= 1;
        if (highlight) brightness = 1.5;
        const std::int32_t id = NextListId(counter, number);
        double cx = 0, cy = 0, cz = 0;
        for (int k = 1; k <= 4; ++k) {
            cx += so.SlabPointX[k] / 4;
            cy += so.SlabPointY[k] / 4;
            cz += so.SlabPointZ[k] / 4;
        }
        double radius = 0;
        for (int k = 1; k <= 4; ++k) radius = std::max(radius, std::hypot(so.SlabPointX[k] - cx, so.SlabPointY[k] - cy));
        radius = std::min(radius, 100.0);
        if (number == 0) {
            RecordList(id, PickKind::Slab, i, static_cast<float>(radius), static_cast<float>(cx), static_cast<float>(cy),
                       static_cast<float>(cz));
            if (failing) ListAt(id).Insufficient = true;
        } else {
            ListRecord& l = ListAt(id);
            l.Radius = static_cast<float>(radius);
            l.CentreX = static_cast<float>(cx);
            l.CentreZ = static_cast<float>(cy);
            l.CentreY = static_cast<float>(cz);
        }
        OpenSolidList(id);
        // A catalogue slab of the 300 systems is grey.
        if (e.V25 == 2 && static_cast<std::int32_t>(std::floor(e.V30 / 100.0)) == 3) colour = GlColour{0.8f, 0.8f, 0.8f};
        if (e.V25 == 4 || storey == 0) {
            colour = GlColour{0.5f, 0.85f, 1.0f};
            brightness = highlight ? 1.5 : 0.8;
        }
        const bool ghost = limited && Scene.OnlySelectedStorey == 1 && Model.CurrentStorey == 1 && storey == 0;
        if (ghost) brightness = highlight ? 1.5 : 0.4;
        const bool blend = e.V2 < 5 || (Scene.View3DOptions & OptTransparentFloor) || ghost;
        if (blend) {
            Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
            Gl().Enable(glc::Blend);
        }
        if (e.V25 == 10) {
            DeckSlabInput deck;
            deck.Slab = i;
            deck.Outline = BuildSlabOutline(i, e, w);
            for (int k = 1; k <= 4; ++k) deck.Stored[k] = SolidPoint{so.SlabPointX[k], so.SlabPointY[k], so.SlabPointZ[k]};
            deck.Colour = colour;
            deck.Highlighted = highlight;
            deck.Transparent = blend;
            DrawDeckSlab(e, deck);
        } else if (e.V17 != 0 || e.V18 != 0 || e.V19 != 0 || e.V20 != 0) {
            const std::vector<SolidPoint> outline = BuildSlabOutline(i, e, w);
            if (e.V5 < 3 || !DrawDomeOrCone(e, w, outline, colour, brightness))
                DrawCurvedSlab(outline, thickness, offset, colour, brightness);
        }
        else if (e.V5 >= 5)
            DrawVaultSlab(e, w, colour, brightness, e.V8);
        else if (stairMode > 0 && e.V15 >= 5 && e.V15 <= 8 && SlabOutline.StairStepCount >= 1)
            DrawStairFlight(e, w, colour, brightness);
        else if (stairMode > 0)
            DrawSteppedStair(e, w, stairMode, colour, brightness);
        else
            DrawPlainSlab(i, w, colour, brightness);
        if (blend) Gl().Disable(glc::Blend);
        CloseSolidList();
    }
}

}  // namespace virmon
