#include "engineering/design/outline_clipping.h"

#include <algorithm>

namespace engineering {

ClippedOutline ClipSectionOutline(int mode, double c, const std::vector<float>& x, const std::vector<float>& y) {
    ClippedOutline out;
    const bool alongX = mode == 1 || mode == 2;
    const bool keepAbove = mode == 1 || mode == 3;
    const std::size_t n = std::min(x.size(), y.size());
    if (mode >= 1 && mode <= 4) {
        const std::vector<float>& v = alongX ? x : y;
        const std::vector<float>& w = alongX ? y : x;
        auto kept = [&](double value) { return keepAbove ? value >= c : value <= c; };
        auto append = [&](double vv, double ww) {
            out.X.push_back(static_cast<float>(alongX ? vv : ww));
            out.Y.push_back(static_cast<float>(alongX ? ww : vv));
        };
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
    if (out.X.empty()) {
        out.X.push_back(0);
        out.Y.push_back(0);
    } else {
        out.X.push_back(out.X.front());
        out.Y.push_back(out.Y.front());
    }
    out.PointCount = static_cast<int>(out.X.size());
    if (out.PointCount < 2) return out;
    double A = 0, Sx = 0, Sy = 0;
    for (int i = 0; i + 1 < out.PointCount; ++i) {
        const double xi = out.X[i], yi = out.Y[i], xj = out.X[i + 1], yj = out.Y[i + 1];
        const double cross = xi * yj - xj * yi;
        A += cross / 2;
        Sx += cross * (xi + xj) / 6;
        Sy += cross * (yi + yj) / 6;
    }
    if (A == 0) return out;
    out.Centroid = alongX ? Sx / A : Sy / A;
    out.Area = A < 0 ? -A : A;
    return out;
}

}  // namespace engineering
