/*
 * Works out for one wall panel the moment ratio, shear factor, design shear, governing cases and
 * aspect ratio from its whole vertical stack. The stack is walked through the member links and its
 * storey table filled with demands; capacities are then added in a copy made for the call. Squat
 * walls leave early with cases chosen by shear, while slender ones go on to the design shear, the
 * drawings and the second-mode factor. Results leave through reference arguments and the shared
 * ShearWallSeismic state, which the next run overwrites.
 */
#include "virmon/wall/shear_wall_seismic.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/geometry/line_foot.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/walls/panel_length.h"
#include "engineering/walls/second_mode_factor.h"
#include "engineering/walls/wall_stack_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/startup_log.h"
#include "model/project/structural_system_flags.h"
#include "model/results/building_word.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/wall_end_zone_options.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/panel_rebar_areas.h"
#include "virmon/wall/panel_reinforcement_work.h"
#include "virmon/wall/shear_wall_seismic_sheet.h"
#include "virmon/wall/shear_wall_second_mode.h"
#include "model/settings/option_flags.h"
#include "model/settings/design_option_flags.h"

namespace virmon {

// Holds the results of the last run. A caller must read what it needs before another wall is
// designed.
ShearWallSeismicState ShearWallSeismic;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;

constexpr double DegPerRad = 57.2957795130823;

double Level(std::int32_t s) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(s) ? t[s].Level : 0;
}

// The storey is the beam number divided by the divisor, so 3012 with 1000 gives storey 3. A
// divisor of 0 or less falls back to 1000, and a beam outside the table gives 0.
std::int32_t BeamStorey(std::int32_t beam) {
    const std::int32_t d = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 1000;
    return model::Model.BeamTable.InRange(beam) ? model::Model.BeamTable[beam].Number / d : 0;
}

// One edge column of a storey's panel: its record, where it stands against
// the clear wall's middle, and which end it belongs to.
struct EdgeColumn {
    std::int32_t Column = 0;
    bool EndI = true;
    bool Linked = false;  // the column linked to the end's own column
    // Offsets in plan from the middle of the clear wall to the column's point on the wall line, so
    // the two ends get opposite signs.
    double Dx = 0, Dy = 0;
    VM Record;
};

// A storey's wall: its records, its clear section and its edge columns.
struct StoreyWall {
    std::int32_t Record = 0, Beam = 0;
    VM Wall;
    BR Beam_;
    double Thickness = 0, ClearLength = 0;  // cm
    bool FirstFamily = false;
    std::vector<EdgeColumn> Columns;
};

// Joins the panel record, its beam record and the beam table entry. When the panel names no valid
// beam, it returns early with zero sizes and no columns, and callers test Beam for that.
StoreyWall ReadStoreyWall(std::int32_t record, bool withColumns) {
    StoreyWall w;
    w.Record = record;
    rt::Get(model::PanelFileNo, record, w.Wall);
    w.Beam = w.Wall.Get(VM::PanelLink);
    if (!model::Model.BeamTable.InRange(w.Beam) || w.Beam < 1) return w;
    rt::Get(model::BeamFileNo, w.Beam, w.Beam_);
    const model::BeamEntry& e = model::Model.BeamTable[w.Beam];
    w.Thickness = e.Width;
    w.FirstFamily = e.LineAxis <= 2000;
    double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = common::Hypot(x2 - x1, y2 - y1);
    // Unit vector along the wall. Two axis crossings at the same point leave it 0, which avoids
    // dividing by a zero length.
    const double ux = L != 0 ? (x2 - x1) / L : 0, uy = L != 0 ? (y2 - y1) / L : 0;
    const double c1 = w.Beam_.Get(BR::StartSupportInner), c2 = w.Beam_.Get(BR::EndSupportInner);
    // Moves both ends from the axis crossings to the inner faces of the supports. Crossings 5 m
    // apart with 0.25 and 0.30 m of support leave 4.45 m, stored as 445 cm.
    x1 += c1 * ux, y1 += c1 * uy;
    x2 -= c2 * ux, y2 -= c2 * uy;
    w.ClearLength = common::Hypot(x2 - x1, y2 - y1) * 100;
    if (!withColumns || !rt::Files.IsOpen(model::ColumnFileNo)) return w;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Adds one column and returns the member it is linked to, or 0 for an invalid column. The
    // caller follows that link a single step, so an end contributes two columns at the most.
    const auto add = [&](std::int32_t column, bool endI, bool linked) {
        if (column < 1 || !model::Model.ColumnTable.InRange(column)) return std::int32_t{0};
        EdgeColumn c;
        c.Column = column;
        c.EndI = endI;
        c.Linked = linked;
        rt::Get(model::ColumnFileNo, column, c.Record);
        double px = c.Record.Get(VM::PlanX), py = c.Record.Get(VM::PlanY);
        // Projecting onto the wall line drops the column's offset across the wall, so the lever
        // arms are measured along the wall.
        common::ProjectPointOnLine(x1, y1, x2, y2, px, py);
        c.Dx = px - mx, c.Dy = py - my;
        const std::int32_t next = c.Record.Get(VM::LinkedMember);
        w.Columns.push_back(c);
        return next;
    };
    const std::int32_t start = w.Beam_.Get(BR::StartColumn), end = w.Beam_.Get(BR::EndColumn);
    if (start > 0) {
        const std::int32_t l = add(start, true, false);
        if (l > 0) add(l, true, true);
    }
    if (end > 0) {
        const std::int32_t l = add(end, false, false);
        if (l > 0) add(l, false, true);
    }
    return w;
}

