#include "virmon/view3d/frame_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace virmon {

namespace {

// The 3 x 3 determinant of the rows a, b, c.
double Det3(const double a[3], const double b[3], const double c[3]) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}

}  // namespace

bool FrameView::Sees(const BoundingSphere& b) const {
    if (!Known || b.R < 0) return true;
    for (const auto& side : Sides)
        if (side[0] * b.C[0] + side[1] * b.C[1] + side[2] * b.C[2] + side[3] < -b.R) return false;
    return true;
}

double FrameView::ScreenArea(const float centre[3], const float area[3]) const {
    // A small face at depth z covers |a . (eye - c)| / z^3 of a unit area
    // one unit in front of the eye: its solid angle |a . (eye - c)| / r^3
    // grows on the screen by (r / z)^3 away from the axis.
    double z = Depth[3], facing = 0;
    for (int i = 0; i < 3; ++i) {
        z += Depth[i] * centre[i];
        facing += area[i] * (Eye[i] - centre[i]);
    }
    if (!(z > 1e-9)) return std::numeric_limits<double>::infinity();
    return std::fabs(facing) * PixelArea / (z * z * z);
}

bool FrameView::ReachesNoPixel(const float* xyz, int n, int stride) const {
    if (!Known || n < 3) return false;
    float lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int i = 0; i < n; ++i, xyz += stride) {
        const float w = Clip[3][0] * xyz[0] + Clip[3][1] * xyz[1] + Clip[3][2] * xyz[2] + Clip[3][3];
        if (!(w > 1e-4f)) return false;
        for (int k = 0; k < 2; ++k) {
            const float c = Clip[k][0] * xyz[0] + Clip[k][1] * xyz[1] + Clip[k][2] * xyz[2] + Clip[k][3];
            const float s = (c / w + 1) * static_cast<float>(Port[2 + k]) / 2 + static_cast<float>(Port[k]);
            lo[k] = i == 0 ? s : std::min(lo[k], s);
            hi[k] = i == 0 ? s : std::max(hi[k], s);
        }
    }
    // Pixel centres lie at half steps. The margin covers the renderer's
    // snapping of corners to its sub-pixel grid and the rounding of single
    // precision on a screen of some thousand pixels.
    constexpr float margin = 1.0f / 16;
    for (int k = 0; k < 2; ++k)
        if (std::floor(hi[k] + margin - 0.5f) < std::ceil(lo[k] - margin - 0.5f)) return true;
    return false;
}

bool FrameView::SameProjection(const FrameView& o) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (Clip[r][c] != o.Clip[r][c]) return false;
    for (int k = 0; k < 4; ++k)
        if (Port[k] != o.Port[k]) return false;
    return Known == o.Known;
}

FrameView FrameViewOf(const double m[16], const double p[16], const int viewport[4]) {
    FrameView view;
    if (p[15] != 0 || p[11] != -1) return view;
    // The model-view takes x to R x + t; the eye is where that is 0 (Cramer's rule).
    const double r0[3] = {m[0], m[4], m[8]}, r1[3] = {m[1], m[5], m[9]}, r2[3] = {m[2], m[6], m[10]};
    const double det = Det3(r0, r1, r2);
    if (!(std::fabs(det) > 1e-12)) return view;
    const double t[3] = {-m[12], -m[13], -m[14]};
    for (int c = 0; c < 3; ++c) {
        double a0[3] = {r0[0], r0[1], r0[2]}, a1[3] = {r1[0], r1[1], r1[2]}, a2[3] = {r2[0], r2[1], r2[2]};
        a0[c] = t[0];
        a1[c] = t[1];
        a2[c] = t[2];
        view.Eye[c] = Det3(a0, a1, a2) / det;
    }
    // The eye looks down its -z axis: the depth of x is -(row 2 of M) . x,
    // in the scene's units.
    const double rowLength = std::sqrt(r2[0] * r2[0] + r2[1] * r2[1] + r2[2] * r2[2]);
    for (int i = 0; i < 3; ++i) view.Depth[i] = -r2[i] / rowLength;
    view.Depth[3] = -m[14] / rowLength;
    view.PixelArea = std::fabs(p[0] * viewport[2] / 2 * p[5] * viewport[3] / 2);
    // The clip matrix P M; its rows give the sides: w + x, w - x, w + y, ...
    double clip[4][4];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += p[k * 4 + row] * m[col * 4 + k];
            clip[row][col] = sum;
            view.Clip[row][col] = static_cast<float>(sum);
        }
    for (int k = 0; k < 4; ++k) view.Port[k] = viewport[k];
    for (int i = 0; i < 6; ++i) {
        const int axis = i / 2;
        const double sign = i % 2 == 0 ? 1 : -1;
        double length = 0;
        for (int col = 0; col < 4; ++col) {
            view.Sides[i][col] = clip[3][col] + sign * clip[axis][col];
            if (col < 3) length += view.Sides[i][col] * view.Sides[i][col];
        }
        length = std::sqrt(length);
        if (!(length > 0)) return view;
        for (int col = 0; col < 4; ++col) view.Sides[i][col] /= length;
    }
    view.Known = true;
    return view;
}

}  // namespace virmon
