/*
 * Works in two passes over the caller's records: the first closes and raises every tread, the
 * second reads the finished records and emits tread edges, then risers. The records stay changed,
 * so a second call on the same vector raises the treads again.
 */
#include "engineering/geometry/stair_step_lines.h"

#include <algorithm>

namespace engineering {

std::vector<StairLine> StairStepLines(std::vector<StairStep>& steps) {
    std::vector<StairLine> out;
    if (steps.empty()) return out;
    const int count = std::min(static_cast<int>(steps.size()) - 1, 150);
    for (int r = 0; r < count; ++r) {
        StairStep& a = steps[static_cast<std::size_t>(r)];
        const StairStep& b = steps[static_cast<std::size_t>(r + 1)];
        // Keeps n + 1 at 6 or below, the last index of the seven-entry point arrays.
        const int n = std::clamp<int>(a.LastPoint, 0, 5);
        a.AX[n + 1] = b.AX[0];
        a.AY[n + 1] = b.AY[0];
        a.BX[n + 1] = b.BX[0];
        a.BY[n + 1] = b.BY[0];
        a.Level += 0.03f;
    }
    const auto line = [&](float x1, float y1, float z1, float x2, float y2, float z2) {
        out.push_back(StairLine{x1, y1, z1, x2, y2, z2});
    };
    for (int r = 0; r < count; ++r) {
        const StairStep& a = steps[static_cast<std::size_t>(r)];
        const int n = std::clamp<int>(a.LastPoint, 0, 5);
        const float z = a.Level;
        line(a.AX[0], a.AY[0], z, a.BX[0], a.BY[0], z);
        line(a.AX[n + 1], a.AY[n + 1], z, a.BX[n + 1], a.BY[n + 1], z);
        for (int p = 0; p <= n; ++p) {
            line(a.AX[p], a.AY[p], z, a.AX[p + 1], a.AY[p + 1], z);
            line(a.BX[p], a.BY[p], z, a.BX[p + 1], a.BY[p + 1], z);
        }
    }
    // A single record has no tread, and level(1) below would not exist.
    if (count < 1) return out;
    const auto level = [&](int k) { return steps[static_cast<std::size_t>(k)].Level; };
    const bool descends = level(0) > level(count);
    for (int h = 0; h <= count; ++h) {
        float f = 0;
        if (h == 0) {
            if (descends) continue;
            // No tread lies below the first one, so the step height is taken from the next level:
            // 0.20 and 0.37 put the riser's foot at 0.03.
            f = level(0) - (level(1) - level(0));
        } else if (h < count) {
            f = level(h - 1);
        } else {
            if (!descends) continue;
            // On a descending flight this riser joins the last tread to the end record, whose
            // level was not raised.
            f = level(count - 1);
        }
        const StairStep& t = steps[static_cast<std::size_t>(h)];
        line(t.AX[0], t.AY[0], f, t.AX[0], t.AY[0], t.Level);
        line(t.BX[0], t.BY[0], f, t.BX[0], t.BY[0], t.Level);
    }
    return out;
}

}  // namespace engineering
