// The storey values of the risky-building check: the largest drift ratios,
// member counts, axial stress and concrete strength sums and storey shears
// of every storey; then the wall factors of the critical storey, the limit
// share Ct of every storey, the largest-drift storey, the storey table of
// the 2013 rules and the walls effect check.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_member_index.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/risk/bar_diameter_slots.h"
#include "engineering/risk/risk_limits.h"
#include "engineering/risk/storey_risk_values.h"
#include "engineering/risk/wall_effect_factors.h"
#include "engineering/seismic/storey_point_displacement.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace risk {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using engineering::seismic::StoreyPointDisplacementX;
using engineering::seismic::StoreyPointDisplacementY;

// The answer depends on the material selected last, so SetElementMaterial has to run for the
// member before this is asked.
bool MasonryMaterial() { return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8; }

// The existing bar area (cm2) of a column from its ".MED" data, over the
// bars of its own ".SMX" record `bars` where the survey holds none.
double ExistingBarArea(std::int32_t c, std::int32_t kind, VR& bars) {
    const model::ProjectModel& m = model::Model;
    // Section kind 3 takes its bars only from the survey list; the passed rebar record is neither
    // read nor changed on this path.
    if (kind == 3) {
        // The survey numbers these sections after the columns.
        int medKind = 2;
        model::UseExistingRebar(medKind, c - m.ColumnCount, 0);
        // The bar groups of 6 to 30 mm of the jacket.
        engineering::risk::BarSlotTally groups;
        for (const model::SectionBar& b : model::ExistingRebar.SectionBars) groups.Add(b.Diameter);
        double as = 0;
        // Slot i stands for a diameter of 2i + 4 mm, so slot 1 is 6 mm and slot 13 is 30 mm. The
        // factor 0.00785 is pi/4 divided by 100, which turns mm² into cm². Four 16 mm bars sit in
        // slot 6 and give 4 × 0.00785 × 256 = 8.04 cm².
        for (int i = 1; i <= 13; ++i) as += groups.Count[static_cast<std::size_t>(i)] * 0.00785 * (2.0 * i + 4) * (2.0 * i + 4);
        return as;
    }
    int medKind = 1;
    // The column's own record goes into the shared buffer before the survey is applied and is
    // copied back afterwards. The caller's record therefore changes, and the counts and diameters
    // below must be read after the copy back.
    model::WorkBuffers.Rebar[0] = bars;
    model::UseExistingRebar(medKind, c, 0);
    bars = model::WorkBuffers.Rebar[0];
    const double n1 = bars.Get(VR::MainBarCount), d1 = bars.Get(VR::MainBarDiameter);
    if (kind == 1) {
        const double n2 = bars.Get(VR::WebBarCount), d2 = bars.Get(VR::WebBarCode);
        // 0.0157 is twice 0.00785, so both bar counts are taken double. With 4 bars of 16 mm and 5
        // of 10 mm the area is 0.0157 × (1024 + 500) = 23.9 cm².
        return 0.0157 * (n1 * d1 * d1 + n2 * d2 * d2);
    }
    return 0.00785 * n1 * d1 * d1;
}

}  // namespace

