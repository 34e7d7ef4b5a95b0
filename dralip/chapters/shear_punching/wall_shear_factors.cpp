/*
 * Works out the two multipliers of a wall's design shear, the overstrength ratio and the dynamic
 * factor, for walls stored as columns and for wall panels. Both routes collect the storeys of a
 * stack through the links to the members below and above, find the governing moment, compare
 * capacity with demand, and apply the basement, collapse and second-mode rules. Limit shears and
 * the ends of the stack go back through the global WallShearFactorResult. Records pass through
 * shared work buffers, so a call can replace what its caller left there. Helpers supply a panel's
 * plan, bars, boundary tension and section moments.
 */
#include "dralip/chapters/shear_punching/wall_shear_factors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/engine/print_paths.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/polygon_section.h"
#include "engineering/walls/second_mode_factor.h"
#include "engineering/walls/wall_stack_factors.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"
#include "model/settings/design_option_flags.h"

namespace dralip::shear_punching {

// One instance serves both wall kinds, so a caller has to take its values before the next factor
// call. The limit fields change their meaning with the route: see the mode 2 and governing
// direction notes in PanelShearFactors.
WallShearFactorResults WallShearFactorResult;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

constexpr int Rows = 102;  // storeys 0..100 and the row above the top

using engineering::LargerInMagnitude;

// An index outside the table gives level 0, which lets callers ask for the storey under the first
// one without a test.
double Level(std::int32_t j) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(j) ? t[j].Level : 0;
}

// The storey is the leading part of the member number: 312 with a divisor of 100 is storey 3. The
// divisor is held at 1 or more against division by zero, and an unknown record gives 0, which
// InStack accepts.
std::int32_t ColumnStorey(std::int32_t r) {
    const auto& t = model::Model.ColumnTable;
    const std::int32_t d = std::max(model::Model.ColumnDivisor, 1);
    return t.InRange(r) ? t[r].Number / d : 0;
}

std::int32_t BeamStorey(std::int32_t beam) {
    const auto& t = model::Model.BeamTable;
    const std::int32_t d = std::max(model::Model.BeamDivisor, 1);
    return t.InRange(beam) ? t[beam].Number / d : 0;
}

// The upper bound of 100 leaves index s + 1 = 101 inside the arrays of 102 rows, which the top
// moments rely on.
bool InStack(std::int32_t s) { return s >= 0 && s <= 100; }

// For a record number below 1 or a closed file the target is left untouched, so it still holds the
// record read before.
void ReadColumn(std::int32_t r, VM& into) {
    if (r >= 1 && rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, r, into);
}

void ReadPanel(std::int32_t r, VM& into) {
    if (r >= 1 && rt::Files.IsOpen(model::PanelFileNo)) rt::Get(model::PanelFileNo, r, into);
}

void ReadBeam(std::int32_t r, B& into) {
    if (r >= 1 && rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, r, into);
}

// The slope of an axis by its family.
float AxisSlope(std::int32_t axis) { return common::AxisLine(axis).Slope; }

// The storey of the largest value of a series over the stack, bottom to top.
std::int32_t LargestStorey(const std::array<double, Rows>& v, const std::array<double, Rows>& record,
                           std::int32_t bottom, std::int32_t top, const engineering::WallFactorRules& rules) {
    // The storey search works on callbacks. Holds tells it which storeys have a member, and both
    // callbacks check the index, so a question outside the array is answered with "none" or 0.
    engineering::SecondModeSeries series;
    series.Top = top;
    series.Holds = [&](std::int32_t j) { return j >= 0 && j < Rows && record[j] > 0; };
    series.Shear = [&](std::int32_t j) { return j >= 0 && j < Rows ? v[j] : 0.0; };
    return engineering::LargestShearStorey(series, bottom, Rows, rules);
}

}  // namespace

// v and record are indexed by storey and must reach index 100. A null record means that every
// storey from 1 to 100 counts as held.
double DynamicMagnification(const double* v, const double* record, std::int32_t top, std::int32_t k, bool panel) {
    engineering::SecondModeSeries series;
    series.Top = std::min(top, 100);
    series.Holds = [&](std::int32_t j) { return j >= 1 && j <= 100 && (record == nullptr || record[j] > 0); };
    series.Shear = [&](std::int32_t j) { return j >= 1 && j <= 100 ? v[j] : 0.0; };
    series.Level = Level;
    const double z = engineering::SecondModeSignChange(series);
    // H2 is the height halfway between the foot of storey k, which is the level of storey k - 1,
    // and the sign change of the second mode. With levels 0 and 18 it is 9.
    const double H2 = (Level(k - 1) + z) / 2;
    return engineering::SecondModeBeta(Level(model::Model.StoreyCount), H2,
                                       panel ? engineering::PrinterSecondModeRules
                                             : engineering::PrinterWallColumnSecondModeRules);
}

