#pragma once
// A segment of the plan drawing.

#include "platform/gui/picture.h"

namespace virmon {

// Sets the picture's foreground colour and draws the segment with its current
// line width, the ends taken to whole pixels (halves to even).
void DrawPlanLineOn(gui::Picture& picture, double x1, double y1, double x2, double y2, gui::Color colour);

}  // namespace virmon
