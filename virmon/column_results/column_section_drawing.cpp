#include "virmon/column_results/column_section_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "common/ui/result_surface.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/picture_region.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/design/member_bars.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

SectionDrawFrameState SectionDrawFrame;

namespace {

using VR = model::VerticalRebarRecord;

}  // namespace

gui::Color RebarColourOf(double diameter) {
    BarColourSlots table;
    RebarColourOrder(table);
    const int k = std::clamp(static_cast<int>(std::floor(diameter / 2 - 4)), 1, 20);
    // The nearest entry that the bar group fills; thin and thick bars included.
    for (int step = 0; step <= 20; ++step) {
        for (const int j : {k - step, k + step})
            if (j >= 1 && j <= 20 && table[j] != 0) return RebarColour(table[j]);
    }
    return RebarColour(0);
}

namespace {

// The column's outline in the work polygon and its bars in ColumnBars.
void PrepareSection(std::int32_t column) {
    const std::int32_t kind = ColumnShapeKindOf(column);
    if (kind == 2) {
        CircleColumnSection(column);
    } else if (kind >= 3) {
        const std::int32_t k = column - model::Model.ColumnCount;
        common::WorkPolygon.WorkPolygonCount = 0;
        if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
        std::string summary;
        LoadColumnBars(column, ColumnSheet.BarSummary);
        (void)summary;
    } else {
        ColumnDesignBarLayout(ColumnPositionOf(column), column, 1);
    }
}

}  // namespace

void DrawColumnSection(std::int32_t column, double x, double y, std::int32_t existing) {
    (void)existing;
    gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex];
    if (column < 1 || column > 15000) return;
    ReadColumnRecords(column);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    PrepareSection(column);
    if (!p) return;

    const common::WorkPolygonState& w = common::WorkPolygon;
    if (w.WorkPolygonCount < 2) return;
    const double width = w.PolygonMaxX - w.PolygonMinX, height = w.PolygonMaxY - w.PolygonMinY;
    constexpr double AreaWidth = 330, AreaHeight = 220;
    if (!(width > 0) || !(height > 0)) return;
    const double scale = std::min(AreaWidth / width, AreaHeight / height);
    SectionDrawFrameState& f = SectionDrawFrame;
    f.Scale = scale;
    f.X0 = x + 30 + (AreaWidth - scale * width) / 2 - scale * w.PolygonMinX;
    f.Y0 = y + 20 + (AreaHeight - scale * height) / 2 - scale * w.PolygonMinY;
    const auto px = [&](double sx) { return f.X0 + scale * sx; };
    const auto py = [&](double sy) { return f.Y0 + scale * sy; };

    // Outline, hatched.
    std::vector<gui::PointApi> pts;
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k)
        pts.push_back({static_cast<std::int32_t>(std::lround(px(w.WorkPolygonX[k]))),
                       static_cast<std::int32_t>(std::lround(py(w.WorkPolygonY[k])))});
    gui::Brush hatch;
    hatch.kind = gui::Brush::Hatched;
    hatch.colour = gui::RGB(90, 90, 90);
    hatch.hatch = gui::HS_BDIAGONAL;
    const auto oldBrush = p->SelectBrush(hatch);
    const auto oldPen = p->SelectPen(gui::Pen{gui::PS_SOLID, 2, gui::RGB(200, 200, 200)});
    p->Polygon(pts.data(), static_cast<int>(pts.size()));
    p->SelectBrush(oldBrush);
    p->SelectPen(oldPen);

    // The hoop: a rectangle through the outer bars of a rectangular section,
    // a circle for a circular one.
    const ColumnBarState& s = ColumnBars;
    const VR& r = model::WorkBuffers.Rebar[0];
    if (s.BarCount() > 0 && r.Get(VR::TieDiameter) > 0) {
        float minX = s.Bars[1].X, maxX = minX, minY = s.Bars[1].Y, maxY = minY;
        double dmax = 0;
        for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
            const ColumnBar& b = s.Bars[static_cast<std::size_t>(i)];
            minX = std::min(minX, b.X);
            maxX = std::max(maxX, b.X);
            minY = std::min(minY, b.Y);
            maxY = std::max(maxY, b.Y);
            dmax = std::max(dmax, b.Diameter);
        }
        const double o = dmax / 20 + r.Get(VR::TieDiameter) / 20.0;
        if (ColumnShapeKindOf(column) == 2)
            p->Circle(px(0), py(0), scale * (maxX + o), gui::RGB(255, 255, 0));
        else
            p->Line(px(minX - o), py(minY - o), px(maxX + o), py(maxY + o), gui::RGB(255, 255, 0), gui::BoxMode::Box);
    }
    // Inner hoops and cross-ties of a rectangular section.
    if (ColumnShapeKindOf(column) <= 1 && r.Get(VR::TieDiameter) > 0)
        DrawColumnTies(0, column, CrossTieFrame{p, f.X0, f.Y0, scale, s.EndZoneBarLength}, r, gui::RGB(255, 255, 0),
                       gui::RGB(255, 255, 0));

    // Bars by diameter, and the legend of the diameters drawn.
    std::map<double, int> counts;
    const int oldStyle = p->FillStyle();
    p->SetFillStyle(0);
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        const ColumnBar& b = s.Bars[static_cast<std::size_t>(i)];
        const gui::Color c = RebarColourOf(b.Diameter);
        p->SetFillColor(c);
        p->Circle(px(b.X), py(b.Y), std::max(2.0, scale * b.Diameter / 20), c);
        ++counts[b.Diameter];
    }
    p->SetFillStyle(oldStyle);
    double row = y + 30;
    for (const auto& [d, n] : counts) {
        const gui::Color c = RebarColourOf(d);
        p->SetFillStyle(0);
        p->SetFillColor(c);
        p->Circle(x + AreaWidth + 60, row, 5, c);
        p->SetFillStyle(oldStyle);
        DrawSmallText(std::to_string(n) + static_cast<char>(248) + std::to_string(static_cast<int>(d)), x + AreaWidth + 70,
                      row - 7, 0);
        row += 16;
    }
}

}  // namespace virmon
