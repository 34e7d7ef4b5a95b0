/*
 * Draws lines, dimensions, arrows and panels straight onto a picture, from pixel coordinates in
 * which y grows downward. The dimension and arrow routines fetch the target through
 * CurrentResultPicture and return without drawing when it is null, while the outlined line and the
 * panel draw on the picture they are handed. Arrow texts go through DrawSmallText, which looks up
 * the same current picture again, so ResultPictureIndex must not change between the two. Pen
 * width, font and colour settings stay on the picture after a call.
 */
#include "virmon/sheets/sheet_marks.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

const double kPi = 4 * std::atan(1.0);
constexpr gui::Color DimensionGrey = gui::RGB(128, 128, 128);

// With box set, walks the four sides as a closed path back to (x1, y1); otherwise draws the single
// line. Uses the picture's current width and colour, so DrawOutlinedLine can run the same path
// twice.
void Path(gui::Picture& p, double x1, double y1, double x2, double y2, bool box) {
    if (box) {
        p.Line(x1, y1, x2, y1);
        p.Line(x2, y1, x2, y2);
        p.Line(x2, y2, x1, y2);
        p.Line(x1, y2, x1, y1);
    } else {
        p.Line(x1, y1, x2, y2);
    }
}

void DimensionText(gui::Picture& p, std::string_view text, double x, double top) {
    p.SetFontName("Tahoma");
    p.SetFontSize(7);
    p.SetForeColor(gui::QBColor(15));
    p.ExtTextOut(rt::CLng(x), rt::CLng(top), gui::ETO_OPAQUE, nullptr, text);
}

}  // namespace

void DrawOutlinedLine(gui::Picture& picture, double x1, double y1, double x2, double y2, gui::Color& colour,
                      std::string_view kind) {
    if (colour == -1) colour = gui::RGB(239, 228, 176);
    const bool box = kind == "B";
    picture.SetDrawWidth(3);
    picture.SetForeColor(0);
    // The wide black pass must come first: the narrow coloured pass then covers its middle and
    // leaves a black pixel on each side. In the other order the black would hide the colour.
    Path(picture, x1, y1, x2, y2, box);
    picture.SetDrawWidth(1);
    picture.SetForeColor(colour);
    Path(picture, x1, y1, x2, y2, box);
}

void DrawVerticalDimension(std::string_view text, double x, double y, double length) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->Line(x - 4, y, x + 3, y, DimensionGrey);
    // The far end is rounded to a whole pixel, and both its tick and the dimension line use the
    // rounded value, so they meet. The line overshoots each tick by 4 pixels.
    const double y2 = rt::RoundEven(y - length);
    p->Line(x - 4, y2, x + 3, y2, DimensionGrey);
    p->Line(x, y + 4, x, y2 - 4, DimensionGrey);
    // Shifts the text left by 2 pixels per character on top of a fixed 10: three characters start
    // at x - 16. Vertically it sits 5 pixels above the middle of the length.
    DimensionText(*p, text, x - 10 - 2.0 * rt::Len(text), y2 + length / 2 - 5);
}

void DrawHorizontalDimension(std::string_view text, double x, double y, double length) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->Line(x, y - 4, x, y + 3, DimensionGrey);
    const double x2 = rt::RoundEven(x + length);
    p->Line(x2, y - 4, x2, y + 3, DimensionGrey);
    p->Line(x - 4, y, x2 + 4, y, DimensionGrey);
    // Unlike the vertical dimension, the start is a fixed 5 pixels left of the middle whatever the
    // text's length.
    DimensionText(*p, text, x + length / 2 - 5, y - 10);
}

void DrawArrowWithText(std::string_view text, double x1, double y1, double x2, double y2, int colour) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const gui::Color c = gui::QBColor(colour);
    // VectorAngle takes both x values first, then both y values.
    const double theta = common::VectorAngle(x1, x2, y1, y2);
    p->Line(x1, y1, x2, y2, c);
    // The two barbs are 7 pixels long and point back from the tip: 3.44 and 2.84 are about pi plus
    // and minus 0.3, so each opens some 17 degrees from the shaft.
    p->Line(x2, y2, x2 + 7 * std::cos(theta - 3.44), y2 + 7 * std::sin(theta - 3.44), c);
    p->Line(x2, y2, x2 + 7 * std::cos(theta - 2.84), y2 + 7 * std::sin(theta - 2.84), c);
    if (text.empty()) return;
    // The angle is mirrored, so the text point lies back from the tip horizontally but onward
    // vertically. For an arrow pointing right (theta 0) that is x2 - 7 at about the height of the
    // shaft, hence the lift by 7 for nearly level arrows below.
    const double tx = x2 + 7 * std::cos(3.14 - theta);
    double ty = y2 + 7 * std::sin(3.14 - theta);
    if (std::fabs(y2 - y1) < 7) ty -= 7;
    DrawSmallText(text, tx, ty, colour);
}

