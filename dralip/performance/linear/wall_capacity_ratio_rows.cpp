// The shear walls' rows of the capacity ratio table: per wall panel and
// seismic case its shear demand against its concrete and web-bar capacity,
// its axial force and stresses, its moment demand against the panel's moment
// capacity (or its shear ratio for a squat wall), the wall's damage limits
// and zone; each case adds to the storey tallies, the wall's damage code is
// left on its panel beam.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_level_height.h"
#include "dralip/performance/linear/member_capacities.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "engineering/capacity/wall_case_ratio.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using common::LangText;
using namespace ratio_table;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

constexpr float MasonryCode = 6, PlainConcreteCode = 8;

float MaterialCode(std::int32_t material) {
    const model::ProjectModel& m = model::Model;
    // A material number outside the table gives code 0, which is neither of the two excluded
    // codes, so the wall stays in the table.
    return m.MaterialTable.InRange(material) ? m.MaterialTable[material].SteelClass : 0.0f;
}

struct Records {
    VM wall;
    VR bars;
    B beam;
};

// Reads only what is at hand: the bars keep their defaults when the rebar file is not open, and b
// below 1 leaves out the beam. The first call can thus fetch the wall alone to learn which beam it
// belongs to.
void ReadRecords(std::int32_t w, std::int32_t b, Records& r) {
    rt::Get(model::PanelFileNo, w, r.wall);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, w, r.bars);
    if (b >= 1) rt::Get(model::BeamFileNo, b, r.beam);
}


// The larger magnitude of the two earthquake cases from `k`.
double Peak(const VM& r, model::CaseArray a, int k) { return std::max(std::fabs(r.Get(a, k)), std::fabs(r.Get(a, k + 1))); }

}  // namespace

