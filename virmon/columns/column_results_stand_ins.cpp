/*
 * Fills two shared tables, the work polygon and the section bar table, with a column's rectangle
 * and its bars. Both are overwritten by each call.
 */
#include "virmon/columns/column_results_stand_ins.h"

#include <algorithm>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace virmon {

void ColumnSectionCapacity(std::int32_t column, const model::VerticalRebarRecord& rebar) {
    using VR = model::VerticalRebarRecord;
    auto& w = common::WorkPolygon;
    auto& s = engineering::MemberSection;
    // Both counts are cleared before the index test, so an invalid column leaves empty tables and
    // not the previous section.
    s.SectionBarCount = 0;
    w.WorkPolygonCount = 0;
    if (column < 1 || column > 15001) return;
    const double b = model::Model.ColumnTable[column].SizeX, h = model::Model.ColumnTable[column].SizeY;
    const float xs[] = {-1, 1, 1, -1, -1}, ys[] = {-1, -1, 1, 1, -1};
    for (int i = 1; i <= 5; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(xs[i - 1] * b / 2);
        w.WorkPolygonY[i] = static_cast<float>(ys[i - 1] * h / 2);
    }
    w.WorkPolygonCount = 5;
    const double c = model::Options.Value[12][1];
    const double x0 = b / 2 - c, y0 = h / 2 - c;
    // At least two end bars per face, because their spacing divides by n - 1.
    const int n = std::max<int>(rebar.Get(VR::MainBarCount), 2), m = std::max<int>(rebar.Get(VR::WebBarCount), 0);
    // A web code of 10000 or more is not a diameter; it gives 0 and no web bars.
    const float d1 = rebar.Get(VR::MainBarDiameter), d2 = rebar.Get(VR::WebBarCode) < 10000 ? rebar.Get(VR::WebBarCode) : 0;
    const auto add = [&s](double x, double y, float d) {
        // Bars past the table's capacity are dropped.
        if (s.SectionBarCount >= engineering::MaxSectionBars) return;
        engineering::SectionBar& bar = s.SectionBars[++s.SectionBarCount];
        bar.X = static_cast<float>(x);
        bar.Y = static_cast<float>(y);
        bar.Diameter = d;
    };
    for (int side : {-1, 1}) {
        // With x0 = 20 and n = 3 the bars stand at -20, 0 and 20. The web bars below divide by m +
        // 1 and so stay clear of the corners.
        for (int k = 0; k < n; ++k) add(-x0 + 2 * x0 * k / (n - 1), side * y0, d1);
        if (d2 > 0)
            for (int k = 1; k <= m; ++k) add(side * x0, -y0 + 2 * y0 * k / (m + 1), d2);
    }
}

}  // namespace virmon