void DrawMomentArrow(std::string_view text, double x, double y, int direction, int sense, int colour,
                     double radius) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    const gui::Color c = gui::QBColor(colour);
    constexpr double P = 3.1415;
    // The arc spans 22.5 degrees either side of direction times 90 degrees, counter-clockwise with
    // y up. Only direction 4 passes a full turn: its end of about 6.676 wraps to 0.393, while its
    // start stays at 5.890.
    double start = direction * P / 2 - P / 8;
    double end = direction * P / 2 + P / 8;
    if (end > 6.283) end -= 6.283;
    p->Circle(x, y, radius, c, start, end);
    const double r1 = radius + 2, r2 = radius - 2;
    // The head is computed with y downward, where the upper and lower arcs would land on the
    // opposite side of the centre. Half a turn brings the angles back onto the drawn arc; the left
    // and right arcs are symmetric about the horizontal and need no change.
    if (direction == 1) {
        start += kPi;
        end += kPi;
    } else if (direction == 3) {
        start -= kPi;
        end -= kPi;
    }
    // Sense -1 puts the tip at the end angle, which reads as clockwise on the screen, and 1 at the
    // start angle, counter-clockwise. The barbs run 0.2 radians back along the arc, 2 pixels
    // outside and inside it, so the head lengthens with the radius: 4 pixels at radius 20.
    if (sense == -1 || sense == 1) {
        const double a = sense == -1 ? end : start;
        const double b = sense == -1 ? end - 0.2 : start + 0.2;
        const double tx = x + radius * std::cos(a), ty = y + radius * std::sin(a);
        p->Line(tx, ty, x + r1 * std::cos(b), y + r1 * std::sin(b), c);
        p->Line(tx, ty, x + r2 * std::cos(b), y + r2 * std::sin(b), c);
    }
    if (text.empty()) return;
    double px = 0, py = 0;
    switch (direction) {
        case 1: px = x - 5; py = y - radius - 5; break;
        case 2: px = x - radius - 25; py = y; break;
        case 3: px = x - 5; py = y + radius + 10; break;
        case 4: px = x + radius + 5; py = y; break;
        default: break;
    }
    DrawSmallText(text, px, py, colour);
}

// Two nested frames 2 pixels apart with opposite light and shadow give the etched look, so (x1,
// y1) must be the top left corner. The fill goes first because it would cover the frames.
// HoverBoxIndex is cleared even when there is no surface to draw on.
void DrawSunkenBox(double x1, double y1, double x2, double y2) {
    gui::Picture* p = SheetHost.Tool3Surface;
    if (p) {
        p->SetDrawStyle(gui::vbSolid);
        p->Line(x1, y1, x2, y2, gui::vbButtonFace, gui::BoxMode::Filled);
        p->Line(x1, y1, x2, y1, gui::vbButtonShadow);
        p->Line(x1, y1, x1, y2, gui::vbButtonShadow);
        p->Line(x1, y2, x2, y2, gui::vb3DHighlight);
        p->Line(x2, y1, x2, y2, gui::vb3DHighlight);
        p->Line(x1 + 2, y1 + 2, x2 - 2, y1 + 2, gui::vb3DHighlight);
        p->Line(x1 + 2, y1 + 2, x1 + 2, y2 - 2, gui::vb3DHighlight);
        p->Line(x1 + 2, y2 - 2, x2 - 2, y2 - 2, gui::vbButtonShadow);
        p->Line(x2 - 2, y1 + 2, x2 - 2, y2 - 2, gui::vbButtonShadow);
    }
    SheetHost.HoverBoxIndex = 0;
}

// Fills first and borders second, since the fill covers the same rectangle as the border.
void DrawMarkLines(gui::Picture& p, double x1, double y1, double x2, double y2) {
    p.Line(x1, y1, x2, y2, gui::RGB(0, 27, 53), gui::BoxMode::Filled);
    p.Line(x1, y1, x2, y2, gui::RGB(0, 75, 101), gui::BoxMode::Box);
}

}  // namespace virmon
