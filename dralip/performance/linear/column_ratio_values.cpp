// The values of one row of the column capacity ratio table: the member's
// strengths, section and clear heights, its shear capacities and shear
// limit, and per seismic case its axial force, demand and capacity moments
// (at the governing end and at the other) and its shear demand.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_shear.h"
#include "dralip/performance/linear/column_level_height.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "engineering/capacity/wall_case_ratio.h"
#include "engineering/capacity/wall_stack_aspect.h"
#include "engineering/design/section_design_state.h"
#include "engineering/joints/column_clear_heights.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Compared with the material's SteelClass; in step 3 of ColumnCapacityValues a match makes fct
// equal to fc.
constexpr float JoinedTensionCode = 7;

// The printed table takes the second tie spacing when it is the closer,
// the newer code's shear limit under it, and keeps the section's legs for
// a tie code of 0.
engineering::RatioShearRules PrintedRules(const ScheduleParameters& s) {
    return {.Spacing = engineering::TieSpacingPick::SecondWhenCloser, .NewCodeShearLimit = s.Tbdy2018, .TieCodeZeroKeepsLegs = true};
}

// The member's existing bars over `bars`. `bars` is the work buffer the
// survey reader fills and then puts back as it was, so the bars go through
// a copy of their own: passed as they are, the survey's ties would be lost.
void ApplyExistingBars(int kind, std::int32_t index, VR& bars) {
    VR own = bars;
    combined::ApplyMedRecord(kind, index, nullptr, &own);
    bars = own;
}

// A number outside the material table gives 0, which cannot match code 7, so such a column keeps
// its computed fct.
float MaterialCode(std::int32_t material) {
    const model::ProjectModel& m = model::Model;
    return m.MaterialTable.InRange(material) ? m.MaterialTable[material].SteelClass : 0.0f;
}

std::int32_t MaterialOf(std::int32_t column) {
    // A column outside the table gives 0, the same as an entry of material 0, so the companion
    // test in step 2 treats the two alike.
    return model::Model.ColumnTable.InRange(column) ? model::Model.ColumnTable[column].MaterialNumber : 0;
}

double StoreyLevelOf(std::int32_t storey) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(storey) ? model::Model.StoreyTable[storey].Level : 0.0;
}

std::int32_t StoreyOfColumn(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    // The entry's number packs storey and position: with a divisor of 1000, number 3012 gives
    // storey 3, and the remainder 12 is the position used in ColumnCapacityValues. A divisor of 0
    // or less counts as 1, which avoids a division by zero.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    return m.ColumnTable.InRange(column) ? m.ColumnTable[column].Number / divisor : 0;
}

// Hw/Lw of a wall-like column's stack.
double WallHeightRatio(std::int32_t column, double bX, double bY) {
    const std::int32_t columns = model::Model.ColumnTotal;
    // Each step of the walk reads the neighbour's record into a local one, so the work buffer that
    // ColumnCapacityValues holds by reference is not touched by it.
    auto link = [](model::I16 f) {
        return [f](std::int32_t at) {
            VM r;
            rt::Get(model::ColumnFileNo, at, r);
            return static_cast<std::int32_t>(r.Get(f));
        };
    };
    const std::int32_t low = engineering::StackEnd(column, columns, link(VM::MemberBelow));
    const std::int32_t high = engineering::StackEnd(column, columns, link(VM::MemberAbove));
    // The base is the level of the storey below the lowest column: a stack through storeys 1 to 4
    // is measured from entry 0 to entry 4 of the storey table. The larger section size serves as
    // the wall's length.
    return engineering::WallStackAspect(StoreyLevelOf(StoreyOfColumn(high)), StoreyLevelOf(StoreyOfColumn(low) - 1),
                                        model::LowerBasementLevel(), bX > bY ? bX : bY);
}

}  // namespace

