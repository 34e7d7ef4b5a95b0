/*
 * Draws a filled square with two outlines around it, then recolours some of their edges so that
 * the frame looks sunken. The overload without a picture forwards to the other one when there is a
 * current result picture.
 */
#include "virmon/performance/hinge_marker.h"

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

void DrawHingeMarker(gui::Picture& p, double x1, double y1, double x2, double y2, int colour) {
    const double a1 = rt::CInt(x1 - 1), b1 = rt::CInt(y1 - 1), a2 = rt::CInt(x2 + 1), b2 = rt::CInt(y2 + 1);
    p.SetDrawWidth(1);
    p.Line(x1, y1, x2, y2, gui::QBColor(colour), gui::BoxMode::Filled);
    p.Line(a1 - 1, b1 - 1, a2 + 1, b2 + 1, gui::QBColor(15), gui::BoxMode::Box);
    p.Line(a1, b1, a2, b2, gui::QBColor(8), gui::BoxMode::Box);
    // These edges must come last, since they paint over sides of the two boxes.
    const gui::Color light = gui::QBColor(7);
    p.Line(a1 - 1, b1 - 1, a2 + 1, b1 - 1, light);
    p.Line(a1 - 1, b1 - 1, a1 - 1, b2 + 1, light);
    p.Line(a1, b2, a2, b2, light);
    p.Line(a2, b1, a2, b2, light);
}

void DrawHingeMarker(double x1, double y1, double x2, double y2, int colour) {
    if (gui::Picture* p = CurrentResultPicture()) DrawHingeMarker(*p, x1, y1, x2, y2, colour);
}

}  // namespace virmon
