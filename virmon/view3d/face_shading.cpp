/*
 * Shading and outline helpers for the scene builders. The routines work on the shared work
 * polygon, which counts its points from 1: RotatedRectCorners fills points 1 to 5, and
 * DrawPolygonCaps reads points 1 to the stored count, which its caller must have set.
 * DrawPolygonCaps opens and closes its own GL primitives, so it must not be called between Begin
 * and End.
 */
#include "virmon/view3d/face_shading.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace virmon {

namespace {
constexpr double kDeg = 57.2957795130823;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMaxVertices = 300;
}  // namespace

double FaceShade(double x1, double x2, double z1, double z2) {
    const double dx = x2 - x1, dz = z2 - z1;
    // The arctangent gives the same slope for both directions of the line, which makes the order
    // of the ends irrelevant; a line without extent in x counts as 90 degrees.
    const double t = (dx != 0 ? std::atan(dz / dx) : std::numbers::pi / 2) * 180 / std::numbers::pi;
    double d = std::fabs(t - View3D.LightAngle);
    // Brings the difference into 0 to 90 degrees: a line at 30 against a light at 150 differs by
    // 120, folds to 60 and gives a shade of 0.67.
    d = d - 180 * std::trunc(d / 180);
    if (d > 90) d = 180 - d;
    return std::fabs(d) / 90;
}

void RotatedRectCorners(double cosA, double sinA, double x0, double z0, double a, double b, double c, double d) {
    auto& wp = common::WorkPolygon;
    const double u[4] = {-a, b, b, -a};
    const double v[4] = {-c, -c, d, d};
    for (int i = 0; i < 4; ++i) {
        wp.WorkPolygonX[i + 1] = static_cast<float>(x0 + (u[i] * cosA - v[i] * sinA) / 100);
        wp.WorkPolygonY[i + 1] = static_cast<float>(z0 + (u[i] * sinA + v[i] * cosA) / 100);
    }
    wp.WorkPolygonX[5] = wp.WorkPolygonX[1];
    wp.WorkPolygonY[5] = wp.WorkPolygonY[1];
}

void DrawPolygonCaps(double shade, double red, double green, double blue, double x0, double z0, double top,
                     double bottom, double dx, double dz) {
    const auto& wp = common::WorkPolygon;
    const int n = wp.WorkPolygonCount;
    if (n < 1) return;
    // Vertex slots 1..m with their links and piece labels.
    const int slots = std::max(kMaxVertices, n) + 3;
    // Also large enough for an outline above the vertex limit, which is still copied and drawn
    // unsplit. Slot 0 stays unused.
    std::vector<double> X(slots), Z(slots);
    std::vector<int> prev(slots), next(slots), piece(slots), start(slots);
    for (int i = 1; i <= n; ++i) {
        X[i] = wp.WorkPolygonX[i];
        Z[i] = wp.WorkPolygonY[i];
        prev[i] = i == 1 ? n : i - 1;
        next[i] = i == n ? 1 : i + 1;
        piece[i] = 1;
    }
    int m = n, pieces = 1;
    start[1] = 1;
    if (n + 2 <= kMaxVertices) {
        // m grows during the loop, so the vertices copied by a split are examined in their turn.
        // The second attempt looks at the same vertex again, since one cut may leave it concave.
        for (int i = 1; i <= kMaxVertices && i <= m; ++i) {
            for (int attempt = 0; attempt < 2; ++attempt) {
                const double alpha = common::VectorAngle(X[i], X[prev[i]], Z[i], Z[prev[i]]);
                double beta = common::VectorAngle(X[i], X[next[i]], Z[i], Z[next[i]]);
                if (beta < alpha) beta += kTwoPi;
                // The sweep from the previous edge to the next one is taken as the inner angle, so
                // the outline has to run in the matching sense. The extra degree keeps nearly
                // straight vertices from being split.
                if ((beta - alpha) * kDeg <= 181) break;
                int best = 0;
                double bestDist = 10000;
                // Looks for the nearest vertex of the same piece to cut to. Neighbours are left
                // out, as a cut to them would run along an edge.
                for (int k = 1; k <= m; ++k) {
                    if (piece[k] != piece[i] || k == i || prev[k] == i || next[k] == i) continue;
                    double gamma = common::VectorAngle(X[i], X[k], Z[i], Z[k]);
                    if (gamma < alpha) gamma += kTwoPi;
                    if ((gamma - alpha) * kDeg < 181) {
                        const double dist = common::Hypot(X[i] - X[k], Z[i] - Z[k]);
                        if (dist < bestDist) {
                            bestDist = dist;
                            best = k;
                        }
                    }
                }
                if (best == 0 || m + 2 > kMaxVertices) break;
                // Cuts the ring along i-k and copies both ends. In a six-point outline with i = 4
                // and k = 1 the copies are 7 and 8: the old piece becomes 4-5-6-1, the new one
                // 7-8-2-3.
                const int k = best, u = m + 1, w = m + 2;
                m += 2;
                X[u] = X[i], Z[u] = Z[i], X[w] = X[k], Z[w] = Z[k];
                const int p0 = prev[i], q0 = next[k];
                next[u] = w, prev[u] = p0, next[w] = q0, prev[w] = u;
                prev[i] = k, next[k] = i, next[p0] = u, prev[q0] = w;
                ++pieces;
                start[pieces] = u;
                piece[u] = piece[w] = pieces;
                // The rest of the new ring still carries the old label, and the search above
                // relies on labels to stay within one piece.
                int v = w;
                for (int step = 0; step < n && next[v] != u; ++step) {
                    v = next[v];
                    piece[v] = pieces;
                }
            }
        }
        for (int p = 1; p <= pieces; ++p) {
            // A later cut may have moved a piece's start vertex into another piece; any vertex
            // still labelled p serves as well, the rings being closed.
            if (piece[start[p]] == p) continue;
            for (int v = 1; v <= m; ++v)
                if (piece[v] == p) {
                    start[p] = v;
                    break;
                }
        }
    }
    GlCalls& gl = Gl();
    const auto opt = Scene.View3DOptions;
    const bool slabColour = (opt & 1) && (opt & 16) && !(opt & 8);
    auto emit = [&](int p, double ox, double oz, double y) {
        int v = start[p];
        // The guard ends the walk after m + 1 vertices should the links not lead back to the
        // start.
        for (int guard = 0; guard <= m; ++guard) {
            gl.Vertex3f(static_cast<float>(x0 + ox + X[v] / 100), static_cast<float>(y),
                        static_cast<float>(z0 + oz + Z[v] / 100));
            v = next[v];
            if (v == start[p]) break;
        }
    };
    for (int p = 1; p <= pieces; ++p) {
        // GL fills a polygon correctly only when it is convex, hence one primitive for each piece.
        gl.Begin(glc::Polygon);
        if (slabColour) {
            const GlColour& s = Scene.GlColourTable[GlSlab];
            gl.Color3f(static_cast<float>(s.Red * shade), static_cast<float>(s.Green * shade),
                       static_cast<float>(s.Blue * shade));
        } else {
            SetGlColour(red * shade, green * shade, blue * shade);
        }
        emit(p, 0, 0, top);
        gl.End();
    }
    for (int p = 1; p <= pieces; ++p) {
        gl.Begin(glc::Polygon);
        gl.Color3f(static_cast<float>(0.4 * red), static_cast<float>(0.4 * green), static_cast<float>(0.4 * blue));
        emit(p, dx, dz, bottom);
        gl.End();
    }
}

}  // namespace virmon
