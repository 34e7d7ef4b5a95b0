#pragma once
// Graphic marks of the result sheets and the tool bar: the outlined line,
// dimensions, straight and moment arrows, and the etched button box.
// Positions are pixels.

#include <cstdint>
#include <string_view>

#include "platform/gui/picture.h"

namespace virmon {

// A 1-pixel line (or, for kind "B", rectangle) in `colour` on a 3-pixel
// black one. Colour -1 means RGB(239, 228, 176) and is replaced by it in the
// caller's variable. Leaves line width 1 and the foreground = colour.
void DrawOutlinedLine(gui::Picture& picture, double x1, double y1, double x2, double y2, gui::Color& colour,
                      std::string_view kind);

// Dimensions on the current result picture, starting at (x, y) and running
// up (vertical) or right (horizontal) by `length`, with the text beside
// them. They leave the picture at Tahoma 7 pt and white.
void DrawVerticalDimension(std::string_view text, double x, double y, double length);
void DrawHorizontalDimension(std::string_view text, double x, double y, double length);

// Arrow from the tail (x1, y1) to the tip (x2, y2) with the text by its tip
// (none for an empty text), on the current result picture, standard colour.
void DrawArrowWithText(std::string_view text, double x1, double y1, double x2, double y2, int colour);

// Moment symbol: a 45-degree arc about (x, y) on the side given by direction
// (1 up, 2 left, 3 down, 4 right), with its head at one end for sense -1 or
// 1 (none otherwise) and the text beside it; standard colour.
void DrawMomentArrow(std::string_view text, double x, double y, int direction, int sense, int colour,
                     double radius);

// A sheet panel between two corners: filled in RGB(0, 27, 53), bordered in
// RGB(0, 75, 101).
void DrawMarkLines(gui::Picture& picture, double x1, double y1, double x2, double y2);

// Etched box on the tool bar form tool3; clears HoverBoxIndex.
void DrawSunkenBox(double x1, double y1, double x2, double y2);

}  // namespace virmon