// Gathers everything in a local accumulator and copies it to the chapter state at the end. It must
// run before ComputeWallFactorsAndLimits, which reads these tables and replaces the stress sums
// with averages.
void ComputeRiskStoreyValues() {
    const model::ProjectModel& m = model::Model;
    RiskChapterState& r = Risk;
    r.StoreyDriftRatios.Erase();
    r.StoreyStats.Erase();
    // Both sums grow by addition in the column loop, so a repeated run has to start them from zero
    // again.
    r.ColumnBarAreaSum = r.ColumnAreaSum = 0;
    const double n = m.LiveLoadFactor;

    engineering::risk::StoreyValues v;

    // Columns.
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        VM& rec = model::WorkBuffers.Vertical[0];
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            const model::ColumnEntry& e = m.ColumnTable[c];
            rt::Get(model::ColumnFileNo, c, rec);
            const std::int32_t s = model::MemberStorey(e.Number, m.ColumnDivisor);
            const std::int32_t k = model::MemberInStorey(e.Number, m.ColumnDivisor);
            // The result tables keep 100 rows for each quantity, so a storey number outside 0 to
            // 99 would fall into the block of another quantity.
            if (s < 0 || s > 99) continue;
            const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
            const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
            std::array<double, 4> motion{};
            // Cases 9 and 10 fill slots 0 and 1 with X movements, cases 11 and 12 fill slots 2 and
            // 3 with Y movements. Each is the unsigned difference between the lower and upper
            // diaphragm at the column's own plan point: 0.004 below and 0.010 above give 0.006.
            for (int loadCase = 9; loadCase <= 12; ++loadCase)
                motion[static_cast<std::size_t>(loadCase - 9)] =
                    loadCase <= 10
                        ? std::fabs(StoreyPointDisplacementX(x, y, bottom, loadCase) - StoreyPointDisplacementX(x, y, top, loadCase))
                        : std::fabs(StoreyPointDisplacementY(x, y, bottom, loadCase) - StoreyPointDisplacementY(x, y, top, loadCase));
            // Drift is taken before the masonry test, so masonry columns count for the drift
            // ratios but not for the stress, strength and area sums.
            engineering::risk::AddColumnDrift(v, s, rec.Get(VM::Height), motion, m.BehaviourFactorX, m.BehaviourFactorY);
            common::SetElementMaterial(e.MaterialNumber);
            if (MasonryMaterial()) continue;
            // The second axial force component is reduced by the live load factor: 500 and 100
            // with a factor of 0.3 give 530.
            const double nf = rec.Get(VM::AxialForce, 1) + n * rec.Get(VM::AxialForce, 2);
            const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            // A new record for each column, so that bars of the previous column can't carry over
            // when the rebar file is closed.
            VR bars;
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
            // The section has to be worked out here, because ExistingBarArea below may overwrite
            // the bars it is given.
            const dralip::ColumnShearSectionValues section = dralip::ColumnShearSection(
                c, k, rec, bars, dralip::joints::JointSettings.ColumnCover, dralip::joints::JointSettings.TieSpacingLimit,
                dralip::joints::JointSettings.TieLegFactor);
            engineering::risk::AddStoreyMember(v, s, nf, section.Area, fc);
            // Steel and concrete areas are added under the same condition, so the two sums always
            // cover the same columns.
            if (e.MaterialNumber > 0) {
                r.ColumnBarAreaSum += static_cast<float>(ExistingBarArea(c, dralip::ColumnSectionKind(c), bars));
                r.ColumnAreaSum += static_cast<float>(section.Area);
            }
        }
    }

    // Shear walls, whatever their material.
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        VM wall;
        // The panel number picks the record in the panel file, while storey, material and section
        // come from the beam it maps to. Slot 0 is passed over and a zero entry means no beam.
        // Walls add to the member sums only, not to the drift.
        for (std::size_t p = 1; p < RiskMembers.PanelBeam.size(); ++p) {
            const std::int32_t b = RiskMembers.PanelBeam[p];
            if (b == 0) continue;
            rt::Get(model::PanelFileNo, static_cast<long long>(p), wall);
            const model::BeamEntry& e = m.BeamTable[b];
            const std::int32_t s = model::MemberStorey(e.Number, m.BeamDivisor);
            if (s < 0 || s > 99) continue;
            common::SetElementMaterial(e.MaterialNumber);
            const double nf = wall.Get(VM::AxialForce, 1) + n * wall.Get(VM::AxialForce, 2);
            const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            const PanelSection section = PanelSectionOf(b);
            engineering::risk::AddStoreyMember(v, s, nf, section.DimX * section.DimY, fc);
        }
    }

    // Storey shears from the top down.
    const model::SeismicResultsState& seismic = model::SeismicResults;
    // All diaphragm rows must be entered under their storeys before the summing below. Forces of
    // 30, 20 and 10 on storeys 3, 2 and 1 then become shears of 30, 50 and 60.
    for (std::int32_t row = 1; row <= std::min<std::int32_t>(seismic.DiaphragmCount, 1111); ++row)
        engineering::risk::AddRowForce(v, seismic.DiaphragmStorey[row], seismic.DesignForceX[row], seismic.DesignForceY[row]);
    engineering::risk::SumStoreyShearsFromTop(v, m.StoreyCount);

    // Flattens the rows into blocks of 100. Storey 3 has its X and Y drift at 103 and 203; in the
    // other table its member count is at 3, stress sum at 103, strength sum at 203 and shears at
    // 303 and 403.
    for (std::int32_t s = 0; s < engineering::risk::StoreyValueRows; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        r.StoreyDriftRatios[s + 100] = v.Drift[i][0];
        r.StoreyDriftRatios[s + 200] = v.Drift[i][1];
        r.StoreyStats[s] = v.Members[i][0];
        r.StoreyStats[s + 100] = v.Members[i][1];
        r.StoreyStats[s + 200] = v.Members[i][2];
        r.StoreyStats[s + 300] = v.Shear[i][0];
        r.StoreyStats[s + 400] = v.Shear[i][1];
    }
}

