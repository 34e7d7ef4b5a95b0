/*
 * Works out a vertical member's gross and bar area along one of two paths, chosen by the kind of
 * its node. Rectangles and circles go straight from their rebar record to an area routine; polygon
 * sections are loaded into the shared work polygon, their bars are counted by diameter class and
 * the counts are turned into an area. Both paths multiply the steel, and not the gross area, by
 * one factor made of project loss and member corrosion.
 */
#include "virmon/wall/panel_rebar_areas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/column_bar_areas.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/startup_log.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;

constexpr int DiameterClasses = 20;
constexpr int CountedClasses = 13;

// Half the sum of the cross products of neighbouring points, made positive so that either
// direction of travel works. No edge from the last point back to the first is added, so the
// polygon must repeat its first point at the end: (0,0), (30,0), (30,50), (0,50), (0,0) gives 750
// + 750 = 1500.
double ShoelaceArea() {
    const auto& w = common::WorkPolygon;
    float sum = 0;
    for (int i = 1; i <= w.WorkPolygonCount - 1; ++i)
        sum += (w.WorkPolygonY[i + 1] * w.WorkPolygonX[i] - w.WorkPolygonX[i + 1] * w.WorkPolygonY[i]) / 2;
    return std::fabs(sum);
}

}  // namespace

std::int32_t BarDiameterClass(double diameter) {
    // 16 mm gives 16 / 2 - 2 = class 6 and 44 mm class 20, while 46 mm would be 21 and gives 0.
    // Halves go to the even class, so 15 and 17 mm both fall in class 6.
    const auto c = static_cast<std::int32_t>(rt::RoundEven(diameter / 2 - 2));
    return c >= 1 && c <= DiameterClasses ? c : 0;
}

void PanelRebarAreas(std::int32_t member, double& grossArea, double& barArea, std::int32_t existing) {
    grossArea = barArea = 0;
    auto& existingBars = model::ExistingRebar;
    // Reset here because the factor below is reduced by this value on the path of designed bars
    // too, where it has to be 0.
    existingBars.CorrosionPercent = 0;
    const auto& columns = model::Model.ColumnTable;
    if (!columns.InRange(member)) return;
    const model::ColumnEntry& e = columns[member];
    const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000;
    // The remainder of the column number is its position in the node table: with divisor 1000,
    // number 12034 gives 34.
    const std::int32_t position = e.Number - e.Number / divisor * divisor;
    const std::int32_t kind = model::Model.NodeTable.InRange(position) ? model::Model.NodeTable[position].Kind : 0;

    // The column table's wall flag, as the start-up's member pass set it from
    // the member's record (a wall-like column of a panel's end among them).
    const bool wall = model::ColumnWallFlagOf(member) != 0;
    const double loss = model::VerticalRebarLossPercent(model::Model, wall);
    // A loss of 15 % makes the factor 0.85; a corrosion of 10 % found later brings it to 0.85 *
    // 0.9 = 0.765.
    double f = loss > 0 && existing == 1 ? 1 - loss / 100 : 1;
    VR& rec = model::WorkBuffers.Rebar[1];

    if (kind < 3) {
        if (existing == 1) {
            int k = 1;
            model::UseExistingRebar(k, member, 1);
        } else if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
            rt::Get(model::VerticalRebarFileNo, member, rec);
        } else {
            rec = VR{};
        }
        f *= 1 - existingBars.CorrosionPercent / 100.0;
        // Kinds 0 and 1 are rectangular sections (their gross area a single,
        // a circle's a double).
        const bool circle = kind > 1;
        const engineering::ColumnBarAreas a = engineering::RectOrCircleBarAreas(circle, e.SizeX, e.SizeY, rec, f);
        barArea = a.Steel;
        grossArea = circle ? a.Concrete : static_cast<float>(a.Concrete);
        return;
    }

    // Polygon columns follow the ordinary ones in the column table: with 120 ordinary columns,
    // member 123 is polygon column 3.
    const std::int32_t p = member - model::Model.ColumnCount;
    common::LoadElementPolygon(model::Model.PolygonColumnTable.InRange(p) ? model::Model.PolygonColumnTable[p].OutlineTag : 0);
    std::array<double, DiameterClasses + 1> counts{};
    if (existing == 0) {
        std::string text;
        LoadColumnBars(member, text, wall ? model::PreparedMembers.Columns[member].WallDirection : 0, 0);
        const auto& perDiameter = ColumnBars.BarsPerDiameter;
        for (int i = 1; i <= CountedClasses; ++i) counts[static_cast<std::size_t>(i)] = perDiameter[i];
    } else {
        int k = 1;
        model::UseExistingRebar(k, member, 1);
        f *= 1 - existingBars.CorrosionPercent / 100.0;
        const std::int32_t n = common::WorkPolygon.WorkPolygonCount;
        const auto& cover = SectionGeometry;
        const std::int32_t lines = std::min(existingBars.WallGroupCount, model::MaxWallBarGroups);
        for (std::int32_t j = 1; j <= lines; ++j) {
            model::WallBarGroup& g = existingBars.WallGroups[j];
            // A group of one bar gets its place from a corner of the cover polygon: group 1 takes
            // corner n - 1, group 3 corner 2. This, like the default diameter below, is written
            // into the shared existing-bar data.
            if (g.BarCount == 1) {
                const std::int32_t corner = j == 1 ? n - 1 : j - 1;
                if (corner >= 0 && corner <= decltype(cover.CoverPolygonX)::Upper) {
                    g.StartX = cover.CoverPolygonX[corner];
                    g.StartY = cover.CoverPolygonY[corner];
                }
            }
            if (g.Diameter == 0) g.Diameter = 12;
            // Lines of 5 mm or less, or without bars, are passed over without a log entry; only a
            // diameter without a class is reported.
            if (g.Diameter <= 5 || g.BarCount < 1) continue;
            const std::int32_t c = BarDiameterClass(g.Diameter);
            if (c == 0) {
                model::LogProjectError("EXISTING BAR LINE LEFT OUT: COLUMN " + std::to_string(member) + " LINE " +
                                       std::to_string(j) + " DIAMETER " + std::to_string(static_cast<int>(g.Diameter)));
                continue;
            }
            counts[static_cast<std::size_t>(c)] += g.BarCount;
        }
    }
    engineering::BarSlotCounts bySlot{};
    for (std::size_t i = 1; i < bySlot.size(); ++i) bySlot[i] = counts[i];
    barArea = engineering::SlotBarArea(bySlot, f);
    grossArea = static_cast<float>(ShoelaceArea());
}

}  // namespace virmon
