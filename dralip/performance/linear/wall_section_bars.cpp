/*
 * Writes a wall's outline into the shared work polygon and its laid-out bars into the shared
 * section workspace, replacing the previous section's outline and bar list.
 */
#include "dralip/performance/linear/wall_section_bars.h"

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/walls/wall_section_layout.h"

namespace dralip::linear {

namespace {

// Highest index AddBar fills; slots are counted from 1.
constexpr std::int32_t LastBarSlot = 10005;

void AddBar(double x, double y, double diameter) {
    SectionWorkspaceState& s = SectionWorkspace;
    // Further bars are dropped silently, with the count left at the last slot.
    if (s.SectionBarCount >= LastBarSlot) return;
    ++s.SectionBarCount;
    s.SectionBarX[s.SectionBarCount] = x;
    s.SectionBarY[s.SectionBarCount] = y;
    s.SectionBarDiameter[s.SectionBarCount] = diameter;
}

void RectangleOutline(double x, double y) {
    common::CentredRectangle(x, y);
    // Moments are taken about the centre, whatever section came before.
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
}

}  // namespace

void WallCapacityRatios(double sizeX, double sizeY, const model::VerticalRebarRecord& bars) {
    RectangleOutline(sizeX, sizeY);
    // Resetting the count is what discards the previous section's bars; older values stay in the
    // slots beyond it, so readers must stop at SectionBarCount.
    SectionWorkspace.SectionBarCount = 0;
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    const engineering::WallSectionLayout layout = engineering::WallSectionBars(
        sizeX, sizeY, bars, {combined::ColumnBarCover(), o.EndZoneMinLength, o.EndZoneFactorT, o.EndZoneFactorL},
        engineering::PrintedWallSection);
    for (const engineering::WallSectionBar& b : layout.Bars) AddBar(b.X, b.Y, b.Diameter);
}

}  // namespace dralip::linear