// One rule set for the height, demand, capacity, largest-shear and shear-factor calls, so that
// they follow the same conventions. The second-mode beta takes its own set.
const engineering::WallFactorRules& Rules = engineering::ViewerPanelRules;

// A storey wall's edge columns as boundary members, with their axial forces
// of the governing cases (their tension capacities 0).
std::vector<engineering::PanelBoundaryMember> BoundaryMembers(const StoreyWall& w, std::int32_t caseX,
                                                              std::int32_t caseY) {
    // Keeps the order of w.Columns; the capacity step relies on this when it fills in the tension
    // of member i from column i.
    std::vector<engineering::PanelBoundaryMember> out;
    for (const EdgeColumn& c : w.Columns)
        out.push_back(
            {c.EndI, c.Dx, c.Dy, c.Record.Get(VM::AxialForce, caseX), c.Record.Get(VM::AxialForce, caseY), 0});
    return out;
}

// The section of a storey's wall in the work outline and bar list.
void BuildStoreySection(const StoreyWall& w, const VR& rec) {
    // The section goes into shared work data, not to the caller, so it must be rebuilt for a
    // storey right before that storey's capacity is asked for.
    PanelWork p;
    p.Panel = w.Record;
    // Walls on axes up to 2000 have their thickness along X, the others along Y. Sizes here are in
    // cm, while L below is in m.
    p.Dx = w.FirstFamily ? w.Thickness : w.ClearLength;
    p.Dy = w.FirstFamily ? w.ClearLength : w.Thickness;
    p.SectionThickness = std::min(p.Dx, p.Dy);
    p.Lw = std::max(p.Dx, p.Dy);
    p.L = w.ClearLength / 100;
    const auto& opt = model::Options.Value;
    p.Cover = opt[12][1];
    p.EndMin = opt[13][7];
    p.EndThicknessFactor = model::WallEndZoneThicknessFactor(model::Options);
    p.EndLengthFactor = model::WallEndZoneLengthFactor(model::Options);
    BuildPanelSection(p, rec.Get(VR::MainBarCount), rec.Get(VR::MainBarDiameter), rec.Get(VR::WebBarCount),
                      rec.Get(VR::WebBarCode));
}

// A wall stack with what the stack alone decides: its members from the
// bottom up, their storeys, records and clear sections, the demand table
// and the governing cases and storeys.
struct WallStack {
    std::vector<std::int32_t> Members, StoreyOf;
    std::vector<StoreyWall> Walls;                     // by member
    // An untouched entry is 0, which is also a valid index, so column 0 of the storey's row must
    // be checked before this is used.
    std::array<std::int32_t, WallStoreyRows> LastAt{};  // the last member at a storey
    // Columns by storey: 0 wall record, 1 and 3 moment demand X and Y, 2 and 4 moment capacity X
    // and Y, 5 storey of the wall below, 6 and 7 dynamic moment X and Y, 8 and 9 dynamic shear X
    // and Y, 10 storey of the wall above. The capacities stay 0 here and are filled in the
    // caller's copy. One spare row lets s + 1 be addressed from the last storey.
    std::array<std::array<double, 11>, WallStoreyRows + 1> Storeys{};
    std::int32_t Lowest = 0, Highest = 0;
    double Lw = 1, Hw = 1;
    std::int32_t CaseX = 9, CaseY = 11;
    double SignX = 1, SignY = 1;
    std::int32_t GoverningX = 0, GoverningY = 0;
    bool GovernX = true;
    bool Broken = false;
    // Every member's links name its neighbours in the stack and the ends
    // link nothing: a walk from any member meets the same stack.
    bool Closed = false;
};