// Needs the results of ComputeMemberCapacities: the wall moments and axial forces, the columns'
// axial increments and confinement flags, and the seismic factors. The storey drift damage in
// RatioRun must also be set, since it enters the zone of each case.
void PrintWallCapacityRatioRows(std::int32_t mode) {
    model::ProjectModel& m = model::Model;
    const ScheduleParameters s = LoadScheduleParameters();
    CapacityRatioRun& run = RatioRun;
    CapacityRatioTallyTables& t = RatioTallies;
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    const bool performance = mode == 1 && s.PerformanceAnalysis;
    const double EX = CapacityRunValues.SeismicFactorX, EY = CapacityRunValues.SeismicFactorY;
    // n scales load case 2 wherever it is added to case 1: with a reduction of 0.3, forces of 500
    // and 200 combine to 560. Outside an assessment, or with RiskyRegulation set, case 2 counts in
    // full.
    const double n = s.Assessment && !s.RiskyRegulation ? s.LiveLoadReduction : 1.0;
    const combined::PanelOpeningIndex openings;
    // The panels of one stack share their stack's storey moments and capacities.
    const shear_punching::PanelStackCacheScope stacks;
    // 1. Order.
    BuildMemberOrder(OrderWalls);
    for (std::int32_t position = 1; position <= walls; ++position) {
        const std::int32_t w = Engine.MemberOrderList[position];
        // The list may hold fewer walls than there are panel records; its first entry below 1 ends
        // it.
        if (w < 1) break;
        // 2. Selection and preparation.
        Records rec;
        ReadRecords(w, 0, rec);
        const std::int32_t b = rec.wall.Get(VM::PanelLink);
        // Material, width, axis and damage code all belong to the panel's beam entry, so a panel
        // without one cannot be handled.
        if (!m.BeamTable.InRange(b) || b < 1) continue;
        ReadRecords(w, b, rec);
        model::BeamEntry& e = m.BeamTable[b];
        const std::int32_t material = e.MaterialNumber;
        common::SetElementMaterial(material);
        if (material == 0) run.DefaultMaterialUsed = 1;
        const float code = MaterialCode(material);
        if (code == MasonryCode || code == PlainConcreteCode) continue;
        // Comes after the skips, so a wall that is left out opens nothing in the table.
        ColumnTableRules.Open();
        double ratio = 1, bv = 1, hwlw = 0;
        std::int16_t caseX = 0, caseY = 0;
        shear_punching::PanelShearFactors(w, 0, ratio, bv, caseX, caseY, hwlw);
        // The current material is shared state. Setting it again makes the wall's own material
        // hold for the strengths read below, whatever the call before left there.
        common::SetElementMaterial(material);
        // Raises the design shear: a ratio of 2.1 gives 1.5, while 1.2 would give 0.86 and is held
        // at 1. The next line keeps the factor only for seismic code 5 and walls with Hw/Lw of at
        // least 2.
        double alpha = std::max(1.0, ratio / 1.4);
        if (!(s.SeismicCode == 5 && hwlw >= 2)) alpha = 1;
        ReadRecords(w, b, rec);
        // The earthquake cases 9 to 12 are replaced by those of the second panel file, in the
        // record in memory only. The gravity cases 1 and 2 still come from the first file.
        if (performance && rt::Files.IsOpen(model::Panel2FileNo)) {
            VM second;
            rt::Get(model::Panel2FileNo, w, second);
            for (const model::CaseArray a : {VM::AxialForce, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearX, VM::ShearY})
                for (int k = 9; k <= 12; ++k) rec.wall.Set(a, k, second.Get(a, k));
        }
        const std::int32_t L = rec.wall.Get(VM::DiaphragmRow);
        // Column 0 counts every wall that is printed; columns 1 to 4 count, case by case, those in
        // zone 3 or above.
        AddToTally(t.StoreyMemberTally[L][0]);
        // 3. Geometry.
        const std::int32_t left = rec.beam.Get(B::StartColumn), right = rec.beam.Get(B::EndColumn);
        // The mean of the levels at both end columns: 3.0 and 3.4 give 3.2.
        const double H = (ColumnLevelHeight(left) + ColumnLevelHeight(right)) / 2;
        double length = 0;
        shear_punching::PanelLength(b, length);
        const double lengthCm = 100 * length;
        // An axis number up to 2000 means the wall runs along Y. A 4 m wall of width 25 then has
        // Lx = 25 and Ly = 400, and the shear factor alpha acts only on its long direction.
        const bool alongY = e.LineAxis <= 2000;
        const double Lx = alongY ? e.Width : lengthCm, Ly = alongY ? lengthCm : e.Width;
        const double alphaX = alongY ? 1.0 : alpha, alphaY = alongY ? alpha : 1.0;
        double openingArea = 0;
        for (const combined::PanelOpening& o : openings.Of(b)) openingArea += static_cast<double>(e.Width) * o.Width;
        // Each opening takes its width times the wall's thickness off the area: a 25 by 400 wall
        // with an opening of width 100 keeps 7500 of 10000.
        const float Ach = static_cast<float>(Lx * Ly - openingArea);
        // 4. Materials and factors.
        double kc = 1;
        // The corrosion is shared state and is printed under each wall, but the bars are applied
        // only in some modes. Without this reset a wall would show the value of the one before it.
        model::ExistingRebar.CorrosionPercent = 0;
        if (mode == 1 || (mode == 2 && material > 0)) {
            combined::ApplyMedRecord(0, b, nullptr, &rec.bars);
            // The two losses multiply: 10 % corrosion and a bar loss of 5 % leave 0.9 × 0.95 =
            // 0.855.
            kc = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * (1 - s.WallBarLoss / 100);
        }
        const common::MaterialState& mat = common::Materials;
        const double fc = common::ConcreteStrength(mat.CurrentConcreteClass), fct = 1.106 * std::sqrt(fc);
        const double fy = common::SteelStrength(mat.CurrentSteelClass);
        // The knowledge level reduces only existing members; design results and walls of material
        // 0 keep 1.
        const double kn = mode == 0 || material == 0 ? 1.0 : s.KnowledgeLevel;
        // 5. Shear capacities.
        // The printed rows take the first tie spacing (the confined zones'
        // when it is 0) and the newer code's shear limit under it.
        const engineering::RatioShearTerms shear = engineering::WallRatioShear(
            {.Ac = Ach, .dX = Lx, .dY = Ly, .TieDiameter = static_cast<double>(rec.bars.Get(VR::TieDiameter)),
             .Spacing = static_cast<double>(rec.bars.Get(VR::TieSpacing)), .Spacing2 = static_cast<double>(rec.bars.Get(VR::TieSpacingConfined)),
             .TieFactor = kc, .fc = fc, .fct = fct, .fyw = fy, .ClassStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)],
             .Knowledge = kn},
            {.Spacing = engineering::TieSpacingPick::FirstElseSecond, .NewCodeShearLimit = s.Tbdy2018});
        const double VrX = shear.VrX, VrY = shear.VrY, Vmax = shear.Vmax;
        // 6. Earthquake effects.
        const VM& r = rec.wall;
        // Cases 9 and 10 are the X earthquake and 11 and 12 the Y one. The seismic factor is
        // applied to the moments here, but to the shears only later, in the design shear.
        const double mx1 = Peak(r, VM::TopMomentX, 9) * EX, mx2 = Peak(r, VM::BottomMomentX, 9) * EX;
        const double my1 = Peak(r, VM::TopMomentY, 11) * EY, my2 = Peak(r, VM::BottomMomentY, 11) * EY;
        // Remembers which wall end governs, so that the gravity moment added later is taken at the
        // same end. Equal values choose the bottom.
        const bool xFirst = mx1 > mx2, yFirst = my1 > my2;
        double MEX = std::max(mx1, mx2), MEY = std::max(my1, my2);
        const double VEX = Peak(r, VM::ShearX, 9), VEY = Peak(r, VM::ShearY, 11);
        engineering::WallEndCouple couplesX[2], couplesY[2];
        bool confined = true;
        for (int j = 0; j < 2; ++j) {
            const std::int32_t c = j == 0 ? left : right;
            if (c < 1 || c > m.ColumnTotal || static_cast<std::size_t>(c) >= LinearCapacity.ColumnCapacityTable.size()) {
                // The wall counts as confined only when both end columns exist and carry the flag.
                // A missing column also leaves its couple at the default.
                confined = false;
                continue;
            }
            const ColumnCapacityRow& cap = LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)];
            if (cap.ConfinementFlag < 1) confined = false;
            VM col;
            rt::Get(model::ColumnFileNo, c, col);
            // Increments 1 and 3 stand for the X and Y directions; with AxialForceOption set, the
            // column's analysis forces of cases 9 and 11 take their place.
            double NX = cap.AxialIncrement[1], NY = cap.AxialIncrement[3];
            if (s.AxialForceOption != 0) NX = col.Get(VM::AxialForce, 9), NY = col.Get(VM::AxialForce, 11);
            // The lever arm is the column's plan offset from the panel and keeps its sign, so
            // columns on opposite sides of the panel have arms of opposite sign.
            couplesX[j] = {col.Get(VM::PlanX) - r.Get(VM::PlanX), NX};
            couplesY[j] = {col.Get(VM::PlanY) - r.Get(VM::PlanY), NY};
        }
        MEX = engineering::WallMomentWithCouples(MEX, couplesX, EX);
        MEY = engineering::WallMomentWithCouples(MEY, couplesY, EY);
        double mn = 0, gv = 0, gc = 0;
        engineering::WallDemandRatioLimits(confined ? 1 : 0, mn, gv, gc);
        // 7. The four cases.
        const bool inTable = static_cast<std::size_t>(w) < LinearCapacity.WallCapacityTable.size();
        // A wall beyond the capacity table works on this blank row, so the case loop can read and
        // write state without further checks. What it writes there is lost after the wall.
        WallCapacityRow blank;
        WallCapacityRow& state = inTable ? LinearCapacity.WallCapacityTable[static_cast<std::size_t>(w)] : blank;
        bool brittleWall = false;
        std::int32_t damageCode = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k);
            const bool x = k <= 2;
            // Cases 1 and 2 are X with signs − and +, cases 3 and 4 are Y in the same order.
            const double u = k == 1 || k == 3 ? -1.0 : 1.0;
            const double Vr0 = x ? VrX : VrY, VE = x ? VEX : VEY, ME = x ? MEX : MEY, f = x ? EX : EY, a = x ? alphaX : alphaY;
            const model::CaseArray shears = x ? VM::ShearX : VM::ShearY;
            const bool first = x ? xFirst : yFirst;
            const model::CaseArray own = x ? (first ? VM::TopMomentX : VM::BottomMomentX) : (first ? VM::TopMomentY : VM::BottomMomentY);
            const double Mr = state.WallMoment[kk];
            double N = 0, Vcase = 0;
            if (s.AxialForceOption == 0) {
                N = r.Get(VM::AxialForce, 1) + n * r.Get(VM::AxialForce, 2) + state.WallAxialForce[kk];
                // The shear that goes with the moment capacity: Mr = 640 over H = 3.2 gives 200,
                // so −200 in case 1 and +200 in case 2.
                Vcase = u * Mr / H;
            } else {
                // The four cases map to the analysis cases 9 to 12 by adding 8. Here u supplies
                // the sign, while WallAxialForce in the other branch is added as stored.
                N = r.Get(VM::AxialForce, 1) + n * r.Get(VM::AxialForce, 2) + u * r.Get(VM::AxialForce, k + 8);
                Vcase = u * r.Get(shears, k + 8);
            }
            // Written back so that other users of the capacity table find the shear of each case;
            // it is the signed value without gravity or alpha.
            state.WallShear[kk] = static_cast<float>(Vcase);
            const double Ve = engineering::WallCaseDesignShear(r.Get(shears, 1), r.Get(shears, 2), n, u, f, VE, a);
            // Gravity moment at the end chosen by the larger earthquake moment, not the larger of
            // the two gravity moments.
            const double MG = r.Get(own, 1) + n * r.Get(own, 2);
            const engineering::WallCaseMoments moments = engineering::WallCaseMomentDemand(Mr, MG, ME, u, s.RatioMethod);
            const double Md = moments.Md, capacity = moments.Capacity;
            const engineering::RatioStresses stress = engineering::CaseStressRatios(N, Ve, Ach, fc, fct);
            const double axialRatio = stress.Axial, shearRatio = stress.Shear;
            const bool ductile = !engineering::CaseShearBrittle(Ve, Vr0, Vmax);
            // The ratio and the printed row use the lower of the capacity and the section's limit,
            // while the ductility test above is given both.
            const double Vr = std::min(Vr0, Vmax);
            const double ratioR = engineering::WallCaseRatio(moments, hwlw, Ve, Vr);
            const std::int32_t drift = x ? run.StoreyDriftDamageX[L] : run.StoreyDriftDamageY[L];
            const std::int32_t z = engineering::DemandRatioZone(ratioR, mn, gv, gc, drift);
            if (!ductile) {
                run.BrittleCaseCount += 1;
                brittleWall = true;
                // Counted only in the first case along the wall's length, 1 for X and 3 for Y, so
                // a wall adds at most one to these tallies. Walls of material 0 are not counted.
                if (material > 0 && k == 1 && e.LineAxis > 2000) AddToTally(t.StoreyFlaggedTally[L][3]);
                if (material > 0 && k == 3 && e.LineAxis <= 2000) AddToTally(t.StoreyFlaggedTally[L][4]);
            }
            const float shear = static_cast<float>(std::fabs(Vcase));
            // The same magnitude goes to the zone's column, to the total in column 0 and to an end
            // category in column 5 or 6. A shear of 200 in zone 2 raises all three by 200, which
            // makes column 0 the base for shares.
            t.StoreyShearSum[L][kk][static_cast<std::size_t>(z)] += shear;
            if (z >= 3) AddToTally(t.StoreyMemberTally[L][kk]);
            t.StoreyShearSum[L][kk][0] += shear;
            // The end-pair category: 5 or 6 by the case's shear class.
            const model::CaseArray ends[2] = {x ? VM::TopMomentX : VM::TopMomentY, x ? VM::BottomMomentX : VM::BottomMomentY};
            engineering::WallCaseEnd end[2];
            for (int j = 0; j < 2; ++j) end[j] = {r.Get(ends[j], 1) + n * r.Get(ends[j], 2), std::fabs(r.Get(ends[j], x ? 9 : 11)) * f};
            const std::size_t category =
                4 + static_cast<std::size_t>(engineering::WallCaseEndClass(z, Mr, u, s.RatioMethod, end, mn));
            t.StoreyShearSum[L][kk][category] += shear;
            // The tens digit marks a brittle case and the units digit holds the zone. A brittle
            // zone 2 gives 12 and outranks a ductile zone 4. The mark stays set for the wall's
            // later cases, so a ductile zone 3 after it gives 13.
            const std::int32_t caseCode = 10 * (brittleWall ? 1 : 0) + z;
            if (caseCode > damageCode) damageCode = caseCode;
            // The row.
            std::string cell;
            // The first cell carries a different item in each row: the wall's label, a blank, the
            // confinement, then the storey's drift damage or the word for wall. The label is
            // padded and cut to 6 characters to keep the column width.
            if (k == 1) cell = "¡" + common::ElementLetter("P") + (seismic::MemberLabel(e.Number, m.BeamDivisor) + "   ").substr(0, 6);
            else if (k == 2) cell = "¡       ";
            else if (k == 3) cell = confined ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ");
            else if (performance) cell = LangText("¡Perde  ", "¡Swall  ");
            else cell = LangText("¡KO:", "¡SD:") + common::DamageCodeText(DriftCode(std::max(run.StoreyDriftDamageX[L], run.StoreyDriftDamageY[L]))) + "/P";
            Line(cell + CaseCells(k, Ve, Vr, ductile, N, axialRatio, shearRatio, Md, capacity, ratioR, mn, gv, gc, z));
        }
        // 10. The Hw/Lw line.
        Line(LangText("¡Korozyon  ¡   %", "¡Corrosion ¡   %") + Four(model::ExistingRebar.CorrosionPercent, "##0") +
             "¡        ¡  ¡        ¡         ¡Hw/Lw=" + Four(hwlw, "#0.00") + "¡" + (hwlw >= 2 ? "> r=Md/Mr" : "> r=Vd/Vr") + "¡" +
             "         ¡     ¡    ¡    ¡    ¡     ¡");
        // 11. The rule after the block, or the page break.
        ColumnTableRules.End(25);
        // 8.
        e.BeamDamageCode = static_cast<std::uint8_t>(damageCode);
    }
    // 12. The table closes after its last printed block.
    ColumnTableRules.Close();
    WriteTextLine("");
    // The spacing is added even when no wall was printed.
    Engine.LineY += 5;
}

}  // namespace dralip::linear
