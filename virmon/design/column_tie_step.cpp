// The tie design and the cross-tie rule of the column in MemberBars, with
// the column's table values, bars and options filled in.

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/design/column_shear.h"
#include "engineering/design/column_ties_memo.h"
#include "common/geometry/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/member_bars.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// The tie designs of the columns designed so far (the column design runs on
// the main thread only).
engineering::TieDesignMemo TieDesigns;

engineering::TieBars ColumnBars() {
    engineering::TieBars bars;
    const auto& lib = model::BarLibraries;
    // Rows past the group's count repeat its last row.
    const std::int32_t last = std::max(std::clamp(lib.BarGroupCount[3], 0, 13), 1);
    const float* row1 = lib.BarTable[3].begin();
    for (std::int32_t k = 1; k <= 13; ++k)
        bars.Diameter[static_cast<std::size_t>(k)] = row1[std::min(k, last) - 1];
    auto row = [&](float v) { return std::clamp(static_cast<std::int32_t>(std::nearbyint(v)), 1, 13); };
    bars.From10 = row(lib.BarGroupFrom10[3]);
    bars.From12 = row(lib.BarGroupFrom12[3]);
    bars.From14 = row(lib.BarGroupFrom14[3]);
    return bars;
}

// The thickness of the wall panel whose ".SWL" record is `panel` (its
// beam's width); 0 when there is none.
double LinkedWallWidth(std::int32_t panel) {
    if (panel < 1 || !rt::Files.IsOpen(model::PanelFileNo) ||
        panel > rt::LOF(model::PanelFileNo) / static_cast<long long>(C::Size))
        return 0;
    C wall;
    rt::Get(model::PanelFileNo, panel, wall);
    const std::int32_t beam = wall.Get(C::PanelLink);
    using Beams = decltype(model::Model.BeamTable);
    return Beams::InRange(beam) ? model::Model.BeamTable[beam].Width : 0;
}

// The column's bottom level: its table entry's, or its storey's where the
// entry holds none.
double ColumnBottomLevel(std::int32_t column, const MemberTableValues& table) {
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    return e.V22 > e.V23 ? static_cast<double>(e.V23) : table.BottomLevel;
}

// The section summary of polygon column `column` (member number `number`)
// for its ties: its legs, core and wall flag from the shear checks' section
// routine (which leaves the outline in the work polygon), its area as the
// run's section area, and its equivalent rectangle from the ".COL" record.
void PolygonSectionSummary(std::int32_t column, std::int32_t number, engineering::TieColumn& c) {
    const std::int32_t divisor = ColumnStoreyDivisor();
    const std::int32_t position = number - number / divisor * divisor;
    // The section routine reads the record in work from the shared buffers.
    const C savedColumn = model::WorkBuffers.Vertical[0];
    const R savedRebar = model::WorkBuffers.Rebar[0];
    model::WorkBuffers.Vertical[0] = MemberBars.Column;
    model::WorkBuffers.Rebar[0] = MemberBars.Rebar;
    double area = 0, legsX = 2, legsY = 2, sideX = 0, sideY = 0;
    std::int32_t wall = 0;
    SectionTieLegs(column, position, area, legsX, legsY, sideX, sideY, wall);
    model::WorkBuffers.Vertical[0] = savedColumn;
    model::WorkBuffers.Rebar[0] = savedRebar;
    ColumnRunWork.SectionArea = area;
    c.PolygonLegsX = legsX;
    c.PolygonLegsY = legsY;
    c.PolygonCoreX = sideX;
    c.PolygonCoreY = sideY;
    c.PolygonWallFlag = wall;
    c.PolygonPointCount = common::WorkPolygon.WorkPolygonCount;
    c.EquivalentAreaRatio = MemberBars.Column.Get(C::PolygonCoreRatio);
    c.EquivalentDims[1] = MemberBars.Column.Get(C::PolygonDepthX);
    c.EquivalentDims[2] = MemberBars.Column.Get(C::PolygonWidthX);
    c.EquivalentDims[3] = MemberBars.Column.Get(C::PolygonWidthY);
    c.EquivalentDims[4] = MemberBars.Column.Get(C::PolygonDepthY);
}

}  // namespace

engineering::TieDesign TieDesignInputs(double demand, double H, double dL, std::int32_t wall, double bmin,
                                       std::int32_t mode, const TieLayout& layout) {
    engineering::TieDesign t;
    t.Vd = demand;
    t.H = H;
    t.dL = dL;
    t.w = wall;
    t.bmin = bmin;
    t.mode = mode;
    t.g = layout.MainLegLength;
    t.h = layout.EndZoneLegLength;
    t.sw = layout.EndZoneSpacing;
    t.m = layout.LongSide;
    return t;
}

