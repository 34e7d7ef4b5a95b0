#include "virmon/view3d/frame_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace virmon {
namespace {

using M = std::array<double, 16>;  // by columns, as GL keeps matrices
using V = std::array<double, 3>;

M Multiply(const M& a, const M& b) {
    M r{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k) r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return r;
}

// What gluPerspective makes: `fovy` degrees up and down.
M Perspective(double fovy, double aspect, double nearZ, double farZ) {
    const double f = 1 / std::tan(fovy * std::numbers::pi / 360);
    M p{};
    p[0] = f / aspect;
    p[5] = f;
    p[10] = (farZ + nearZ) / (nearZ - farZ);
    p[11] = -1;
    p[14] = 2 * farZ * nearZ / (nearZ - farZ);
    return p;
}

// The 3D view's model-view: scaled, turned about y and x, then moved away.
M ModelView(double scale, double turnY, double turnX, V shift) {
    const double a = turnY * std::numbers::pi / 180, b = turnX * std::numbers::pi / 180;
    M s{};
    s[0] = s[5] = s[10] = scale;
    s[15] = 1;
    M ry{std::cos(a), 0, -std::sin(a), 0, 0, 1, 0, 0, std::sin(a), 0, std::cos(a), 0, 0, 0, 0, 1};
    M rx{1, 0, 0, 0, 0, std::cos(b), std::sin(b), 0, 0, -std::sin(b), std::cos(b), 0, 0, 0, 0, 1};
    M t{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, shift[0], shift[1], shift[2], 1};
    return Multiply(t, Multiply(rx, Multiply(ry, s)));
}

// Where a point of the scene lands in the window, in pixels.
std::array<double, 2> Window(const M& mvp, const int port[4], V x) {
    double c[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        c[row] = mvp[row] * x[0] + mvp[4 + row] * x[1] + mvp[8 + row] * x[2] + mvp[12 + row];
    return {port[0] + (c[0] / c[3] + 1) * port[2] / 2, port[1] + (c[1] / c[3] + 1) * port[3] / 2};
}

struct Square {
    V centre, u, v;  // corners centre -+ u -+ v (u, v at right angles)
};

// The pixels the square covers, from its four corners in the window.
double ProjectedArea(const M& mvp, const int port[4], const Square& s) {
    std::array<std::array<double, 2>, 4> w;
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        V x;
        for (int k = 0; k < 3; ++k) x[k] = s.centre[k] + signs[i][0] * s.u[k] + signs[i][1] * s.v[k];
        w[i] = Window(mvp, port, x);
    }
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += w[i][0] * w[(i + 1) % 4][1] - w[(i + 1) % 4][0] * w[i][1];
    return std::fabs(twice) / 2;
}

double ScreenArea(const FrameView& view, const Square& s) {
    // Area times unit normal: (2u) x (2v).
    const float area[3] = {static_cast<float>(4 * (s.u[1] * s.v[2] - s.u[2] * s.v[1])),
                           static_cast<float>(4 * (s.u[2] * s.v[0] - s.u[0] * s.v[2])),
                           static_cast<float>(4 * (s.u[0] * s.v[1] - s.u[1] * s.v[0]))};
    const float centre[3] = {static_cast<float>(s.centre[0]), static_cast<float>(s.centre[1]),
                             static_cast<float>(s.centre[2])};
    return view.ScreenArea(centre, area);
}

// A small face covers on the screen what its corners span there: facing
// the eye or turned away from it, on the axis or near the view's corners,
// under any turn, scale and shift of the model-view and any window.
TEST(FrameView, ASmallFaceCoversWhatItsCornersSpanOnTheScreen) {
    const struct {
        double scale, turnY, turnX;
        V shift;
        int port[4];
        double fovy;
    } views[] = {
        {2.5, 0, 0, {0, 0, -50}, {0, 0, 800, 600}, 45},  // the squares near the view's sides
        {0.02, 35, 20, {1, -2, -80}, {0, 0, 640, 480}, 30},
        {3, 200, -15, {-5, 4, -400}, {10, 20, 1200, 900}, 60},
    };
    const Square squares[] = {
        {{0, 0, 0}, {0.05, 0, 0}, {0, 0.05, 0}},
        {{3, -2, 5}, {0.03, 0.01, 0}, {0, 0, 0.04}},
        {{-6, 7, -3}, {0, 0.02, 0.02}, {0.03, 0, 0}},
        {{4, 4, 4}, {0.01, -0.01, 0}, {0.007, 0.007, 0.02}},
    };
    for (const auto& v : views) {
        const M p = Perspective(v.fovy, static_cast<double>(v.port[2]) / v.port[3], 1, 5000);
        const M m = ModelView(v.scale, v.turnY, v.turnX, v.shift);
        const FrameView view = FrameViewOf(m.data(), p.data(), v.port);
        ASSERT_TRUE(view.Known);
        const M mvp = Multiply(p, m);
        for (const Square& s : squares) {
            const double want = ProjectedArea(mvp, v.port, s);
            ASSERT_GT(want, 0);
            EXPECT_NEAR(ScreenArea(view, s), want, want * 0.01) << v.turnY << " " << s.centre[0];
        }
    }
}

TEST(FrameView, TheEyeAndTheSidesOfTheView) {
    const int port[4] = {0, 0, 800, 600};
    const M p = Perspective(45, 800.0 / 600, 1, 1000);
    const M m = ModelView(1, 90, 0, {0, 0, -100});
    const FrameView view = FrameViewOf(m.data(), p.data(), port);
    ASSERT_TRUE(view.Known);
    // Turned a quarter about y, then moved 100 back: the eye is 100 from the
    // scene's origin, where the model-view takes it to its own origin.
    const V eyeSeen = {view.Eye[0], view.Eye[1], view.Eye[2]};
    const double r[4] = {m[0] * eyeSeen[0] + m[4] * eyeSeen[1] + m[8] * eyeSeen[2] + m[12],
                         m[1] * eyeSeen[0] + m[5] * eyeSeen[1] + m[9] * eyeSeen[2] + m[13],
                         m[2] * eyeSeen[0] + m[6] * eyeSeen[1] + m[10] * eyeSeen[2] + m[14], 0};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], 0, 1e-9);  // the eye goes to the origin
    EXPECT_NEAR(std::hypot(view.Eye[0], view.Eye[1], view.Eye[2]), 100, 1e-9);
    // The scene's origin lies 100 in front of the eye.
    EXPECT_NEAR(view.Depth[3], 100, 1e-9);
    const BoundingSphere centre{{0, 0, 0}, 1};
    EXPECT_TRUE(view.Sees(centre));
    // Far off to a side, or behind the eye: out of view; reaching into it, or unknown: in view.
    const BoundingSphere aside{{0, 500, 0}, 10}, behind{{2 * view.Eye[0], 0, 2 * view.Eye[2]}, 10},
        reaching{{0, 500, 0}, 1000}, unknown{{0, 500, 0}, -1};
    EXPECT_FALSE(view.Sees(aside));
    EXPECT_FALSE(view.Sees(behind));
    EXPECT_TRUE(view.Sees(reaching));
    EXPECT_TRUE(view.Sees(unknown));
    // A face at the eye or behind it is not small.
    const float at[3] = {static_cast<float>(behind.C[0]), 0, static_cast<float>(behind.C[2])};
    const float area[3] = {1, 0, 0};
    EXPECT_TRUE(std::isinf(view.ScreenArea(at, area)));
}

TEST(FrameView, AnOrthographicProjectionIsNotKnown) {
    const int port[4] = {0, 0, 100, 100};
    M p{};
    p[0] = p[5] = 0.1;
    p[10] = -0.01;
    p[15] = 1;
    const M m = ModelView(1, 0, 0, {0, 0, -10});
    const FrameView view = FrameViewOf(m.data(), p.data(), port);
    EXPECT_FALSE(view.Known);
    EXPECT_TRUE(view.Sees(BoundingSphere{{1e6, 0, 0}, 1}));
}

}  // namespace
}  // namespace virmon
