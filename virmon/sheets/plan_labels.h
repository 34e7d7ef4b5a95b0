#pragma once
// Labels the plain writers cannot give: the boxed axis names of the plan and
// texts at any angle in a font made for the call ("ZOV Light", the symbol
// font of the plan's member marks, or Tahoma). Positions are pixels, angles
// degrees counter-clockwise; (x, y) is about the start of the baseline.

#include <string_view>

#include "platform/gui/picture.h"

namespace virmon {

// An axis name on the plan picture in its current font and colour, on a
// white box (highlight <= 0) or on a pale box with an outline widened by
// `highlight` pixels.
void DrawBoxedLabel(std::string_view text, double x, double y, double highlight);

// A member mark or label on the plan picture. A coloured label on a dark
// plan is drawn in black and again one pixel up and left in its tint.
void DrawPlanLabel(std::string_view text, double x, double y, double height, int colour, double angle);

// The same on a given picture, one text only (colour 12 is orange here).
void DrawPlanLabelOn(gui::Picture& picture, std::string_view text, double x, double y, double height, int colour,
                     double angle);

// A rotated caption on the current result picture through its print
// operation; face 0 "ZOV light" (bold flag off), otherwise Tahoma (bold flag
// on, left on). The foreground colour is restored.
void DrawAngledText(std::string_view text, double x, double y, double height, int colour, double angle, int face);

}  // namespace virmon