// The order of the numbered steps matters because they share global state: the work buffers behind
// rec and bars, the material state, the corrosion percentage and the design concrete strength are
// all overwritten for column c. The table entry is taken without a range check, so c has to be a
// column of the table. Mode 0 does not call ApplyExistingBars, mode 2 does not call it for a
// column of material 0, and mode 1 calls it for every column.
ColumnRatioValues ColumnCapacityValues(std::int32_t c, std::int32_t mode, const ScheduleParameters& s) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::int32_t material = e.MaterialNumber;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    // The remainder of the number by the divisor, 12 for number 3012 and divisor 1000; it also
    // serves as the record number in the critical height file.
    const std::int32_t position = e.Number - e.Number / divisor * divisor;
    ColumnRatioValues v;
    VM& rec = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    rt::Get(model::ColumnFileNo, c, rec);
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
    // 1. Material, unreduced.
    common::SetElementMaterial(material);
    common::MaterialState& mat = common::Materials;
    // Set after SetElementMaterial, so that the strengths read next are those of this column's
    // classes with both factors at 1.
    mat.CurrentConcreteFactor = 1;
    mat.CurrentSteelFactor = 1;
    v.fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    // Taken from the column's own fc, before the companion's floor: with fc = 100, fct is 11.06
    // and stays so even if step 2 raises fc.
    v.fct = 1.106 * std::sqrt(v.fc);
    v.fy = common::SteelStrength(mat.CurrentSteelClass);
    // 2. The companion's concrete floor.
    const std::int32_t companion = rec.Get(VM::LinkedMember);
    // The floor is 0.9 of the strength of material 0 and can only raise fc: with 200 there, an fc
    // of 100 becomes 180, while one of 190 stays. Step 3 comes later, so a joined material's fct
    // follows the raised value.
    if (companion > 0 && !s.RiskyRegulation && s.Assessment && MaterialOf(companion) == 0)
        v.fc = std::max(v.fc, 0.9 * m.MaterialTable[0].MaterialConcreteStrength);
    // 3.
    if (MaterialCode(material) == JoinedTensionCode) v.fct = v.fc;
    // 4. Section and clear heights.
    const joints::JointSettingValues& js = joints::JointSettings;
    const ColumnShearSectionValues section = ColumnShearSection(c, position, rec, bars, js.ColumnCover, js.TieSpacingLimit, js.TieLegFactor);
    v.Ac = section.Area;
    v.bX = section.Size1;
    v.bY = section.Size2;
    v.WallPanel = section.WallFlag > 0;
    double legsX = section.Legs1, legsY = section.Legs2;
    float shortX = 0, shortY = 0;
    engineering::PrintedColumnClearHeights(c, js.InfillWallOption, v.lnX, v.lnY, shortX, shortY);
    // A short height replaces the clear height only when it is positive and smaller: 1.9 replaces
    // 2.8, while 0 leaves 2.8 in place. The two directions are decided separately.
    if (shortX > 0 && shortX < v.lnX) v.lnX = shortX;
    if (shortY > 0 && shortY < v.lnY) v.lnY = shortY;
    // 5. The wall stack's height ratio.
    if (v.WallPanel) v.HwLw = WallHeightRatio(c, v.bX, v.bY);
    // 6. The wall shear factors of an assessed building's wall panel, under
    // the code that magnifies them; where the project has critical heights,
    // only for a wall whose record holds both of them.
    if (v.WallPanel && s.SeismicCode == 5 && m.ZoneCoefficient > 0) {
        bool heights = true;
        if (model::ResultFiles.HcrPresent == 1) {
            model::WallCriticalHeightRecord h;
            // Only a record lying whole within the file is read: at 16 bytes each, position 10
            // needs a file of at least 160 bytes. The LL makes the product 64 bits wide, so a
            // large position cannot overflow it.
            if (rt::Files.IsOpen(model::WallCriticalHeightFileNo) && position >= 1 &&
                position * 16LL <= rt::LOF(model::WallCriticalHeightFileNo))
                rt::Get(model::WallCriticalHeightFileNo, position, h);
            heights = h.Get(model::WallCriticalHeightRecord::ZeroMomentHeight) != 0 &&
                      h.Get(model::WallCriticalHeightRecord::CriticalHeight) != 0;
        }
        if (heights) {
            double aX = 1, aY = 1, bv = 1;
            shear_punching::WallShearFactors(c, aX, aY, bv);
            // The factor is divided by 1.4 and never goes below 1: 2.1 gives 1.5, while 1.2 would
            // give 0.86 and so counts as 1.
            v.BetaX = std::max(1.0, aX / 1.4);
            v.BetaY = std::max(1.0, aY / 1.4);
            // Sets the element's material and the unit factors once more after the wall factor
            // routine, because steps 9 and 10 still read the global material state for this
            // column.
            common::SetElementMaterial(material);
            mat.CurrentConcreteFactor = 1;
            mat.CurrentSteelFactor = 1;
        }
    }
    // 7. The records again; the performance analysis's earthquake cases.
    rt::Get(model::ColumnFileNo, c, rec);
    // rec and bars refer to shared buffers, so they are filled anew after the calls above. This
    // has to come before the second set's cases are copied in, since a later read would undo them.
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
    if (mode == 1 && s.PerformanceAnalysis) {
        VM second;
        rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(m, c), second);
        // Only cases 9 to 12 are replaced, and only in the buffer; cases 1 and 2, used below as
        // NG, NQ and the matching moments and shears, remain those of the first set.
        for (const model::CaseArray a : {VM::AxialForce, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearX, VM::ShearY})
            for (int k = 9; k <= 12; ++k) rec.Set(a, k, second.Get(a, k));
    }
    // 8. The tie factor.
    double t = 1;
    // The percentage is global and would otherwise carry over from the column handled before; a
    // column that gets no existing bars then reports 0 and keeps a tie factor of 1.
    model::ExistingRebar.CorrosionPercent = 0;
    const double loss = model::ColumnWallFlagOf(c) != 0 ? s.WallBarLoss : s.ColumnBarLoss;
    const std::int32_t kind = ColumnSectionKind(c);
    if (kind == 3) {
        if (mode == 0 || (mode == 2 && material == 0)) {
            std::string text;
            ReadMemberRecords35(c, text);
        } else {
            // Kind 3 columns are numbered after the first ColumnCount ones, and their bars are
            // looked up by their own count: with ColumnCount 50, column 53 is index 3.
            ApplyExistingBars(2, c - m.ColumnCount, bars);
            // The two losses multiply: 10 percent corrosion and a bar loss of 20 percent give 0.9
            // * 0.8 = 0.72. CorrosionPercent has to be read after ApplyExistingBars, as it was set
            // to 0 above.
            t = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * (1 - loss / 100);
        }
    } else if (mode == 1 || (mode > 0 && material > 0)) {
        ApplyExistingBars(1, c, bars);
        t = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * (1 - loss / 100);
        // Only kind 1 has its legs worked out again from the bars just applied; the other kinds
        // keep the legs that ColumnShearSection gave.
        if (kind == 1)
            engineering::ExistingColumnTieLegs(e.SizeX, e.SizeY, bars.Get(VR::LayoutSide), bars.Get(VR::TieLegCode), PrintedRules(s), legsX,
                                               legsY);
    }
    v.Corrosion = model::ExistingRebar.CorrosionPercent;
    // 9. The design concrete strength the capacity routines read.
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(v.fc / common::MaterialFactor(3));
    // 10. to 14. Concrete, ties, the shear limit and the capacities.
    const double NG = rec.Get(VM::AxialForce, 1), NQ = rec.Get(VM::AxialForce, 2);
    // The knowledge factor counts only for a column of another material than 0 outside mode 0. The
    // clamp keeps the class number within entries 0 to 20 of the strength table.
    const engineering::RatioShearTerms shear = engineering::ColumnRatioShear(
        {.Ac = v.Ac, .bX = v.bX, .bY = v.bY, .LegsX = legsX, .LegsY = legsY, .TieDiameter = static_cast<double>(bars.Get(VR::TieDiameter)),
         .Spacing = static_cast<double>(bars.Get(VR::TieSpacing)), .Spacing2 = static_cast<double>(bars.Get(VR::TieSpacingConfined)),
         .TieFactor = t, .fc = v.fc, .fct = v.fct, .fyw = v.fy,
         .ClassStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)], .NG = NG, .NQ = NQ,
         .Knowledge = material == 0 || mode == 0 ? 1.0 : s.KnowledgeLevel, .WallLike = v.WallPanel},
        PrintedRules(s));
    v.Vc = shear.Vc;
    v.VwX = shear.VwX;
    v.VwY = shear.VwY;
    v.Vmax = shear.Vmax;
    v.VrX = shear.VrX;
    v.VrY = shear.VrY;
    // 15. and 16.
    const double n = s.Assessment && !s.RiskyRegulation ? s.LiveLoadReduction : 1.0;
    const double Ng = NG + n * NQ;
    const double EX = CapacityRunValues.SeismicFactorX, EY = CapacityRunValues.SeismicFactorY;
    // The larger size of two neighbouring cases, 9 and 10 for X or 11 and 12 for Y: -120 and 95
    // give 120. The sign is dropped here, and sigma gives the direction in the loop.
    auto peak = [&](model::CaseArray a, int k) { return std::max(std::fabs(rec.Get(a, k)), std::fabs(rec.Get(a, k + 1))); };
    const double MEX1 = EX * peak(VM::TopMomentX, 9), MEX2 = EX * peak(VM::BottomMomentX, 9);
    const double MEY1 = EY * peak(VM::TopMomentY, 11), MEY2 = EY * peak(VM::BottomMomentY, 11);
    // The end with the larger earthquake moment governs; when the two are equal, the bottom end
    // does.
    const bool xTop = MEX1 > MEX2, yTop = MEY1 > MEY2;
    // Left without EX and EY, unlike the moments, because the factor is passed beside them to
    // ColumnCaseDesignShear.
    const double VEX = peak(VM::ShearX, 9), VEY = peak(VM::ShearY, 11);
    v.H = ColumnLevelHeight(c);
    // Has to run before the loop: InterpolateCurve10 is given a direction and an axial force but
    // no column, so it depends on the curves loaded here.
    capacity::ReadColumnCapacityCurves(c);
    // at() throws when the table has no row for c, so the capacity table has to be sized before
    // this function is called.
    const ColumnCapacityRow& cap = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c));
    const std::int32_t wall = model::ColumnWallFlagOf(c);
    // The cases run -X, +X, -Y, +Y: k = 3 gives x false and sigma -1. Element 0 of the result
    // arrays is not written here.
    for (int k = 1; k <= 4; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        const bool x = k <= 2;
        const double sigma = k == 1 || k == 3 ? -1.0 : 1.0;
        // 17. and 18.
        v.N[kk] = cap.AxialIncrement[kk] + Ng;
        // With the option set, the moment comes from the record's forces and n; without it, the
        // curve is read at the axial force v.N. In both cases v.N is what the axial ratio uses.
        if (s.AxialForceOption != 0) {
            v.Mr0[kk] = capacity::CurveCapacityPoint(rec, x ? 1 : 2, n).M;
        } else {
            int outside = 0;
            v.Mr0[kk] = capacity::InterpolateCurve10(x ? 1 : 2, v.N[kk], outside);
        }
        // 19. and 20., and the other end.
        const bool top = x ? xTop : yTop;
        // own and other have to switch ends together with ME and MEo below, or the gravity moment
        // of one end would be paired with the earthquake moment of the other.
        const model::CaseArray own = x ? (top ? VM::TopMomentX : VM::BottomMomentX) : (top ? VM::TopMomentY : VM::BottomMomentY);
        const model::CaseArray other = x ? (top ? VM::BottomMomentX : VM::TopMomentX) : (top ? VM::BottomMomentY : VM::TopMomentY);
        const double MG = rec.Get(own, 1) + n * rec.Get(own, 2), MGo = rec.Get(other, 1) + n * rec.Get(other, 2);
        const double ME = x ? (top ? MEX1 : MEX2) : (top ? MEY1 : MEY2);
        const double MEo = x ? (top ? MEX2 : MEX1) : (top ? MEY2 : MEY1);
        // Both ends are checked against the same curve moment Mr0; only their gravity and
        // earthquake moments differ.
        const engineering::WallCaseMoments thisEnd = engineering::WallCaseMomentDemand(v.Mr0[kk], MG, ME, sigma, s.RatioMethod);
        const engineering::WallCaseMoments otherEnd = engineering::WallCaseMomentDemand(v.Mr0[kk], MGo, MEo, sigma, s.RatioMethod);
        v.Md[kk] = thisEnd.Md, v.Mr[kk] = thisEnd.Capacity;
        v.MdOther[kk] = otherEnd.Md, v.MrOther[kk] = otherEnd.Capacity;
        // 21. and 22.
        const bool wallDirection = (wall & (x ? 1 : 2)) != 0;
        const double beamShare = ColumnShearDemandRatio(rec, k, v.Mr0[kk], x ? v.lnX : v.lnY, v.H).Ve;
        const model::CaseArray shears = x ? VM::ShearX : VM::ShearY;
        v.Ve[kk] = engineering::ColumnCaseDesignShear(beamShare, rec.Get(shears, 1), rec.Get(shears, 2), n, sigma, x ? EX : EY, x ? VEX : VEY,
                                                      wallDirection, x ? v.BetaX : v.BetaY)
                       .Ve;
        // 23.
        const engineering::RatioStresses stress = engineering::CaseStressRatios(v.N[kk], v.Ve[kk], v.Ac, v.fc, v.fct);
        v.AxialRatio[kk] = stress.Axial;
        v.ShearRatio[kk] = stress.Shear;
    }
    return v;
}

}  // namespace dralip::linear