// Gathers the members first, then fills the table in passes that build on each other: storeys and
// dynamic results, their sign, the governing cases, and last the demands, which need both the
// cases and the signs.
std::shared_ptr<const WallStack> BuildWallStack(std::int32_t wallRecord, const VM& ownWall) {
    auto built = std::make_shared<WallStack>();
    WallStack& W = *built;
    ++ShearWallSeismic.StackWalks;
    const model::ProjectModel& m = model::Model;
    const bool fea = model::ResultFiles.FeaResultsFlag == 1;
    const bool nonlinear = m.Nonlinear > 0;
    const std::int32_t analysisCode = m.AnalysisMethod;

    // 4. The stack walk, down and then up; a link met before or more walls
    // than storey rows end it.
    auto& T = W.Storeys;
    std::vector<std::int32_t> below, above;
    std::set<std::int32_t> seen{wallRecord};
    std::map<std::int32_t, VM> records{{wallRecord, ownWall}};
    const auto walk = [&](decltype(VM::MemberBelow) link, std::vector<std::int32_t>& list) {
        std::int32_t next = ownWall.Get(link);
        while (next > 0) {
            // The insert fails on a record met before, which stops a ring of links, and the size
            // test caps the stack at WallStoreyRows walls, the starting one included. Both mark
            // the stack broken; the walls found so far are still used.
            if (!seen.insert(next).second || static_cast<int>(seen.size()) > WallStoreyRows) {
                W.Broken = true;
                model::LogProjectError("WALL STACK OF PANEL RECORD " + std::to_string(wallRecord) + " STOPPED AT RECORD " +
                                       std::to_string(next));
                break;
            }
            list.push_back(next);
            VM r;
            rt::Get(model::PanelFileNo, next, r);
            next = r.Get(link);
            // By now next already names the following wall, so the record is filed under the one
            // just added to the list.
            records[list.back()] = r;
        }
    };
    walk(VM::MemberBelow, below);
    walk(VM::MemberAbove, above);
    std::vector<std::int32_t>& stack = W.Members;
    // The downward walk lists walls from the top down, so it is reversed. Starting at 7 with 5 and
    // then 3 below and 9 above, the stack becomes 3, 5, 7, 9.
    stack.assign(below.rbegin(), below.rend());
    stack.push_back(wallRecord);
    stack.insert(stack.end(), above.begin(), above.end());
    W.Closed = !W.Broken;
    for (std::size_t i = 0; W.Closed && i < stack.size(); ++i) {
        const VM& r = records[stack[i]];
        // Tests the links in both directions. If 7 names 9 as the wall above but 9 names 8 below,
        // a walk from 9 would meet another stack, so this one may not be shared.
        W.Closed = r.Get(VM::MemberBelow) == (i > 0 ? stack[i - 1] : 0) &&
                   r.Get(VM::MemberAbove) == (i + 1 < stack.size() ? stack[i + 1] : 0);
    }
    std::vector<std::int32_t>& storeyOf = W.StoreyOf;
    storeyOf.resize(stack.size());
    double lw = 0;
    W.Lowest = 1000, W.Highest = -1;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const VM& r = records[stack[i]];
        const std::int32_t beam = r.Get(VM::PanelLink);
        const std::int32_t s = std::clamp(BeamStorey(beam), 0, WallStoreyRows - 1);
        storeyOf[i] = s;
        // When two walls fall on one storey, the later one takes the row. LastAt and column 0 are
        // set together so that both point to the same wall.
        W.LastAt[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(i);
        T[s][0] = stack[i];
        if (analysisCode > 1) {
            T[s][6] = r.Get(VM::BottomMomentX, 21);
            T[s][7] = r.Get(VM::BottomMomentY, 22);
            T[s][8] = r.Get(VM::ShearX, 21);
            T[s][9] = r.Get(VM::ShearY, 22);
        }
        W.Lowest = std::min(W.Lowest, s);
        W.Highest = std::max(W.Highest, s);
        lw = std::max(lw, PanelOverallLength(beam));
    }
    for (std::size_t i = 0; i < stack.size(); ++i) {
        // The end walls get 0 as their neighbour's storey. Storeys without a wall are jumped over,
        // so the neighbour need not be s - 1 or s + 1.
        T[storeyOf[i]][5] = i > 0 ? storeyOf[i - 1] : 0;
        T[storeyOf[i]][10] = i + 1 < stack.size() ? storeyOf[i + 1] : 0;
    }
    // A stack whose lengths could not be read counts as 1 long, since the aspect ratio divides by
    // this length.
    if (lw == 0) lw = 1;
    W.Lw = lw;
    W.Hw = engineering::WallHeight(Level(W.Highest), m.SeismicLoadLevel, m.Setting7_6, lw, Rules);

    // 5. The sign of the dynamic results.
    double sum8 = 0, sum9 = 0;
    for (int s = 0; s < WallStoreyRows; ++s) sum8 += T[s][8], sum9 += T[s][9];
    double dynX = 1, dynY = 1;
    // Turns the profile so that its shears sum to a positive value, and turns the moments with it
    // to keep their relation. Shears of -30, -20 and 5 become 30, 20 and -5, so the storey where
    // the sign changes, needed for the second mode, stays the same.
    if (sum8 < 0) {
        for (int s = 0; s < WallStoreyRows; ++s) T[s][8] = -T[s][8], T[s][6] = -T[s][6];
        dynX = -1;
    }
    if (sum9 < 0) {
        for (int s = 0; s < WallStoreyRows; ++s) T[s][9] = -T[s][9], T[s][7] = -T[s][7];
        dynY = -1;
    }

    // 6. The governing earthquake cases.
    std::int32_t& caseX = W.CaseX;
    std::int32_t& caseY = W.CaseY;
    // Starting at -1 lets a zero moment be accepted as well. The largest bottom moment of any wall
    // sets the case for the whole stack, and equal values keep the one met first.
    double maxX = -1, maxY = -1;
    for (const std::int32_t r : stack) {
        const VM& w = records[r];
        for (int c : {9, 10}) {
            const double v = std::fabs(w.Get(VM::BottomMomentX, c));
            if (v > maxX) maxX = v, caseX = c;
        }
        for (int c : {11, 12}) {
            const double v = std::fabs(w.Get(VM::BottomMomentY, c));
            if (v > maxY) maxY = v, caseY = c;
        }
    }
    double sX = 1, sY = 1;
    // For nonlinear runs the sign follows the chosen case: 9 and 11 turn it, 10 and 12 do not.
    // Finite element results then replace both signs with those of the dynamic profile.
    if (nonlinear) {
        if (caseX == 9) sX = -1;
        if (caseY == 11) sY = -1;
    }
    if (fea) sX = dynX, sY = dynY;
    W.SignX = sX, W.SignY = sY;

    // 7. The moment demand storey by storey.
    W.Walls.resize(stack.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const std::int32_t s = storeyOf[i];
        StoreyWall& w = W.Walls[i];
        // Edge columns are left out for finite element results, so the demand there comes from the
        // wall's own moments.
        w = ReadStoreyWall(stack[i], !fea);
        const engineering::PanelStoreyMoments own{
            w.Wall.Get(VM::BottomMomentX, caseX), w.Wall.Get(VM::BottomMomentY, caseY),
            w.Wall.Get(VM::TopMomentX, caseX), w.Wall.Get(VM::TopMomentY, caseY)};
        // The row above is offered as a target just when it exists and holds no stack wall;
        // otherwise that part goes into throwaway variables. For a top wall at storey 2, row 3 may
        // receive demand, but its column 0 stays 0, so the search for the governing storey passes
        // over it.
        const bool aboveHolds = !(s + 1 < WallStoreyRows && T[s + 1][0] == 0);
        double spareX = 0, spareY = 0;
        double& aboveX = aboveHolds ? spareX : T[s + 1][1];
        double& aboveY = aboveHolds ? spareY : T[s + 1][3];
        engineering::AddPanelStoreyDemand(own, BoundaryMembers(w, caseX, caseY), aboveHolds, sX, sY, Rules, T[s][1],
                                          T[s][3], aboveX, aboveY);
    }
    // The governing storeys among those that hold a stack wall.
    const engineering::WallGoverning g = engineering::WallGoverningStoreys(
        0, WallStoreyRows - 1, [&](std::int32_t s) { return T[s][0] != 0; }, [&](std::int32_t s) { return T[s][1]; },
        [&](std::int32_t s) { return T[s][3]; });
    W.GoverningX = g.X, W.GoverningY = g.Y;
    W.GovernX = g.GovernX;
    return built;
}

