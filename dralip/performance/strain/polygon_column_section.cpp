/*
 * Puts the outline, area and bars of a polygon column into the shared section workspace,
 * overwriting the section loaded before. The outline tag selects the work polygon, and its extents
 * and centroid are computed before the area is stored. A nonzero material takes the surveyed bars,
 * otherwise the design records supply them.
 */
#include "dralip/performance/strain/polygon_column_section.h"

#include <algorithm>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/section_workspace.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"

namespace dralip::strain {

// The outline and bars of a polygon column in the section workspace.
void LoadPolygonColumnSection(std::int32_t column, std::int32_t material) {
    const model::ProjectModel& m = model::Model;
    // Polygon columns are numbered after the ColumnCount others: with ColumnCount 120, column 123
    // is entry 3.
    const std::int32_t entry = column - m.ColumnCount;
    dralip::LoadElementPolygon(m.PolygonColumnTable.InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
    common::PolygonExtents();
    float area = 0, i1 = 0, i2 = 0, aux = 0;
    common::PolygonAreaCentroid(area, i1, i2, aux);
    SectionWorkspaceState& s = SectionWorkspace;
    s.SectionBarCount = 0;
    if (material != 0) {
        int kind = 2;
        model::UseExistingRebar(kind, entry, 0);
        const auto& bars = model::ExistingRebar.SectionBars;
        // An empty survey clears material, which sends the column into the design-bar branch
        // below, where the count is set again.
        if (bars.empty()) material = 0;
        s.SectionBarCount = static_cast<std::int32_t>(std::min<std::size_t>(bars.size(), 10005));
        for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
            s.SectionBarX[b] = bars[static_cast<std::size_t>(b - 1)].X;
            s.SectionBarY[b] = bars[static_cast<std::size_t>(b - 1)].Y;
            s.SectionBarDiameter[b] = bars[static_cast<std::size_t>(b - 1)].Diameter;
        }
    }
    if (material == 0) {
        std::string text;
        ReadMemberRecords35(column, text);
        s.SectionBarCount = std::min(MemberBars.BarCount, 10005);
        for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
            s.SectionBarX[b] = MemberBars.Bars[b].X;
            s.SectionBarY[b] = MemberBars.Bars[b].Y;
            s.SectionBarDiameter[b] = MemberBars.Bars[b].Diameter;
        }
    }
    s.SectionArea = area;
}

}  // namespace dralip::strain
