/*
 * Writes the demand/capacity ratio table of the columns and collects the damage statistics.
 * ReportColumnCapacityRatios prints the headings, reads the capacity curves and calls ColumnRows
 * for each column in number order; ColumnRows gets section and shear terms from ShearTerms, judges
 * four direction cases and adds to the counters in CapacityRatios. The resulting damage code goes
 * to the project model and the column file, and in some runs to the capacity table. TableOpen
 * remembers whether the closing rule is still due, so that wall rows can follow before
 * CloseColumnCapacityRatios ends the table.
 */
#include "virmon/capacity/column_ratio_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/capacity/column_case_behaviour.h"
#include "engineering/capacity/wall_case_ratio.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "engineering/capacity/wall_stack_aspect.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_ratio_limits.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/risk/damage_limits.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/wall_moment_capacity.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using CR = model::MemberCapacityRecord;
using model::CapacityValue;

// The viewer's table takes the smaller of both tie spacings and the
// 0.22·Ac·fc shear limit.
constexpr engineering::RatioShearRules ViewerShearRules{};

// Characters per table column. The cells built in FirstCell, RatioRowValues and RatioCorrosionLine
// must add up to these widths, or the rules no longer meet the column lines.
constexpr int Widths[13] = {10, 8, 11, 8, 9, 10, 9, 9, 5, 4, 4, 4, 5};