// The stacks a run keeps, and for each panel record the stack it is in.
struct KeptStacks {
    // Counts the living WallStacksKept objects; at 0 nothing is looked up or stored.
    std::int32_t Depth = 0;
    std::vector<std::shared_ptr<const WallStack>> Of;  // by panel record
};
KeptStacks Kept;

// Returns null both when no run keeps stacks and when this panel's stack has not been stored, and
// the caller then walks it.
std::shared_ptr<const WallStack> KeptStack(std::int32_t wallRecord) {
    if (Kept.Depth == 0 || wallRecord < 1 || static_cast<std::size_t>(wallRecord) >= Kept.Of.size()) return nullptr;
    return Kept.Of[static_cast<std::size_t>(wallRecord)];
}

// A closed stack is kept for all its members; any other is walked again at
// every call, as its walk depends on the panel it starts from.
void KeepStack(const std::shared_ptr<const WallStack>& w) {
    if (Kept.Depth == 0 || !w->Closed) return;
    const auto keep = [&](std::int32_t r) {
        // The index grows with the record number, so this bound limits its size. A record beyond
        // it is walked at every call instead.
        if (r < 1 || r > 30000) return;
        if (static_cast<std::size_t>(r) >= Kept.Of.size()) Kept.Of.resize(static_cast<std::size_t>(r) + 1);
        Kept.Of[static_cast<std::size_t>(r)] = w;
    };
    for (const std::int32_t r : w->Members) keep(r);
}

}  // namespace

