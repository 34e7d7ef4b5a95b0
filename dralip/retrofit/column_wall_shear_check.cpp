// Shear demand over the shear capacity of the existing columns and wall
// panels of a retrofit project, storey by storey, with the storey index Rvo.

#include <algorithm>
#include <vector>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/section_bar_counts.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/member_shear_capacity.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::retrofit {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;

// Compared strictly, for members and storeys alike: a demand of 1.2 times the capacity still
// passes.
constexpr double Limit = 1.2;

// Decides which formula gives Vr2, both in ShearCapacity and in the printed legend.
bool NewSeismicRules() {
    const int code = model::Options.SeismicCodeIndex();
    return code == 6 || code == 8 || code == 9;
}

// The cells between the joints are 5, 7, four times 12, 13 and 8 characters wide. A force fills
// its cell with an 11 character number and a blank, so a wider number format needs new joints and
// new headings.
std::string Rule(const char* left, const char* joint, const char* right) {
    return RuleAt(90, {7, 15, 28, 41, 54, 67, 81}, left, joint, right);
}

void TableHead() {
    PrintPlainLine(Rule("Ú", "Â", "¿"));
    PrintConvertedLine(Lang("¡ Kat ¡ Kolon ¡     Vr1    ¡     Vr2    ¡      Vr    ¡      Vd    ¡  Ri= Vd/Vr  ¡ Yorum  ¡",
                            "¡Story¡ Column¡     Vr1    ¡     Vr2    ¡      Vr    ¡      Vd    ¡  Ri= Vd/Vr  ¡ Comment¡"));
    // The unit shown here must agree with ForceUnitFactor, by which the rows and the foot multiply
    // their forces.
    PrintPlainLine(model::Options.ForceUnitSwitch() == 0
                       ? "¡  no ¡   no  ¡     (t)    ¡     (t)    ¡     (t)    ¡     (t)    ¡             ¡        ¡"
                       : "¡  no ¡   no  ¡    (kN)    ¡    (kN)    ¡    (kN)    ¡    (kN)    ¡             ¡        ¡");
    PrintPlainLine(Rule("Ã", "Å", "´"));
}

// Takes the sums in the internal unit and applies the unit factor itself, so the caller must not
// scale them. The ratio uses the unscaled sums, as the factor would cancel out.
void StoreyFoot(double sumVr, double sumVd) {
    const double f = model::Options.ForceUnitFactor;
    PrintPlainLine(Rule("Ã", "Å", "´"));
    const double rvo = sumVr > 0 ? sumVd / sumVr : 0;
    PrintPlainLine("¡     ¡       ¡            ¡    äVr,äVd=¡" + FieldNum(sumVr * f, 11, 3) + " ¡" + FieldNum(sumVd * f, 11, 3) + " ¡Ro= " +
                   FieldNum(rvo, 8, 4) + " ¡" + StoreyVerdict(rvo > Limit) + "¡");
    PrintPlainLine(Rule("À", "Á", "Ù"));
}

}  // namespace

// Collects the design strengths for one material set. SetElementMaterial changes the shared
// common::Materials, so the set stays selected after the call, and the values are copied out
// before another member selects its own.
MemberShearMaterials ShearMaterials(std::int32_t materialSet) {
    common::SetElementMaterial(materialSet);
    const common::MaterialState& ms = common::Materials;
    MemberShearMaterials r;
    const float fck = common::ConcreteStrength(ms.CurrentConcreteClass);
    r.Fcd = static_cast<float>(fck / common::MaterialFactor(5));
    // The lower bound of 0 keeps the square root defined. A strength of 200 gives 1.106 · 14.14 =
    // 15.6 before the division by the material factor.
    r.Fctd = 1.106 * std::sqrt(std::max<double>(fck, 0)) / common::MaterialFactor(5);
    // A steel factor of 0 counts as not set and is replaced by 1, which avoids a division by zero.
    r.Fydw = common::SteelStrength(ms.CurrentStirrupClass) / (ms.CurrentSteelFactor != 0 ? ms.CurrentSteelFactor : 1.0);
    const int cls = ms.CurrentConcreteClass;
    // A class outside 0 to 20 gets strength 0 instead of a read outside the table. Under the new
    // rules Vr2 and with it Vr then become 0, and the member is shown with the ratio 1.5.
    r.ClassStrength = cls >= 0 && cls <= 20 ? ms.ConcreteClassStrength[cls] : 0;
    return r;
}