std::string Run(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// A rule of the table: `inner` at the inner rules of the member and Vr
// columns (after 7 and 8 characters), `tee` at the column rules.
std::string Rule(const char* left, const char* tee, const char* right, const char* firstInner, const char* vrInner) {
    std::string s = left;
    for (int k = 0; k < 13; ++k) {
        if (k > 0) s += tee;
        // The inner mark replaces one character of the run, so the width holds: 7 + 1 + 2 = 10 and
        // 8 + 1 + 2 = 11. A null mark leaves the run unbroken, as in the top rule.
        if (k == 0 && firstInner) s += Run(7) + firstInner + Run(2);
        else if (k == 2 && vrInner) s += Run(8) + vrInner + Run(2);
        else s += Run(Widths[k]);
    }
    return s + right;
}

// A material number outside the table yields 0, which matches none of the kinds 6, 7 and 8 tested
// below.
double Kind(std::int32_t material) {
    const auto& t = common::Materials.MaterialTable;
    return t.InRange(material) ? t[material].SteelClass : 0.0;
}

// Of a case pair of a block, the value of larger magnitude (the second on
// a tie), as an absolute value.
double Larger(const V& r, model::CaseArray block, int first) {
    // For −30 and 25 the result is 30; the sign is dropped because each case applies its own.
    const double a = r.Get(block, first), b = r.Get(block, first + 1);
    return std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
}

// ME comes from magnitudes times the load factor, while MG keeps its sign. The other end is kept
// too, since the shear class in ColumnRows judges it as well.
struct EndMoments {
    double ME = 0, MG = 0;        // governing end
    double otherME = 0, otherMG = 0;
};

// The seismic moment of the direction's governing end and its gravity
// moment; end 1 governs only when strictly larger.
EndMoments Governing(const V& r, model::CaseArray end1, model::CaseArray end2, int first, double factor, double n) {
    const double m1 = factor * Larger(r, end1, first), m2 = factor * Larger(r, end2, first);
    // The gravity moment takes the second load case by the share n, for example 20 + 0.3 × 10 =
    // 23. It goes with its end but has no say in which end governs.
    const double g1 = r.Get(end1, 1) + n * r.Get(end1, 2), g2 = r.Get(end2, 1) + n * r.Get(end2, 2);
    if (m1 > m2) return {m1, g1, m2, g2};
    return {m2, g2, m1, g1};
}

// Hw/Lw of a wall-like column: its stack's height over the larger side.
double StackAspect(std::int32_t c, double side) {
    // Follows the links down and up to the ends of the column's stack. The height runs from the
    // level of the storey under the lowest member to that of the highest one; a storey outside the
    // table counts as level 0.
    const CapacityRunState& run = CapacityRun;
    auto link = [&run](model::I16 f) {
        return [&run, f](std::int32_t at) { return static_cast<std::int32_t>(run.Columns[static_cast<std::size_t>(at)].Get(f)); };
    };
    const std::int32_t lowest = engineering::StackEnd(c, run.In.ColumnCount, link(V::MemberBelow));
    const std::int32_t highest = engineering::StackEnd(c, run.In.ColumnCount, link(V::MemberAbove));
    const auto& storeys = model::Model.StoreyTable;
    const std::int32_t under = run.ColumnStorey[static_cast<std::size_t>(lowest)] - 1;
    const std::int32_t top = run.ColumnStorey[static_cast<std::size_t>(highest)];
    return engineering::WallStackAspect(storeys.InRange(top) ? storeys[top].Level : 0.0,
                                        storeys.InRange(under) ? storeys[under].Level : 0.0, model::LowerBasementLevel(),
                                        side);
}

// Working values of one column, filled by ColumnRows and ShearTerms before the cases are judged.
// The beta factors stay 1 without wall amplification, and defined turns false when the section,
// the strength or a clear height is missing.
struct Column {
    std::int32_t c = 0, row = 0, material = 0, wallDirection = 0;
    double kind = 0;
    bool wallLike = false, ductileMark = false, existing = false, defined = true;
    double fc = 0, fct = 0, fyw = 0, n = 0, Ac = 0, bx = 0, by = 0;
    double lnX = 0, lnY = 0, VrX = 0, VrY = 0, Vmax = 0, betaX = 1, betaY = 1, aspect = 0;
    double corrosion = 0;
    EndMoments X, Y;
    double VEX = 0, VEY = 0;
};

// The shear capacities of the two directions, with the section, ties and
// clear heights they come from.
void ShearTerms(Column& k, std::int32_t mode, const V& rec) {
    // Reads the kind, materials and strengths that ColumnRows has already set in k, so it must run
    // after them. Its helpers work through the shared buffers, hence the repeated copying of rec.
    const CapacityInputs& in = CapacityRun.In;
    model::VerticalMemberRecord& work = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    const model::ColumnEntry& e = model::Model.ColumnTable[k.c];
    work = rec;
    rt::Get(model::VerticalRebarFileNo, k.c, bars);
    double legsX = 2, legsY = 2;
    std::int32_t wallFlag = 0;
    SectionTieLegs(k.c, model::MemberInStorey(e.Number, in.ColumnDivisor), k.Ac, legsX, legsY, k.bx, k.by, wallFlag);
    k.wallLike = wallFlag == 1;
    float sX = 0, sY = 0;
    // A failed lookup zeroes both clear heights, which later makes the column undefined and its
    // rows dashes.
    if (!MemberClearHeights(k.c, k.lnX, k.lnY, sX, sY)) k.lnX = k.lnY = 0;
    LowerToShortLengths(k.lnX, k.lnY, sX, sY);
    // Puts the column's own record back, whatever the helper calls left in the buffer.
    work = rec;

    const std::int32_t kind = ColumnKindOf(k.c);
    k.corrosion = 0;
    model::ExistingRebar.CorrosionPercent = 0;
    if (k.existing) {
        // Polygon columns are looked up under kind 2 with their own numbering, which starts after
        // the ordinary columns.
        int member = kind == 3 ? 2 : 1;
        model::UseExistingRebar(member, kind == 3 ? k.c - in.OrdinaryColumnCount : k.c, 0);
        k.corrosion = model::ExistingRebar.CorrosionPercent;
        if (kind <= 1)
            engineering::ExistingColumnTieLegs(k.bx, k.by, bars.Get(VR::LayoutSide), bars.Get(VR::TieLegCode), ViewerShearRules, legsX,
                                               legsY);
    }
    double kFactor = 1;
    if (k.existing) {
        const double p = model::VerticalRebarLossPercent(model::Model, k.wallDirection != 0);
        // Corrosion and loss reduce the ties together: 10 % and 20 % leave 0.9 × 0.8 = 0.72. A
        // member that is not existing keeps 1.
        kFactor = (1 - k.corrosion / 100) * (1 - p / 100);
    }
    // The knowledge factor applies only to members of an existing material in modes 1 and 2; mode
    // 0 and material 0 use 1.
    const engineering::RatioShearTerms shear = engineering::ColumnRatioShear(
        {.Ac = k.Ac, .bX = k.bx, .bY = k.by, .LegsX = legsX, .LegsY = legsY, .TieDiameter = static_cast<double>(bars.Get(VR::TieDiameter)),
         .Spacing = static_cast<double>(bars.Get(VR::TieSpacing)), .Spacing2 = static_cast<double>(bars.Get(VR::TieSpacingConfined)),
         .TieFactor = kFactor, .fc = k.fc, .fct = k.fct, .fyw = k.fyw, .NG = rec.Get(V::AxialForce, 1), .NQ = rec.Get(V::AxialForce, 2),
         .Knowledge = mode == 0 || k.material == 0 ? 1.0 : in.KnowledgeLevelFactor, .WallLike = k.wallLike,
         .Plain = k.kind == 6 || k.kind == 8},
        ViewerShearRules);
    k.VrX = shear.VrX;
    k.VrY = shear.VrY;
    k.Vmax = shear.Vmax;
    // Each of these values is needed for a meaningful ratio. When one is zero the column still
    // gets its four lines, but with dashes and without zone or shear totals.
    k.defined = k.Ac > 0 && k.fc > 0 && k.lnX > 0 && k.lnY > 0;

    // The wall shear amplification of a wall-like column under TDY2007.
    k.betaX = k.betaY = 1;
    if (k.wallLike) {
        k.aspect = StackAspect(k.c, std::max(k.bx, k.by));
        bool heights = true;
        if (model::ResultFiles.HcrPresent != 0) {
            const std::int32_t pos = CapacityRun.ColumnPosition[static_cast<std::size_t>(k.c)];
            model::WallCriticalHeightRecord h;
            // Records are 16 bytes long, so position 3 needs a file of at least 48 bytes; a
            // position of 0 or one past the end is not read. When the file is present, both
            // heights must be nonzero for the amplification; without the file this condition is
            // passed over.
            if (pos >= 1 && pos * 16LL <= rt::LOF(model::WallCriticalHeightFileNo)) rt::Get(model::WallCriticalHeightFileNo, pos, h);
            heights = h.Get(model::WallCriticalHeightRecord::ZeroMomentHeight) != 0 &&
                      h.Get(model::WallCriticalHeightRecord::CriticalHeight) != 0;
        }
        if (k.kind != 6 && k.kind != 8 && in.SeismicCode == 5 && heights && model::Model.ZoneCoefficient > 0) {
            std::int32_t member = k.c;
            double bX = 1, bY = 1, bV = 1;
            WallMomentCapacity(member, 0, bX, bY, bV, 0);
            // The factor never falls below 1: bX = 2.1 gives 1.5, while bX = 1.2 would give 0.86
            // and becomes 1.
            k.betaX = std::max(1.0, bX / 1.4);
            k.betaY = std::max(1.0, bY / 1.4);
            // Restores the column's record in the shared buffer after the wall routine.
            work = rec;
        }
    }
}

// The first cell of a column's four lines carries different facts: the member's name, the joint
// check, the confinement flag and the storey drift state with the wall mark. The direction label
// at the end follows the case number.
std::string FirstCell(const Column& k, int c, const CR& cap) {
    const CapacityInputs& in = CapacityRun.In;
    const CapacityRatioState& r = CapacityRatios;
    switch (c) {
        case 1:
            return "¡" + common::ElementLetter("S") +
                   (common::ElementName(model::Model.ColumnTable[k.c].Number, in.ColumnDivisor) + "     ").substr(0, 6) + "¡-X¡";
        case 2: {
            std::string s = "¡       ";
            // The joint result appears only when the product of the two options is 1, as when both
            // are switched on; otherwise the cell stays blank.
            if (in.JointCheckInCapacity * in.ExistingBuildingOption == 1)
                s = cap.Get(CR::JointFlag) != 0 ? LangText("¡KK>GV ñ", "¡CJ>BR ñ") : LangText("¡KK ò   ", "¡CJ ò   ");
            return s + "¡+X¡";
        }
        case 3:
            return (cap.Get(CR::ConfinementFlag) > 0 ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ")) + "¡-Y¡";
        default: {
            // A nonlinear run leaves the drift part blank.
            const std::string s = r.NonlinearRun ? std::string("¡     ") : RatioDriftCell(k.row);
            return s + (k.wallLike ? "/P" : "  ") + "¡+Y¡";
        }
    }
}

void CorrosionLine(ReportLines& out, const Column& k) { out.AddItem(RatioCorrosionLine(k.corrosion, k.wallLike, k.aspect)); }

// True from the table's heading until a closing rule is written. RatioMemberRule and
// CloseColumnCapacityRatios both clear it, so the closing rule appears once.
bool TableOpen = false;

// One column's four cases, its corrosion line and the rule after it.
void ColumnRows(ReportLines& out, std::int32_t c, bool last) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    const std::int32_t mode = r.Mode;
    Column k;
    k.c = c;
    k.material = e.MaterialNumber;
    common::SetElementMaterial(k.material);
    k.kind = Kind(k.material);
    // Set before the kind test below, so a column of material 0 counts here even if it gets no
    // rows.
    if (k.material == 0) r.NewMaterialMemberFlag = 1;
    // Masonry and plain-concrete members leave before any counter of columns is raised, and their
    // stored damage code is not touched.
    if (k.kind == 6 || k.kind == 8) return;

    // A copy, because the nonlinear run overwrites load cases in it and CapacityRun must keep its
    // own values.
    V rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    k.row = rec.Get(V::DiaphragmRow);
    // Keeps the index inside the storey arrays; a negative row is booked under 0.
    const long row = std::clamp<long>(k.row, 0, 1111);
    ++r.StoreyZoneCounts[0][row];
    k.wallDirection = model::PreparedMembers.Columns[c].WallDirection;
    k.ductileMark = e.DuctileMark != 0;
    k.existing = mode == 1 || (mode == 2 && k.material >= 1);
    k.n = AssessmentLiveLoadShare();
    k.fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    // The tensile strength follows the square root of fc, for example 1.106 × 15 = 16.59 at fc =
    // 225; the lower bound of 0 protects the root. Kind 7 uses fc itself.
    k.fct = k.kind == 7 ? k.fc : 1.106 * std::sqrt(std::max(0.0, k.fc));
    k.fyw = common::SteelStrength(common::Materials.CurrentSteelClass);
    const std::int32_t linked = rec.Get(V::LinkedMember);
    const std::int32_t linkedMaterial = linked >= 1 && linked <= in.ColumnCount ? model::Model.ColumnTable[linked].MaterialNumber : 0;
    // An existing column tied to a linked column of material 0 counts with at least 0.9 of that
    // material's concrete: fc = 160 beside 300 becomes 270, while a higher fc stays. This must
    // precede ShearTerms, which uses fc.
    if (in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0 && linked >= 1 && linked <= in.ColumnCount &&
        model::Model.ColumnTable[linked].MaterialNumber == 0)
        k.fc = std::max<double>(k.fc, 0.9 * common::Materials.MaterialTable[0].MaterialConcreteStrength);

    ShearTerms(k, mode, rec);
    // The nonlinear run takes the member forces at the building's capacity state.
    if (r.NonlinearRun) {
        V state;
        // The capacity-state records lie behind the ordinary ones in the column file: with 200
        // columns, column 5 is record 205.
        rt::Get(model::ColumnFileNo, in.ColumnCount + c, state);
        // Only cases 9 to 12 are replaced, the ones the seismic moments and shears below are taken
        // from. The gravity cases 1 and 2 keep their values, and the replacement has to come
        // before the Governing calls.
        for (model::CaseArray b : {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY, V::ShearX, V::ShearY})
            for (int q = 9; q <= 12; ++q) rec.Set(b, q, state.Get(b, q));
        model::WorkBuffers.Vertical[0] = rec;
    }
    const double CLx = Capacity.CapacityLoadFactorX, CLy = Capacity.CapacityLoadFactorY;
    k.X = Governing(rec, V::TopMomentX, V::BottomMomentX, 9, CLx, k.n);
    k.Y = Governing(rec, V::TopMomentY, V::BottomMomentY, 11, CLy, k.n);
    k.VEX = Larger(rec, V::ShearX, 9);
    k.VEY = Larger(rec, V::ShearY, 11);
    // A reference into the shared table, so the joint flag and damage code set below remain there
    // after the column is done.
    CR& cap = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    double largest = 0;
    int code = 0;
    bool collapse = false;
    for (int cs = 1; cs <= 4; ++cs) {
        // Cases 1 and 2 are −X and +X, 3 and 4 are −Y and +Y; s carries the direction's sign.
        const double s = cs == 1 || cs == 3 ? -1 : 1;
        const bool X = cs <= 2;
        const EndMoments& em = X ? k.X : k.Y;
        const double CL = X ? CLx : CLy, VE = X ? k.VEX : k.VEY, ln = X ? k.lnX : k.lnY;
        const double vrDir = X ? k.VrX : k.VrY, beta = X ? k.betaX : k.betaY;
        const model::CaseArray shear = X ? V::ShearX : V::ShearY;
        const double VG = rec.Get(shear, 1), VQ = rec.Get(shear, 2);
        double N = rec.Get(V::AxialForce, 1) + k.n * rec.Get(V::AxialForce, 2) + cap.Get(CapacityValue(CR::CapacityAxial, cs));
        double Mr = 0;
        // With option 0 the moment is read from the curve at the force summed above. Otherwise the
        // load path point gives the moment and also replaces N, so the stresses below use the
        // force that belongs to that moment.
        if (in.AxialForceOption == 0) {
            Mr = CurveMoment(c, X ? 1 : 2, N);
        } else {
            ColumnCurves.CurrentColumnRecord = rec;
            ColumnCurves.ColumnCapacityBuffer = CapacityRun.Curves[static_cast<std::size_t>(c)];
            double nOut = N, mOut = 0;
            std::int32_t found = 0;
            LoadPathCapacityPoint(c, X ? 1 : 2, k.n, nOut, mOut, found);
            Mr = mOut;
            N = nOut;
        }
        const engineering::WallCaseMoments moments = engineering::WallCaseMomentDemand(Mr, em.MG, em.ME, s, in.RMethodOption);
        const double Md = moments.Md, MrE = moments.Capacity;
        double beamShare = 0;
        if (k.defined) {
            double spare = 0;
            // The share routine gets no record as argument, so the buffer is refreshed with rec
            // before each call.
            model::WorkBuffers.Vertical[0] = rec;
            beamShare = ColumnEndBeamMomentShare(c, cs, Mr, ln, 1, spare);
        }
        const int wallBit = X ? 1 : 2;
        // The wall amplification counts only in a direction whose bit is set in wallDirection: 1
        // is X, 2 is Y and 3 both.
        const double Ve =
            engineering::ColumnCaseDesignShear(beamShare, VG, VQ, k.n, s, CL, VE, (k.wallDirection & wallBit) != 0, beta).Ve;
        // An undefined column may have Ac or fc of 0, so its stress ratios are left at their
        // defaults and not computed.
        const engineering::RatioStresses stress =
            k.defined ? engineering::CaseStressRatios(N, Ve, k.Ac, k.fc, k.fct) : engineering::RatioStresses{};
        const double axial = stress.Axial, shearRatio = stress.Shear;
        bool brittle = false;
        // The ductile mark skips the shear comparison, but the overrides below are still applied
        // to the result.
        if (!k.ductileMark) brittle = engineering::CaseShearBrittle(Ve, vrDir, k.Vmax);
        const double shownVr = std::min(vrDir, k.Vmax);
        const double ratio = engineering::ColumnCaseRatio(k.wallLike, k.aspect, Md, MrE, Ve, shownVr);
        double io = 0, ls = 0, cp = 0;
        const double confined = cap.Get(CR::ConfinementFlag);
        if (k.wallLike) {
            // WallRatioLimits delivers whole numbers, so its results pass through integers before
            // they join the common limits.
            std::int32_t a = 0, b = 0, d = 0;
            WallRatioLimits(confined, a, b, d);
            io = a;
            ls = b;
            cp = d;
        } else {
            ColumnRatioLimits(confined, axial, shearRatio, io, ls, cp);
        }
        const engineering::ColumnCaseBehaviour b = engineering::ColumnCaseOverrides(brittle, {
            .SteelClass = k.kind == 7,
            .JointFlag = static_cast<std::uint8_t>(cap.Get(CR::JointFlag)),
            .PanelEnd = rec.Get(V::PanelLink) > 0,
            .WallFlag = k.wallDirection,
            .CompanionMaterial = linkedMaterial,
            .CompanionSteelClass = Kind(linkedMaterial) == 7});
        // Written back before the line is built, so that FirstCell shows the flag as updated, and
        // each later case starts from it.
        cap.Set(CR::JointFlag, b.JointFlag);
        brittle = b.Brittle;
        // Comes after the overrides, so that an undefined column is never counted or coded as
        // brittle.
        if (!k.defined) brittle = false;
        if (brittle) {
            ++r.BrittleCaseCount;
            const engineering::BrittleCaseSlot slot = engineering::BrittleCaseSlotOf(cs, k.wallDirection, k.material);
            // Wall cases have their own counters. For the others a slot of 0 means that the case
            // has no counter of its own.
            if (slot.Wall) ++r.WallBrittleCounts[slot.Slot][row];
            else if (slot.Slot > 0) ++r.StoreyZoneCounts[slot.Slot][row];
        }
        // The drift codes are kept for rows 0 to 100 only, a shorter range than the storey
        // counters, hence a second clamp.
        const long driftRow = std::clamp<long>(k.row, 0, 100);
        const int drift = X ? r.StoreyDriftCodeX[driftRow] : r.StoreyDriftCodeY[driftRow];
        // Zone 0 marks a column that cannot be judged and keeps it out of the sums; the printed
        // codes know zones 1 to 4.
        const int zone = k.defined ? engineering::DemandRatioZone(ratio, io, ls, cp, drift) : 0;

        // From here to the end of the loop body V names this shear. Expressions such as
        // V::TopJoint still find the record type, because a name before :: is looked up among
        // types and namespaces only.
        const double V = std::fabs(cap.Get(CapacityValue(CR::CapacityShear, cs)));
        if (zone > 0) {
            r.StoreyShearByZone[zone][cs][row] += static_cast<float>(V);
            // Index 0 gathers the shear of all judged cases, the total to which the zones' sums
            // belong.
            r.StoreyShearByZone[0][cs][row] += static_cast<float>(V);
            if (zone >= 3) {
                ++r.StoreyZoneCounts[cs][row];
                if (const int slot = engineering::DamagedCaseSlotOf(cs, k.wallDirection, k.material); slot > 0) ++r.StoreyZoneCounts[slot][row];
            }
            if (zone == 4) collapse = true;
        }

        std::string line = FirstCell(k, cs, cap);
        if (k.defined) {
            line += RatioRowValues(Ve, shownVr, brittle, N, axial, shearRatio, Md, MrE, ratio, io, ls, cp, zone);
        } else {
            // No section, strength or clear height: nothing to judge.
            line += RatioDash(8) + "¡" + RatioDash(8) + "¡  ¡" + RatioDash(8) + "¡" + RatioDash(8) + " ¡ " + RatioDash(8) + " ¡" +
                    RatioDash(9) + "¡" + RatioDash(9) + "¡" + RatioDash(5) + "¡" + RatioDash(4) + "¡" + RatioDash(4) + "¡" + RatioDash(4) +
                    "¡   - ¡";
        }
        out.AddItem(line);
        // The dashed line is out; an undefined column adds nothing to the largest ratio, the shear
        // classes or the code.
        if (!k.defined) continue;
        largest = std::max(largest, std::fabs(ratio));

        // Shear class: 1 minimum damage or a strong-column joint, else by
        // the end that did not govern.
        const auto& jc = JointMoments.JointColumnMomentTable;
        const auto& jb = JointMoments.JointBeamMomentTable;
        // The joint counts as strong when the column moments exceed 1.2 times the beam moments:
        // for beams of 100 the columns need more than 120. A joint number below 1 or beyond either
        // table is not strong.
        auto strong = [&](long j) {
            return j >= 1 && j <= jc.LastJoint() && j <= jb.LastJoint() &&
                   1.2 * jb[j][static_cast<std::size_t>(cs)] < jc[j][static_cast<std::size_t>(cs)];
        };
        const long top = rec.Get(V::TopJoint), bottom = rec.Get(V::BottomJoint);
        // The same capacity is set against the moments of the end that did not govern, so that
        // both ends enter the class.
        const double r2 = engineering::WallMomentRatio(engineering::WallCaseMomentDemand(Mr, em.otherMG, em.otherME, s, in.RMethodOption));
        const int shearClass = engineering::ColumnEndPairCode(zone, {.Top = strong(top), .HasBottom = bottom >= 1, .Bottom = strong(bottom)}, r2,
                                                              io, ls, cp);
        // Classes are stored after the four zones: class 1 goes to index 5 and class 2 to index 6.
        r.StoreyShearByZone[4 + shearClass][cs][row] += static_cast<float>(V);
        // The plastic columns of the collapse zone.
        if (shearClass == 2 && zone == 4) r.StoreyShearByZone[7][cs][row] += static_cast<float>(V);
        // The tens digit marks brittle behaviour and the units digit the zone. The largest of the
        // four cases stays, so a brittle zone 3 (13) outranks a ductile zone 4 (4).
        code = std::max(code, (brittle ? 10 : 0) + zone);
    }
    ++r.RatioMemberCount;
    // Adds the column's largest ratio of the four cases, once per column, in step with the member
    // count above.
    r.RatioSumOfMaxima += largest;
    CorrosionLine(out, k);
    out.AddItem(RatioMemberRule(last));

    model::Model.ColumnTable[c].PerformanceMark = static_cast<std::uint8_t>(code);
    // The capacity record takes the code only in a retrofit project or a nonlinear run, and
    // reaches the file only if that file is open.
    if (mode == 2 || r.NonlinearRun) {
        cap.Set(CR::DamageCode, static_cast<std::uint8_t>(code));
        if (rt::Files.IsOpen(model::CapacityColumnFileNo)) rt::Put(model::CapacityColumnFileNo, c, cap);
    }
    // The record is put back only when its code changes (a repeated run
    // leaves the file as it is).
    V stored;
    // The stored record is read afresh because rec may carry the forces of the nonlinear run,
    // which must not replace the column's ordinary ones in the file.
    rt::Get(model::ColumnFileNo, c, stored);
    if (stored.Get(V::MemberPerformance) != code) {
        stored.Set(V::MemberPerformance, static_cast<std::int16_t>(code));
        rt::Put(model::ColumnFileNo, c, stored);
    }
    // Counts the column once, however many of its cases lie in zone 4.
    if (collapse) ++r.StoreyZoneCounts[10][0];
}

}  // namespace

