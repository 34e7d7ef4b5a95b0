/*
 * Draws small marks straight onto the picture that PlanPicture returns. The bevel and the halo
 * line take pixels, while the rectangle, the centre marks and the highlight lines turn metres into
 * pixels with the current plan scale, so the view must be set first. DrawRotatedRect also leaves
 * its corners in the shared RectCorners and Sheets.ScreenPoints. Pen and fill settings belong to
 * the picture and outlast a call, which is why several functions put them back at the end.
 */
#include "virmon/plan/plan_overlays.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;

namespace virmon {

RectCornerState RectCorners;

namespace {

int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

}  // namespace

void DrawPlanBevel() {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const double w = PlanPicWidth(), h = PlanPicHeight();
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace);
    p->Line(0, 0, w, 15, face, gui::BoxMode::Filled);
    p->Line(0, h - 15, w, h, face, gui::BoxMode::Filled);
    p->Line(0, 0, 15, h, face, gui::BoxMode::Filled);
    p->Line(w - 15, 0, w, h, face, gui::BoxMode::Filled);
    p->Line(16, 16, w - 16, h - 16, gui::GetSysColor(gui::SysButtonShadow), gui::BoxMode::Box);
    const gui::Color light = gui::GetSysColor(gui::SysButtonHighlight);
    // The right and bottom edges are drawn again in the light colour over the shadow box, so only
    // the top and left stay dark and the frame looks sunken. With a width of 640 the light right
    // edge is at 624.
    p->Line(w - 16, 16, w - 16, h - 16, light);
    p->Line(16, h - 16, w - 16, h - 16, light);
}

void DrawPlanHaloLine(double x1, double y1, double x2, double y2, std::int32_t colour) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    // The black line has to come first: the coloured one then covers its middle and leaves a dark
    // rim on both sides. A scale of exactly 30 gets no rim.
    if (PlanScale() > 30) {
        p->SetDrawWidth(3);
        DrawPlanLine(x1, y1, x2, y2, 0);
    }
    p->SetDrawWidth(1);
    DrawPlanLine(x1, y1, x2, y2, static_cast<gui::Color>(colour));
}

void DrawRotatedRect(double cosine, double sine, double x0, double y0, double a, double b, double c, double d,
                     std::int32_t outlineCode, std::int32_t fillCode, std::int32_t noDraw) {
    // Corners run (-a, c), (b, c), (b, -d), (-a, -d) before turning, and the division by 100
    // brings cm to metres. With cosine 1, sine 0, x0 = y0 = 2, a = b = 50, c = d = 25 and scale
    // 100, corner 1 falls on pixel (150, 175) and corner 3 on (250, 225).
    const double u[4] = {-a, b, b, -a}, v[4] = {c, c, -d, -d};
    const double s = PlanScale();
    RectCornerState& r = RectCorners;
    for (int k = 0; k < 4; ++k) {
        r.X[k + 1] = static_cast<float>(Nearest((x0 + (u[k] * cosine + v[k] * sine) / 100) * s));
        r.Y[k + 1] = static_cast<float>(Nearest((y0 + (u[k] * sine - v[k] * cosine) / 100) * s));
    }
    r.X[5] = r.X[1];
    r.Y[5] = r.Y[1];
    // Cleared before the screen test, so that the early return leaves 0 here and ScreenPoints
    // untouched.
    r.X[0] = 0;
    auto all = [&](auto test) {
        for (int k = 1; k <= 4; ++k)
            if (!test(k)) return false;
        return true;
    };
    // The rectangle is dropped only when all four corners lie beyond the same screen edge; one
    // that merely crosses an edge is kept.
    const double sx = ScreenPixelsX(), sy = ScreenPixelsY();
    if (all([&](int k) { return r.X[k] > sx; }) || all([&](int k) { return r.X[k] < 0; }) ||
        all([&](int k) { return r.Y[k] > sy; }) || all([&](int k) { return r.Y[k] < 0; }))
        return;
    r.X[0] = 1;
    for (int k = 0; k < 4; ++k)
        Sheets.ScreenPoints[k] = {static_cast<std::int32_t>(r.X[k + 1]), static_cast<std::int32_t>(r.Y[k + 1])};
    Sheets.ScreenPoints[4] = Sheets.ScreenPoints[0];
    // With noDraw at 1 the corners and the flag in element 0 are still set, so a caller can use
    // the function just to measure.
    if (noDraw != 1) FillPlanPolygon(4, outlineCode, fillCode);
}

void DrawMassAndRigidityCentres() {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const SeismicResultsState& r = SeismicResults;
    const double s = PlanScale();
    // A yellow "G" on the mass centre and a light green "R" on the rigidity
    // centre of each diaphragm of the storey; a diaphragm row flagged as
    // having no centres gets neither.
    auto mark = [&](double x, double y, int colour, const char* letter) {
        const double px = std::floor((x + PlanOffsetX()) * s);
        const double py = std::floor((y + PlanOffsetY()) * s);
        p->SetFillStyle(0);
        p->SetFillColor(gui::QBColor(colour));
        p->Circle(px, py, 5, gui::QBColor(colour));
        DrawTinyText(letter, px - 2, py + 2, 0);
    };
    for (std::int32_t i = 1; i <= r.DiaphragmCount && i <= 1111; ++i) {
        if (r.DiaphragmStorey[i] != Model.CurrentStorey || r.RowFlag[i] != 0) continue;
        mark(r.MassCentreX[i], r.MassCentreY[i], 14, "G");
        mark(r.CentreX[i], r.CentreY[i], 10, "R");
    }
    // Runs even when no diaphragm matched, so the picture leaves here with draw style 0 and fill
    // style 1 in every case but a null picture.
    p->SetDrawStyle(0);
    p->SetFillStyle(1);
}

void DrawHighlightLines() {
    gui::Picture* p = PlanPicture();
    PlanViewState& v = PlanView;
    // The colour changes before the picture test, so the blink keeps its rhythm without a picture.
    // Any value other than 14, such as a starting 0, turns into 14.
    v.HighlightBlinkColour = v.HighlightBlinkColour == 14 ? 11 : 14;
    if (!p) return;
    const double s = PlanScale();
    auto px = [&](double x) { return rt::RoundEven((x + PlanOffsetX()) * s); };
    auto py = [&](double y) { return rt::RoundEven((y + PlanOffsetY()) * s); };
    const std::int32_t n = std::min(v.HighlightLineCount, HighlightLineLimit);
    p->SetDrawWidth(s > 50 ? 5 : 3);
    // All the wide blue lines go down before the first blinking one; in a single loop the base of
    // a later line could cover the colour of an earlier one where they meet.
    for (std::int32_t i = 1; i <= n; ++i) {
        const HighlightLine& l = v.HighlightLines[i];
        DrawPlanLine(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::QBColor(1));
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        const HighlightLine& l = v.HighlightLines[i];
        // Set again for each line because the grey centre line below leaves the width at 1.
        p->SetDrawWidth(s > 50 ? 3 : 1);
        DrawPlanLine(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::QBColor(v.HighlightBlinkColour));
        if (s > 50) {
            p->SetDrawWidth(1);
            p->SetDrawStyle(1);
            DrawPlanLine(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::RGB(128, 128, 128));
            p->SetDrawStyle(0);
        }
    }
    p->SetDrawWidth(1);
}

}  // namespace virmon
