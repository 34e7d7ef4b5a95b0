#pragma once
// The reinforced section of a column on the current result picture: the
// hatched outline, the tie, the bars coloured by diameter and the diameter
// legend, fitted into the drawing area whose top-left corner is given.

#include <cstdint>

#include "platform/gui/colors.h"

namespace virmon {

struct SectionDrawFrameState {
    double X0 = 0, Y0 = 0, Scale = 0;    // picture point = origin + scale x section point (y down)
};
extern SectionDrawFrameState SectionDrawFrame;

// Colour of a bar of `diameter` mm: the colour code of the column bar group's
// order at Int(d / 2 - 4); thinner and thicker bars take the nearest code.
gui::Color RebarColourOf(double diameter);

// Draws column `column` (its records are read into the shared buffers) with
// the designed (existing 0) bars; the area's top-left is (x, y).
void DrawColumnSection(std::int32_t column, double x, double y, std::int32_t existing);

}  // namespace virmon
