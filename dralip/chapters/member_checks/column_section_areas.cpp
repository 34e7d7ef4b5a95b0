/*
 * Calculates a column's concrete and steel areas along one of two paths. Polygon sections sum
 * their bars by diameter slot and take the concrete area from the outline in the shared
 * WorkPolygon; rectangles and circles hand one rebar record to the engineering routine. Both paths
 * scale the steel by the factor f, which joins the building-wide loss with the corrosion
 * percentage held in the shared ExistingRebar state.
 */
#include "dralip/chapters/member_checks/column_section_areas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "engineering/design/column_bar_areas.h"
#include "engineering/risk/bar_diameter_slots.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/member_preparation.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using VR = model::VerticalRebarRecord;

constexpr double TakenDiameter = 12;      // mm, a polygon bar group without a diameter

}  // namespace

ColumnAreas ColumnSectionAreas(std::int32_t column, bool existing) {
    ColumnAreas a;
    const model::ProjectModel& m = model::Model;
    // A column outside the table returns zero for both areas, so callers that divide by them must
    // allow for that.
    if (!m.ColumnTable.InRange(column)) return a;
    const model::ColumnEntry& e = m.ColumnTable[column];
    // 1. and 2. The steel loss.
    model::ExistingRebar.CorrosionPercent = 0;
    const double p = model::ColumnWallFlagOf(column) != 0 ? model::WallRebarLossPercent(m) : model::ColumnRebarLossPercent(m);
    // The general loss counts for existing members only: 10 percent gives f = 0.9. A corrosion of
    // 5 percent is multiplied in later, giving 0.9 × 0.95 = 0.855.
    double f = p > 0 && existing ? 1 - p / 100 : 1;
    const std::int32_t kind = ColumnSectionKind(column);
    if (kind > 2) {
        // 3. A polygon section: its outline and its bar groups.
        const std::int32_t row = column - m.ColumnCount;
        dralip::LoadElementPolygon(row >= 1 && row <= m.PolygonColumnCount ? m.PolygonColumnTable[row].OutlineTag : 0);
        // The bars counted in the thirteen diameter slots.
        engineering::BarSlotCounts bySlot{};
        if (!existing) {
            std::string text;
            ReadMemberRecords35(column, text);
            for (std::int32_t i = 1; i <= MemberBars.BarLineCount; ++i) {
                const BarLine& l = MemberBars.BarLines[i];
                const std::int32_t slot = engineering::risk::BarDiameterSlot(l.Diameter);
                // Lines without bars, or with a diameter that has no slot, add nothing to the
                // steel.
                if (l.Count > 0 && slot > 0) bySlot[static_cast<std::size_t>(slot)] += l.Count;
            }
        } else {
            int k = 1;
            model::UseExistingRebar(k, column, 0);
            // Read after UseExistingRebar, together with the bar groups, since both are taken from
            // the shared ExistingRebar state.
            f *= 1 - model::ExistingRebar.CorrosionPercent / 100.0;
            for (std::int32_t g = 1; g <= model::ExistingRebar.WallGroupCount; ++g) {
                const model::WallBarGroup& b = model::ExistingRebar.WallGroups[g];
                const std::int32_t slot = engineering::risk::BarDiameterSlot(b.Diameter == 0 ? TakenDiameter : b.Diameter);
                if (b.BarCount > 0 && slot > 0) bySlot[static_cast<std::size_t>(slot)] += b.BarCount;
            }
        }
        a.Steel = engineering::SlotBarArea(bySlot, f);
        const common::WorkPolygonState& w = common::WorkPolygon;
        double twice = 0;
        // Shoelace sum over count − 1 edges, so the outline must repeat its first point at the end
        // to be closed. A closed 30 × 40 rectangle gives twice = ±2400 and an area of 1200 in
        // either direction of travel.
        for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i)
            twice += double(w.WorkPolygonX[i]) * w.WorkPolygonY[i + 1] - double(w.WorkPolygonX[i + 1]) * w.WorkPolygonY[i];
        a.Concrete = std::fabs(twice / 2);
        return a;
    }
    // 4. A rectangle or a circle: the ".SMX" bars, or those found in it.
    VR r;
    // If the file is not open, r keeps its initial content. For an existing member the bars found
    // are then applied to the same record.
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, r);
    if (existing) combined::ApplyMedRecord(1, column, nullptr, &r);
    // Applied to designed bars too. The reset to 0 at the top makes the factor 1 for them; without
    // it, a percentage left by an earlier column would reduce their steel.
    f *= 1 - model::ExistingRebar.CorrosionPercent / 100.0;
    const engineering::ColumnBarAreas areas = engineering::RectOrCircleBarAreas(kind == 2, e.SizeX, e.SizeY, r, f);
    a.Steel = areas.Steel;
    a.Concrete = areas.Concrete;
    return a;
}

}  // namespace dralip::member_checks
