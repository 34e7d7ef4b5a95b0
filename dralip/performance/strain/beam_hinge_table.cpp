/*
 * Calculates and prints, for each beam and the four seismic directions, the strains and damage
 * zones at both ends, and collects the counts that the strain report uses later. A beam passes
 * through span steel, clear length, flanges and yield values; each direction then takes the moment
 * signs, joint rotations and shears to a curvature, from it to strains and to a zone. Selected
 * material, span data and report counters are shared state, so the calls for one beam must stay in
 * their order. Rules and heads between beams follow a small state that looks back to the beam
 * before.
 */
#include "dralip/performance/strain/beam_hinge_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/capacity/beam_flanges.h"
#include "engineering/capacity/span_support_steel.h"
#include "engineering/nonlinear/section_inputs.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::strain {

namespace {

using common::LangText;
using common::FieldNum;
using common::FormatNum;
using quantity::PadPrintText;
using seismic::Line;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

const char* const Top = "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿";
const char* const Units = "¡               ¡      ¡  cm² ¡       ¡  1/m   ¡  1/m   ¡   1/m   ¡  cm  ¡           ¡           ¡      ¡";
// Below the head the 6-wide second cell splits into 2 for the direction and 3 for the end. This
// rule opens the split, while BeamRule continues it between beams, so the two cannot be exchanged.
const char* const HeadRule = "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÂÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
const char* const BeamRule = "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
const char* const Bottom = "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";
// Entry 0 is a filler; the directions run from 1 to 4 in the order of the seismic cases.
const char* const Directions[5] = {"", "-X", "+X", "-Y", "+Y"};
// Zones count from 1 to 4 in this table, with entry 0 unused, whereas the codes of the outside
// result file count from 0.
const char* const ZoneCodes[5] = {"", "MH", "BH", "IH", "GB"};
constexpr std::uint8_t BrittleMark = 2;

void Head() {
    Line(Top);
    Line(LangText("¡ KİRİŞ         ¡      ¡  As  ¡   My  ¡ ép×10³ ¡ íy×10³ ¡  ât×10³ ¡   x  ¡  ês×10³   ¡  êc×10³   ¡ Hasar¡",
                  "¡ BEAM          ¡      ¡  As  ¡   My  ¡ ép×10³ ¡ íy×10³ ¡  ât×10³ ¡   x  ¡  ês×10³   ¡  êc×10³   ¡Damage¡"));
    Line(Units);
    Line(HeadRule);
}

// Keeps a storey index inside the counter arrays: a negative row counts in row 0, one past the end
// in the last row.
std::int32_t StoreyRow(std::int32_t row) { return std::clamp<std::int32_t>(row, 0, StrainStoreyRows - 1); }

// The yield values of one end section: My and the yield curvature.
void Yield(std::int32_t material, double bw, double h, double hf, double bf, double as, double as2, double& my, double& phiY) {
    // SectionYieldValues also gives cracking and ultimate values, which are dropped here. A flange
    // thickness and width of 0 stand for the plain rectangular section. The cover comes from the
    // shared section inputs.
    std::int32_t m = material;
    double b = bw, d = h, t = hf, f = bf, a1 = as, a2 = as2, cover = engineering::HingeSectionInputs.BeamCover;
    double mcr = 0, mu = 0, phiCr = 0, phiU = 0;
    my = phiY = 0;
    nonlinear::SectionYieldValues(m, b, d, t, f, a1, a2, cover, mcr, my, mu, phiCr, phiY, phiU);
}

// Returns 1, no reduction, when the option is off. Otherwise the ratio is shear × 1000 / (area ×
// root of the strength): shear 20, area 1500 and strength 250 give 20000 / 23717, about 0.84. A
// zero area or strength makes the ratio 0 instead of a division by zero.
double ReductionFactor(double shear, double area, double rootFc) {
    if (!model::ShearRatioReducesBeamDamageLimits(PerformanceOptions.DamageLimitOptions)) return 1;
    const double r = area * rootFc > 0 ? shear * 1000 / (area * rootFc) : 0;
    return engineering::DamageLimitReduction(r, {false, false});
}

struct EndResult {
    int Zone = 1;
    std::string Row;
};

// One end of one direction: strains, zones and the printed cells after the end text.
EndResult End(std::int32_t material, double bw, double h, double as, double as2, double asw, double confinement, double s,
              std::int16_t sets, double my, double theta, double thetaY, double lp, double phiY, double shear, double area,
              double rootFc, bool plainBars) {
    // The rotation demand becomes a total curvature first; the strains of the section are then
    // found at that curvature.
    const double phiT = BeamEndCurvatureDemand(theta, thetaY, lp, phiY);
    std::int32_t m = material;
    double b = bw, d = h, width = 0, a1 = as, a2 = as2, w = asw, c = confinement, sp = s, curvature = phiT;
    double es = 0, ec = 0, x = 0;
    std::int16_t n = sets;
    float ke = 0;
    nonlinear::ConfinedConcreteModel(m, b, d, width, a1, a2, w, c, sp, curvature, es, ec, x, n, ke);
    // With plain bars the steel strain is raised by half before it is classified, so the printed
    // strain and its code both contain the factor: 0.010 becomes 0.015.
    if (plainBars) es *= 1.5;
    float cb = static_cast<float>(ReductionFactor(shear, area, rootFc));
    std::string range, steelCode, concreteRange, concreteCode;
    const int steel = nonlinear::ClassifyBeamDamage(es, range, steelCode);
    // Needs ke from the concrete model above, so it cannot move before that call. The factor cb
    // brings in the reduction for shear.
    const int concrete = nonlinear::ClassifyColumnDamage(ec, ke, 1.0, concreteRange, concreteCode, cb);
    EndResult r;
    // The end takes the worse of its steel and concrete zones. The limits 1 and 4 protect the code
    // table here and the zone counters later.
    r.Zone = std::clamp(std::max(steel, concrete), 1, 4);
    r.Row = FieldNum(as, 6, 1) + "¡" + FieldNum(my, 7, 2) + "¡" + FieldNum(theta * 1000, 8, 3) + "¡" + FieldNum(phiY * 1000, 8, 3) + "¡" +
            FieldNum(phiT * 1000, 9, 3) + "¡" + FieldNum(x, 6, 2) + "¡" + FieldNum(es * 1000, 7, 3) + "  " + steelCode + "¡" +
            FieldNum(ec * 1000, 7, 3) + "  " + concreteCode + "¡  " + common::DamageCodeText(ZoneCodes[r.Zone]) + "  ¡";
    return r;
}

std::string LabelCell(std::int32_t i, const model::BeamEntry& row) {
    const model::ProjectModel& m = model::Model;
    // Rows after BeamCount get the letter M instead of K. The label is cut to 6 characters, so the
    // part behind the arrow is lost for all but very short labels.
    std::string label = "¡" + common::ElementLetter(i <= m.BeamCount ? "K" : "M") +
                        (seismic::MemberLabel(row.Number, m.BeamDivisor) + " => K" + std::to_string(row.Number) + "    ").substr(0, 6);
    label = seismic::Converted(label);
    label.erase(label.find_last_not_of(' ') + 1);
    const std::string marker = ">k" + std::to_string(row.Number);
    // Counted as a signed number because a long label would make it negative, which is then taken
    // as 0. A label of 5 and a marker of 5 characters get 4 blanks between them; if they are
    // longer than 14 together, the end of the marker is cut.
    const long blanks = 14 - static_cast<long>(label.size() + marker.size());
    return (label + std::string(static_cast<std::size_t>(std::max(0L, blanks)), ' ') + marker).substr(0, 14);
}

}  // namespace