// Right-aligns the dash in a field of the given width, which must be at least 1; width 4 gives
// three blanks and the dash.
std::string RatioDash(int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-"; }

// Builds the part of a line after the first cell. The ductile and brittle texts come from
// CapacityRatios, so ReportColumnCapacityRatios has to set them before any row is built.
std::string RatioRowValues(double Ve, double Vr, bool brittle, double N, double axial, double shear, double Md, double Mr, double r,
                           double io, double ls, double cp, int zone) {
    const CapacityRatioState& s = CapacityRatios;
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
    return FieldNum(Ve * F, 8, 2) + "¡" + FieldNum(Vr * F, 8, 2) + "¡" + (brittle ? s.BrittleCode : s.DuctileCode) + "¡" + FieldNum(N * F, 8, 2) +
           "¡" + FieldNum(axial, 8, 3) + " ¡ " + FieldNum(shear, 8, 3) + " ¡" + FieldNum(Md * F, 9, 2) + "¡" + FieldNum(Mr * M, 9, 2) + "¡" +
           FieldNum(r, 5, 2) + "¡" + FieldNum(io, 4, 2) + "¡" + FieldNum(ls, 4, 2) + "¡" + FieldNum(cp, 4, 2) + "¡  " +
           common::DamageCodeText(zone == 1 ? "MH" : zone == 2 ? "BH" : zone == 3 ? "IH" : "GB") + " ¡";
}

std::string RatioCorrosionLine(double corrosion, bool wallLike, double aspect) {
    std::string s = LangText("¡Korozyon  ¡   %", "¡Corrosion ¡   %") + (common::FormatNum(corrosion, "##0") + "    ").substr(0, 4);
    // The last cells name the ratio in use. For a wall-like member it depends on the aspect: 1.5
    // shows r=Vd/Vr, while 2.00 and above show r=Md/Mr.
    if (!wallLike) s += "¡        ¡  ¡        ¡         ¡          ¡  r=Md/Mr¡";
    else
        s += "¡        ¡  ¡        ¡         ¡Hw/Lw=" + (common::FormatNum(aspect, "#0.00") + "    ").substr(0, 4) + "¡" +
             (aspect < 2 ? "> r=Vd/Vr" : "> r=Md/Mr") + "¡";
    return s + "         ¡     ¡    ¡    ¡    ¡     ¡";
}

// Asking for the last rule also marks the table as closed, so it should be requested only when no
// row follows.
std::string RatioMemberRule(bool last) {
    if (!last) return Rule("Ã", "Å", "´", "Å", "Å");
    TableOpen = false;
    return Rule("À", "Á", "Ù", "Á", "Á");
}

std::string RatioDriftCell(std::int32_t row) {
    const CapacityRatioState& r = CapacityRatios;
    const long at = std::clamp<long>(row, 0, 100);
    // The worse of the two directions is shown: code 2 in X and 3 in Y give the text of 3.
    const int d = std::max(r.StoreyDriftCodeX[at], r.StoreyDriftCodeY[at]);
    return LangText("¡KO:", "¡SD:") + common::DamageCodeText(d == 1 ? "MH" : d == 2 ? "BH" : d == 3 ? "IH" : "GB");
}

// Adds to the counters in CapacityRatios without clearing them first.
void ReportColumnCapacityRatios(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    out.AddItem(LangText("KOLONLARIN r KAPASİTE ORANI", "COLUMNS r CAPACITY RATIO   "), 12);
    out.AddItem(LangText("(r=Md/Mr)  SN:Sünek(Ve/Vr<1)/GV:Gevrek(Ve/Vr>1)", "(r=Md/Mr)  DC:Ductilty(Ve/Vr<1)/BR:Brittle(Ve/Vr>1)"));
    out.AddItem(LangText("KK>GV:Kiriş-kolon birleşim kesme kontrolu nedeniyle gevrek eleman",
                         "CJ>BR:Brittle member due to confined column joints check"));
    out.AddItem(LangText("KO:Göreli Kat Ötelemesi hasar durumu,  /P:Perde", "SD:Relatif Story Drift damage case,    /P:RC. Shear Wall"));
    r.DuctileCode = LangText("SN", "DC");
    r.BrittleCode = LangText("GV", "BR");
    out.AddItem(Rule("Ú", "Â", "¿", nullptr, nullptr));
    out.AddItem(LangText("¡ KOLON    ¡    Ve  ¡    Vr     ¡    N   ¡N/(Ac.fc)¡V/(Ac.fct)¡    Md   ¡    Mr   ¡  r  ¡ MN ¡ GV ¡ GC ¡Hasar¡",
                         "¡ COLUMN   ¡    Ve  ¡    Vr     ¡    N   ¡N/(Ac.fc)¡V/(Ac.fct)¡    Md   ¡    Mr   ¡  r  ¡ MN ¡ GV ¡ GC ¡ Dmg.¡"));
    out.AddItem(Rule("Ã", "Å", "´", "Â", "Â"));
    TableOpen = true;
    // Read before the first row, because ColumnRows takes its moments from the curves.
    ReadCapacityCurves();

    std::vector<std::int32_t> keys(static_cast<std::size_t>(std::max(in.ColumnCount, 0)) + 1, 0);
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) keys[static_cast<std::size_t>(c)] = model::Model.ColumnTable[c].Number;
    const std::vector<std::int32_t> order = common::ExchangeOrder(keys);
    // The last column that gets rows closes the table when no wall follows.
    std::int32_t lastShown = 0;
    // Follows the same kind test as ColumnRows: a masonry or plain-concrete column at the end of
    // the order writes no rows and so could not close the table. With no column to show it stays 0
    // and the table is left open.
    for (std::int32_t c : order) {
        const double kind = Kind(model::Model.ColumnTable[c].MaterialNumber);
        if (kind != 6 && kind != 8) lastShown = c;
    }
    const bool wallsFollow = in.WallCount > 0;
    // When walls follow, no column closes the table and TableOpen stays true for the rows after
    // it.
    for (std::int32_t c : order) ColumnRows(out, c, !wallsFollow && c == lastShown);
}

// Writes the closing rule only if no last member has done so, which also covers a table without
// rows.
void CloseColumnCapacityRatios(ReportLines& out) {
    if (TableOpen) out.AddItem(Rule("À", "Á", "Ù", "Á", "Á"));
    TableOpen = false;
    // A run without judged members leaves a count of 1, so the count is not 0 afterwards.
    if (CapacityRatios.RatioMemberCount == 0) CapacityRatios.RatioMemberCount = 1;
    out.AddItem("");
}

}  // namespace virmon
