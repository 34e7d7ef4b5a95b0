/*
 * Picks ten of a curve's 41 points so that the largest moment has a slot of its own and the others
 * are spread by axial force on both sides of it. The peak's slot is first estimated from its axial
 * force, then moved by one when a side cannot fill its slots.
 */
#include "dralip/performance/linear/curve_point_selection.h"

#include <algorithm>
#include <cmath>

namespace dralip::linear {

std::array<std::int32_t, 10> SelectCurvePoints(const SectionCurve& N, const SectionCurve& M) {
    // The selection list of the old layout holds 42 entries; a side that
    // runs past slot 9 writes there and only slots 0..9 are kept.
    std::array<std::int32_t, 42> sel{};
    sel[0] = 1;
    // The starting choice is 1, 5, 9 and so on to 33, then 41; it is returned unchanged when both
    // ends have the same axial force.
    for (int c = 1; c <= 8; ++c) sel[static_cast<std::size_t>(c)] = 4 * c + 1;
    sel[9] = 41;
    auto result = [&] {
        std::array<std::int32_t, 10> out{};
        std::copy(sel.begin(), sel.begin() + 10, out.begin());
        return out;
    };
    auto put = [&](std::int32_t slot, std::int32_t point) {
        if (slot >= 0 && slot < static_cast<std::int32_t>(sel.size())) sel[static_cast<std::size_t>(slot)] = point;
    };
    auto n = [&](std::int32_t k) { return N[static_cast<std::size_t>(k)]; };

    const double step = (n(1) - n(41)) / 9;
    if (step == 0) return result();
    std::int32_t K = 1;
    double largest = 0;
    for (std::int32_t k = 1; k <= 41; ++k)
        if (M[static_cast<std::size_t>(k)] > largest) {
            largest = M[static_cast<std::size_t>(k)];
            K = k;
        }
    const double up = n(1) - n(K), down = n(K) - n(41);
    // With 600 at point 1, -300 at point 41 and 200 at the peak, step is 100 and the peak goes to
    // slot 4. The clamp leaves both sides slots to fill.
    std::int32_t F = static_cast<std::int32_t>(std::nearbyint(up / step));
    F = std::clamp(F, 3, 7);
    bool lowered = false, raised = false;
    for (;;) {
        put(F, K);
        double a = up / F;
        std::int32_t m = F;
        // Walking up from the peak, a slot takes the first point past its target force; in that
        // example slot 3 needs more than 200 + 100 = 300. Once the points left are only enough for
        // the open slots, each is taken.
        for (std::int32_t k = K - 1; k >= 2; --k)
            if (m >= k || (m > 1 && n(K) + a * (F + 1 - m) < n(k))) put(--m, k);
        if (m > 1 && F > 4) {
            if (raised) break;  // the slot went back and forth once: keep this selection
            lowered = true;
            --F;
            continue;
        }
        a = down / (9 - F);
        m = F;
        for (std::int32_t k = K + 1; k <= 40; ++k)
            if (m >= k || (m > 1 && n(K) - a * (m + 1 - F) > n(k))) put(++m, k);
        if (m < 8 && F < 5) {
            if (lowered) break;
            raised = true;
            ++F;
            continue;
        }
        break;
    }
    sel[0] = 1;
    sel[9] = 41;
    return result();
}

}  // namespace dralip::linear
