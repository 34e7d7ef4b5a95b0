#pragma once
// The colour set of the editor's push button and the shading helpers it
// draws with: the drawn controls' rules (common/controls/button_scheme.h),
// with the editor's rounding of its shades (to the nearest, halves to even).
// Colours are 0x00BBGGRR values; system colour numbers are translated to
// their colours first.

#include "common/controls/button_scheme.h"
#include "common/controls/colour_steps.h"
#include "platform/gui/colors.h"

namespace zur {

using gui::Color;

// The colour with `amount` added to each of red, green and blue, each kept
// within 0..255. With `relativeBlue` the blue part changes by
// amount * blue / 192 instead (rounded to the nearest, halves to even).
inline Color ShadeColor(Color colour, int amount, bool relativeBlue = false) {
    return common::ShadeColor(colour, amount, relativeBlue, common::ShadeRounding::HalvesToEven);
}

// Each part p becomes floor + (255 - floor) * p / 255 (rounded, at most 255).
inline Color TintColor(Color colour, int floor) { return common::TintColor(colour, floor, common::ShadeRounding::HalvesToEven); }

// The colours a button draws with, and what they are derived from.
using ButtonColours = common::ButtonSchemeColours;
using ButtonColourInputs = common::ButtonSchemeInputs;

inline ButtonColours RecalcColors(const ButtonColourInputs& in) {
    return common::ButtonSchemeColoursOf(in, common::ShadeRounding::HalvesToEven);
}

}  // namespace zur
