/*
 * Reduces a section curve's points 1..41 to ten point numbers and interpolates a moment at a given
 * force. SelectCurvePoints puts the largest moment in slot F, then walks outwards from it, first
 * towards point 1 and then towards point 41, taking a point whenever it passes the next evenly
 * spaced force. If a side cannot fill its slots, F may move by one and the walks start again.
 */
#include "engineering/capacity/curve_point_selection.h"

#include <algorithm>
#include <cmath>

namespace engineering {

std::array<std::int32_t, 10> SelectCurvePoints(std::span<const double> N, std::span<const double> M,
                                               const CurvePointRules& rules) {
    std::array<std::int32_t, 10> sel = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};
    if (N.size() < 42 || M.size() < 42) return sel;
    // A side that runs past slot 9 only moves its count on.
    auto put = [&](std::int32_t slot, std::int32_t point) {
        if (slot >= 0 && slot <= 9) sel[static_cast<std::size_t>(slot)] = point;
    };
    auto n = [&](std::int32_t k) { return N[static_cast<std::size_t>(k)]; };
    auto m = [&](std::int32_t k) { return M[static_cast<std::size_t>(k)]; };
    // The target of the even spacing against a point's force.
    auto target = [&](double v) { return rules.SinglePrecisionTargets ? static_cast<double>(static_cast<float>(v)) : v; };

    const double step = (n(1) - n(41)) / 9;
    if (step == 0) return sel;
    std::int32_t K = 1;
    double largest = 0;
    for (std::int32_t k = 1; k <= 41; ++k)
        if (m(k) > largest) largest = m(k), K = k;
    const double up = n(1) - n(K), down = n(K) - n(41);
    // With N running from 900 to 0 the step is 100, so a peak at N = 500 has up = 400 and F = 4.
    std::int32_t F = std::clamp(static_cast<std::int32_t>(std::nearbyint(up / step)), 3, 7);
    bool lowered = false, raised = false;
    // Nothing clears sel between passes, so a slot that a pass does not reach keeps its earlier
    // number.
    for (;;) {
        put(F, K);
        const double a = up / F;
        std::int32_t c = F;
        // The c >= k test takes a point whatever its force once only as many points as open slots
        // remain.
        for (std::int32_t k = K - 1; k >= 2; --k)
            if ((c > 1 && target(n(K) + (F + 1 - c) * a) < n(k)) || c >= k) put(--c, k);
        if (c > 1 && F > 4) {
            if (raised) break;  // the slot went back and forth once
            lowered = true;
            --F;
            continue;
        }
        const double b = down / (9 - F);
        c = F;
        for (std::int32_t k = K + 1; k <= 40; ++k)
            if ((c > 1 && target(n(K) - (c + 1 - F) * b) > n(k)) || c >= k) put(++c, k);
        if (c < 8 && F < 5) {
            if (lowered) break;
            raised = true;
            ++F;
            continue;
        }
        break;
    }
    sel[0] = 1;
    sel[9] = 41;
    if (rules.SortSlots)
        for (std::size_t i = 1; i <= 8; ++i)
            for (std::size_t j = i + 1; j <= 9; ++j)
                if (sel[i] > sel[j]) std::swap(sel[i], sel[j]);
    return sel;
}

bool CurveMomentAtForce(std::span<const double> N, std::span<const double> M, double n, double& moment) {
    if (N.size() < 42 || M.size() < 42) return false;
    for (std::size_t k = 1; k <= 40; ++k) {
        if (!(N[k + 1] <= n && n < N[k])) continue;
        // From (100, 20) to (80, 30), n = 90 gives 25; the strict upper test on n keeps the
        // divisor from being 0.
        moment = M[k] + (n - N[k]) * (M[k + 1] - M[k]) / (N[k + 1] - N[k]);
        return true;
    }
    return false;
}

}  // namespace engineering