// While such an object lives, records, storey levels and settings used by a walk are not read
// again for a kept stack. A run must not change them in between.
WallStacksKept::WallStacksKept() { ++Kept.Depth; }

// Objects may be nested; the stacks are dropped when the outermost one ends.
WallStacksKept::~WallStacksKept() {
    if (--Kept.Depth == 0) Kept.Of.clear();
}

// The computing form without drawing: the cases and the aspect ratio are dropped, and the shear is
// taken from the shared state. A wall that leaves the design early returns 1 as its shear.
void ShearWallSeismicDesign(std::int32_t record, double& momentRatio, double& shearFactor, double& wallShear) {
    std::int32_t caseX = 9, caseY = 11;
    double aspect = 1;
    DrawShearWallSeismicDesign(record, 0, momentRatio, shearFactor, caseX, caseY, aspect);
    wallShear = ShearWallSeismic.DesignShear;
}

// Uses the outer support distances, unlike the clear length of ReadStoreyWall. Returns 0 for panel
// 0, a panel outside the table or a closed beam file.
double PanelOverallLength(std::int32_t panel) {
    if (panel == 0 || !model::Model.BeamTable.InRange(panel) || !rt::Files.IsOpen(model::BeamFileNo)) return 0;
    const model::BeamEntry& e = model::Model.BeamTable[panel];
    BR beam;
    rt::Get(model::BeamFileNo, panel, beam);
    const double L = common::Hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                   common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    return engineering::PanelLength(L, beam.Get(BR::StartSupportOuter), beam.Get(BR::EndSupportOuter));
}

