#include "dralip/chapters/fea/stair_bands.h"

#include <algorithm>
#include <cmath>

namespace dralip::fea {

namespace {

constexpr std::size_t MaxBandPoints = 1000;
constexpr std::size_t MaxPolygonPoints = 100;

}  // namespace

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
    std::vector<BandPoint> out;
    const int n = static_cast<int>(v.size());
    if (n < 3) return out;
    for (float& x : v)
        for (int k = 1; k <= 10; ++k)
            if (x == levels.L[k]) {
                x += 1e-8f;
                break;
            }
    std::vector<BandPoint> ring;
    for (int g = 1; g <= n && ring.size() < MaxBandPoints; ++g) {
        const int h = g == n ? 1 : g + 1;
        const float vg = v[static_cast<std::size_t>(g - 1)], vh = v[static_cast<std::size_t>(h - 1)];
        const int bg = BandOf(levels, vg), bh = BandOf(levels, vh);
        ring.push_back({vg, bg, bg, 0, g});
        const auto crossing = [&](int j, int from, int to) {
            ring.push_back({levels.L[j], from, to, (levels.L[j] - vg) / (vh - vg), g});
        };
        if (bh > bg)
            for (int j = bg + 1; j <= bh; ++j) crossing(j, j - 1, j);
        else if (bh < bg)
            for (int j = bg; j >= bh + 1; --j) crossing(j, j, j - 1);
    }
    const float vmax = std::max(0.0f, *std::max_element(v.begin(), v.end()));
    const float vmin = std::min(0.0f, *std::min_element(v.begin(), v.end()));
    const bool fromSmallest = -vmin > vmax;
    const auto emit = [&](std::size_t first, std::size_t last, int band) {
        std::size_t count = 0;
        for (std::size_t p = first;; p = (p + 1) % ring.size()) {
            if (count++ < MaxPolygonPoints) out.push_back(ring[p]);
            if (p == last) break;
        }
        out.push_back({static_cast<float>(band), 0, 0, 0, -1});
    };
    while (!ring.empty()) {
        const std::size_t m = ring.size();
        std::size_t start = m;
        for (std::size_t p = 0; p < m; ++p) {
            if (ring[p].From != ring[p].To) continue;
            if (start == m || (fromSmallest ? ring[p].Value < ring[start].Value : ring[p].Value > ring[start].Value)) start = p;
        }
        if (start == m) {  // no point inside a band: what is left is one polygon
            emit(0, m - 1, ring[0].To);
            break;
        }
        const int K = ring[start].To;
        std::size_t f = start, steps = 0;
        while (ring[f].To == K && steps++ < m) {
            f = (f + 1) % m;
            if (f == start) break;
        }
        if (f == start) {
            emit(0, m - 1, K);
            break;
        }
        std::size_t r = start;
        steps = 0;
        while (ring[r].From == K && steps++ < m) r = (r + m - 1) % m;
        ring[f].From = ring[f].To;
        ring[r].To = ring[r].From;
        emit(r, f, K);
        // Remove the positions strictly between r and f, forward from r,
        // keeping the ring's order.
        std::vector<BandPoint> kept;
        const std::size_t span = (f + m - r) % m;
        for (std::size_t p = 0; p < m; ++p) {
            const std::size_t d = (p + m - r) % m;
            if (d == 0 || d >= span) kept.push_back(ring[p]);
        }
        if (kept.size() >= m) {  // nothing peeled: the rest is one polygon
            emit(0, m - 1, K);
            break;
        }
        ring = std::move(kept);
        if (out.size() > MaxBandPoints) break;
    }
    return out;
}

}  // namespace dralip::fea