// Before the call, work buffer 0 must hold the member's record and the member must be in the
// column table. The alphas start at 1, so a direction in which the wall doesn't work keeps 1.
void WallShearFactors(std::int32_t member, double& alphaX, double& alphaY, double& betaV) {
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const model::ProjectModel& m = model::Model;
    WallShearFactorResult.LimitX = WallShearFactorResult.LimitY = 0;
    alphaX = alphaY = 1;
    std::array<double, Rows> record{}, Mdx{}, Mpx{}, Mdy{}, Mpy{}, Sx{}, Sy{};
    // A copy, while work below is a reference to buffer 1 that every read of the stack replaces.
    const VM own = model::WorkBuffers.Vertical[0];
    const std::int32_t dirs = own.Get(VM::WallDirection);
    // The direction is a bit pair, 1 for X and 2 for Y.
    const bool inX = (dirs & 1) != 0, inY = (dirs & 2) != 0;
    VM& work = model::WorkBuffers.Vertical[1];
    // Storey shears are needed just for the second-mode step, so they are skipped for low option
    // codes. A wall with the X bit fills Sx alone, which is why the search below picks its series
    // by inX as well.
    const auto series = [&](std::int32_t s, const VM& r) {
        if (o.DynamicOptionCode <= 1) return;
        if (inX)
            Sx[s] = r.Get(VM::ShearX, 21);
        else if (inY)
            Sy[s] = r.Get(VM::ShearY, 22);
    };
    // A stack never holds more members than storeys: a longer walk is a
    // broken chain of links.
    const std::int32_t own_storey = ColumnStorey(member);
    std::int32_t bottom = own_storey, top = own_storey, steps = 0;
    // 1. The stack below the member.
    for (std::int32_t r = own.Get(VM::MemberBelow); r > 0 && steps++ <= 100;) {
        ReadColumn(r, work);
        const std::int32_t s = ColumnStorey(r);
        if (!InStack(s)) break;
        record[s] = r;
        series(s, work);
        // Below the member the bottom moments are enough: the top section of each storey is the
        // bottom section of the one above, which has its own entry. Cases 9 and 10 belong to X, 11
        // and 12 to Y.
        if (inX) Mdx[s] = std::fabs(LargerInMagnitude(work.Get(VM::BottomMomentX, 9), work.Get(VM::BottomMomentX, 10)));
        if (inY)
            Mdy[s] = std::fabs(LargerInMagnitude(work.Get(VM::BottomMomentY, 11), work.Get(VM::BottomMomentY, 12)));
        bottom = s;
        r = work.Get(VM::MemberBelow);
    }
    // 2. From the member upward: a storey's bottom value replaces the top
    // value of the member below.
    steps = 0;
    for (std::int32_t r = member; r > 0 && steps++ <= 100;) {
        ReadColumn(r, work);
        const std::int32_t s = ColumnStorey(r);
        if (!InStack(s)) break;
        record[s] = r;
        series(s, work);
        if (inX) {
            Mdx[s] = LargerInMagnitude(work.Get(VM::BottomMomentX, 9), work.Get(VM::BottomMomentX, 10));
            // If storey 3 leaves a top value of 95 in row 4 and storey 4 has a bottom value of 80,
            // row 4 ends as 80. The walk must therefore go upward; in the other order the top
            // values would win.
            Mdx[s + 1] = LargerInMagnitude(work.Get(VM::TopMomentX, 9), work.Get(VM::TopMomentX, 10));
        }
        if (inY) {
            Mdy[s] = LargerInMagnitude(work.Get(VM::BottomMomentY, 11), work.Get(VM::BottomMomentY, 12));
            Mdy[s + 1] = LargerInMagnitude(work.Get(VM::TopMomentY, 11), work.Get(VM::TopMomentY, 12));
        }
        top = s;
        r = work.Get(VM::MemberAbove);
    }
    WallShearFactorResult.Bottom = bottom;
    WallShearFactorResult.Top = top;
    // 3. The storeys of the largest moments.
    const engineering::WallGoverning largest = engineering::WallGoverningStoreys(
        1, std::min<std::int32_t>(m.StoreyCount, 100), [&](std::int32_t j) { return record[j] > 0; },
        [&](std::int32_t j) { return Mdx[j]; }, [&](std::int32_t j) { return Mdy[j]; });
    // Zero stands for no governing storey in that direction, and the capacity and limit steps are
    // then skipped.
    std::int32_t mX = largest.X, mY = largest.Y;
    const double maxMx = largest.MaxX, maxMy = largest.MaxY;
    // 4. The force factors.
    const model::ColumnEntry& e = m.ColumnTable[member];
    // A D of 2.5 gives 1.2 × 2.5 = 3. Up to code 5 this is replaced by half the member's behaviour
    // factor, so 6 also gives 3.
    double kX = 1.2 * o.OverstrengthD, kY = kX;
    if (SeismicCodeIndex() <= 5) {
        kX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        kY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    }
    const double orth = e.OrthogonalFlag != 0 ? 0.3 : 0;
    // 5. and 6. Capacities and limits.
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, rx = 0, ry = 0;
    float limitX = 0, limitY = 0;
    if (mX > 0) {
        // One call fills the capacities of both directions, c1 and c2 for X, c3 and c4 for Y.
        joints::JointColumnCapacities(static_cast<std::int32_t>(record[mX]), c1, c2, c3, c4, rx, ry, 1);
        Mpx[mX] = LargerInMagnitude(c1, c2);
        ReadColumn(static_cast<std::int32_t>(record[mX]), work);
        // Case 9 is the wall's own direction, 16 the second-stage case and 11 the cross direction;
        // for Y the set is 11, 17 and 9. The order of kX and kY in the limit call is turned round
        // with it.
        const engineering::WallDirectionShears V = engineering::WallDirectionShearsOf(work, VM::ShearX, 9, 16, 11);
        limitX = static_cast<float>(engineering::WallLimitShear(V, kX, kY, orth, o.SecondStage > 0));
    }
    if (mY > 0) {
        // When both directions govern at the same storey, c3 and c4 are still those of the X call,
        // so the X block has to stay ahead of this one.
        if (mY != mX) joints::JointColumnCapacities(static_cast<std::int32_t>(record[mY]), c1, c2, c3, c4, rx, ry, 1);
        Mpy[mY] = LargerInMagnitude(c3, c4);
        ReadColumn(static_cast<std::int32_t>(record[mY]), work);
        const engineering::WallDirectionShears V = engineering::WallDirectionShearsOf(work, VM::ShearY, 11, 17, 9);
        limitY = static_cast<float>(engineering::WallLimitShear(V, kY, kX, orth, o.SecondStage > 0));
    }
    // 7.
    if (mX == 0 && mY == 0) mX = mY = 1;
    // 8. The first Bv.
    double Bv = engineering::FirstShearAmplification(o.ExistingMode != 0 || o.PerformanceRun != 0, o.StructuralSystemCode,
                                                     o.MinDynamicFactor);
    // 9. The overstrength ratios.
    const bool collapse = model::WallShearCollapseCap(o.CollapseFlags);
    const engineering::WallFactorRules& rules = engineering::PrinterWallColumnRules;
    if (inX && mX > 0) alphaX = engineering::WallColumnOverstrength(Mpx[mX], maxMx, collapse, o.CollapseRatioX, rules);
    if (inY && mY > 0) alphaY = engineering::WallColumnOverstrength(Mpy[mY], maxMy, collapse, o.CollapseRatioY, rules);
    // 10. Basement storeys.
    const bool rule = o.BasementRuleCount > 0 && o.BasementR < 2;
    // The basement rule comes after the ratios so that it overrides them. With a basement level of
    // 3.0, a storey at 3.0 is inside (3.5 > 3.0) and one at 6.0 is not; the 0.5 keeps level
    // rounding from deciding. X and Y have separate basement levels.
    const double level = Level(own_storey);
    if (static_cast<float>(m.SeismicLoadLevel + 0.5) > level && inX && rule) alphaX = 1;
    if (static_cast<float>(m.Setting7_6 + 0.5) > level && inY && rule) alphaY = 1;
    WallShearFactorResult.LimitX = limitX;
    WallShearFactorResult.LimitY = limitY;
    // 11.-15. The dynamic magnification.
    if (o.DynamicOptionCode >= 3 && dirs != 3) {
        bool x = inX;
        if (inX && inY) x = maxMx > maxMy;
        const std::array<double, Rows>& v = x ? Sx : Sy;
        // The storey of the largest storey value follows the wall's own
        // first direction, as its series were gathered.
        const std::int32_t k = LargestStorey(inX ? Sx : Sy, record, bottom, top, rules);
        Bv = engineering::ShearFactorAfterSecondMode(Bv, DynamicMagnification(v.data(), record.data(), top, k, false), true,
                                                     o.ExistingMode > 0 || o.PerformanceRun > 0,
                                                     o.StructuralSystemCode, o.MinDynamicFactor, rules);
    }
    betaV = Bv;
}

