#pragma once
// The colours of the wall stress picture by the compression shown: a bar of
// the lattice view by its normal force against the largest compression, a
// brick and its speckles by the share a of the largest compression (0 none,
// 1 the largest), each channel the nearest whole number, ties to even.

#include <cmath>

#include "platform/gui/colors.h"

namespace virmon {

inline gui::Color WallBarColour(double v, double vmin) {
    const int c = 255 - static_cast<int>(std::nearbyint(v / vmin * 250));
    return gui::RGB(255, c, c);
}

inline gui::Color WallBrickColour(float a) {
    const auto n = [](float x) { return static_cast<int>(std::nearbyint(x)); };
    return gui::RGB(n(100 * a + 150), n(150 * (1 - a)), n(250 * (1 - a)));
}

inline gui::Color WallSpeckleColour(float a) {
    const auto n = [](float x) { return static_cast<int>(std::nearbyint(x)); };
    return gui::RGB(n(50 * a + 150), n(100 * (1 - a)), n(200 * (1 - a)));
}

}  // namespace virmon
