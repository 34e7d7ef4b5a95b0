#include "virmon/columns/circle_section.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace virmon {

void CircleSectionPoints(std::int32_t column, const model::VerticalRebarRecord& rebar) {
    using VR = model::VerticalRebarRecord;
    constexpr double Pi = 3.14159265358979323846;
    const double D = column >= 1 && column <= 15001 ? model::Model.ColumnTable[column].SizeX : 0;
    auto& w = common::WorkPolygon;
    for (int k = 0; k <= 30; ++k) {
        w.WorkPolygonX[k + 1] = static_cast<float>(D / 2 * std::cos(k * 2 * Pi / 30));
        w.WorkPolygonY[k + 1] = static_cast<float>(D / 2 * std::sin(k * 2 * Pi / 30));
    }
    w.WorkPolygonCount = 31;
    auto& s = engineering::MemberSection;
    const int n = std::clamp<int>(rebar.Get(VR::MainBarCount), 4, engineering::MaxSectionBars - 1);
    const double r = D / 2 - model::Options.Value[12][1];
    const float d = rebar.Get(VR::MainBarDiameter);
    for (int k = 0; k <= n; ++k) {
        engineering::SectionBar& b = s.SectionBars[k + 1];
        b.X = static_cast<float>(r * std::cos(k * 2 * Pi / n));
        b.Y = static_cast<float>(r * std::sin(k * 2 * Pi / n));
        b.Diameter = d;
    }
    s.SectionBarCount = n;
}

}  // namespace virmon
