/*
 * Finds perpendicular feet on segments, rescales form controls by a factor, and collects report
 * lines in one shared pending list. ScaleControlsForDpi only works out the factor and hands the
 * form's controls to ScaleControls. AddListEntry and ClearListEntries both work on
 * PendingReportLines, whose entries are filled from 1 upwards.
 */
#include "common/ui/display_helpers.h"

#include <cmath>

#include "common/controls/but_frm.h"
#include "common/controls/button.h"
#include "common/helpers/axis_geometry.h"
#include "platform/gui/application.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/rt/errors.h"

namespace common {

PendingLineState PendingReportLines;

float ProjectPointOnSegment(float x1, float y1, float x2, float y2, float& px, float& py) {
    const float dx = x2 - x1, dy = y2 - y1;
    float xf, yf;
    if (dx == 0) {
        xf = x2;
        yf = py;
    } else if (dy == 0) {
        xf = px;
        yf = y2;
    } else if (std::fabs(dy) >= std::fabs(dx)) {
        // The steeper line is solved as x = m*y + c1, so |m| stays at most 1; the axis-parallel
        // cases above keep m from being 0 in -1 / m. For (0,0)-(2,4) and point (5,0): m = 0.5, n =
        // -2, c2 = 5, foot (1,2).
        const float m = dx / dy, c1 = x1 - y1 * m, n = -1 / m, c2 = px - py * n;
        yf = (c2 - c1) / (m - n);
        xf = c1 + m * yf;
    } else {
        const float m = dy / dx, c1 = y1 - x1 * m, n = -1 / m, c2 = py - px * n;
        xf = (c2 - c1) / (m - n);
        yf = c1 + m * xf;
    }
    const float L = Hypot(x1 - x2, y1 - y2);
    const float d1 = Hypot(x1 - xf, y1 - yf), d2 = Hypot(x2 - xf, y2 - yf);
    // For segment (0,0)-(10,0), point (3,4) gives 3 + 7 = 10 and returns 4; point (12,5) gives 12
    // + 2 = 14 and returns 10000. The caller's point is moved to the foot in both cases.
    const float result = d1 + d2 >= static_cast<float>(L + 0.001) ? 10000.0f : Hypot(xf - px, yf - py);
    px = xf;
    py = yf;
    return result;
}

void ScaleControls(const std::vector<gui::Control*>& controls, float f) {
    for (gui::Control* c : controls) {
        if (!c) continue;
        double font = 0;
        bool keepHeight = false;
        bool keepFont = false;
        if (dynamic_cast<Button*>(c) || dynamic_cast<ButFrm*>(c)) {
            keepFont = true;  // the program's own buttons and button frames: sizes only
        } else if (dynamic_cast<gui::Label*>(c) || dynamic_cast<gui::OptionButton*>(c) || dynamic_cast<gui::TextBox*>(c)) {
            font = c->FontSize() / f;
        } else if (dynamic_cast<gui::CheckBox*>(c) || dynamic_cast<gui::ListBox*>(c)) {
            font = c->FontSize() / f / 1.01;
        } else if (dynamic_cast<gui::ComboBox*>(c)) {
            font = c->FontSize() / f;
            keepHeight = true;
        } else {
            continue;
        }
        if (!keepFont) c->SetFontSize(font);
        // All four values are read before the first setter runs, so no setter can influence a
        // value still to be scaled.
        const double w = c->Width() / f, h = c->Height() / f, l = c->Left() / f, t = c->Top() / f;
        c->SetWidth(w);
        if (!keepHeight) c->SetHeight(h);
        c->SetLeft(l);
        c->SetTop(t);
    }
}

void ScaleControlsForDpi(gui::Form& form) {
    // At 12 twips per pixel f is 1.25, and a control 100 wide becomes 80.
    const float f = 15.0f / static_cast<float>(gui::TwipsPerPixelX());
    if (f == 1.0f) return;
    ScaleControls(form.Controls(), f);
}

void AddListEntry(const std::string& text, std::uint8_t colour) {
    PendingLineState& p = PendingReportLines;
    if (p.PendingLineCount >= PendingLineLimit) rt::Raise(rt::ErrSubscript, "More than 1000 pending report lines");
    ++p.PendingLineCount;
    p.PendingLineText[p.PendingLineCount] = text;
    p.PendingLineColour[p.PendingLineCount] = colour;
}

void ClearListEntries() { PendingReportLines = PendingLineState{}; }

}  // namespace common