// For beam 0 or one outside the table, length keeps the caller's value, so callers set it to 0
// first and test for that. Otherwise it is the distance between the axis crossings plus the outer
// parts of both supports: 5.0 with 0.3 at either end gives 5.6. Work buffer Beam[0] is replaced.
void PanelLength(std::int32_t beam, double& length) {
    const auto& t = model::Model.BeamTable;
    if (beam == 0 || !t.InRange(beam)) return;
    const model::BeamEntry& e = t[beam];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    B& r = model::WorkBuffers.Beam[0];
    ReadBeam(beam, r);
    length = std::hypot(x2 - x1, y2 - y1) + r.Get(B::StartSupportOuter) + r.Get(B::EndSupportOuter);
}

namespace {

// The geometry row of a panel storey.
struct PanelGeometry {
    // The dimensions are in section units, 100 times the plan units, while the lever arms dx and
    // dy stay in plan units.
    double dimX = 0, dimY = 0;
    std::array<double, 4> dx{}, dy{};
    std::array<std::int32_t, 4> members{};  // S, S', E, E'
};

// The storey tables of one panel stack, the same for every panel of it:
// kept while the shear-wall chapter walks its panels.
struct PanelStackTables {
    std::array<double, Rows> Mdx{}, Mpx{}, Mdy{}, Mpy{}, Friction{};
    // Kept with the moments because the boundary members' axial forces were read for exactly these
    // cases.
    std::int16_t CaseX = 9, CaseY = 11;
};

// By the stack's bottom storey, top storey, bottom record and mode-2 flag.
std::map<std::tuple<std::int32_t, std::int32_t, double, bool>, PanelStackTables> StackCache;
// Number of live scopes. At 0 the cache is neither searched nor filled.
int StackCacheUsers = 0;

}  // namespace

