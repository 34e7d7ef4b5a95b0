/*
 * Cuts a polygon with corner values into pieces that each lie in one contour band. Corners and
 * level crossings are put in a store, and a ring of store indices describes the part still uncut.
 * Each pass finds an extreme point, follows its band both ways to the crossings that bound it,
 * emits that stretch and shortens the ring. Points are copied to the result only at the end,
 * because later passes still change their bands.
 */
#include "engineering/geometry/band_split.h"

#include <cstddef>

namespace engineering {

namespace {

constexpr std::size_t WorkStoreSize = 1000;

}  // namespace

std::vector<BandPoint> SplitPolygonIntoBands(const std::vector<float>& levels, std::vector<float>& corners) {
    std::vector<BandPoint> out(1);
    const int n = static_cast<int>(levels.size()) - 1;
    const int m = static_cast<int>(corners.size()) - 1;
    // Fewer than two levels form no band, so only the unused entry 0 is returned.
    if (n < 2 || m < 1) return out;
    // 1. A corner exactly on a level is moved just above it.
    for (int d = 1; d <= m; ++d)
        for (int k = 1; k <= n; ++k)
            if (corners[static_cast<std::size_t>(d)] == levels[static_cast<std::size_t>(k)]) {
                corners[static_cast<std::size_t>(d)] = static_cast<float>(static_cast<double>(corners[static_cast<std::size_t>(d)]) + 1e-8);
                break;
            }
    // 2. The corners' bands.
    std::vector<int> band(static_cast<std::size_t>(m) + 1, 1);
    for (int d = 1; d <= m; ++d) {
        // The outer bands are open: values below the first level fall in band 1, values above the
        // last in band n-1. With levels 0, 10, 20, 30 a corner of 15 gets band 2 and one of 45
        // gets band 3.
        int j = 2;
        while (j <= n - 1 && corners[static_cast<std::size_t>(d)] > levels[static_cast<std::size_t>(j)]) ++j;
        band[static_cast<std::size_t>(d)] = j - 1;
    }
    // 3. The ring: corners with the level crossings of their edges.
    std::vector<BandPoint> store;
    store.reserve(WorkStoreSize);
    std::vector<std::size_t> ring;
    const auto add = [&](const BandPoint& p) {
        // Points past the store size are left out of the ring as well, so every ring index stays
        // valid.
        if (store.size() >= WorkStoreSize) return;
        store.push_back(p);
        ring.push_back(store.size() - 1);
    };
    for (int e = 1; e <= m; ++e) {
        const int next = e == m ? 1 : e + 1;
        const float v0 = corners[static_cast<std::size_t>(e)], v1 = corners[static_cast<std::size_t>(next)];
        const int b0 = band[static_cast<std::size_t>(e)], b1 = band[static_cast<std::size_t>(next)];
        add({v0, static_cast<std::int16_t>(b0), static_cast<std::int16_t>(b0), 0, static_cast<std::int16_t>(e)});
        // Used only between corners of different bands, whose values therefore differ, so the
        // division is never by 0.
        const auto crossing = [&](int k, int before, int after) {
            const float L = levels[static_cast<std::size_t>(k)];
            add({L, static_cast<std::int16_t>(before), static_cast<std::int16_t>(after), (L - v0) / (v1 - v0),
                 static_cast<std::int16_t>(e)});
        };
        // Level k separates bands k-1 and k. With levels 0, 10, 20, 30 an edge from 5 to 25
        // crosses 10 at T = 0.25 and 20 at T = 0.75; the falling loop meets the same levels in
        // reverse.
        if (b1 > b0)
            for (int k = b0 + 1; k <= b1; ++k) crossing(k, k - 1, k);
        else if (b1 < b0)
            for (int k = b0; k >= b1 + 1; --k) crossing(k, k, k - 1);
    }
    // 4. The side that dominates.
    float maxV = 0, minV = 0;
    // Both extremes start from 0, so an element with only positive values is cut from its maxima,
    // as is one with equal extremes.
    for (int d = 1; d <= m; ++d) {
        if (corners[static_cast<std::size_t>(d)] > maxV) maxV = corners[static_cast<std::size_t>(d)];
        if (corners[static_cast<std::size_t>(d)] < minV) minV = corners[static_cast<std::size_t>(d)];
    }
    const bool fromMinima = static_cast<float>(-minV) > maxV;
    // 5. Cutting off one band at a time.
    std::vector<std::size_t> emitted;     // store indices; closers marked by SIZE_MAX
    std::vector<int> closerBands;
    const std::size_t closer = static_cast<std::size_t>(-1);
    // Levels 0, 10, 20 and corners 5, 15, 5 give the ring 5, 10, 15, 10, 5. The first pass emits
    // 10, 15, 10 as band 2; the second emits the remaining 5, 10, 10, 5 as band 1.
    while (!ring.empty()) {
        const std::size_t h = ring.size();
        std::size_t s = h;
        for (std::size_t p = 0; p < h; ++p) {
            const BandPoint& r = store[ring[p]];
            // A crossing not yet relabelled belongs to two bands and cannot be a starting point.
            if (r.BandBefore != r.BandAfter) continue;
            if (s == h || (fromMinima ? r.Value < store[ring[s]].Value : r.Value > store[ring[s]].Value)) s = p;
        }
        if (s == h) break;  // no point inside a band: nothing more can be cut
        const int o = store[ring[s]].BandAfter;
        std::size_t f = s;
        bool whole = false;
        // Walks forward to the first point that leaves band o. Coming back to s means that none
        // does, so the whole ring is the last piece.
        for (;;) {
            if (store[ring[f]].BandAfter != o) break;
            f = (f + 1) % h;
            if (f == s) {
                whole = true;
                break;
            }
        }
        if (whole) {
            for (std::size_t p = 0; p < h; ++p) emitted.push_back(ring[p]);
            emitted.push_back(closer);
            closerBands.push_back(o);
            break;
        }
        std::size_t b = s;
        for (std::size_t steps = 0; store[ring[b]].BandBefore == o && steps <= h; ++steps) b = (b + h - 1) % h;
        // Both bounding crossings stay in the ring and now lie wholly in the band beyond the cut.
        // The line between them becomes an edge of the remaining polygon, and they can start a
        // later pass.
        store[ring[f]].BandBefore = store[ring[f]].BandAfter;
        store[ring[b]].BandAfter = store[ring[b]].BandBefore;
        for (std::size_t p = b;; p = (p + 1) % h) {
            emitted.push_back(ring[p]);
            if (p == f) break;
        }
        emitted.push_back(closer);
        closerBands.push_back(o);
        // The stretch strictly between b and f leaves the ring.
        std::vector<std::size_t> kept;
        kept.reserve(h);
        for (std::size_t p = 0; p < h; ++p) {
            // When the stretch wraps past the end of the ring the test splits in two: with six
            // points, b = 4 and f = 1, points 5 and 0 go.
            const bool inside = b < f ? (p > b && p < f) : (p > b || p < f);
            if (!inside) kept.push_back(ring[p]);
        }
        if (kept.size() == h) break;  // nothing removed: the cut would not end
        ring.swap(kept);
    }
    // 6. Copied out after the cutting, with the bands the relabelling left.
    std::size_t k = 0;
    for (std::size_t i : emitted) {
        if (i == closer) {
            BandPoint c;
            c.Value = static_cast<float>(closerBands[k++]);
            c.Edge = -1;
            out.push_back(c);
        } else {
            out.push_back(store[i]);
        }
    }
    return out;
}

}  // namespace engineering
