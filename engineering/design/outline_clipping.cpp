#include "engineering/design/outline_clipping.h"

#include <algorithm>

namespace engineering {

namespace {

// Walks the part of the outline (x, y: n points, closed) kept by mode and c,
// handing each point of the clipped outline to `point` in order (the closing
// repeat not included), rounded to a float as it is stored unless `points`
// asks for double precision.
template <typename Point>
void WalkClippedOutline(int mode, double c, const float* x, const float* y, std::size_t n, CutPoints points,
                        Point&& point) {
    if (mode < 1 || mode > 4) return;
    const bool alongX = mode == 1 || mode == 2;
    const bool keepAbove = mode == 1 || mode == 3;
    const float* v = alongX ? x : y;
    const float* w = alongX ? y : x;
    auto kept = [&](double value) { return keepAbove ? value >= c : value <= c; };
    const bool rounded = points == CutPoints::StoredAsFloat;
    auto held = [rounded](double value) { return rounded ? static_cast<double>(static_cast<float>(value)) : value; };
    auto append = [&](double vv, double ww) { point(held(alongX ? vv : ww), held(alongX ? ww : vv)); };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double vi = v[i], vj = v[i + 1], wi = w[i], wj = w[i + 1];
        if (kept(vi)) append(vi, wi);
        if ((vi >= c && vj <= c) || (vi <= c && vj >= c)) {
            // An edge lying on the line adds a point of the line; the
            // path out and back along the line adds no area.
            const double ww = vi == vj ? c : wi + (wj - wi) * (c - vi) / (vj - vi);
            append(c, ww);
        }
    }
}

// Area (signed) and first moments of a closed point sequence, one edge at a time.
struct OutlineSums {
    double A = 0, Sx = 0, Sy = 0;
    void Edge(double xi, double yi, double xj, double yj) {
        const double cross = xi * yj - xj * yi;
        A += cross / 2;
        Sx += cross * (xi + xj) / 6;
        Sy += cross * (yi + yj) / 6;
    }
};

}  // namespace

ClippedOutline ClipSectionOutline(int mode, double c, const std::vector<float>& x, const std::vector<float>& y) {
    ClippedOutline out;
    const bool alongX = mode == 1 || mode == 2;
    const std::size_t n = std::min(x.size(), y.size());
    WalkClippedOutline(mode, c, x.data(), y.data(), n, CutPoints::StoredAsFloat, [&](double px, double py) {
        out.X.push_back(static_cast<float>(px));
        out.Y.push_back(static_cast<float>(py));
    });
    if (out.X.empty()) {
        out.X.push_back(0);
        out.Y.push_back(0);
    } else {
        out.X.push_back(out.X.front());
        out.Y.push_back(out.Y.front());
    }
    out.PointCount = static_cast<int>(out.X.size());
    if (out.PointCount < 2) return out;
    OutlineSums sums;
    for (int i = 0; i + 1 < out.PointCount; ++i) sums.Edge(out.X[i], out.Y[i], out.X[i + 1], out.Y[i + 1]);
    if (sums.A == 0) return out;
    out.Centroid = alongX ? sums.Sx / sums.A : sums.Sy / sums.A;
    out.Area = sums.A < 0 ? -sums.A : sums.A;
    return out;
}

void ClippedSectionArea(int mode, double c, const float* x, const float* y, std::size_t n, double& area,
                        double& centroid, CutPoints points) {
    area = 0;
    centroid = 0;
    OutlineSums sums;
    bool first = true;
    double x0 = 0, y0 = 0, xp = 0, yp = 0;
    WalkClippedOutline(mode, c, x, y, n, points, [&](double px, double py) {
        if (first) {
            x0 = px, y0 = py, first = false;
        } else {
            sums.Edge(xp, yp, px, py);
        }
        xp = px, yp = py;
    });
    if (first) return;
    sums.Edge(xp, yp, x0, y0);
    if (sums.A == 0) return;
    centroid = mode == 1 || mode == 2 ? sums.Sx / sums.A : sums.Sy / sums.A;
    area = sums.A < 0 ? -sums.A : sums.A;
}

}  // namespace engineering
