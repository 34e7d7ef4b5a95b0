#include "common/controls/colour_steps.h"

#include <algorithm>
#include <cmath>

namespace common {

gui::Color ShadeColor(gui::Color colour, int amount, bool relative) {
    const std::int64_t c = static_cast<std::uint32_t>(colour);
    std::int64_t red = c % 256;
    std::int64_t green = (c / 256) % 256;
    std::int64_t blue = (c / 65536) % 256;
    red += amount;
    green += amount;
    blue += relative ? (blue * amount) / 192 : amount;
    auto hold = [amount](std::int64_t v) {
        if (amount > 0 && v > 255) return std::int64_t{255};
        if (amount < 0 && v < 0) return std::int64_t{0};
        return v;
    };
    red = hold(red);
    green = hold(green);
    blue = hold(blue);
    return static_cast<gui::Color>(red + green * 256 + blue * 65536);
}

gui::Color TintColor(gui::Color colour, int amount) {
    const std::uint32_t c = static_cast<std::uint32_t>(colour);
    auto part = [amount](int p) { return std::min(255, amount + ((255 - amount) * p) / 255); };
    const int r = part(static_cast<int>(c & 0xFF));
    const int g = part(static_cast<int>((c >> 8) & 0xFF));
    const int b = part(static_cast<int>((c >> 16) & 0xFF));
    return static_cast<gui::Color>(r + g * 256 + b * 65536);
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