// The first scope starts from an empty cache and nested ones share it. The key holds no option
// values, so settings and record files must stay unchanged while a scope is alive.
PanelStackCacheScope::PanelStackCacheScope() {
    if (StackCacheUsers++ == 0) StackCache.clear();
}

PanelStackCacheScope::~PanelStackCacheScope() {
    if (--StackCacheUsers == 0) StackCache.clear();
}

// The result betaV is written at the very end. On the early returns, for a zero zone coefficient,
// a squat wall or a zero governing moment, it keeps the caller's value, so the caller has to set
// it beforehand; alpha is then 1.
void PanelShearFactors(std::int32_t panel, std::int32_t mode, double& alpha, double& betaV, std::int16_t& caseX,
                       std::int16_t& caseY, double& hwlw) {
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const model::ProjectModel& m = model::Model;
    WallShearFactorResults& res = WallShearFactorResult;
    // 1. Entry.
    hwlw = 1;
    alpha = 1;
    caseX = 9;
    caseY = 11;
    res.LimitX = res.LimitY = 1;
    if (m.ZoneCoefficient == 0) return;
    // 2. The panel and its line.
    VM& first = model::WorkBuffers.Vertical[0];
    VM& second = model::WorkBuffers.Vertical[1];
    ReadPanel(panel, first);
    const std::int32_t line = first.Get(VM::PanelLink);
    const std::int32_t own = BeamStorey(line);
    double Lw = 0;
    PanelLength(line, Lw);
    // A line without length would otherwise lead to a division by zero in Hw/Lw.
    if (Lw == 0) Lw = 1;
    std::array<double, Rows> record{}, Mdx{}, Mpx{}, Mdy{}, Mpy{}, Sx{}, Sy{};
    // 3. and 4. The stack below and above.
    std::int32_t bottom = own, top = own, steps = 0;
    // Records one storey and leaves its record in second, from which the loops then read the next
    // link; nothing may replace second in between. A storey outside the stack returns -1 and ends
    // the walk. Lw grows to the longest panel of the stack.
    const auto visit = [&](std::int32_t r, std::int32_t& reached) -> std::int32_t {
        ReadPanel(r, second);
        const std::int32_t s = BeamStorey(second.Get(VM::PanelLink));
        if (!InStack(s)) return -1;
        record[s] = r;
        // Unlike the column walls, both directions are gathered, because the governing one is not
        // known until the moments are compared.
        if (o.DynamicOptionCode > 1) {
            Sx[s] = second.Get(VM::ShearX, 21);
            Sy[s] = second.Get(VM::ShearY, 22);
        }
        double l = 0;
        PanelLength(second.Get(VM::PanelLink), l);
        Lw = std::max(Lw, l);
        reached = s;
        return s;
    };
    for (std::int32_t r = first.Get(VM::MemberBelow); r > 0 && steps++ <= 100;) {
        if (visit(r, bottom) < 0) break;
        r = second.Get(VM::MemberBelow);
    }
    steps = 0;
    // The upward walk begins with the panel itself, so its own storey is recorded even when it has
    // no neighbours.
    for (std::int32_t r = panel; r > 0 && steps++ <= 100;) {
        if (visit(r, top) < 0) break;
        r = second.Get(VM::MemberAbove);
    }
    res.Bottom = bottom;
    res.Top = top;
    // 5. Hw/Lw.
    const engineering::WallFactorRules& rules = engineering::PrinterPanelRules;
    const double Hw = engineering::WallHeight(Level(top), m.SeismicLoadLevel, m.Setting7_6, Lw, rules);
    hwlw = Hw / Lw;
    // In mode 2 the limit fields carry Hw and Lw out to the caller. A slender wall that reaches
    // the limit shear further down overwrites LimitX again, so Hw stays there for the early
    // returns.
    if (mode == 2) {
        res.LimitX = Hw;
        res.LimitY = Lw;
    }
    const std::int32_t storeys = std::min<std::int32_t>(m.StoreyCount, 100);
    const bool modeTwo = mode == 2;
    // The bottom record tells apart stacks that span the same storeys: two walls from storey 1 to
    // 5 differ in their record at storey 1. The mode flag belongs to the key because it changes
    // which bars count as existing.
    const auto key = std::make_tuple(bottom, top, record[std::max(bottom, 0)], modeTwo);
    const auto found = StackCacheUsers > 0 ? StackCache.find(key) : StackCache.end();
    const bool cached = found != StackCache.end();
    std::array<double, Rows> frictionAt{};
    if (cached) {
        const PanelStackTables& cache = found->second;
        Mdx = cache.Mdx, Mpx = cache.Mpx, Mdy = cache.Mdy, Mpy = cache.Mpy, frictionAt = cache.Friction;
        caseX = cache.CaseX;
        caseY = cache.CaseY;
    } else {
        // 6. The governing cases.
        float maxX = 0, maxY = 0;
        // One case per direction is chosen for the whole stack. The comparison is strict, so case
        // 9 or 11 keeps a tie and also stays when all moments are zero; -120 in case 9 against 135
        // in case 10 selects 10.
        for (std::int32_t j = 1; j <= storeys; ++j) {
            if (record[j] <= 0) continue;
            ReadPanel(static_cast<std::int32_t>(record[j]), second);
            for (int c = 9; c <= 10; ++c) {
                const float v = std::fabs(second.Get(VM::BottomMomentX, c));
                if (v > maxX) maxX = v, caseX = static_cast<std::int16_t>(c);
            }
            for (int c = 11; c <= 12; ++c) {
                const float v = std::fabs(second.Get(VM::BottomMomentY, c));
                if (v > maxY) maxY = v, caseY = static_cast<std::int16_t>(c);
            }
        }
        // 7. and 8. Storey moments and capacities.
        const bool fea = o.FiniteElementWalls == 1;
        std::array<PanelGeometry, Rows> geometry{};
        for (std::int32_t k = 1; k <= storeys; ++k) {
            if (record[k] <= 0) continue;
            const std::int32_t rec = static_cast<std::int32_t>(record[k]);
            ReadPanel(rec, first);
            const std::int32_t beam = first.Get(VM::PanelLink);
            if (!m.BeamTable.InRange(beam)) continue;
            const model::BeamEntry& e = m.BeamTable[beam];
            B& br = model::WorkBuffers.Beam[0];
            ReadBeam(beam, br);
            // The geometry (storey geometry step 1).
            PanelGeometry& g = geometry[k];
            PanelLine line;
            line.x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), line.y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            line.x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), line.y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            line.axis = e.LineAxis, line.width = e.Width;
            const double sIn = br.Get(B::StartSupportInner), eIn = br.Get(B::EndSupportInner);
            line.startInner = sIn, line.endInner = eIn;
            const PanelPlan plan = PanelPlanOf(line);
            g.dimX = plan.dimX, g.dimY = plan.dimY;
            const std::int32_t S = br.Get(B::StartColumn), E = br.Get(B::EndColumn);
            // The support columns may have a linked partner, stored at the next place, so indices
            // 0 and 1 belong to the start and 2 and 3 to the end. Later tests of i < 2 depend on
            // this order.
            g.members = {S, 0, E, 0};
            if (S > 0) {
                ReadColumn(S, second);
                g.members[1] = second.Get(VM::LinkedMember);
            }
            if (E > 0) {
                ReadColumn(E, second);
                g.members[3] = second.Get(VM::LinkedMember);
            }
            // The boundary members present, by their place among the four.
            std::vector<engineering::PanelBoundaryMember> boundary;
            // Maps the four places to positions in the shorter boundary list. With just the start
            // and end columns present it is {0, -1, 1, -1}, and -1 means not in the list.
            std::array<int, 4> place{-1, -1, -1, -1};
            // For walls analysed as finite elements the list stays empty, so no boundary forces
            // are added to the panel's moments or capacities.
            if (!fea) {
                for (int i = 0; i < 4; ++i) {
                    if (g.members[i] <= 0) continue;
                    ReadColumn(g.members[i], second);
                    if (i == 0) model::WorkBuffers.Vertical[2] = second;
                    PanelLeverArm(plan, second.Get(VM::PlanX), second.Get(VM::PlanY), g.dx[i], g.dy[i]);
                    place[static_cast<std::size_t>(i)] = static_cast<int>(boundary.size());
                    // The tension is entered as 0 and filled in further down, once the member's
                    // steel is known; the demand step before that gets the axial forces for the
                    // governing cases.
                    boundary.push_back({i < 2, g.dx[i], g.dy[i], second.Get(VM::AxialForce, caseX),
                                        second.Get(VM::AxialForce, caseY), 0});
                }
            }
            const engineering::PanelStoreyMoments own{
                first.Get(VM::BottomMomentX, caseX), first.Get(VM::BottomMomentY, caseY),
                first.Get(VM::TopMomentX, caseX), first.Get(VM::TopMomentY, caseY)};
            double spareX = 0, spareY = 0;
            // With a panel above, the top moments go into spare variables and are dropped, as that
            // panel's bottom moments fill row k + 1. Without one they are written to row k + 1.
            // The index test keeps the lookup inside the array.
            const bool aboveHolds = !(k + 1 < Rows && record[k + 1] == 0);
            engineering::AddPanelStoreyDemand(own, boundary, aboveHolds, 1, 1, rules, Mdx[k], Mdy[k],
                                              aboveHolds ? spareX : Mdx[k + 1], aboveHolds ? spareY : Mdy[k + 1]);

            // The capacities (storey geometry steps 2 to 11).
            VR& bars = model::WorkBuffers.Rebar[0];
            if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, rec, bars);
            common::SetElementMaterial(e.MaterialNumber);
            // In mode 2 the added 1 lets material number 0 count as existing too; otherwise the
            // number must be above 0.
            const bool existing = o.ExistingMode == 1 && e.MaterialNumber + (modeTwo ? 1 : 0) > 0;
            // Works on the bars in the buffer, so it has to come before the bar list is built from
            // them.
            if (existing) combined::ApplyMedRecord(0, beam, nullptr, &bars);
            const std::vector<engineering::PolygonBar> list = PanelSectionBars(g.dimX, g.dimY, bars, o);
            // The capacity is taken under the sum of the axial forces of cases 1 and 2.
            const double N = first.Get(VM::AxialForce, 1) + first.Get(VM::AxialForce, 2);
            const PanelSectionMoments section = PanelSectionMomentsOf(g.dimX, g.dimY, list, N);
            const double MpX0 = section.X, MpY0 = section.Y;
            double friction = 0;
            // This loop also runs for finite element walls: the steel of the boundary members
            // still counts for the friction term, although no tension is passed on. It switches
            // the common material to each member in turn.
            for (int i = 0; i < 4; ++i) {
                const std::int32_t mm = g.members[i];
                if (mm <= 0 || !m.ColumnTable.InRange(mm)) continue;
                ReadColumn(mm, second);
                common::SetElementMaterial(m.ColumnTable[mm].MaterialNumber);
                const auto& mat = common::Materials;
                const double fy = mat.SteelClassStrength.InRange(mat.CurrentSteelClass)
                                      ? mat.SteelClassStrength[mat.CurrentSteelClass]
                                      : 0;
                // The existing bars, less their loss, in an existing building
                // (by the member's own material, as the panel's bars go by the
                // line's).
                const bool existingBars = o.ExistingMode == 1 && m.ColumnTable[mm].MaterialNumber + (modeTwo ? 1 : 0) > 0;
                const member_checks::ColumnAreas areas = member_checks::ColumnSectionAreas(mm, existingBars);
                // The zone length is the inner plus outer part of the support on the member's
                // side. A width of 25 and a zone of 0.25 + 0.25 give 25 × 100 × 0.5 = 1250 as the
                // zone area.
                const double zone = i < 2 ? br.Get(B::StartSupportOuter) + sIn : eIn + br.Get(B::EndSupportOuter);
                const double fc = mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass)
                                      ? mat.ConcreteClassStrength[mat.CurrentConcreteClass]
                                      : 0;
                const BoundaryTension t = BoundaryMemberTension(e.Width * 100 * zone, areas, fy, fc, mat.CurrentSteelClass);
                if (place[static_cast<std::size_t>(i)] >= 0)
                    boundary[static_cast<std::size_t>(place[static_cast<std::size_t>(i)])].Tension = t.Tension;
                friction += t.SteelForce;
            }
            // Must follow the loop, which has just entered the tensions in the boundary list.
            const engineering::PanelStoreyCapacity Mp =
                engineering::PanelStoreyCapacityOf(MpX0, MpY0, boundary, 1, 1, rules);
            Mpx[k] = Mp.X;
            Mpy[k] = Mp.Y;
            const double f = common::Materials.CurrentSteelFactor != 0 ? common::Materials.CurrentSteelFactor : 1;
            frictionAt[k] = friction / 1000 / f;
        }
        // Without a live scope nothing is stored, since no destructor would clear the entry
        // afterwards.
        if (StackCacheUsers > 0) {
            PanelStackTables& cache = StackCache[key];
            cache.Mdx = Mdx, cache.Mpx = Mpx, cache.Mdy = Mdy, cache.Mpy = Mpy, cache.Friction = frictionAt;
            cache.CaseX = caseX;
            cache.CaseY = caseY;
        }
    }
    // The friction steel term of the panel's own storey.
    for (std::int32_t k = 1; k <= storeys; ++k)
        if (record[k] == panel) res.PanelFriction = frictionAt[k];
    const engineering::WallGoverning governing = engineering::WallGoverningStoreys(
        1, storeys, [&](std::int32_t k) { return record[k] > 0; }, [&](std::int32_t k) { return Mdx[k]; },
        [&](std::int32_t k) { return Mdy[k]; });
    // Zero, for no governing storey, is raised to 1 so that the indexing below stays on a storey
    // row.
    const std::int32_t jX = std::max(governing.X, 1), jY = std::max(governing.Y, 1);
    // 9. A squat wall.
    if (hwlw < 2) {
        // Here the cases follow the panel's own shears instead of the stack's moments, and a tie
        // goes to the later case, 10 or 12. The limits keep what they held on entry to this step.
        ReadPanel(panel, first);
        caseX = std::fabs(first.Get(VM::ShearX, 10)) >= std::fabs(first.Get(VM::ShearX, 9)) ? 10 : 9;
        caseY = std::fabs(first.Get(VM::ShearY, 12)) >= std::fabs(first.Get(VM::ShearY, 11)) ? 12 : 11;
        return;
    }
    // 10. A slender wall.
    const bool x = governing.GovernX;
    const std::int32_t j = x ? jX : jY;
    const double Md = x ? Mdx[j] : Mdy[j];
    // Leaves before the division; alpha is still 1.
    if (Md == 0) return;
    // A capacity of 900 against a moment of 600 gives 1.5.
    alpha = (x ? Mpx[j] : Mpy[j]) / std::fabs(Md);
    const double cap = x ? o.CollapseRatioX : o.CollapseRatioY;
    const double basementLevel = x ? m.SeismicLoadLevel : m.Setting7_6;
    // Tests the top of the stack, so it catches walls that end within the basement; the later test
    // looks at the panel's own storey instead.
    if (Level(top) - 0.5 < basementLevel) alpha = 1;
    // The limit shear comes from the storey of the governing moment, which need not be the storey
    // of the panel being checked.
    ReadPanel(static_cast<std::int32_t>(record[j]), second);
    const model::BeamEntry& line0 = m.BeamTable[line];
    double kX = o.OverstrengthD * 1.2, kY = kX;
    if (SeismicCodeIndex() < 6) {
        kX = common::MemberBehaviourFactorX(line0.BehaviourFactor) / 2.0;
        kY = common::MemberBehaviourFactorY(line0.BehaviourFactor) / 2.0;
    }
    // The slope becomes an angle in degrees: 0.1 gives about 5.7, 1 gives 45. Taking the absolute
    // value makes both inclinations count alike.
    const double angle = std::fabs(std::atan(static_cast<double>(AxisSlope(line0.LineAxis)))) * 57.295;
    const int bits = o.OrthogonalComboBits;
    const double orth = model::OrthogonalEffectOnWall(bits, angle) ? 0.3 : 0;
    const engineering::WallDirectionShears V = x ? engineering::WallDirectionShearsOf(second, VM::ShearX, 9, 16, 11)
                                                 : engineering::WallDirectionShearsOf(second, VM::ShearY, 11, 17, 9);
    const double limit = x ? engineering::WallLimitShear(V, kX, kY, orth, rules.PanelFurtherCase)
                           : engineering::WallLimitShear(V, kY, kX, orth, rules.PanelFurtherCase);
    // LimitX receives the limit of whichever direction governs, even when that is Y, so a reader
    // must not take it for the X limit.
    res.LimitX = static_cast<float>(limit);
    // Raised to at least 1 before the collapse cap is applied. The basement test comes after both,
    // so its value of 1 replaces either result.
    alpha = std::max(alpha, 1.0);
    double Bv = engineering::FirstShearAmplification(o.ExistingMode != 0 || o.PerformanceRun != 0, o.StructuralSystemCode,
                                                     o.MinDynamicFactor);
    // The boundary loop leaves the common material at another member, or is skipped for a cached
    // stack; this sets it back to the panel's line in both cases.
    common::SetElementMaterial(line0.MaterialNumber);
    alpha = engineering::CollapseCapped(alpha, model::WallShearCollapseCap(o.CollapseFlags), cap);
    if (basementLevel + 0.5 > Level(own) && o.BasementRuleCount > 0 && o.BasementR < 2) {
        alpha = 1;
        Bv = 1;
    }
    if (o.DynamicOptionCode >= 3) {
        const std::array<double, Rows>& v = x ? Sx : Sy;
        const std::int32_t k = LargestStorey(v, record, bottom, top, rules);
        Bv = engineering::ShearFactorAfterSecondMode(Bv, DynamicMagnification(v.data(), record.data(), top, k, true), true,
                                                     o.ExistingMode > 0 || o.PerformanceRun > 0,
                                                     o.StructuralSystemCode, o.MinDynamicFactor, rules);
    }
    betaV = Bv;
}