// Yield rotation of one end from its own moment and that of the other end over the clear length.
// With my 20, myOther 10, lc 5 and ei 10000 it is 100 / 30000 × (1 - 0.25) = 0.0025; equal moments
// give my × lc / (6 × ei). A zero moment or stiffness returns 0, because both are divisors. The
// result is negative if myOther is more than twice my.
double BeamEndYieldRotation(double my, double myOther, double lc, double ei) {
    if (my == 0 || ei == 0) return 0;
    return my * lc / (3 * ei) * (1 - myOther / (2 * my));
}

// The rotation beyond yield is spread over the hinge length and added to the yield curvature:
// theta 0.010, thetaY 0.004, lp 0.25 and phiY 0.006 give 0.006 / 0.25 + 0.006 = 0.030. Signs do
// not matter, and a rotation below yield gives phiY itself. Without a hinge length phiY is
// returned too.
double BeamEndCurvatureDemand(double theta, double thetaY, double lp, double phiY) {
    if (lp <= 0) return phiY;
    return std::max(std::fabs(theta) - std::fabs(thetaY), 0.0) / lp + phiY;
}

void PrintBeamHingeStrainTable() {
    model::ProjectModel& m = model::Model;
    StrainReportState& st = StrainReport;
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal, 30001);
    // Tells what the next printed beam has to write first: nothing after the opening head, a rule
    // after another beam, or the head on a new page. Leaving it to the next beam means beams that
    // are skipped draw no rules.
    enum class AfterBeam { Head, Rule, NewPage } after = AfterBeam::Head;
    const double n = nonlinear::HingeLiveLoadFactor();
    const double R = m.BehaviourFactorX;
    // Distance between two load cases in the displacement file, needed for the record numbers
    // below.
    const long long stride = model::SeismicResults.CaseStride;
    const bool plainOption = model::NamedSettingValue("PlainBarOption") >= 1;
    const bool measured = model::ExistingBarsUsed();
    auto& marks = nonlinear::RetrofitMarks.BeamCheckFlags;
    Engine.LineY += 3;
    PrintLine(LangText("KİRİŞLERİN PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), Engine.LineX,
              Engine.LineY, 10, 1);
    Engine.LineY += 1;
    Head();
    std::int32_t printed = 0;
    for (std::int32_t i = 1; i <= beams; ++i) {
        model::BeamEntry& row = m.BeamTable[i];
        // Rows of one member are adjacent and the first one is used. The first row of the table is
        // taken even if its number is 0. The number is noted before the panel test, so a panel
        // line also uses up its number for the rows that follow.
        if (i > 1 && row.Number == printed) continue;
        printed = row.Number;
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        if (rec.Get(B::PanelRecord) >= 1) continue;
        const std::int32_t storeyRow = StoreyRow(std::max<std::int32_t>(rec.Get(B::DiaphragmRowA), rec.Get(B::DiaphragmRowB)));
        common::SetElementMaterial(row.MaterialNumber);
        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass), rootFc = std::sqrt(fc);
        // Beams of this steel class get no rows and enter no count. Their stored performance is
        // set to 0 and written back, and their damage entry is cleared, so nothing from an earlier
        // run remains.
        if (common::Materials.CurrentSteelClass == 7) {
            rec.Set(B::MemberPerformance, std::int16_t{0});
            rt::Put(model::BeamFileNo, i, rec);
            nonlinear::ClearSteelBeamDamage(i);
            continue;
        }
        const double E = 10.0 * common::Materials.MaterialTable[row.MaterialNumber].ElasticModulus;
        double a1b = 0, a1t = 0, a2b = 0, a2t = 0, span = 0, bw = 0, h1 = 0, h2 = 0;
        std::int32_t sup1 = 0, sup2 = 0;
        shear_punching::BeamSpanRebarAreas(i, measured && row.MaterialNumber > 0 ? 1 : 0, a1b, a1t, a2b, a2t, span, bw, h1, h2, sup1, sup2);
        // A points into the shared span data and is no copy. It is read up to the direction loop,
        // so no other span may be worked out before that loop ends.
        const float* A = shear_punching::BeamSpan.SpanBarAreas;
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, lastSpan = shear_punching::BeamSpan.SpanLastBeam;
        // Without a valid span the beam is its own first and last piece.
        if (first < 1 || lastSpan < first) first = lastSpan = i;
        B firstRec, lastRec;
        rt::Get(model::BeamFileNo, first, firstRec);
        rt::Get(model::BeamFileNo, lastSpan, lastRec);
        const model::BeamEntry& fr = m.BeamTable[first];
        const model::BeamEntry& lr = m.BeamTable[lastSpan];
        const double x1 = common::AxisCrossX(fr.LineAxis, fr.StartAxis), y1 = common::AxisCrossY(fr.LineAxis, fr.StartAxis);
        const double x2 = common::AxisCrossX(lr.LineAxis, lr.EndAxis), y2 = common::AxisCrossY(lr.LineAxis, lr.EndAxis);
        // The length runs between the axis crossings at the two ends of the span, so a beam
        // divided into pieces is measured as one.
        const double dx = x1 - x2, dy = y1 - y2, L = std::sqrt(dx * dx + dy * dy);
        const double cx = L > 0 ? std::fabs(dx) / L : 0, cy = L > 0 ? std::fabs(dy) / L : 0;
        // A support part is taken off only where a column stands at that end. With L 6.00 and 0.25
        // at both ends the clear length is 5.50.
        const double s1 = firstRec.Get(B::StartColumn) > 0 ? firstRec.Get(B::StartSupportInner) : 0.0;
        const double s2 = lastRec.Get(B::EndColumn) > 0 ? lastRec.Get(B::EndSupportInner) : 0.0;
        const double Lc = L - s1 - s2;
        // A beam counts for a direction when its share there is above 0.2. One at 45 degrees has
        // 0.71 in both and counts twice; one parallel to X counts for X alone. The count comes
        // before the test of the bar areas, so beams without rows are included.
        if (cx > 0.2) ++st.StoreyBeamCount[storeyRow][0];
        if (cy > 0.2) ++st.StoreyBeamCount[storeyRow][1];
        const engineering::BeamFlanges fl = engineering::BeamEffectiveFlanges(
            i, static_cast<std::int32_t>(std::floor(row.LineAxis / 1000.0)), Lc, rec.Get(B::LeftSlab), rec.Get(B::RightSlab), rec.Get(B::EndCondition),
            engineering::PrintedCapacityFlangeRules);
        engineering::BeamFlanges tee = fl;
        // A side whose slab level is above 0 adds no width to the section. With bw 25 and
        // overhangs 40 and 30, the first at such a level, the flange width is 25 + 30 = 55. The
        // thickness is still the larger of both sides.
        if (fl.SlabLevel1 > 0) tee.Overhang1 = 0;
        if (fl.SlabLevel2 > 0) tee.Overhang2 = 0;
        const double flangeWidth = bw + tee.Overhang1 + tee.Overhang2, hf = std::max(fl.Thickness1, fl.Thickness2);
        const double I = engineering::TSectionOf(i, row.Depth, (row.StartLevel + row.EndLevel) / 2.0, tee, engineering::PrintedTSectionRules).Inertia;
        bool positive = true;
        // All five span areas must be above 0, or the beam gets no rows.
        for (int k = 1; k <= 5; ++k) positive = positive && A[k] > 0;
        if (positive) {
            if (after == AfterBeam::Rule) Line(BeamRule);
            else if (after == AfterBeam::NewPage) Head();
            double my1n = 0, phi1n = 0, my1p = 0, phi1p = 0, my2n = 0, phi2n = 0, my2p = 0, phi2p = 0;
            // Two section states per end: "n" is the plain rectangle with the first area of the
            // pair as tension steel, "p" the flanged section with the two areas exchanged. Entries
            // 1 and 2 belong to the start, 4 and 5 to the end.
            Yield(row.MaterialNumber, bw, h1, 0, 0, A[1], A[2], my1n, phi1n);
            Yield(row.MaterialNumber, bw, h1, hf, flangeWidth, A[2], A[1], my1p, phi1p);
            Yield(row.MaterialNumber, bw, h2, 0, 0, A[4], A[5], my2n, phi2n);
            Yield(row.MaterialNumber, bw, h2, hf, flangeWidth, A[5], A[4], my2p, phi2p);
            // Selects the beam's classes again after the yield calculations and before the steel
            // class is read for the plain-bar test and the material cell.
            common::SetElementMaterial(row.MaterialNumber);
            K bars;
            rt::Get(model::BeamRebarFileNo, lastSpan, bars);
            // The second spacing value is preferred, then the first, and 25 stands in when both
            // are 0, so the model never gets a zero spacing.
            double s = bars.Get(K::StirrupSpacing2);
            if (s == 0) s = bars.Get(K::StirrupSpacing);
            if (s == 0) s = 25;
            const std::int16_t sets = bars.Get(K::StirrupSets);
            const double asw = engineering::BeamBarArea(2, bars.Get(K::StirrupDiameter)), confinement = sets * asw;
            // The hinge length is half the depth, turned from centimetres to metres: 50 cm gives
            // 0.25.
            const double lp1 = h1 / 200, lp2 = h2 / 200;
            // Plain bars by the class table's strength, not the design strength.
            const bool plain = plainOption && common::SteelTableStrength(common::Materials.CurrentSteelClass) < 3200;
            // Joint rotations of the four seismic cases in the beam's vertical plane.
            double theta1[5] = {}, theta2[5] = {};
            const std::int32_t j1 = firstRec.Get(B::StartNode), j2 = lastRec.Get(B::EndNode);
            for (int k = 9; k <= 12; ++k) {
                const long long base = (k - 1) * stride;
                // A node has three consecutive records per case, of which the second and third are
                // used. For node 4 in case 9 these are 8 × stride + 11 and 8 × stride + 10. R
                // scales the result. An end without a node keeps rotation 0.
                const model::DisplacementFile& dis = *st.Displacements;
                if (j1 >= 1) theta1[k - 8] = R * (dis.Record(base + 3LL * (j1 - 1) + 2) * cx - dis.Record(base + 3LL * (j1 - 1) + 1) * cy);
                if (j2 >= 1) theta2[k - 8] = R * (dis.Record(base + 3LL * (j2 - 1) + 2) * cx - dis.Record(base + 3LL * (j2 - 1) + 1) * cy);
            }
            const double area = bw * row.Depth;
            const std::string cellsStart[5] = {"", LabelCell(i, row), "¡Bw :" + FormatNum(bw, "###") + " cm",
                                               "¡Asw:" + FormatNum(asw, "###0.##") + " cm²", ""};
            std::string zurCell;
            // The code packs two numbers: 302 means 3 layers of product 2. The name is shown only
            // if both parts are above 0 and the product is in the library.
            const int layers = static_cast<int>(row.PerformanceCode / 100), product = static_cast<int>(row.PerformanceCode) - 100 * layers;
            if (layers > 0 && product > 0 && model::BarLibraries.ZurTable.InRange(product)) zurCell = "¡" + model::BarLibraries.ZurTable[product].Name;
            const std::string cellsEnd[5] = {
                "",
                "¡C" + FormatNum(fc / 10, "###") + " " + common::SteelClassName(common::Materials.CurrentSteelClass) + "/" +
                    common::SteelClassName(common::Materials.CurrentStirrupClass),
                "¡D  :" + FormatNum(static_cast<double>(row.Depth), "###") + " cm", "¡s  :" + FormatNum(s, "###") + " cm",
                LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(corrosion, "##0")};
            for (int d = 1; d <= 4; ++d) {
                // The entries c + 1 run from 9 to 12, the same case numbers as in the rotation
                // loop. So theta1[d], the moments and the shears of one pass belong to one case.
                const int c = d + 7;  // load-case entry
                const bool startPositive = firstRec.Get(B::LeftMoment, c + 1) >= 0;
                // The yield moments of the two ends, both as magnitudes: the
                // flanged one of the end whose bottom bars are in tension.
                const double my = std::fabs(startPositive ? my1n : my1p), as = startPositive ? A[1] : A[2], as2 = startPositive ? A[2] : A[1];
                const double phiY1 = startPositive ? phi1n : phi1p;
                const bool endPositive = lastRec.Get(B::RightMoment, c + 1) >= 0;
                const double my2 = std::fabs(endPositive ? my2p : my2n), bs = endPositive ? A[5] : A[4], bs2 = endPositive ? A[4] : A[5];
                const double phiY2 = endPositive ? phi2p : phi2n;
                // Each end uses its own moment first and the other end's second, so exchanging
                // them changes both rotations.
                const double thetaY1 = BeamEndYieldRotation(my, my2, Lc, E * I);
                const double thetaY2 = BeamEndYieldRotation(my2, my, Lc, E * I);
                // The signed parts are added before the magnitude is taken, so they can cancel.
                // Parts of 5, 4 and 2 with n 0.3 and R 4 give 5 + 1.2 + 8 = 14.2.
                const double v1 = std::fabs(firstRec.Get(B::LeftShear, 1) + n * firstRec.Get(B::LeftShear, 2) + R * firstRec.Get(B::LeftShear, c + 1));
                const double v2 = std::fabs(lastRec.Get(B::RightShear, 1) + n * lastRec.Get(B::RightShear, 2) + R * lastRec.Get(B::RightShear, c + 1));
                const EndResult e1 = End(row.MaterialNumber, bw, h1, as, as2, asw, confinement, s, sets, my, theta1[d], thetaY1, lp1, phiY1, v1,
                                         area, rootFc, plain);
                const EndResult e2 = End(row.MaterialNumber, bw, h2, bs, bs2, asw, confinement, s, sets, my2, theta2[d], thetaY2, lp2, phiY2, v2,
                                         area, rootFc, plain);
                // The left cells carry the beam's data over the four directions; the fourth has no
                // text of its own and shows the product name if there is one.
                Line(PadPrintText(cellsStart[d].empty() && d == 4 ? (zurCell.empty() ? "¡" : zurCell) : cellsStart[d], 16) + "¡" +
                     Directions[d] + LangText("¡Sol¡", "¡Lft¡") + e1.Row);
                Line(PadPrintText(cellsEnd[d], 16) + "¡" + Directions[d] + LangText("¡Sag¡", "¡Rgt¡") + e2.Row);
                const int worse = std::max(e1.Zone, e2.Zone);
                // The beam is counted once per direction, in the storey row of its worse end. With
                // equal zones the first end's row is taken.
                const std::int32_t rowOf = StoreyRow(e1.Zone == worse ? rec.Get(B::DiaphragmRowA) : rec.Get(B::DiaphragmRowB));
                ++st.BeamZoneCount[static_cast<std::size_t>(d - 1)][rowOf][worse];
            }
        }
        if (!positive) continue;
        // A beam counts as brittle by its mark or by a stored performance of 10 or more, once even
        // if both apply. Beams without rows have already left the loop.
        if ((marks.InRange(i) && (marks[i] & BrittleMark) != 0) || rec.Get(B::MemberPerformance) >= 10) st.BrittleMemberCount += 1;
        // The rule after the beam: the bottom rule and a new page at the
        // page foot, the head again only when another beam follows.
        if (seismic::PastPageBottom(30)) {
            Line(Bottom);
            PrintPageHeader(1);
            after = AfterBeam::NewPage;
        } else {
            after = AfterBeam::Rule;
        }
    }
    // Draws the closing rule when the last printed beam left the table open; after a page change
    // it was closed on the page before.
    if (after == AfterBeam::Rule) Line(Bottom);
}

}  // namespace dralip::strain
