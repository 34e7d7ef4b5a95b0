/*
 * Draws three small explanatory sketches of member end moments and section axes, in fixed pixel
 * coordinates. MemberStaticPictureOf has Draw make all of them on the first request and afterwards
 * hands out the stored images. Draw prepares a fresh white canvas with font and frame, then one of
 * the three sketch functions fills it, using Text and MomentArrow for labels and moments. Colour,
 * font, line width and style are state of the canvas, so a sketch that changes one affects what it
 * draws next.
 */
#include "virmon/columns/member_static_pictures.h"

#include <cmath>
#include <string_view>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"

namespace virmon {

namespace {

constexpr int Width = 431, Height = 100;

void Text(gui::Picture& p, double x, double y, std::string_view text, gui::Color colour) {
    p.SetForeColor(colour);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

// A curved arrow of a moment about (x, y).
void MomentArrow(gui::Picture& p, double x, double y, gui::Color colour, bool clockwise) {
    // Angles run counterclockwise in radians, leaving the gap on the right-hand side. The head
    // sits at 5.8 for a counterclockwise moment and at 0.5 for a clockwise one; y grows downwards,
    // hence the minus before the sine. About (60, 50) the counterclockwise tip falls near (69.7,
    // 55.1).
    p.Circle(x, y, 11, colour, 0.5, 5.8);
    const double tipX = x + 11 * std::cos(clockwise ? 0.5 : 5.8), tipY = y - 11 * std::sin(clockwise ? 0.5 : 5.8);
    p.Line(tipX, tipY, tipX - 5, tipY + (clockwise ? -1 : 1), colour);
    p.Line(tipX, tipY, tipX + 1, tipY + (clockwise ? 5 : -5), colour);
}

void StraightBeam(gui::Picture& p) {
    const gui::Color column = gui::RGB(150, 150, 150), edge = gui::QBColor(0), red = gui::QBColor(4);
    p.Line(40, 20, 80, 80, column, gui::BoxMode::Filled);
    p.Line(350, 20, 390, 80, column, gui::BoxMode::Filled);
    p.Line(80, 38, 350, 62, edge, gui::BoxMode::Box);
    p.Line(60, 14, 60, 86, edge);
    p.Line(370, 14, 370, 86, edge);
    MomentArrow(p, 60, 50, red, false);
    MomentArrow(p, 370, 50, red, true);
    // These ticks stand at the column faces, x = 80 and 350, where the primed moments belong; Mi
    // and Mj belong to the column axes at 60 and 370.
    p.Line(80, 66, 80, 74, red);
    p.Line(350, 66, 350, 74, red);
    Text(p, 48, 2, "Mi", red);
    Text(p, 82, 70, "Mi'", red);
    Text(p, 326, 70, "Mj'", red);
    Text(p, 360, 2, "Mj", red);
    Text(p, 62, 86, "a", edge);
    Text(p, 358, 86, "b", edge);
}

void Column(gui::Picture& p) {
    const gui::Color section = gui::RGB(150, 150, 150), blue = gui::QBColor(1), red = gui::QBColor(4);
    // The section with its axes: My to the right, Mx downwards.
    p.Line(60, 30, 120, 70, section, gui::BoxMode::Filled);
    p.Line(90, 50, 160, 50, blue);
    p.Line(160, 50, 154, 46, blue);
    p.Line(160, 50, 154, 54, blue);
    p.Line(90, 50, 90, 95, blue);
    p.Line(90, 95, 86, 89, blue);
    p.Line(90, 95, 94, 89, blue);
    Text(p, 140, 34, "My", blue);
    Text(p, 96, 82, "Mx", blue);
    // The same section with the axes turned by the angle.
    p.Line(250, 30, 310, 70, section, gui::BoxMode::Filled);
    const double a = 0.5, cx = 280, cy = 50;
    // (ux, uy) is the turned My direction and (-uy, ux) the same vector a quarter turn on, so both
    // axes follow the one angle. With y downwards a positive angle turns them clockwise on screen;
    // the Mx end lands near (258, 89), still inside the 100 pixel height.
    const double ux = std::cos(a), uy = std::sin(a);
    p.Line(cx, cy, cx + 70 * ux, cy + 70 * uy, red);
    p.Line(cx, cy, cx - 45 * uy, cy + 45 * ux, red);
    p.Line(cx, cy, cx + 80, cy, gui::QBColor(8));
    // The arc starts at 2π - a because the turned axis lies below the horizontal, and it closes at
    // the grey reference line.
    p.Circle(cx, cy, 30, red, 2 * 3.14159265358979 - a, 0.0);
    Text(p, cx + 64 * ux + 4, cy + 64 * uy - 16, "My", red);
    Text(p, cx - 45 * uy - 22, cy + 45 * ux - 10, "Mx", red);
    p.SetFontName("Courier Zov");
    Text(p, cx + 34, cy + 2, "\xE0", red);
    p.SetFontName("Tahoma");
}

void CurvedBeam(gui::Picture& p) {
    const gui::Color column = gui::RGB(150, 150, 150), edge = gui::QBColor(0), red = gui::QBColor(4);
    p.Line(40, 60, 80, 90, column, gui::BoxMode::Filled);
    p.Line(350, 60, 390, 90, column, gui::BoxMode::Filled);
    // The beam's axis, an arc through both support centres, and its chord.
    const double cx = 215, r = 250, cy = 75 + std::sqrt(r * r - 155.0 * 155.0);
    const double end = std::atan2(cy - 75, 155.0);
    p.SetDrawWidth(3);
    p.Circle(cx, cy, r, gui::QBColor(1), end, 3.14159265358979 - end);
    // Width goes back to 1 before the chord and style back to 0 after it, so neither setting
    // reaches the dimension line and arrows.
    p.SetDrawWidth(1);
    p.SetDrawStyle(2);
    p.Line(60, 75, 370, 75, edge);
    p.SetDrawStyle(0);
    const double top = cy - r;
    p.Line(215, top, 215, 75, edge);
    p.Line(211, top, 219, top, edge);
    Text(p, 220, (top + 75) / 2 - 6, "Rh", edge);
    MomentArrow(p, 60, 75, red, false);
    MomentArrow(p, 370, 75, red, true);
    Text(p, 30, 40, "Mi", red);
    Text(p, 84, 58, "Mi'", red);
    Text(p, 326, 58, "Mj'", red);
    Text(p, 384, 40, "Mj", red);
}

QImage Draw(MemberStaticPicture which) {
    gui::Picture p(Width, Height);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    p.SetFontName("Tahoma");
    p.SetFontSize(8.25);
    p.SetFontBold(true);
    p.SetFontTransparent(true);
    p.Line(0, 0, Width - 1, Height - 1, gui::RGB(128, 128, 128), gui::BoxMode::Box);
    switch (which) {
        case MemberStaticPicture::StraightBeam: StraightBeam(p); break;
        case MemberStaticPicture::Column: Column(p); break;
        case MemberStaticPicture::CurvedBeam: CurvedBeam(p); break;
    }
    // The copy gives the caller pixels of its own, since the canvas ends with this function.
    return p.Image().copy();
}

}  // namespace

const QImage& MemberStaticPictureOf(MemberStaticPicture which) {
    // The order must match the numeric values of the enumerators, because the cast below is the
    // index. The images live until the program ends, so the returned reference may be kept.
    static const QImage pictures[3] = {Draw(MemberStaticPicture::StraightBeam), Draw(MemberStaticPicture::Column),
                                       Draw(MemberStaticPicture::CurvedBeam)};
    return pictures[static_cast<int>(which)];
}

}  // namespace virmon