// Tension is the share of the steel force that belongs to the wall's zone, divided by 1000;
// SteelForce is the full force, undivided. A zone of 1250 in a section of 2500 with steel 20 and
// fy 4200 gives 0.5 × 84000 / 1000 = 42 and 84000.
BoundaryTension BoundaryMemberTension(double zoneArea, const member_checks::ColumnAreas& areas, double fy,
                                      double classValue, std::int32_t steelClass) {
    double Ag = areas.Concrete, As = areas.Steel;
    // Taken before the structural-steel case below clears Ag. An empty section counts with its
    // full steel, which avoids a division by zero.
    const double ratio = Ag > 0 ? zoneArea / Ag : 1;
    // A structural-steel member: its whole section is steel.
    if (classValue > 2000 && steelClass > 5) {
        As = Ag;
        Ag = 0;
    }
    return {ratio * As * fy / 1000, As * fy};
}

// The section runs between the inner support faces. Crossings 6 apart with 0.3 at each end give (6
// - 0.6) × 100 = 540. An axis number below 2001 puts this length in Y and the width in X, other
// axes the reverse.
PanelPlan PanelPlanOf(const PanelLine& line) {
    PanelPlan p;
    const double L = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    const double net = (L - line.startInner - line.endInner) * 100;
    if (line.axis < 2001) {
        p.dimX = line.width;
        p.dimY = net;
    } else {
        p.dimX = net;
        p.dimY = line.width;
    }
    // For coinciding crossings the direction is zero, so both end points stay on the crossing
    // instead of becoming NaN.
    const double ux = L > 0 ? (line.x2 - line.x1) / L : 0, uy = L > 0 ? (line.y2 - line.y1) / L : 0;
    p.p1x = line.x1 + line.startInner * ux, p.p1y = line.y1 + line.startInner * uy;
    p.p2x = line.x2 - line.endInner * ux, p.p2y = line.y2 - line.endInner * uy;
    p.mx = (p.p1x + p.p2x) / 2, p.my = (p.p1y + p.p2y) / 2;
    return p;
}

