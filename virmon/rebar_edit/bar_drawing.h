#pragma once
// The cross-section of the column or wall being edited, on the section
// picture of the reinforcement tool window: concrete, the hoop along the
// bars, the axes, every bar as a coloured circle, direction arrows on the end
// bars of a polygon's bar lines and the selected line, and on the window the
// bar-diameter legend and the tie-bar count line.

#include <cstdint>
#include <string>

#include "platform/gui/colors.h"

namespace virmon {

// An outline section (rectangular column or wall, polygon): the work polygon
// and the column bars in work. The first drawing after the editor opened
// fits the view (SectionView[0] = 0) without clearing; later ones clear and
// keep zoom and pan.
void DrawColumnBars();

// A circular column of EditMainCount bars of EditMainDia.
void DrawCircularColumnSection();

// The colour of a bar of diameter d (mm) in the section: the column bar
// table's colour of its diameter slot from 10 mm up, light grey below.
gui::Color SectionBarColour(double d);

// Drawn radius (cm) of a bar: d / 20, kept between 0.6 and 1.1.
double SectionBarRadius(double d);

// The text of the tie-bar count line ("Tie Bar: X=2, Y=3").
std::string TieBarCountLine(std::int32_t x, std::int32_t y);

}  // namespace virmon
