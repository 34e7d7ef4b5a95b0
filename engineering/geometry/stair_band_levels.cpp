/*
 * Lays ten evenly spaced levels over the range of the values, then narrows them to the bands where
 * the values crowd. Each pass counts values per band, grows a span from the fullest band and
 * spreads the levels again over that span. Last, a level beside zero may be moved onto it.
 */
#include "engineering/geometry/stair_band_levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engineering {

StairBandLevelSet StairBandLevels(const std::vector<float>& values, const StairBandLevelRules& rules) {
    StairBandLevelSet out;
    std::array<float, 12>& L = out.L;
    float vmin = 10000, vmax = -10000;
    for (const float x : values) vmin = std::min(vmin, x), vmax = std::max(vmax, x);
    if (vmin == 0 && vmax == 0) vmax = 0.9f, vmin = -1.1f, out.NoValues = true;
    // Equal values have no range of their own: all at 3 give 0 to 6.
    if (std::fabs(vmax - vmin) < 0.00001f) vmin = 0, vmax = 2 * vmax;
    float step = (vmax - vmin) / 10;
    L[1] = vmin;
    if (vmin >= 0 || std::fabs(vmin) >= step) L[1] = vmin + step;
    for (int d = 2; d <= 10; ++d) L[static_cast<std::size_t>(d)] = L[static_cast<std::size_t>(d - 1)] + step;
    L[10] += step / 2;
    if (out.NoValues) return out;
    int best = 0;
    for (int pass = 1; pass <= rules.MaxPasses; ++pass) {
        float H[11] = {};
        float N = 0;
        for (const float x : values)
            for (int i = 1; i <= 9; ++i)
                if (L[static_cast<std::size_t>(i)] < x && x < L[static_cast<std::size_t>(i + 1)]) H[i] += 1, N += 1;
        // Every value on a level or outside: the pass still runs, on shares of 0.
        if (N == 0) N = 1;
        float top = 0;
        for (int i = 0; i <= 10; ++i) {
            const float f = H[i] / N;
            if (f > top) top = f, best = i;
        }
        // At least 0.95 of the counted values are aimed for, more when one band dominates: a top
        // share of 0.94 gives 0.97.
        const float limit = (1 + top) / 2 > 0.95f ? (1 + top) / 2 : 0.95f;
        float covered = H[best] / N;
        int lo = std::max(best - 1, 1), hi = std::min(best + 1, 10);
        for (int i = 1; i <= 10; ++i) {
            const float below = best - i > 0 ? H[best - i] / N : 0;
            const float above = best + i < 11 ? H[best + i] / N : 0;
            const auto take = [&](bool up) {
                const float f = up ? above : below;
                if (f > 0.0001f && covered < limit) {
                    covered += f;
                    (up ? hi : lo) = up ? best + i : best - i;
                }
            };
            // The fuller side is taken first, as it alone may reach the limit.
            if (below > above) take(false), take(true);
            else take(true), take(false);
            if (covered > limit) break;
        }
        const float top10 = L[static_cast<std::size_t>(hi)] + (hi < 10 ? step / 2 : 0);
        const float bottom = L[static_cast<std::size_t>(lo)] - (lo > 1 ? step / 2 : 0);
        L[10] = top10;
        L[1] = bottom;
        step = (L[10] - L[1]) / 9;
        for (int d = 2; d <= 10; ++d) L[static_cast<std::size_t>(d)] = L[static_cast<std::size_t>(d - 1)] + step;
        L[0] = L[1] - step / 2;
        L[11] = L[10] + step / 2;
        // Another pass follows only while one band holds over 0.8 of the counted values.
        if (!(top > 0.8f)) break;
    }
    if (L[1] < 0 && 0 < L[10])
        for (int d = 2; d <= 9; ++d)
            if (L[static_cast<std::size_t>(d - 1)] < -0.01f && L[static_cast<std::size_t>(d)] > 0.01f) {
                // Levels -0.3 and 0.2 at d = 5 put level 5 at 0; for d = 8 or 9 the lower one
                // moves.
                L[static_cast<std::size_t>(d <= 7 ? d : d - 1)] = 0;
                break;
            }
    return out;
}

}  // namespace engineering
