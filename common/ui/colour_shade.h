#pragma once
// Lighter and darker shades of a colour value (&H00BBGGRR).

#include "platform/gui/colors.h"

namespace common {

// Each of red, green and blue times `factor` plus `addend`, taken to the
// nearest whole number (halves to even) and kept within 0..255.
gui::Color SplitRgb(gui::Color colour, double factor, double addend);

}  // namespace common
