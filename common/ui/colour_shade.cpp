/*
 * Scales and shifts the three channels of a colour separately, clamping each as a double before it
 * is narrowed to int.
 */
#include "common/ui/colour_shade.h"

#include "platform/rt/convert.h"

namespace common {

gui::Color SplitRgb(gui::Color colour, double factor, double addend) {
    auto part = [&](int v) {
        const double r = rt::RoundEven(v * factor + addend);
        return r > 255 ? 255 : (r < 0 ? 0 : static_cast<int>(r));
    };
    return gui::RGB(part(gui::RedOf(colour)), part(gui::GreenOf(colour)), part(gui::BlueOf(colour)));
}

}  // namespace common
