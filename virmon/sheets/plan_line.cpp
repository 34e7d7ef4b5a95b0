/*
 * Sets the pen colour, which stays on the picture, and draws one segment; an end at 2.5 lands on
 * pixel 2.
 */
#include "virmon/sheets/plan_line.h"

#include "platform/rt/convert.h"

namespace virmon {

void DrawPlanLineOn(gui::Picture& picture, double x1, double y1, double x2, double y2, gui::Color colour) {
    picture.SetForeColor(colour);
    picture.Line(rt::RoundEven(x1), rt::RoundEven(y1), rt::RoundEven(x2), rt::RoundEven(y2));
}

}  // namespace virmon
