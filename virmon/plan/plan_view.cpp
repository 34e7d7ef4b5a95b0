/*
 * Keeps the view of the plan, meaning its scale, offsets and visible rectangle, and offers the
 * basic line, colour and label helpers that work in it. ComputePlanExtents picks a box in metres,
 * FitPlanBox turns it into a scale and offsets, and SetPlanView stores these in SheetHost, where
 * PlanScale and the offset functions read them back. Deferred labels are collected in PlanView
 * until they are cleared.
 */
#include "virmon/plan/plan_view.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {

PlanViewState PlanView;

namespace {

// The box that an empty or degenerate plan is fitted to.
constexpr double EmptyBoxWidth = 20, EmptyBoxHeight = 10;

}  // namespace

double PlanScale() { return SheetHost.PlanScale; }
double PlanOffsetX() { return SheetHost.PlanOriginX; }
double PlanOffsetY() { return SheetHost.PlanOriginY; }

// A pixel is (metre + offset) * scale, so the left edge shows -offset. Offset 2.5, scale 25.6 and
// a width of 640 show -2.5 to 22.5 m. Changing the SheetHost values directly would leave these
// bounds behind.
void SetPlanView(double scale, double offsetX, double offsetY) {
    SheetHost.PlanScale = scale;
    SheetHost.PlanOriginX = offsetX;
    SheetHost.PlanOriginY = offsetY;
    PlanView.ViewMinX = -offsetX;
    PlanView.ViewMinY = -offsetY;
    // A scale of 0 or less would spoil the division, so the upper bounds then keep their previous
    // values.
    if (scale > 0) {
        PlanView.ViewMaxX = PlanView.ViewMinX + PlanPicWidth() / scale;
        PlanView.ViewMaxY = PlanView.ViewMinY + PlanPicHeight() / scale;
    }
}

std::int32_t PlanPicWidth() { return MainState.PlanWidth > 0 ? MainState.PlanWidth : SheetHost.DrawAreaWidth; }
std::int32_t PlanPicHeight() { return MainState.PlanHeight > 0 ? MainState.PlanHeight : SheetHost.DrawAreaHeight; }
std::int32_t ScreenPixelsX() { return MainState.ScreenWidthPx; }
std::int32_t ScreenPixelsY() { return MainState.ScreenHeightPx; }

gui::Picture* PlanPicture() {
    // A picture set in SheetHost takes precedence over the main window's surface; with neither the
    // result is null, and drawing functions must test for it.
    if (SheetHost.PlanPicture) return SheetHost.PlanPicture;
    if (ZovMain* w = MainWindow()) return &w->SCR.Surface();
    return nullptr;
}

gui::Color PlanColour(std::int32_t code) {
    // These exceptions have to precede the palette test, which would also accept 4, 9 and 13.
    // Codes outside 0 to 15 pass through as finished colour values.
    if (code == 4 || code == 13) return gui::RGB(194, 165, 175);
    if (code == 9) return gui::RGB(195, 195, 195);
    if (code >= 0 && code < 16) return gui::QBColor(code);
    return static_cast<gui::Color>(code);
}

// Sets only the colour; pen width and style are whatever the caller left on the picture.
void DrawPlanLine(double x1, double y1, double x2, double y2, gui::Color colour) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    p->SetForeColor(colour);
    p->MoveToEx(static_cast<int>(rt::RoundEven(x1)), static_cast<int>(rt::RoundEven(y1)));
    p->LineTo(static_cast<int>(rt::RoundEven(x2)), static_cast<int>(rt::RoundEven(y2)));
}

PlanFit FitPlanBox(double minX, double minY, double maxX, double maxY) {
    // A box without width or height would divide by zero: it keeps its minima
    // and takes the empty plan's size.
    if (std::fabs(maxX - minX) <= 0) maxX = minX + EmptyBoxWidth;
    if (std::fabs(maxY - minY) <= 0) maxY = minY + EmptyBoxHeight;
    // The margin in pixels is kept free on each side, hence the doubled value below.
    const double m = ScreenPixelsX() >= 800 ? 60 : 40;
    const double w = std::fabs(maxX - minX), h = std::fabs(maxY - minY);
    double aw = PlanPicWidth() - 2 * m;
    const double ah = std::max(1.0, PlanPicHeight() - 2 * m);
    // The docked tool area takes room from the width only. Its width is in twips: 3000 at 15 twips
    // per pixel removes 200 pixels.
    if (PlanView.ToolDockState >= 1 && (Model.StoreyCount >= 6 || PlanView.ToolAreaSet == 1))
        aw -= PlanView.ToolDockWidth / gui::TwipsPerPixelX();
    // Margins and dock can exceed a small picture; the floor of 1 keeps the scale above zero.
    aw = std::max(1.0, aw);
    PlanFit f;
    // Fits the width first and falls back to the height if the box is then too tall. A box of 20 x
    // 10 m in 1000 x 700 pixels with margin 60 and no dock gets 880 / 20 = 44. At a picture height
    // of 400, 440 pixels exceed the free 280, so the scale drops to 28 and the drawn width to 560.
    f.scale = aw / w;
    if (f.scale * h > ah) f.scale = ah / h;
    // Puts the box's minimum corner exactly one margin in from the left and top edges.
    f.offsetX = m / f.scale - minX;
    f.offsetY = m / f.scale - minY;
    f.drawnWidth = static_cast<std::int32_t>(rt::RoundEven(w * f.scale));
    return f;
}

