#include "dralip/startup/main_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"

namespace dralip {

using model::Model;

namespace {

struct P {
    double x, y;
};

}  // namespace

void DrawMainWindowPlan(gui::Picture& picture, int storey) {
    picture.SetBackColor(gui::RGB(255, 255, 255));
    picture.Cls();
    std::vector<std::pair<P, P>> beams;
    std::vector<P> columns;
    std::vector<std::vector<P>> slabs;
    for (std::int32_t k = 1; k <= Model.BeamTotal; ++k) {
        const auto& b = Model.BeamTable[k];
        if (model::MemberStorey(b.Number, Model.BeamDivisor) != storey) continue;
        const P a{common::AxisCrossX(b.LineAxis, b.StartAxis), common::AxisCrossY(b.LineAxis, b.StartAxis)};
        const P e{common::AxisCrossX(b.LineAxis, b.EndAxis), common::AxisCrossY(b.LineAxis, b.EndAxis)};
        beams.push_back({a, e});
    }
    for (std::int32_t k = 1; k <= Model.ColumnCount; ++k) {
        const auto& c = Model.ColumnTable[k];
        if (model::MemberStorey(c.Number, Model.ColumnDivisor) != storey) continue;
        const std::int32_t node = model::MemberInStorey(c.Number, Model.ColumnDivisor);
        if (node < 1 || node > 10001) continue;
        const auto& n = Model.NodeTable[node];
        columns.push_back({common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)});
    }
    for (std::int32_t k = 1; k <= Model.FloorCount; ++k) {
        const auto& f = Model.FloorTable[k];
        if (model::MemberStorey(f.Number, Model.SlabDivisor) != storey) continue;
        // Sides 4-1, 2-3, 1-2, 3-4: corner 1 lies on sides 4-1 and 1-2 ...
        const std::int16_t s41 = f.V9, s23 = f.V10, s12 = f.V11, s34 = f.V12;
        slabs.push_back({{common::AxisCrossX(s41, s12), common::AxisCrossY(s41, s12)},
                         {common::AxisCrossX(s23, s12), common::AxisCrossY(s23, s12)},
                         {common::AxisCrossX(s23, s34), common::AxisCrossY(s23, s34)},
                         {common::AxisCrossX(s41, s34), common::AxisCrossY(s41, s34)}});
    }
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    const auto take = [&](const P& p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    };
    for (const auto& b : beams) take(b.first), take(b.second);
    for (const auto& c : columns) take(c);
    if (minX > maxX) return;
    const double w = picture.ScaleWidth(), h = picture.ScaleHeight();
    const double scale = std::min((w - 80) / std::max(1.0, maxX - minX), (h - 80) / std::max(1.0, maxY - minY));
    const auto px = [&](double x) { return 40 + (x - minX) * scale; };
    const auto py = [&](double y) { return h - 40 - (y - minY) * scale; };
    for (const auto& s : slabs) {
        picture.SetFillStyle(0);
        picture.SetFillColor(gui::RGB(225, 235, 250));
        picture.SetForeColor(gui::RGB(180, 190, 210));
        std::vector<gui::PointApi> pts;
        for (const P& p : s) pts.push_back({static_cast<int>(std::lround(px(p.x))), static_cast<int>(std::lround(py(p.y)))});
        picture.Polygon(pts.data(), static_cast<int>(pts.size()));
    }
    picture.SetFillStyle(1);
    picture.SetDrawWidth(3);
    for (const auto& b : beams)
        picture.Line(px(b.first.x), py(b.first.y), px(b.second.x), py(b.second.y), gui::RGB(49, 106, 197));
    picture.SetDrawWidth(1);
    for (const auto& c : columns)
        picture.Line(px(c.x) - 5, py(c.y) - 5, px(c.x) + 5, py(c.y) + 5, gui::RGB(200, 40, 40), gui::BoxMode::Filled);
}

}  // namespace dralip
