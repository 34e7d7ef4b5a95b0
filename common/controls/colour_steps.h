#pragma once
// Colour steps of the drawn controls: lighter and darker shades, tints
// towards white and scaled colours of a colour value &H00BBGGRR.

#include "platform/gui/colors.h"

namespace common {

// Red and green move by `amount`; blue by `amount` too, or with `relative`
// by (blue * amount) \ 192 (integer division). Parts are held at 255 when
// amount > 0 and at 0 when amount < 0.
gui::Color ShadeColor(gui::Color colour, int amount, bool relative = false);

// Each part p becomes amount + ((255 - amount) * p) \ 255, at most 255.
gui::Color TintColor(gui::Color colour, int amount);

// Each part times the single-precision factor, rounded to the nearest (halves
// to even) and kept within 0..255.
gui::Color ScaleColor(gui::Color colour, float factor);

}  // namespace common