// Vr1 is the share of concrete and ties, Vr2 the upper limit of the section, and the smaller one
// counts. The factor c is 0.52 for columns and 0.65 for wall panels. With area 3000, c = 0.52,
// Fctd 10, a tie ratio of 0.003 and Fydw 2000, Vr1 is 3000 · (5.2 + 6) / 1000 = 33.6.
MemberShear ShearCapacity(const MemberShearMaterials& mat, double ac, double rsw, double c, bool newRules) {
    MemberShear v;
    v.Vr1 = ac * (c * mat.Fctd + rsw * mat.Fydw) / 1000;
    // The two rules start from different strengths: the new one from the class strength, the other
    // from Fcd. With area 3000 and Fcd 130 the latter gives 0.22 · 3000 · 130 / 1000 = 85.8.
    v.Vr2 = newRules ? 0.85 * 10.197 * std::sqrt(std::max(mat.ClassStrength, 0.0) / 10) * ac / 1000 : 0.22 * ac * mat.Fcd / 1000;
    v.Vr = v.Vr1 <= v.Vr2 ? v.Vr1 : v.Vr2;
    return v;
}

double ExistingTieSpacing(const VR& ties) {
    // The end-zone spacing where it is the closer one, else the middle spacing.
    const double middle = ties.Get(VR::TieSpacing), ends = ties.Get(VR::TieSpacingConfined);
    // A middle spacing of 20 with 10 at the ends gives 10; with 0 at the ends, meaning none
    // entered, it stays 20.
    const double spacing = middle > ends && ends > 0 ? ends : middle;
    // The result is used as a divisor, so 0 is replaced by 25.
    return spacing == 0 ? 25 : spacing;
}

// Takes the larger of 1.4g + 1.6q and g + q + e, where e is the larger of two neighbouring load
// cases starting at firstQuake. Absolute values are taken before adding, so shears of opposite
// sign do not cancel. With g = 10, q = 5 and cases of -12 and 8, the sums are 22 and 27, and 27 is
// returned.
double ShearDemand(const VM& member, const rt::LoadCaseField& shear, int firstQuake) {
    const double g = std::fabs(member.Get(shear, 1)), q = std::fabs(member.Get(shear, 2));
    const float e1 = std::fabs(member.Get(shear, firstQuake)), e2 = std::fabs(member.Get(shear, firstQuake + 1));
    const double factored = 1.4 * g + 1.6 * q;
    const double seismic = g + q + (e1 > e2 ? e1 : e2);
    return factored > seismic ? factored : seismic;
}