void ColumnDesignStep(std::int32_t column, engineering::TieDesign& t) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    engineering::TieColumn c;
    c.Shape = ColumnSectionKindOf(column);
    c.SideB = e.SizeX;
    c.SideH = e.SizeY;
    c.LinkedWall = MemberBars.Column.Get(C::PanelLink);
    c.WallSection = WallDirectionCode(MemberBars.Column);
    c.TieAreaDemand = MemberBars.Column.Get(C::TieAreaDemand);
    c.RigidZoneX = MemberBars.Column.Get(C::RigidZoneX);
    c.RigidZoneY = MemberBars.Column.Get(C::RigidZoneY);
    c.WorkBarDiameter = ColumnRunWork.WorkBarDiameter;
    c.MaterialIndex = e.MaterialNumber;
    c.LayoutSide = MemberBars.Rebar.Get(R::LayoutSide);
    c.BarCount1 = MemberBars.Rebar.Get(R::MainBarCount);
    c.BarCount2 = MemberBars.Rebar.Get(R::WebBarCount);
    c.LinkedWallWidth = LinkedWallWidth(c.LinkedWall);
    c.WallFlag = MemberBars.Column.Get(C::WallDirection);
    engineering::TieOptions o = ColumnRun.Ties;
    o.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    o.ExistingRebarMode = model::ResultFiles.ExistingRebarMode;
    if (o.LapAnchorageOption == 1.0)
        c.AnchorageLength = common::AnchorageLength(c.WorkBarDiameter / 10, e.MaterialNumber, 1, 0);
    // Within the critical height, measured from the lower rigid base.
    if (o.CriticalHeightDivisor > 0) {
        const double base = model::LowerBasementLevel();
        const std::int32_t top = std::clamp<std::int32_t>(model::Model.StoreyCount, 0, 99);
        const double limit = (model::Model.StoreyTable[top].Level - base) / o.CriticalHeightDivisor;
        c.Low = static_cast<float>(limit) > static_cast<float>(ColumnBottomLevel(column, MemberTableValuesOf(column)) - base);
    }
    // The leg counts the tie requirement asks for, for a plain rectangular
    // column: its cross-ties start from none.
    const std::int32_t W = c.LinkedWall >= 1 ? 1 : t.w;
    const std::int32_t code = o.SeismicCodeIndex;
    std::optional<AskedTieRequirement> asked;
    if (c.Shape == 1 && e.SizeX != 0 && e.SizeY != 0 && c.WallSection == 0 &&
        (W == 0 || (code != 5 && code != 6 && code != 8) || c.LinkedWall != 0)) {
        MemberBars.Rebar.Set(R::ExtraLegsX, std::int16_t{0});
        MemberBars.Rebar.Set(R::ExtraLegsY, std::int16_t{0});
        asked = SetColumnTiesAsked(column, c.RequiredTies1, c.RequiredTies2, MemberBars.Column, MemberBars.Rebar, 0);
    }
    if (c.Shape == 3 && c.WallSection == 0) PolygonSectionSummary(column, e.Number, c);
    TieDesigns.Design(t, c, ColumnBars(), o);
    if (!t.Written) return;
    if (t.ExtraLegsWritten) {
        MemberBars.Rebar.Set(R::ExtraLegsX, static_cast<std::int16_t>(t.ExtraLegsX));
        MemberBars.Rebar.Set(R::ExtraLegsY, static_cast<std::int16_t>(t.ExtraLegsY));
    }
    // The short-middle-zone rule on the storey height, of a rectangular column.
    double mid = t.MiddleSpacing, conf = t.ConfinedSpacing;
    const double anchorage =
        o.MiddleZoneOption != 0
            ? common::AnchorageLength(MemberBars.Rebar.Get(R::MainBarDiameter) / 10.0, e.MaterialNumber, 0, 1)
            : 0;
    // Clear height: the member's storey height less the depth of its top beam.
    const double topBeam = column <= 15001 ? model::PreparedMembers.Columns[column].MaxBeamDepth : 0;
    const double clear = MemberBars.Column.Get(C::Height) * 100.0 - topBeam;
    if (c.Shape == 1) engineering::CheckShortMiddleZone(mid, conf, clear, anchorage, c, o);
    t.MiddleSpacing = mid;
    t.ConfinedSpacing = conf;
    // The cross-ties of the legs the column needs for its confinement: of
    // the requirement asked above where asking it again gives the same (the
    // tie design changes no field of the records it reads).
    const double demand = c.WallSection != 0 || c.LinkedWall != 0 ? 0 : c.TieAreaDemand;
    if (c.Shape == 1 && t.w == 0 && demand > 0) ColumnTieCheck(column, MemberBars.Column, MemberBars.Rebar, 0, asked);
}

double ColumnTieSpacing(std::int32_t column, double barDiameter) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return 5;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const engineering::TieOptions& o = ColumnRun.Ties;
    const bool circular = IsCircularColumn(column);
    const std::int32_t wall = MemberTableValuesOf(column).WallTypeFlag;
    return engineering::ColumnTieSpacing(e.SizeX, e.SizeY, circular, wall, barDiameter, o.Cover, o.CircularTieOption,
                                         o.ConfinedSpacingSideDivisor, o.HighDuctility, o.ModernSeismicCode);
}

void ColumnBarCheck(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    // The leg counts are not used here; the spacings the requirement fills
    // in are (the cross-tie check below asks the requirement again).
    FillInTieSpacings(column, MemberBars.Column, MemberBars.Rebar, 0);
    const engineering::CrossTies x = engineering::CrossTieRule(
        e.SizeX, e.SizeY, WallDirectionCode(MemberBars.Column), MemberBars.Column.Get(C::PanelLink), MemberBars.Rebar.Get(R::MainBarCount),
        MemberBars.Rebar.Get(R::WebBarCount), ColumnRun.CrossTies);
    MemberBars.Rebar.Set(R::TiePattern, static_cast<std::int16_t>(x.Layout));
    MemberBars.Rebar.Set(R::TieLegCode, static_cast<std::int16_t>(x.Counts));
    ColumnTieCheck(column, MemberBars.Column, MemberBars.Rebar, 0);
}

}  // namespace virmon
