#include "dralip/chapters/fea/stair_bands.h"

#include <algorithm>
#include <cmath>

namespace dralip::fea {

StairLevels StairBandLevels(const std::vector<float>& values, int kind) {
    StairLevels out;
    auto& L = out.L;
    float lo = 10000, hi = -10000;
    for (const float v : values) lo = std::min(lo, v), hi = std::max(hi, v);
    if (hi == 0 && lo == 0) lo = -1.1f, hi = 0.9f, out.NoValues = true;
    if (std::fabs(hi - lo) < 0.00001f) hi = 2 * hi, lo = 0;
    float step = (hi - lo) / 10;
    L[1] = lo;
    if (lo >= 0 || std::fabs(lo) >= step) L[1] = lo + step;
    for (int k = 2; k <= 10; ++k) L[k] = L[k - 1] + step;
    L[10] += step / 2;
    if (out.NoValues) return out;
    int idx = 0, passes = 0;
    float peak = 0;
    do {
        std::array<float, 11> share{};
        float total = 0;
        for (int j = 1; j <= 9; ++j) {
            for (const float v : values) share[j] += L[j] < v && v < L[j + 1] ? 1.0f : 0.0f;
            total += share[j];
        }
        if (total == 0) total = 1;
        for (int j = 1; j <= 9; ++j) share[j] /= total;
        float best = 0;
        for (int j = 1; j <= 9; ++j)
            if (share[j] > best) best = share[j], idx = j;
        peak = best;
        const float limit = std::max(0.95f, (1 + peak) / 2);
        float acc = idx >= 1 ? share[idx] : 0;
        int low = std::max(idx - 1, 1), high = std::min(idx + 1, 10);
        for (int s = 1; s <= 10; ++s) {
            const float left = idx - s >= 1 ? share[idx - s] : 0, right = idx + s <= 10 ? share[idx + s] : 0;
            const auto tryLeft = [&] {
                if (left > 0.0001f && acc < limit) acc += left, low = idx - s;
            };
            const auto tryRight = [&] {
                if (right > 0.0001f && acc < limit) acc += right, high = idx + s;
            };
            if (left > right) tryLeft(), tryRight();
            else tryRight(), tryLeft();
            if (acc > limit) break;
        }
        const float top = L[high] + (high < 10 ? step / 2 : 0), bottom = L[low] - (low > 1 ? step / 2 : 0);
        L[10] = top;
        L[1] = bottom;
        step = (L[10] - L[1]) / 9;
        for (int k = 2; k <= 10; ++k) L[k] = L[k - 1] + step;
        ++passes;
    } while (peak > 0.8f && passes < 40 && kind < 4);
    if (L[1] < 0 && L[10] > 0)
        for (int k = 2; k <= 9; ++k)
            if (L[k - 1] < -0.01f && L[k] > 0.01f) {
                if (k <= 7) L[k] = 0;
                else L[k - 1] = 0;
                break;
            }
    return out;
}

int BandOf(const StairLevels& levels, float value) {
    int k = 2;
    while (k <= 9 && value > levels.L[k]) ++k;
    return k - 1;
}

std::vector<BandPoint> SplitIntoBands(const StairLevels& levels, std::vector<float> v) {
    if (v.size() < 3) return {};
    const std::vector<float> L(levels.L.begin(), levels.L.end());
    std::vector<float> corners(1, 0.0f);
    corners.insert(corners.end(), v.begin(), v.end());
    std::vector<BandPoint> out = engineering::SplitPolygonIntoBands(L, corners);
    out.erase(out.begin());
    return out;
}

}  // namespace dralip::fea