// Mode 0 computes, and mode 2 computes while handing back the wall's height and length; other
// modes also draw. shearFactor is written on the slender path alone, so the caller must give it a
// start value.
void DrawShearWallSeismicDesign(std::int32_t wallRecord, std::int32_t mode, double& momentRatio, double& shearFactor,
                                std::int32_t& caseX, std::int32_t& caseY, double& aspectRatio) {
    ShearWallSeismicState& out = ShearWallSeismic;
    ++out.Runs;
    // Neutral results, set before the first return so that a project without a zone coefficient or
    // a wall without a beam leaves no values of an earlier wall.
    momentRatio = 1;
    caseX = 9;
    caseY = 11;
    aspectRatio = 1;
    out.DesignShear = 1;
    out.WallLength = 1;
    out.Storeys = {};
    out.BrokenStack = false;
    const model::ProjectModel& m = model::Model;
    if (m.ZoneCoefficient == 0) return;
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::BeamFileNo) || wallRecord < 1) return;
    // Remembered before the mode is reset, since from here on mode 2 follows the computing path
    // and draws nothing.
    const bool marker = mode == 2;
    if (marker) mode = 0;
    const bool existingMode = model::RetrofitProject(m) == 1;
    const bool fea = model::ResultFiles.FeaResultsFlag == 1;
    const std::int32_t analysisCode = m.AnalysisMethod;

    // 2. The panel and the earthquake scale factors.
    const StoreyWall own = ReadStoreyWall(wallRecord, false);
    if (own.Beam < 1) return;
    const model::BeamEntry& e = m.BeamTable[own.Beam];
    const std::int32_t ownStorey = BeamStorey(own.Beam);
    auto& mat = common::Materials;
    double fX, fY;
    if (mat.SeismicCodeIndex >= 6) {
        fX = fY = 1.2 * m.Setting11_1;
    } else {
        // Older code indexes take half the member's behaviour factor in each direction, so a
        // factor of 7 gives 3.5; from index 6 on, one value serves for both.
        fX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        fY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    }

    // 3. The orthogonal factor of an inclined wall.
    const double angle = std::fabs(std::atan(common::AxisLine(e.LineAxis).Slope)) * DegPerRad;
    const std::int32_t mask = ColumnRun.Seismic.OrthogonalEffectMask;
    // The share of the other direction's earthquake, 0 where the option mask does not ask for it
    // at this angle.
    const double k = model::OrthogonalEffectOnWall(mask, angle) ? 0.3 : 0;

    // 4-7. The stack, its demand and its governing storeys: walked once per
    // stack while a run keeps them, else for this call.
    std::shared_ptr<const WallStack> kept = KeptStack(wallRecord);
    const std::shared_ptr<const WallStack> stackOf = kept ? kept : BuildWallStack(wallRecord, own.Wall);
    const WallStack& W = *stackOf;
    if (!kept) KeepStack(stackOf);
    out.BrokenStack = W.Broken;
    // A copy, because the stack may be shared by other panels. The capacities below go into the
    // copy and leave the kept table as it was.
    out.Storeys = W.Storeys;
    auto& T = out.Storeys;
    const std::vector<std::int32_t>& stack = W.Members;
    const std::vector<std::int32_t>& storeyOf = W.StoreyOf;
    const std::vector<StoreyWall>& walls = W.Walls;
    out.LowestStorey = W.Lowest, out.HighestStorey = W.Highest;
    const double lw = W.Lw;
    const std::int32_t top = W.Highest;
    const double Hw = W.Hw;
    aspectRatio = Hw / lw;
    if (marker) {
        // In this mode the shear field carries the wall height and stays so to the end, as the
        // design shear is not written over it later.
        out.DesignShear = static_cast<float>(Hw);
        out.WallLength = static_cast<float>(lw);
    }
    caseX = W.CaseX, caseY = W.CaseY;
    const double sX = W.SignX, sY = W.SignY;
    const std::int32_t gx = W.GoverningX, gy = W.GoverningY;
    out.GoverningStoreyX = gx, out.GoverningStoreyY = gy;
    const bool governX = W.GovernX;
    out.GoverningX = governX;

    // 8. The moment capacity storey by storey (in mode 0 only where it is read).
    out.EdgeColumnForces = {};
    // The storeys that hold a stack wall, each once, in the stack's order.
    std::vector<std::int32_t> capacityStoreys;
    if (mode == 0) {
        // The governing storeys feed the moment ratio and the wall's own storey the edge column
        // force. Repeats are dropped: storeys 1, 1 and 4 give 1 and 4.
        for (const std::int32_t s : {gx, gy, ownStorey})
            if (s >= 0 && s < WallStoreyRows && T[s][0] != 0 &&
                std::find(capacityStoreys.begin(), capacityStoreys.end(), s) == capacityStoreys.end())
                capacityStoreys.push_back(s);
        std::sort(capacityStoreys.begin(), capacityStoreys.end(), [&](std::int32_t a, std::int32_t b) {
            return W.LastAt[static_cast<std::size_t>(a)] < W.LastAt[static_cast<std::size_t>(b)];
        });
    } else {
        // Takes a storey once, at its last wall, the one whose record stands in the table.
        for (std::size_t i = 0; i < stack.size(); ++i)
            if (W.LastAt[static_cast<std::size_t>(storeyOf[i])] == static_cast<std::int32_t>(i))
                capacityStoreys.push_back(storeyOf[i]);
    }
    for (const std::int32_t s : capacityStoreys) {
        const StoreyWall& w = walls[static_cast<std::size_t>(W.LastAt[static_cast<std::size_t>(s)])];
        if (w.Beam < 1) continue;
        const std::int32_t material = m.BeamTable[w.Beam].MaterialNumber;
        // Sets the shared current material, which the capacity and strength lookups use. The loop
        // over edge columns changes it, so it is set anew for each storey.
        common::SetElementMaterial(material);
        VR rec;
        rt::Get(model::PanelRebarFileNo, w.Record, rec);
        // In a retrofit project the bars found in the existing building replace the designed ones.
        // They pass through slot 0 of the shared rebar buffer, so the record is put in before the
        // call and read back after it.
        if ((material != 0 || marker) && existingMode) {
            model::WorkBuffers.Rebar[0] = rec;
            int kind = 0;
            model::UseExistingRebar(kind, w.Beam, 0);
            rec = model::WorkBuffers.Rebar[0];
        }
        BuildStoreySection(w, rec);
        const double N = w.Wall.Get(VM::AxialForce, 1) + w.Wall.Get(VM::AxialForce, 2);
        // Needs the section built just above. The force goes in times 1000 and the moment comes
        // back divided by 100000, which fits t to kg and kg·cm to t·m.
        const double MwX = PanelMomentCapacity(1000 * N, -1, 0, 0) / 100000;
        const double MwY = PanelMomentCapacity(1000 * N, -3, 0, 0) / 100000;
        std::vector<engineering::PanelBoundaryMember> members = BoundaryMembers(w, caseX, caseY);
        double yield = 0;
        for (std::size_t i = 0; i < w.Columns.size(); ++i) {
            const EdgeColumn& c = w.Columns[i];
            const std::int32_t cm = m.ColumnTable[c.Column].MaterialNumber;
            common::SetElementMaterial(cm);
            // The class numbers are clamped to the ends of the strength tables, so an odd material
            // cannot index outside them.
            const double fy = mat.SteelClassStrength[std::clamp(mat.CurrentSteelClass, 0, 10)];
            const double concrete = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
            double Ac = 0, As = 0;
            PanelRebarAreas(c.Column, Ac, As, (cm != 0 || marker) && existingMode ? 1 : 0);
            const bool steel = !c.EndI && c.Linked ? mat.CurrentSteelClass > 5 : concrete > 2000 && mat.CurrentSteelClass > 5;
            // For a steel column the whole section yields, so its area takes the place of the bar
            // area.
            if (steel) As = Ac;
            const double extent = c.EndI ? w.Beam_.Get(BR::StartSupportOuter) + w.Beam_.Get(BR::StartSupportInner)
                                         : w.Beam_.Get(BR::EndSupportOuter) + w.Beam_.Get(BR::EndSupportInner);
            // The part of the column that lies within the wall's thickness. A 25 cm wall over 0.50
            // m of column covers 1250 cm²; with a section of 2500 cm², half the yield force counts
            // as the edge member's tension. An empty section counts in full.
            const double r = Ac > 0 ? w.Thickness * 100 * extent / Ac : 1;
            members[i].Tension = r * As * fy / 1000;
            // Sums the full yield force without that share; for the wall's own storey it becomes
            // the edge column force.
            yield += As * fy;
        }
        const engineering::PanelStoreyCapacity Mp =
            engineering::PanelStoreyCapacityOf(MwX, MwY, members, sX, sY, Rules);
        T[s][2] = Mp.X;
        T[s][4] = Mp.Y;
        if (s == ownStorey && mat.SteelMaterialFactor != 0) out.EdgeColumnForces[1] = yield / 1000 / mat.SteelMaterialFactor;
    }
    // Puts the wall's own material back after the columns and other storeys have changed it.
    common::SetElementMaterial(e.MaterialNumber);

    // 9. A squat wall: the cases by the larger shear.
    if (aspectRatio < 2) {
        caseX = std::fabs(own.Wall.Get(VM::ShearX, 10)) >= std::fabs(own.Wall.Get(VM::ShearX, 9)) ? 10 : 9;
        caseY = std::fabs(own.Wall.Get(VM::ShearY, 12)) >= std::fabs(own.Wall.Get(VM::ShearY, 11)) ? 12 : 11;
        return;
    }

    // 10. A slender wall: the moment ratio, the design shear and βv.
    const std::int32_t J = governX ? gx : gy;
    const double demand = T[J][governX ? 1 : 3], capacity = T[J][governX ? 2 : 4];
    // Avoids a division by zero; the ratio stays 1. Otherwise a capacity of 450 against a demand
    // of -300 gives 1.5.
    if (demand == 0) return;
    // The demand keeps the sign of its case; the ratio compares magnitudes.
    momentRatio = capacity / std::fabs(demand);
    const double basement = governX ? m.SeismicLoadLevel : m.Setting7_6;
    // A wall whose top stands less than 0.5 above the basement level gets no amplification: with
    // the basement at 3.0, a top at 3.4 gives ratio 1, one at 3.6 does not.
    if (Level(top) - 0.5 < basement) momentRatio = 1;
    VM atJ;
    rt::Get(model::PanelFileNo, static_cast<std::int32_t>(T[J][0]), atJ);
    const rt::LoadCaseField V = governX ? VM::ShearX : VM::ShearY;
    // First case of the governing direction and of the other one, matching the case pairs 9, 10
    // for X and 11, 12 for Y.
    const int a = governX ? 9 : 11, oa = governX ? 11 : 9;
    const engineering::WallDirectionShears shears =
        engineering::WallDirectionShearsOf(atJ, V, a, governX ? 16 : 17, oa);
    const bool further = Rules.PanelFurtherCase && model::StructuralSystemFlags(m).TwoStageSeismic == 1;
    // The governing direction's factor goes first, so the two swap places for a Y wall.
    const double Ved = governX ? engineering::WallLimitShear(shears, fX, fY, k, further)
                               : engineering::WallLimitShear(shears, fY, fX, k, further);
    if (!marker) out.DesignShear = static_cast<float>(Ved);  // an existing-building run keeps Hw there
    if (momentRatio < 1) momentRatio = 1;
    const double option = PanelRun.WallMinDynamicFactor;
    const bool reportFlag = model::WebRatioReliefHolds(model::ResultFiles.DesignFlagsWord);
    shearFactor = engineering::FirstShearAmplification(existingMode || reportFlag, m.Setting10_7, option);
    common::SetElementMaterial(e.MaterialNumber);

    // The letters do not follow the axes: X reads factor B and Y reads factor A.
    const double limit = governX ? model::ResultFiles.PackedFactorB : model::ResultFiles.PackedFactorA;
    // Kept apart so that it can run last: the sheet and the picture get the ratio before the cap,
    // the caller the capped one.
    const auto applyLimit = [&]() {
        momentRatio = engineering::CollapseCapped(momentRatio, model::WallShearCollapseCap(PanelRun.WallShearOptionBits), limit);
    };
    // 11. Computing only, without the dynamic shear profile.
    if (mode == 0 && analysisCode < 3) {
        applyLimit();
        return;
    }
    // 13. The drawing modes draw the moment sheet, whose basement rule may
    // set the ratio and the factor to 1.
    out.SheetShear = 0;
    if (mode != 0) {
        ShearWallSheetInput sheet;
        // The sheet gets pointers to data of this call, so they hold no longer than the call.
        sheet.Storeys = &T;
        sheet.Lowest = out.LowestStorey, sheet.Highest = top;
        sheet.GovernX = governX;
        sheet.Governing = J;
        sheet.OwnStorey = ownStorey;
        sheet.WallRecord = wallRecord;
        sheet.Wall = &own.Wall;
        sheet.CaseX = caseX, sheet.CaseY = caseY;
        sheet.FactorX = fX, sheet.FactorY = fY, sheet.Orthogonal = k;
        sheet.DesignShear = Ved;
        out.SheetShear = DrawShearWallSeismicSheet(sheet, momentRatio, shearFactor);
    }

    // 12. The second-mode amplification from the dynamic shear profile.
    if (fea || analysisCode == 0) return;
    const int d = governX ? 8 : 9;
    engineering::SecondModeSeries series;
    series.Top = top;
    series.Holds = [&](std::int32_t s) { return s < WallStoreyRows && T[s][0] != 0; };
    // Row WallStoreyRows is the table's spare last row, so it may be read here, while Holds
    // reports it as empty.
    series.Shear = [&](std::int32_t s) { return s <= WallStoreyRows ? T[s][d] : 0.0; };
    series.Level = Level;
    const double h0 = engineering::SecondModeSignChange(series);
    const std::int32_t smax = engineering::LargestShearStorey(series, out.LowestStorey, WallStoreyRows, Rules);
    // Halfway between the base of the storey with the largest shear and the level where the shear
    // changes sign: 3 m and 21 m give 12 m.
    const double heff = (Level(smax - 1) + h0) / 2;
    // The height of the building, not of this wall, which may end lower.
    const double H = Level(m.StoreyCount);
    const double computed = engineering::SecondModeBeta(H, heff, engineering::ViewerSecondModeRules);
    // This value goes to the picture. The shear factor below is worked out from the computed one
    // and gets the option separately.
    const double beta = reportFlag || existingMode ? option : computed;
    shearFactor = engineering::ShearFactorAfterSecondMode(shearFactor, computed, analysisCode == 3,
                                                          reportFlag || existingMode, m.Setting10_7, option, Rules);
    if (mode != 0) {
        ShearWallSecondModeInput picture;
        picture.Storeys = &T;
        picture.Lowest = out.LowestStorey, picture.Highest = top;
        picture.GovernX = governX;
        picture.H = H, picture.Heff = heff, picture.Beta = beta;
        picture.MomentRatio = momentRatio;
        // The shear returned by the sheet is used, so the picture agrees with the sheet beside it.
        picture.DesignShear = out.SheetShear;
        picture.RatioLimit = limit;
        picture.Mode = mode;
        DrawShearWallSecondModePicture(picture);
    }
    applyLimit();
}

}  // namespace virmon