// Expects the critical storey, plan and wall areas, and the storey tables to be filled already. It
// changes its own inputs: the force multipliers are scaled in place and the stress sums become
// averages, so a second run on the same values would apply both steps again.
void ComputeWallFactorsAndLimits() {
    const model::ProjectModel& m = model::Model;
    RiskChapterState& r = Risk;
    const std::int32_t c = r.CriticalStorey;
    auto& f = office_export::RiskFormFields;
    f[1] = FormatNum(r.RowFloorArea[std::clamp(c, 0, 1111)], "####0.0#");
    f[0] = FormatNum(r.RowFloorArea[0], "####0.0#");
    f[6] = !model::ComprehensiveKnowledgeLevel(m) ? LangText("Asgari", "Minimal") : LangText("Kapsamlı", "Comprehensive");
    // A separate copy is passed on, so the critical storey used below stays as it is.
    int zoneStorey = c;
    office_export::SlabZoneData(zoneStorey);
    const std::int32_t storeys = std::min<std::int32_t>(m.StoreyCount, 99);
    for (std::int32_t s = storeys; s >= 1; --s) {
        // Starts at zero for each storey, so no storey can inherit the overhang area of the one
        // above.
        float a = 0;
        office_export::OverhangSlabArea(s, a);
        r.StoreyConsoleArea[s] = engineering::risk::KeptConsoleArea(r.StoreyPlanArea[s], a, engineering::risk::PrintedConsoleAreaRules);
    }
    // Needs the console area of the critical storey, hence its place after the loop. The wall
    // ratios are taken on this net area: 1.2 of wall on 300 gives 0.004.
    const double ap = engineering::risk::NetPlanArea(r.StoreyPlanArea[c], r.StoreyConsoleArea[c]);
    const double rx = r.WallAreaX[c] / ap, ry = r.WallAreaY[c] / ap;
    r.WallFactorX = engineering::risk::WallEffectFactor(rx, r.NX, r.StoreyDriftRatios[c + 100]);
    r.WallFactorY = engineering::risk::WallEffectFactor(ry, r.NY, r.StoreyDriftRatios[c + 200]);
    // The multipliers must be scaled before the storey table, whose shear columns print them times
    // the storey shear. A multiplier of 4 with a factor of 0.75 becomes 3.
    RiskForceMultiplierX = static_cast<float>(RiskForceMultiplierX * r.WallFactorX);
    RiskForceMultiplierY = static_cast<float>(RiskForceMultiplierY * r.WallFactorY);
    // The answer is yes only if the critical storey has wall area in both directions.
    f[4] = r.WallAreaX[c] <= 0 || r.WallAreaY[c] <= 0 ? LangText("Hayır", "No   ") : LangText("Evet", "Yes ");

    const bool table = !r.Rules2019;
    if (table) {
        // The space asked for grows by 3 for each storey: ten storeys need 80.
        RiskPageCheck(50 + 3.0 * storeys, 1);
        RiskLine(LangText("KAT KESME KUVVETİ SINIR KONTROLU", "STORY SHEAR FORCE LIMIT CHECK   "), 10, 1);
        dralip::Engine.LineX = 10;
        // These widths have to match the characters of each printed row: the second cell holds 6 +
        // 3 + 5 + 13 + 5 = 32. The closing frame repeats the same list.
        const std::initializer_list<int> cells = {5, 32, 9, 9, 9, 9, 9, 9, 9};
        RiskFrameLine(RiskFrame("Ú", "Â", "¿", cells));
        RiskLine(LangText("¡ KAT ¡ ä (N/Ac)                       ¡ (ë/h) X ¡ (ë/h) Y ¡   è×Vx  ¡   è×Vy  ¡  äAkn X ¡  äAkn Y ¡   äAp   ¡",
                          "¡Story¡ ä (N/Ac)                       ¡ (ë/h) X ¡ (ë/h) Y ¡   è×Vx  ¡   è×Vy  ¡  äAkn X ¡  äAkn Y ¡   äAp   ¡"));
        RiskFrameLine(RiskFrame("Ã", "Å", "´", cells));
    }
    // The search starts from the values already held in the state, not from zero.
    engineering::risk::LargestDrift largest{r.LargestDriftRatio, r.LargestDriftStorey, r.LargestDriftLimit};
    for (std::int32_t s = storeys; s >= 1; --s) {
        double count = std::floor(r.StoreyStats[s]);
        // A storey without members divides by 1, which leaves its averages at zero.
        if (count == 0) count = 1;
        const double sigma = r.StoreyStats[s + 100] / count;
        // The average replaces the sum in the table, while the strength sum stays a sum. Four
        // members with a stress sum of 12 and a strength sum of 80 give 3 and 20, so q is 0.15.
        r.StoreyStats[s + 100] = sigma;
        const double fcm = r.StoreyStats[s + 200] / count;
        const double q = fcm > 0 ? sigma / fcm : 0;
        const double ct = engineering::risk::StoreyLimitShare(q);
        if (table)
            RiskLine("¡" + FieldNum(static_cast<double>(s), 4, 0) + " ¡" + FieldNum(sigma, 6, 3) + " = " + FieldNum(q, 5, 3) +
                     "×fcm >> V/Vk=" + FieldNum(ct, 5, 3) + "¡" + FieldNum(r.StoreyDriftRatios[s + 100], 8, 5) + " ¡" +
                     FieldNum(r.StoreyDriftRatios[s + 200], 8, 5) + " ¡" + FieldNum(RiskForceMultiplierX * r.StoreyStats[s + 300], 9, 3) +
                     "¡" + FieldNum(RiskForceMultiplierY * r.StoreyStats[s + 400], 9, 3) + "¡" + FieldNum(r.WallAreaX[s], 8, 3) + " ¡" +
                     FieldNum(r.WallAreaY[s], 8, 3) + " ¡" + FieldNum(r.StoreyPlanArea[s], 8, 3) + " ¡");
        // Runs with or without the printed table. The critical limit is left unchanged if the
        // critical storey is not between 1 and the storey count.
        if (s == c) r.CriticalStoreyLimit = static_cast<float>(ct);
        engineering::risk::TakeStoreyDrift(largest, s, r.StoreyDriftRatios[s + 100], r.StoreyDriftRatios[s + 200],
                                           static_cast<float>(ct));
    }
    r.LargestDriftRatio = largest.Ratio;
    r.LargestDriftStorey = largest.Storey;
    r.LargestDriftLimit = largest.Limit;
    if (table) {
        RiskFrameLine(RiskFrame("À", "Á", "Ù", {5, 32, 9, 9, 9, 9, 9, 9, 9}));
        dralip::Engine.LineY += 3;
        RiskPageCheck(30, 1);
    }
    // This setting governs only the printed explanation; the factors have already been multiplied
    // in above.
    if (model::CriticalStoreyWallEffect(m) == 1) {
        RiskLine(LangText(" Kritik Kat Duvar etki kontrolu:", " Critical Story Walls effect check:"));
        RiskLine(LangText(" Kritik kat brüt plan alanı =", " Critical Story plan area =") + FormatNum(r.StoreyPlanArea[c], "####0.0#") +
                 " m² ,  " + LangText("çıkma alanı =", "console area =") + FormatNum(r.StoreyConsoleArea[c], "####0.0#") +
                 " m²  >>   Ap=" + FormatNum(ap, "####0.0#") + " m²");
        // Prints one direction from values already computed. With N = 4 the limit is 0.008; a
        // factor of 0.75 on an eta of 1.2 prints 0.9. Equality prints as "<" in both comparisons.
        const auto direction = [&](bool x) {
            const double ratio = x ? rx : ry;
            const double limit = 0.002 * (x ? r.NX : r.NY);
            const double drift = r.StoreyDriftRatios[c + (x ? 100 : 200)];
            const double factor = x ? r.WallFactorX : r.WallFactorY;
            const float eta = x ? r.EtaX : r.EtaY;
            RiskLine((x ? LangText(" X yönü:  äAkn/Ap=", " X dir.:  äAkn/Ap=") : LangText(" Y yönü:  äAkn/Ap=", " Y dir.:  äAkn/Ap=")) +
                     FieldNum(ratio, 6, 4) + (ratio <= limit ? "<" : ">") + "0.002×N=" + FieldNum(limit, 6, 4) + ",   (ë/h)=" +
                     FieldNum(drift, 8, 5) + (drift > 0.015 ? ">" : "<") + (x ? "0.015  >> èx=" : "0.015  >> èy=") +
                     FormatNum(factor, "#0.0#") + "×" + FormatNum(eta, "#0.0#") + "=" + FormatNum(eta * factor, "#0.0#"));
            // The wording follows the factor, not the two signs printed above it. The exact
            // comparison works because 0.75 has an exact binary form.
            RiskLine(LangText("          äAkn/Ap>0.002 N   ve   (ë/h)<0.015 koşulu", "          äAkn/Ap>0.002 N  and  (ë/h)<0.015 conditions") +
                     (factor == 0.75 ? LangText(" sağlanmıştır.    è=0.75×è alınmıştır.", " provided      è=0.75×è has been.    ")
                                     : LangText(" sağlanmamıştır.  è=1.0×è alınmıştır.", " not provided  è=1.0×è has been.     ")));
        };
        direction(true);
        direction(false);
        dralip::Engine.LineY += 3;
    }
}

}  // namespace risk