void PrintColumnWallShearCheck() {
    const rt::HeldReads held = HoldMemberRecords();
    const model::ProjectModel& m = model::Model;
    const double f = model::Options.ForceUnitFactor;
    const bool newRules = NewSeismicRules();
    PrintPageHeader(1);
    PrintChapterTitle("KOLON ve PERDELERİN KESME KONTROLU", "COLUMN AND ShearWall SHEAR CHECK  ");
    // The legend line for Vr2 is chosen by the same flag that ShearCapacity gets, so the text and
    // the numbers follow one rule.
    const char* const vr2[2][2] = {{"¡ Vr2 = 0.85×Ac×ûfck                          ¡Rvo=Kat yeterlik endeksi = äVd / äVr             ¡",
                                    "¡ Vr2 = 0.85×Ac×ûfck                          ¡Rvo=Story capacity index = äVd / äVr             ¡"},
                                   {"¡ Vr2 = 0.22 Ac fcd                           ¡Rvo=Kat yeterlik endeksi = äVd / äVr             ¡",
                                    "¡ Vr2 = 0.22 Ac fcd                           ¡Rvo=Story capacity index = äVd / äVr             ¡"}};
    const char* const box[5][2] = {
        {"¡ Açıklamalar:                                ¡RviË1.20 ise kolon/perde yeterlidir   (YL)       ¡",
         "¡ Explanation:                                ¡RviË1.20 column/Swall sufficient     (Ok)       ¡ "},
        {"¡ Vr1 = Ac (0.52 fctd + rsw fydw )            ¡Rvi>1.20 ise kolon/perde yetersizdir  (YZ)       ¡",
         "¡ Vr1 = Ac (0.52 fctd + rsw fydw )           if ¡Rvi>1.20, then increase column/Swall       (Not)       ¡"},
        {vr2[newRules ? 0 : 1][0], vr2[newRules ? 0 : 1][1]},
        {"¡ Vr  = min(Vr1;Vr2)                          ¡RvoË1.20 ise bu katın kolon/perde yeterlidir (YL)¡",
         "¡ Vr  = min(Vr1;Vr2)                        if ¡RvoË1.20, then column/Swall at this story sufficient    (Ok)¡"},
        {"¡ Vd  =max( V(1.4g+1.6q) ; V(g+q+e) )         ¡Rvo>1.20 ise yapının güçlendirilmesi gerekir (GG)¡",
         "¡ Vd  =max( V(1.4g+1.6q) ; V(g+q+e) )       if ¡Rvo>1.20, building needs to be retrofitted   (RB)¡"}};
    PrintPlainLine(RuleAt(97, {47}, "Ú", "Â", "¿"));
    for (const auto& line : box) PrintPlainLine(common::LangText(line[0], line[1]));
    PrintPlainLine(RuleAt(97, {47}, "À", "Á", "Ù"));
    const std::int32_t storeys = std::min<std::int32_t>(m.StoreyCount, 99);
    const std::vector<std::vector<std::int32_t>> beams = BeamsByStorey(), columns = ColumnsByStorey();
    for (std::int32_t s = 1; s <= storeys; ++s) {
        if (Engine.StoreyPrintFlags[s] == 0) continue;
        if (PageFull(100)) PrintPageHeader(1);
        PrintPlainLine(StoreyHeading(s, " KOLON ve PERDELERDE KESME KONTROLU", " COLUMN AND ShearWall SHEAR CHECK  "));
        TableHead();
        double sumVr = 0, sumVd = 0;
        // Prints one member and adds it to the storey sums, which are captured by reference and
        // therefore run on over page breaks.
        const auto row = [&](const char* letter, std::int32_t number, const MemberShear& v, double vd) {
            // Without any capacity the ratio is set to 1.5, above Limit, instead of dividing by
            // zero.
            const double ri = v.Vr > 0 ? vd / v.Vr : 1.5;
            // At a page break the foot shows the sums up to the row before; the current row opens
            // the next page.
            if (PageFull(18)) {
                StoreyFoot(sumVr, sumVd);
                PrintPageHeader(1);
                TableHead();
            }
            PrintPlainLine("¡" + StoreyCell(s) + "¡" + MemberCell(letter, number, 7) + "¡" + FieldNum(v.Vr1 * f, 11, 3) + " ¡" +
                           FieldNum(v.Vr2 * f, 11, 3) + " ¡" + FieldNum(v.Vr * f, 11, 3) + " ¡" + FieldNum(vd * f, 11, 3) + " ¡ " +
                           FieldNum(ri, 11, 4) + " ¡" + MemberVerdict(ri > Limit) + "¡");
            // The sums stay in the internal unit, because StoreyFoot multiplies by the unit factor
            // when it prints.
            sumVr += v.Vr;
            sumVd += vd;
        };
        for (const std::int32_t c : columns[static_cast<std::size_t>(s)]) {
            VM member;
            VR bars;
            if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, member);
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
            const model::ColumnEntry& e = m.ColumnTable[c];
            const MemberShearMaterials mat = ShearMaterials(e.MaterialNumber);
            if (e.MaterialNumber == 0) continue;
            const std::int32_t position = model::MemberInStorey(e.Number, m.ColumnDivisor);
            SectionBarRules rules;
            rules.Cover = joints::JointSettings.ColumnCover;
            rules.BarSpacing = joints::JointSettings.TieSpacingLimit;
            rules.CrossTieFactor = joints::JointSettings.TieLegFactor;
            // The designed tie diameter goes into the section geometry and leg counts. The
            // existing diameter and spacing, read further down, go into the tie area and ratio.
            rules.TieDiameter = bars.Get(VR::TieDiameter);
            MemberSectionMarks(c, rules);
            const SectionBars sb = ClearHeightGeometry(c, position, rules);
            // Legs over side h with side b, legs over side b with side h.
            const struct {
                double Area, Legs1, Legs2, Size1, Size2;
            } section{sb.Area, sb.FirstCount, sb.SecondCount, sb.B, sb.H};
            // The existing ties of this column only (a cleared set).
            VR existing;
            combined::ApplyMedRecord(1, c, nullptr, &existing);
            const double d = existing.Get(VR::TieDiameter);
            const double spacing = ExistingTieSpacing(existing);
            // Area of one tie leg in cm²: 10 mm gives 0.785.
            const double asw = 0.00785 * d * d;
            const double ac = static_cast<float>(section.Area);
            // A section without area has no tie ratio.
            const double rsw1 = ac > 0 ? section.Legs1 * asw * section.Size1 / spacing / ac : 0;
            // Both ratios are tie volume over concrete volume. For example 3 legs of 0.785 cm², a
            // side of 30, a spacing of 10 and an area of 1800 give 3 · 0.785 · 30 / 10 / 1800 =
            // 0.0039.
            const double rsw2 = ac > 0 ? section.Legs2 * asw * section.Size2 / spacing / ac : 0;
            // The X shears take load cases 9 and 10 for the earthquake, the Y shears 11 and 12.
            const double vdA = ShearDemand(member, VM::ShearX, 9), vdB = ShearDemand(member, VM::ShearY, 11);
            // A column gets one row, for the direction with the larger demand; equal demands go to
            // Y. The tie ratio has to be picked by the same flag, since the two directions have
            // different leg counts.
            const bool a = vdA > vdB;
            row("S", e.Number, ShearCapacity(mat, ac, a ? rsw1 : rsw2, 0.52, newRules), a ? vdA : vdB);
        }
        for (const std::int32_t w : beams[static_cast<std::size_t>(s)]) {
            model::BeamRecord beam;
            if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, w, beam);
            const std::int32_t panel = beam.Get(model::BeamRecord::PanelRecord);
            if (panel == 0) continue;
            const model::BeamEntry& e = m.BeamTable[w];
            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            const double L = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
            // Clear length of the panel between its supports, times 100 to match the width: 5
            // between the axes less 0.25 at either end gives 450.
            const double lw = (L - beam.Get(model::BeamRecord::StartSupportInner) - beam.Get(model::BeamRecord::EndSupportInner)) * 100;
            const double t = e.Width;
            // The axis number tells which way the panel runs. That swaps the sides here and picks
            // the shear component further down.
            const bool secondFamily = e.LineAxis > 2000;
            const double b = secondFamily ? lw : t, h = secondFamily ? t : lw;
            double openings = 0;
            // The scan ends at the first entry whose V1 is 0, so entries after a gap are not seen.
            // An entry counts if V2 is 2 and V1 is this beam's number; with a width of 25 and a V4
            // of 100 it takes 2500 off the area.
            for (int k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k)
                if (m.OpeningTable[k].V2 == 2 && m.OpeningTable[k].V1 == w) openings += t * m.OpeningTable[k].V4;
            const double ac = static_cast<float>(b * h - openings);
            const MemberShearMaterials mat = ShearMaterials(e.MaterialNumber);
            KR ties;
            VM member;
            if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, w, ties);
            if (rt::Files.IsOpen(model::PanelFileNo)) rt::Get(model::PanelFileNo, panel, member);
            VR unused;
            // The ties record was filled from the rebar file before this call, so whatever the
            // call leaves untouched keeps the value from that file.
            combined::ApplyMedRecord(0, w, &ties, &unused);
            // A panel without a tie diameter counts with 8 mm, and one without a spacing with 25,
            // which also keeps the divisor below from being 0.
            const double d = ties.Get(KR::StirrupDiameter) == 0 ? 8 : ties.Get(KR::StirrupDiameter);
            const double spacing = ties.Get(KR::StirrupSpacing) == 0 ? 25 : ties.Get(KR::StirrupSpacing);
            const double asw = 0.00785 * d * d;
            // Two legs, one on either face: 8 mm ties (0.502 cm²) at 25 in a panel 450 long and 25
            // thick give 2 · 0.502 · 450 / 25 / 11250 = 0.0016.
            const double rsw = ac > 0 ? 2 * asw * lw / spacing / ac : 0;
            const double vd = secondFamily ? ShearDemand(member, VM::ShearX, 9) : ShearDemand(member, VM::ShearY, 11);
            row("P", e.Number, ShearCapacity(mat, ac, rsw, 0.65, newRules), vd);
        }
        // Printed after both loops, so the storey ratio covers columns and panels together.
        StoreyFoot(sumVr, sumVd);
    }
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::retrofit
