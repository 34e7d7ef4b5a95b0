/*
 * Draws one of three explanatory figures on an off-screen picture of 560 by 140 pixels: a wall
 * with two openings on the left, formulas and table rows to its right. The wall drawing is shared
 * by the three figures, which differ in the mark on its piers and in the text beside it.
 */
#include "common/picture/masonry_illustrations.h"

#include <QImage>

#include <string>

#include "platform/gui/picture.h"

namespace common {

namespace {

void Text(gui::Picture& p, double x, double y, const std::string& text) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(text);
}

// A wall with two openings; its piers marked with the height `mark`.
void Wall(gui::Picture& p, const std::string& mark) {
    const gui::Color edge = gui::QBColor(0), brick = gui::RGB(200, 120, 90);
    // The fill goes first because it would cover the outline; the openings repeat this order on
    // top of the wall.
    p.Line(10, 20, 250, 120, brick, gui::BoxMode::Filled);
    p.Line(10, 20, 250, 120, edge, gui::BoxMode::Box);
    for (const int x : {70, 160}) {
        p.Line(x, 45, x + 40, 95, gui::QBColor(15), gui::BoxMode::Filled);
        p.Line(x, 45, x + 40, 95, edge, gui::BoxMode::Box);
    }
    // Each pier line stands midway between its neighbouring edges, for example 135 between the
    // opening sides at 110 and 160.
    for (const int x : {40, 135, 225}) {
        p.Line(x, 45, x, 95, gui::QBColor(4));
        Text(p, x + 3, 62, mark);
    }
}

}  // namespace

QImage MasonryIllustration(int number) {
    if (number != 27 && number != 28 && number != 30) return QImage();
    gui::Picture p(560, 140);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::QBColor(15));
    p.SetForeColor(gui::QBColor(0));
    p.SetFontName("Courier Zov");
    p.SetFontSize(8);
    if (number == 27) {
        Wall(p, "Hk");
        Text(p, 265, 25, "K = A/Hk < Kw = Aw/Hw");
        // The literal is split after \xB7 because a hex escape takes in every hex digit that
        // follows, so the A would become part of the character code.
        Text(p, 265, 45, "Hk < 1 m :  Hk \xC8 min{Hw\xB7" "A/Aw, 1 m}");
    } else if (number == 28) {
        Wall(p, "Hk");
        Text(p, 265, 20, "K = 1 / (Hk\xB3/(12\xB7" "E\xB7I) + Hk/(1.2\xB7G\xB7" "A))");
        Text(p, 265, 40, "Hef = k\xB7Hk     k = 1.0  /  k = 0.75");
        Text(p, 265, 60, "\xE8 = 1.0   Hef/tef < 6");
        Text(p, 265, 75, "\xE8 = 0.8   6 < Hef/tef < 10");
        Text(p, 265, 90, "\xE8 = 0.7   10 < Hef/tef < 15");
        Text(p, 265, 105, "\xE8 = 0     Hef/tef > 15");
    } else {
        Wall(p, "Hd");
        Text(p, 265, 20, "K = 1 / (Hd\xB3/(12\xB7" "E\xB7I) + 1.2\xB7Hd/(G\xB7" "A))");
        Text(p, 265, 45, "Hd/t: 6    8    10   12   14   16   18   20   22   24");
        Text(p, 265, 60, "\xCC   : 1.0  0.95 0.89 0.84 0.78 0.73 0.67 0.62 0.56 0.51");
    }
    return p.Image();
}

}  // namespace common