void ComputePlanExtents() {
    double minX, minY, maxX, maxY;
    const PlanViewState& v = PlanView;
    // Stored building extents win when both maxima are positive; the model is measured only
    // without them, and only with at least two axes in each family.
    if (v.BuildingExtentMaxX > 0 && v.BuildingExtentMaxY > 0) {
        minX = v.BuildingExtentMinX;
        minY = v.BuildingExtentMinY;
        maxX = v.BuildingExtentMaxX;
        maxY = v.BuildingExtentMaxY;
    } else if (Model.XAxisCount < 2 || Model.YAxisCount < 2) {
        minX = minY = 0;
        maxX = EmptyBoxWidth;
        maxY = EmptyBoxHeight;
    } else {
        // The bounds start inside out, so the first value replaces both. That is why widen tests
        // the two sides separately instead of with an else.
        minX = minY = 1000;
        maxX = maxY = -1000;
        // Bounds are compared as single precision values.
        auto widen = [](double value, double& lo, double& hi) {
            if (value < static_cast<float>(lo)) lo = value;
            if (value > static_cast<float>(hi)) hi = value;
        };
        for (std::int32_t i = 1; i <= Model.XAxisCount; ++i) {
            const common::AxisEntry& a = common::Axes.XAxisTable[i];
            // Only an axis with a zero first coefficient has one fixed position. A slanted one
            // counts through the nodes on it.
            if (a.Coefficient1 == 0) widen(a.Coefficient2, minX, maxX);
        }
        for (std::int32_t j = 1; j <= Model.YAxisCount; ++j) {
            const common::AxisEntry& a = common::Axes.YAxisTable[j];
            if (a.Coefficient1 == 0) widen(a.Coefficient2, minY, maxY);
        }
        for (std::int32_t k = 1; k <= Model.NodeCount; ++k) {
            double x = common::AxisCrossX(planfields::NodeAxis1(k), planfields::NodeAxis2(k));
            double y = common::AxisCrossY(planfields::NodeAxis1(k), planfields::NodeAxis2(k));
            // Node offsets, in mm, count on the foundation plan only: 250 moves the point by 0.25
            // m.
            if (Model.CurrentStorey == -1) {
                x += planfields::NodeOffsetX(k) / 1000.0;
                y += planfields::NodeOffsetY(k) / 1000.0;
            }
            widen(x, minX, maxX);
            widen(y, minY, maxY);
        }
        if (minX == maxX || minY == maxY) {
            maxX = EmptyBoxWidth;
            maxY = EmptyBoxHeight;
        }
    }
    const PlanFit f = FitPlanBox(minX, minY, maxX, maxY);
    SetPlanView(f.scale, f.offsetX, f.offsetY);
    PlanView.PlanDrawnWidth = f.drawnWidth;
}

void ClearDeferredLabels() {
    // Entries run from 1 to the count, so this resets just the used ones.
    for (std::int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i) PlanView.DeferredLabels[i] = DeferredLabel{};
    PlanView.DeferredLabelCount = 0;
}

void AddDeferredLabel(std::string_view text, double x, double y, double angle, std::int32_t colour) {
    // The list is bounded; labels past its end are not shown.
    if (PlanView.DeferredLabelCount >= DeferredLabelLimit) return;
    DeferredLabel& l = PlanView.DeferredLabels[++PlanView.DeferredLabelCount];
    // Text is cut after 15 characters.
    l.Text = std::string(text.substr(0, 15));
    l.X = static_cast<std::int32_t>(rt::RoundEven(x));
    l.Y = static_cast<std::int32_t>(rt::RoundEven(y));
    l.Angle = static_cast<float>(angle);
    l.Colour = colour;
}

// A fifth of the scale within limits: scale 40 gives 11, 100 gives 20 and 500 gives 72.
double PlanLabelHeight(double scale) { return std::clamp(scale / 5, 11.0, 72.0); }

}  // namespace virmon
