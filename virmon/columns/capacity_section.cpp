/*
 * Moves a column's laid-out bars into the shared section bar table and can turn that section into
 * plan axes. ColumnSectionCapacity keeps a fixed order: the layout fills ColumnBars, the copy
 * reads it, and the mesh boundary is taken from the bar counts the layout left.
 */
#include "virmon/columns/capacity_section.h"

#include <algorithm>

#include "common/geometry/work_polygon.h"

#include "engineering/design/member_section_state.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"

namespace virmon {

void SectionBarsFromColumnBars() {
    auto& s = engineering::MemberSection;
    const ColumnBarState& bars = ColumnBars;
    // Bars beyond the size of the section table are dropped, not written past its end.
    s.SectionBarCount = std::min(bars.BarCount(), engineering::MaxSectionBars);
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
        const ColumnBar& b = bars.Bars[static_cast<std::size_t>(i)];
        engineering::SectionBar& to = s.SectionBars[i];
        to = engineering::SectionBar{};
        to.X = b.X;
        to.Y = b.Y;
        to.SavedX = b.X;
        to.SavedY = b.Y;
        to.Diameter = static_cast<float>(b.Diameter);
    }
}

void TurnColumnSection(double angle) {
    if (angle == 0) return;
    common::RotatePolygon(angle);
    auto& s = engineering::MemberSection;
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
        engineering::SectionBar& b = s.SectionBars[i];
        double x = b.X, y = b.Y;
        common::TurnAboutOrigin(angle, x, y);
        b.X = static_cast<float>(x);
        b.Y = static_cast<float>(y);
    }
}

std::int32_t ColumnMeshBoundary(std::int32_t webBarCode) {
    // With 12 bars and no mesh the boundary is 13, above every bar number, so no bar counts as a
    // wire.
    return webBarCode > 10000 ? ColumnBars.MainBarTotal : ColumnBars.BarCount() + 1;
}

std::int32_t ColumnSectionCapacity(std::int32_t column, std::int32_t mode, const model::VerticalMemberRecord& member,
                                   const model::VerticalRebarRecord& rebar) {
    LayOutDesignBars(BarLayoutInputOf(column, mode, member, rebar));
    SectionBarsFromColumnBars();
    return ColumnMeshBoundary(rebar.Get(model::VerticalRebarRecord::WebBarCode));
}

}  // namespace virmon
