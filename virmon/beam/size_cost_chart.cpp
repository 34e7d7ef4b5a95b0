// The size and cost chart of the size optimisation.

#include "virmon/beam/size_cost_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

SizeTrialState SizeTrials;

namespace {

constexpr double Cell = 27, BarWidth = 10, BarHeight = 20;

double Scale(double cmin, double cmax) { return cmax - cmin > 0 ? BarHeight / (cmax - cmin) : 0; }

// The white box with the light blue outline behind the heading of the present size.
void HighlightBox(gui::Picture& p, double x1, double y1, double x2, double y2) {
    p.Line(x1, y1, x2, y2, gui::QBColor(15), gui::BoxMode::Filled);
    p.Line(x1, y1, x2, y2, gui::QBColor(9), gui::BoxMode::Box);
}

}  // namespace

double CostBarHeight(double cost, double cmin, double cmax) {
    const double v = std::abs(cost);
    const double plotted = v == 0 ? cmax : v;
    return (plotted - cmin) * Scale(cmin, cmax);
}

namespace {

// slab: the slab form, one row of thicknesses headed "D" with "D=" and the
// present thickness below the chart in place of the B/D line.
void DrawChart(std::int32_t rowsFlag, double size1, double size2, bool slab) {
    SizeTrialState& t = SizeTrials;
    const int rows = rowsFlag == 0 ? 1 : 2;
    double cmax = 0, cmin = 1000000;
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= 7; ++i) {
            const double v = std::abs(t.Cost[i][j]);
            cmax = std::max(cmax, v);
            if (v > 0) cmin = std::min(cmin, v);
        }
    const double k = Scale(cmin, cmax);

    gui::Picture* p = SheetHost.Tool3Surface;
    const double X0 = ChartX0, Y0 = ChartY0;
    auto heading = [&](double size, double present, double boxTop, double boxBottom, double textY, int i) {
        const double left = X0 + ChartPitch * (i - 1);
        int colour = 1;
        if (size == present) {
            colour = 4;
            if (p) HighlightBox(*p, left - 2, boxTop, X0 + ChartPitch * i - 2, boxBottom);
        }
        Tool3Text(rt::LTrim(rt::Str(size)), left + 3, textY, colour);
    };
    for (int i = 1; i <= 7; ++i) {
        heading(t.Size[i][1], size1, Y0 - 20, Y0 - 3, Y0 - 10, i);
        if (rowsFlag == 1)
            heading(t.Size[i][2], size2, Y0 + ChartPitch * rows - 2, Y0 + ChartPitch * rows + 17,
                    Y0 + ChartPitch * rows + 10, i);
    }
    if (slab) {
        Tool3Text("D", X0 - 25, Y0 + 15, 1);
        Tool3Text("D=" + rt::Str(size1), X0, Y0 + 45, 1);
    } else {
        Tool3Text("B", X0 - 25, Y0 + 15, 1);
        if (rowsFlag == 1) Tool3Text("D", X0 - 25, Y0 + 45, 1);
        Tool3Text("B/D:" + rt::Str(size2) + "/" + rt::Str(size1), X0 + 180, Y0 + 95, 1);
    }

    ClearSizeCells();
    for (int i = 1; i <= 7; ++i) {
        SetSizeCandidate(1, i, t.Size[i][1]);
        SetSizeCandidate(2, i, t.Size[i][2]);
    }
    for (int j = 1; j <= rows; ++j)
        for (int i = 1; i <= 7; ++i) {
            SizeCell c;
            c.Left = static_cast<std::int32_t>(rt::RoundEven(X0 + ChartPitch * (i - 1)));
            c.Top = static_cast<std::int32_t>(rt::RoundEven(Y0 + ChartPitch * (j - 1)));
            c.Right = c.Left + static_cast<std::int32_t>(Cell);
            c.Bottom = c.Top + static_cast<std::int32_t>(Cell);
            AddSizeCell(c.Left, c.Top, c.Right, c.Bottom);
            if (!p) continue;
            p->Line(c.Left, c.Top, c.Right, c.Top, gui::vb3DHighlight);
            p->Line(c.Left, c.Top, c.Left, c.Bottom, gui::vb3DHighlight);
            p->Line(c.Left, c.Bottom, c.Right, c.Bottom, gui::vbButtonShadow);
            p->Line(c.Right, c.Top, c.Right, c.Bottom, gui::vbButtonShadow);
            const double v = std::abs(t.Cost[i][j]);
            const double xb = X0 + 8 + ChartPitch * (i - 1), yb = Y0 + ChartPitch * j - 7;
            if (slab && t.Cost[i][j] <= 0)
                p->Line(xb - 5, yb, xb + 15, yb - BarHeight, gui::QBColor(10), gui::BoxMode::Filled);
            if (v == 0) p->Line(xb - 5, yb, xb + 15, yb - BarHeight, gui::QBColor(8), gui::BoxMode::Filled);
            const double top = yb - ((v == 0 ? cmax : v) - cmin) * k;
            p->Line(xb, yb, xb + BarWidth, top, gui::QBColor(12), gui::BoxMode::Filled);
        }
}

}  // namespace

void DrawSizeCostChart(std::int32_t rowsFlag, double size1, double size2) { DrawChart(rowsFlag, size1, size2, false); }

void DrawSlabCostChart(double thickness) { DrawChart(0, thickness, 0, true); }

}  // namespace virmon
