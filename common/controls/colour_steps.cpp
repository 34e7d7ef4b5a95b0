#include "common/controls/colour_steps.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/convert.h"

namespace common {

namespace {

// `base` moved by `step`, rounded as `rounding` says and kept within 0..255.
int Shaded(int base, double step, ShadeRounding rounding) {
    const double v = rounding == ShadeRounding::HalvesToEven ? rt::RoundEven(base + step) : base + std::trunc(step);
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

gui::Color ShadeColor(gui::Color colour, int amount, bool relative, ShadeRounding rounding) {
    const gui::Color c = gui::TranslateColor(colour);
    const int blue = gui::BlueOf(c);
    return gui::RGB(Shaded(gui::RedOf(c), amount, rounding), Shaded(gui::GreenOf(c), amount, rounding),
                    Shaded(blue, relative ? static_cast<double>(blue) * amount / 192.0 : amount, rounding));
}

gui::Color TintColor(gui::Color colour, int amount, ShadeRounding rounding) {
    const gui::Color c = gui::TranslateColor(colour);
    auto part = [amount, rounding](int p) { return std::min(255, Shaded(amount, (255.0 - amount) * p / 255.0, rounding)); };
    return gui::RGB(part(gui::RedOf(c)), part(gui::GreenOf(c)), part(gui::BlueOf(c)));
}

gui::Color ScaleColor(gui::Color colour, float factor) {
    const std::uint32_t c = static_cast<std::uint32_t>(colour);
    auto part = [factor](int p) {
        const float v = static_cast<float>(p) * factor;
        return static_cast<int>(std::clamp(std::nearbyint(v), 0.0f, 255.0f));
    };
    return static_cast<gui::Color>(part(c & 0xFF) + part((c >> 8) & 0xFF) * 256 + part((c >> 16) & 0xFF) * 65536);
}

}  // namespace common
