#pragma once
// Colour steps of the drawn controls: lighter and darker shades, tints
// towards white and scaled colours of a colour value &H00BBGGRR.

#include "platform/gui/colors.h"

namespace common {

// How a shaded part is rounded: the drawn controls divide the step in whole
// numbers (toward zero) and add it; the library editor rounds the shaded
// part to the nearest, halves to even.
enum class ShadeRounding { StepToZero, HalvesToEven };

// Red and green move by `amount`; blue by `amount` too, or with `relative`
// by blue * amount / 192, rounded by `rounding`. Every part is kept within
// 0..255. A system colour number is translated first.
gui::Color ShadeColor(gui::Color colour, int amount, bool relative = false,
                      ShadeRounding rounding = ShadeRounding::StepToZero);

// Each part p becomes amount + (255 - amount) * p / 255, rounded by
// `rounding`, at most 255.
gui::Color TintColor(gui::Color colour, int amount, ShadeRounding rounding = ShadeRounding::StepToZero);

// Each part times the single-precision factor, rounded to the nearest (halves
// to even) and kept within 0..255.
gui::Color ScaleColor(gui::Color colour, float factor);

}  // namespace common