// Drops a perpendicular from the member's point to the panel line and measures its foot from the
// middle of the net panel. For a panel from (0.25, 0) to (5.75, 0) and a member at (0, 0.1) the
// foot is (0, 0), the middle (3, 0), and the arm is dx = -3, dy = 0.
void PanelLeverArm(const PanelPlan& plan, double px, double py, double& dx, double& dy) {
    const double lx = plan.p2x - plan.p1x, ly = plan.p2y - plan.p1y, l2 = lx * lx + ly * ly;
    double fx = plan.p2x, fy = py;
    // A panel of zero length also ends here, so the division by l2 below is reached with a
    // positive value.
    if (std::fabs(lx) < 1e-9) {
        fx = plan.p2x;
        fy = py;
    } else if (std::fabs(ly) < 1e-9) {
        fx = px;
        fy = plan.p2y;
    } else {
        const double t = ((px - plan.p1x) * lx + (py - plan.p1y) * ly) / l2;
        fx = plan.p1x + t * lx;
        fy = plan.p1y + t * ly;
    }
    dx = fx - plan.mx;
    dy = fy - plan.my;
}

std::vector<engineering::PolygonBar> PanelSectionBars(double dimX, double dimY, const model::VerticalRebarRecord& bars,
                                                      const ShearPunchingSettingValues& o) {
    const bool longX = dimX > dimY;
    const double t = std::min(dimX, dimY), Lp = std::max(dimX, dimY);
    const int nEnd = bars.Get(VR::MainBarCount), dEnd = bars.Get(VR::MainBarDiameter);
    double lc = 0;
    // The end zone is the largest of three lengths. With a minimum of 20, factors 1 and 0.1,
    // thickness 25 and length 540 it is max(20, 25, 54) = 54. Without end bars it is 0 and the web
    // bars spread over the whole length.
    if (dEnd > 0 && nEnd > 0) lc = std::max({o.EndZoneMin, o.EndZoneB * t, o.EndZoneD * Lp});
    int nw = bars.Get(VR::WebBarCount);
    double dw = bars.Get(VR::WebBarCode);
    // A code above 10000 names a mesh, not a diameter. The bar count then follows from the length:
    // a stored spacing of 150 becomes 15, and 540 / 15 = 36 places, times the bars per place.
    if (dw > 10000) {
        if (const model::MeshEntry* me = model::MeshOfWebCode(static_cast<int>(dw))) {
            dw = std::nearbyint(me->MeshDiameter1);
            const double sheet = me->MeshSpacing1 / 10;
            nw = sheet > 0 ? static_cast<int>(std::floor(Lp / sheet)) * me->BarsPerPlace1 : 0;
        }
    }
    const double c = o.LongitudinalCover;
    const double hL = Lp / 2 - c, hT = t / 2 - c;
    // Web bars fill the stretch between the end zones. With cover 3, end zones of 54 and 36 bars
    // on a length of 540 the spacing is (540 - 6 - 108) / 35, about 12.2. A single bar gets 0,
    // which avoids dividing by zero.
    const double s = nw > 1 ? (Lp - 2 * c - 2 * lc) / (nw - 1) : 0;
    std::vector<engineering::PolygonBar> list;
    // Turns positions along and across the wall into X and Y by its longer side. Bars beyond the
    // limit are left out, and as the web bars are put in first, the end bars are the ones
    // affected.
    const auto put = [&](double along, double across, double d) {
        if (list.size() >= engineering::MaxPolygonBars) return;
        list.push_back(longX ? engineering::PolygonBar{along, across, d} : engineering::PolygonBar{across, along, d});
    };
    for (int i = 0; i < nw; ++i) {
        put(-(hL - lc) + s * i, -hT, dw);
        put(-(hL - lc) + s * i, hT, dw);
    }
    if (nEnd != 0 && dEnd != 0) {
        // The end bars are split over the two faces, with at least two per face so that mb - 1 is
        // not zero. Eight bars in a zone of 54 give four per face at 54 / 3 = 18, placed from
        // either end inward.
        const int mb = std::max(nEnd / 2, 2);
        const double s2 = lc / (mb - 1);
        for (int i = 0; i < mb; ++i) {
            put(-hL + s2 * i, -hT, dEnd);
            put(-hL + s2 * i, hT, dEnd);
            put(hL - s2 * i, -hT, dEnd);
            put(hL - s2 * i, hT, dEnd);
        }
    }
    return list;
}

// Hands the section over through shared state: outline, centroid and bar arrays must all be set
// before the capacity calls. An earlier section held there is lost.
PanelSectionMoments PanelSectionMomentsOf(double dimX, double dimY, const std::vector<engineering::PolygonBar>& bars,
                                          double N) {
    common::CentredRectangle(dimX, dimY);
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    SectionWorkspaceState& w = SectionWorkspace;
    w.SectionBarCount = 0;
    for (const engineering::PolygonBar& bar : bars) {
        if (w.SectionBarCount >= 10005) break;
        // Bars are stored from index 1, and the count is raised together with each entry.
        const std::int32_t i = ++w.SectionBarCount;
        w.SectionBarX[i] = bar.X;
        w.SectionBarY[i] = bar.Y;
        w.SectionBarDiameter[i] = bar.Diameter;
    }
    // The axial force is multiplied by 1000 on the way in and the moment divided by 100000 on the
    // way out, which matches tonnes to kilograms and kilogram-centimetres to tonne-metres. The
    // codes -1 and -3 select the X and the Y moment.
    return {member_checks::PanelSectionCapacity(N * 1000, -1) / 100000,
            member_checks::PanelSectionCapacity(N * 1000, -3) / 100000};
}

}  // namespace dralip::shear_punching
