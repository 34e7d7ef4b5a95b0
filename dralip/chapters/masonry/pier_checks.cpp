/*
 * Prints the pier sections of the masonry report and works out values that later sections reuse.
 * The storey shear split writes each masonry pier's X and Y shear into columns 5 and 6 of
 * PierStiffnessTable. The stress check replaces them from the pier records unless the masonry bit
 * of the building kind is set, and the capacity table only reads them, so it has to come last.
 * Both checks go through PierStrength and LeastConcreteLayer, so a change there reaches both
 * tables. Forces are kept in tonnes and meet the unit factor only when printed.
 */
#include "dralip/chapters/masonry/pier_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::masonry {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;
using model::SeismicResults;

std::string Plain(double v) { return rt::Trim(rt::Str(static_cast<float>(v))); }




// Gives three characters in every case so that the wall size after it stays aligned: 5 becomes "
// 5+", 12 becomes "12+", and no layer or the elastic rules give three blanks.
std::string JacketText(std::int32_t bc, int elastic) {
    if (bc < 1 || elastic != 0) return "   ";
    const std::string t = "   " + std::to_string(bc);
    return t.substr(t.size() - 2) + "+";
}

std::string PierLabel(const MasonryPierRecord& p, int elastic) {
    const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor) + "   ";
    const std::string pier = " W" + FieldNum(static_cast<double>(p.PierNo), 3, 0) + "      ";
    std::string row = "¡" + common::ElementLetter("P") + name.substr(0, 5) + pier.substr(0, 7) + "¡" + JacketText(p.JacketThickness, elastic) +
                      Fit(FormatNum(p.WallThickness, "####") + "×" + FormatNum(p.PierLength, "####"), 7);
    // The row is fitted to 26 characters so that the exclusion mark lands in the last place of the
    // table's second cell, just before its border. The headers of both pier tables rely on this
    // width.
    return Fit(row, 26) + (p.PierExcluded == 1 ? "«" : " ") + "¡";
}

// Both languages must keep the literal "Ra=2", since the callers find and replace exactly that
// text when another Ra applies.
std::string RaLine() { return LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force"); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not matched again: "Ra=2" replaced by "Ra=2.5" would otherwise never end. The
    // searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// The strength values of a pier of material m (made current): fem = c times
// the class strength; tau_o the table's value times c when the row is the
// material's own, else the crack stress ratio of fem; sigma of
// Ng + n Nq (its magnitude when asked); the capacity with the concrete
// layers at fctd, none for an excluded pier.
engineering::masonry::WallStrengthValues PierStrength(const MasonryPierRecord& p, std::int32_t m, double c, double n, bool absolute, double fctd) {
    engineering::masonry::WallStrengthInputs in;
    // The layer thickness is taken from the pier record as it stands, so callers clear it
    // beforehand when the elastic rules apply.
    in.Bw = p.WallThickness, in.Lw = p.PierLength, in.Bc = p.JacketThickness;
    in.Ng = p.PierNg, in.Nq = p.PierNq, in.LiveLoadFactor = n, in.AbsoluteAxial = absolute;
    in.TooShort = p.PierExcluded == 1;
    in.Kappa = c;
    // This reads the current class in the shared state, not m, so SetElementMaterial(m) must have
    // run first; otherwise the strength would belong to the previous material.
    in.ClassStrength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    // MasonryTableRowOf limits m to 1..5 before the table is indexed and accepts only a positive
    // strength, so 0 can stand for "no own row".
    in.RowTauO = MasonryTableRowOf(m) ? Model.MasonryTable[m][3] : 0;
    in.ShearStrengthRatio = CrackStressRatio();
    in.Friction = WallFrictionRatio();
    in.Fctd = fctd;
    return engineering::masonry::WallStrengthOf(in, engineering::masonry::PrinterWallStrengthRules);
}

}  // namespace

std::int32_t LeastConcreteLayer(double bc, double shortfall, double fctd, double lw) {
    // The shortfall is spread over fctd times the length, so a zero in either has no answer; the
    // callers print the resulting 0 as "-". By the header's rule, 5 cm in place, a shortfall of 12
    // t, fctd 10 and a length of 300 cm give 5 + 12000 / 3000 + 1 = 10 cm.
    if (fctd == 0 || lw == 0) return 0;
    return engineering::masonry::RequiredConcreteThickness(bc, shortfall, fctd, lw);
}

// Needs the rigidity centres and columns 1 to 4 of PierStiffnessTable (stiffness in X and Y, then
// the pier's x and y) filled beforehand. The first loop only prints; the second hands the masonry
// shears to the piers.
void PrintMixedBuildingShearSplit() {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor, ra = s.Ra;
    const double rx = Model.BehaviourFactorX, ry = Model.BehaviourFactorY;
    const int elastic = ElasticAnalysisFlag();
    const std::int32_t M = SeismicRows();
    // A section starts on a new page when fewer than 100 units are left on this one. Text-file
    // output has no page breaks.
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + "(Ra=" + Plain(ra) + ")", 3, 10, 1);
    ReportLine(LangText("Ve : Tüm elemanların deprem kat kesme kuvveti", "Ve : Seismic story shear of the all members"));
    ReportLine(LangText("Vc : Betonarme elemanların toplam deprem kat kesme kuvveti", "Vc : Total Seismic story shear reinforcement members"));
    ReportLine(LangText("Vm : Yığma elemanların toplam deprem kat kesme kuvveti", "Vm : Total Seismic story shear masonry members"));
    const std::string header =
        LangText("¡ Kat ¡  Hi  ¡   Wg   ¡   Wq   ¡  n  ¡   Wi   ¡   VeX   ¡   VcX   ¡   VmX   ¡   VeY   ¡   VcY   ¡   VmY   ¡",
                 "¡Story¡  Hi  ¡   Wg   ¡   Wq   ¡  n  ¡   Wi   ¡   VeX   ¡   VcX   ¡   VmX   ¡   VeY   ¡   VcY   ¡   VmY   ¡");
    // The frame lines take their widths from the header text, but the FieldNum widths in the rows
    // do not, so a changed header cell needs its field width changed by hand.
    const std::vector<int> widths = CellWidths(header);
    ReportLine(FrameLine(widths, "Ú", "Â", "¿"));
    ReportLine(header);
    ReportLine(u == 1.0 ? "¡  no ¡   m  ¡    t   ¡    t   ¡     ¡    t   ¡    t    ¡    t    ¡    t    ¡    t    ¡    t    ¡    t    ¡"
                        : "¡  no ¡   m  ¡   kN   ¡   kN   ¡     ¡   kN   ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡");
    ReportLine(FrameLine(widths, "Ã", "Å", "´"));
    const auto& sums = model::BuildingClass.StoreyShearSums;
    // Scales the stored storey sums from the building's behaviour factor to the report's Ra: a sum
    // of 50 t with a factor of 4 and Ra = 2 becomes 100 t. Columns 1 and 2 hold the concrete
    // shears in X and Y, 3 and 4 the masonry ones. Ra must not be 0.
    const auto shares = [&](std::int32_t r, double& vcx, double& vmx, double& vcy, double& vmy) {
        vcx = sums[1][r] * rx / ra;
        vmx = sums[3][r] * rx / ra;
        vcy = sums[2][r] * ry / ra;
        vmy = sums[4][r] * ry / ra;
    };
    // Rows run from the top storey down, as the building stands. The total shears are added up
    // from the two parts, so Ve agrees with Vc + Vm before rounding.
    for (std::int32_t r = M; r >= 1; --r) {
        double vcx, vmx, vcy, vmy;
        shares(r, vcx, vmx, vcy, vmy);
        // The storey weight takes only the share n of the live load: G = 100, Q = 40 and n = 0.3
        // give 112.
        const double n = RowLiveLoadFactor(r), wi = SeismicResults.WeightG[r] + n * SeismicResults.WeightQ[r];
        ReportLine("¡" + common::StoreyRowLabel(r, 5) + "¡" + FieldNum(RowLevel(r), 6, 2) + "¡" + FieldNum(u * SeismicResults.WeightG[r], 8, 2) + "¡" +
                   FieldNum(u * SeismicResults.WeightQ[r], 8, 2) + "¡" + FieldNum(n, 5, 2) + "¡" + FieldNum(u * wi, 8, 2) + "¡" +
                   FieldNum(u * (vcx + vmx), 9, 2) + "¡" + FieldNum(u * vcx, 9, 2) + "¡" + FieldNum(u * vmx, 9, 2) + "¡" +
                   FieldNum(u * (vcy + vmy), 9, 2) + "¡" + FieldNum(u * vcy, 9, 2) + "¡" + FieldNum(u * vmy, 9, 2) + "¡");
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
    Engine.LineY += 3;
    // The masonry shear of every row to its piers, with torsion.
    auto& K = s.PierStiffnessTable;
    for (std::int32_t r = 1; r <= M; ++r) {
        double vcx, vmx, vcy, vmy;
        shares(r, vcx, vmx, vcy, vmy);
        const double xr = s.StoreyRigidityCentreX[r], yr = s.StoreyRigidityCentreY[r];
        // The storey shear acts at the mass centre, so its distance from the rigidity centre gives
        // the torsional moment. A shear along X has its lever arm in Y: centres at 6 and 5 with 20
        // t give 20 tm.
        const double mtx = (SeismicResults.MassCentreY[r] - yr) * vmx, mty = (SeismicResults.MassCentreX[r] - xr) * vmy;
        double kx = 0, ky = 0, jx = 0, jy = 0;
        // The shares need the storey's totals, so the first pass adds up the stiffnesses and their
        // second moments about the rigidity centre and the second distributes the shears. J, skx
        // and sky are worked out anew at the start of each pass and hold the full totals only in
        // the second.
        for (int pass = 1; pass <= 2; ++pass) {
            double J = jx + jy;
            // A zero total is replaced by 1 to avoid dividing by zero. This happens, for example,
            // when the storey has no masonry pier, or when its piers lie on the rigidity centre
            // and torsion adds nothing.
            if (J == 0) J = 1;
            const double skx = kx == 0 ? 1 : kx, sky = ky == 0 ? 1 : ky;
            for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
                MasonryPierRecord& p = s.MasonryPiers[j];
                if (p.PierStorey != r) continue;
                // The layer is cleared in the pier record itself, so the change outlasts this
                // section.
                if (elastic == 1) p.JacketThickness = 0;
                const double kind = MaterialKind(Model.BeamTable[p.BeamNo].MaterialNumber);
                // The same piers are skipped in both passes; otherwise the direct shares would not
                // add up to the storey's masonry shear.
                if (kind != 6 && kind != 8) continue;
                const double dy = K[j][4] - yr, dx = K[j][3] - xr;
                if (pass == 1) {
                    kx += K[j][1], ky += K[j][2], jx += K[j][1] * dy * dy, jy += K[j][2] * dx * dx;
                } else {
                    // Direct share by stiffness plus the torsional share by stiffness times
                    // distance. With vmx = 20, a stiffness of 30 out of 40, mtx = 20, dy = 2 and J
                    // = 200, the pier gets 15 + 6 = 21 t.
                    K[j][5] = vmx * K[j][1] / skx + mtx * dy * K[j][1] / J;
                    K[j][6] = vmy * K[j][2] / sky + mty * dx * K[j][2] / J;
                }
            }
        }
    }
}

void PrintPierShearStressCheck() {
    MasonryReportState& s = Masonry;
    const int nsc = NewSpectrumCode(), elastic = ElasticAnalysisFlag(), code = common::Materials.SeismicCodeIndex;
    // F marks a new-spectrum code combined with the elastic rules. It selects symbols and wording
    // in the notes and takes no part in the calculation.
    const int F = nsc == 1 && elastic > 0 ? 1 : 0;
    const double c = StrengthFactor(), fctd = ProjectFctd(), u = model::Options.ForceUnitFactor, su = model::Options.StressUnitFactor;
    // The strength factor is shown only when it reduces something; at 1 the prefix is empty and
    // the strengths print alone.
    const std::string prefix = c < 1 ? FormatNum(c, "0.00# · ") : "";
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KESME GERILME KONTROLU", "MASONRY WALL SHEAR STRESS CHECK"), 6, 10, 1);
    std::string ra = RaLine();
    if (s.Ra != 2) ra = Replaced(ra, "Ra=2", "Ra=" + Plain(s.Ra));
    ReportLine(ra, 4);
    ReportLine(LangText("Duvar alanlarında, pencere boşlukları dikkate alınmıştır.", "Window boxes subtraction in wall area"));
    ReportLine(LangText("Duvar basınç gerilmesi               : å = (Ng+n·Nq)/Ab", "Wall pressure stress                 : å = (Ng+n·Nq)/Ab"));
    Engine.LineY += 3;
    std::string list;
    const std::string label = F == 1 ? "fm=" : nsc != 1 ? "fem=" : "fd=";
    // The limit of 10 matches the range MaterialKind answers for. The strength of material m is
    // read from class m + 5 and its printed label is one higher than m, so material 1 reads class
    // 6 and appears as E2.
    for (std::int32_t m = 1; m <= std::min<std::int32_t>(Model.MaterialCount, 10); ++m)
        if (MaterialKind(m) == 6)
            list += (list.empty() ? "" : ",  ") + label + prefix + FormatNum(common::ConcreteStrength(m + 5), "##0.00#") + " (E" +
                    std::to_string(m + 1) + ")";
    std::string tauHead;
    if (nsc != 1) {
        ReportLine(LangText("Duvar emniyet gerilmesi              : ", "Wall slenderness allowable stress    : ") + list);
        ReportLine(LangText("Duvar narinlikli emniyet gerilmesi   : fm=Ca·fem", "Wall slenderness allowable stress    : fm=Ca·fem"));
        tauHead = LangText("Duvar çatlama emniyet gerilmesi      : Ôo=", "Masonry wall crack allowable stress  : Ôo=");
    } else {
        ReportLine(LangText("Duvar basınç dayanımı                : ", "Wall slenderness allowable stress    : ") + list);
        if (F == 1) {
            ReportLine(LangText("Duvar narinlikli emniyet gerilmesi   : fd=Ì·fm", "Wall slenderness allowable stress    : fd=Ì·fm"));
            tauHead = LangText("Yığma duvar kayma dayanımı           : Ôo=", "Masonry wall shear allowable stress  : Ôo=");
        } else {
            ReportLine(LangText("Duvar narinlikli emniyet gerilmesi   : fm=è·fd", "Wall slenderness allowable stress    : fm=è·fd"));
            tauHead = Replaced(LangText("Duvar karakteristik kesme dayanımı   : fvko=è·", "Masonry wall charac. shear strength  : fvko=è·"), "è·", prefix);
        }
    }
    std::string taus;
    for (std::int32_t m = 1; m <= 5; ++m)
        if (MaterialKind(m) == 6 && MasonryTableRowOf(m))
            taus += (taus.empty() ? "" : ",  ") + FormatNum(Model.MasonryTable[m][3], "##0.00#") + " (E" + std::to_string(m + 1) + ")";
    // With no matching table row the note shows the ratio instead, such as "0.25·fem", which
    // mirrors the fallback PierStrength asks for with a RowTauO of 0.
    if (taus.empty()) taus = FormatNum(CrackStressRatio(), "0.00#") + (nsc != 1 ? "·fem" : "·fd");
    ReportLine(tauHead + taus);
    ReportLine((nsc == 1 && F == 0 ? LangText("Duvar sürtünme oranı                 : fvk=fvko + µ åd,  µ=", "Wall friction ratio                  : fvk=fvko + µ åd,  µ=")
                                   : LangText("Duvar sürtünme oranı                 : Ôem=Ôo + µ å,  µ=", "Wall friction ratio                  : Ôem=Ôo + µ å,  µ=")) +
               FormatNum(WallFrictionRatio(), "#0.0##"));
    // The concrete notes are left out under the elastic rules, where the layers are cleared and
    // none is proposed.
    if (elastic == 0) {
        ReportLine(LangText("Beton kesme dayanımı                 : fctd=", "Shear strength of concrete           : fctd=") + FormatNum(fctd, "###0.0#"));
        if (s.LayeredWallCount > 0)
            ReportLine(LangText("Beton kesiti olması durumunda        : äÔem= [(Ôo + µ å)·bw + fctd·bc) / (bw + bc)",
                                "In the event of the concrete section : äÔem= [(Ôo + µ å)·bw + fctd·bc) / (bw + bc)"));
        ReportLine(LangText("Bc                                   : Duvarlar kenarındaki  beton kalınlığı (cm)",
                            "Bc                                   : Concrete thickness in the walls edge  (cm)"));
        ReportLine(LangText("minBc                                : Yetersiz duvarlarda gerekli minimum beton kalınlığı (cm)",
                            "minBc                                : Insufficient required minimum thickness of concrete walls (cm)"));
    }
    // The test takes in code 7 as well, unlike NewSpectrumCode. On this path only the title and
    // notes are printed; the pier shears and MinJacket stay as they were.
    if (code >= 6 && elastic == 1) return;
    // The stress table.
    std::string header = nsc != 1 ? LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡   Ôo  ¡  Ôem  ¡   Ô   ¡ò/ñ minBc¡",
                                             "¡     WALL    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡   Ôo  ¡  Ôem  ¡   Ô   ¡ò/ñ minBc¡")
                                    : LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡  è×fd ¡   å    ¡  fvko ¡  fvk  ¡   fv  ¡ò/ñ minBc¡",
                                               "¡     WALL    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡  fvko ¡  fvk  ¡   fv  ¡ò/ñ minBc¡");
    // Blanks the word minBc in front of the closing border with the same number of characters, so
    // the column keeps its width.
    if (elastic == 1) header.replace(header.size() - 6, 5, "     ");
    const std::vector<int> widths = CellWidths(header);
    // The table is printed 3 units further left. The shift is set again after each page header and
    // undone at the end, so that later sections start from the old position.
    const double x0 = Engine.LineX;
    Engine.LineX = x0 - 3;
    const auto head = [&] {
        TableHead(widths, header);
    };
    head();
    // The live load is reduced only for an existing building outside the elastic rules. Ng = 30
    // and Nq = 10 then give 33 with n = 0.3, and 40 otherwise.
    const double n = ExistingBuildingFlag() == 1 && elastic == 0 ? ProjectLiveLoadFactor() : 1.0;
    const bool masonryBuilding = (BuildingKindFlags() & 2) != 0;
    auto& K = s.PierStiffnessTable;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        MasonryPierRecord& p = s.MasonryPiers[j];
        const std::int32_t m = Model.BeamTable[p.BeamNo].MaterialNumber;
        common::SetElementMaterial(m);
        const double kind = MaterialKind(m);
        if (kind != 6 && kind != 8) continue;
        if (elastic == 1) p.JacketThickness = 0;
        // The axial stress keeps its sign here, while the capacity table asks for its magnitude,
        // so the two tables can judge the same pier's pressure differently.
        const engineering::masonry::WallStrengthValues v = PierStrength(p, m, c, n, false, fctd);
        const double ab = v.Ab, ac = v.Ac, fem = v.Fm, sigma = v.Sigma, tauO = v.TauO;
        // The combined section's allowable stress; an excluded pier has none.
        const double vr = v.Vcap, tauEm = v.SumTauEm;
        const bool excluded = p.PierExcluded == 1;
        // Without the masonry bit the shears come from the pier's own record: a factor of 4 and 5
        // t give 4 * 5 / 2 = 10 t. They are stored in the shared table because the capacity table
        // reads them from there.
        if (!masonryBuilding) {
            K[j][5] = Model.BehaviourFactorX * p.PierShearX / 2;
            K[j][6] = Model.BehaviourFactorY * p.PierShearY / 2;
        }
        const double vex = K[j][5], vey = K[j][6], ve = vex > vey ? vex : vey;
        // A shear equal to the capacity still passes. An excluded pier gets "-" whatever its
        // shear.
        std::string mark = excluded ? "-" : ve <= vr ? "ò" : "ñ";
        const float fm = static_cast<float>(fem * p.SlendernessFactor);
        std::string sign = ">";
        // The pressure check comes after the shear check and overrides it, so a pier that passes
        // in shear, or is excluded, is still marked insufficient when its stress exceeds the
        // slenderness-reduced strength.
        if (fm < sigma) sign = "<", mark = "ñ";
        std::int32_t minBc = 0;
        std::string minText;
        // A layer is proposed for a shear shortfall only; a pier that fails by pressure alone gets
        // the mark without a thickness.
        if (!excluded && ve > vr) {
            minBc = LeastConcreteLayer(p.JacketThickness, ve - vr, fctd, p.PierLength);
            minText = "  BcÈ" + (minBc == 0 ? std::string("-") : std::to_string(minBc));
        }
        if (elastic == 1) minText.clear();
        p.MinJacket = elastic == 1 ? 0 : minBc;
        const std::string sigmaText = ab != 0 ? FieldNum(sigma * su, 7, 3) : "      -";
        // Tonnes become kg over an area in cm2: 12 t on 8000 cm2 give 1.5. A section without area
        // prints a dash instead of dividing by zero.
        const std::string tauText = ab + ac != 0 ? FieldNum(1000 * ve / (ab + ac) * su, 7, 3) : "      -";
        ReportLine(PierLabel(p, elastic) + FieldNum(ab / 10000, 7, 2) + "¡" + FieldNum(u * ve, 7, 2) + "¡" + FieldNum(u * p.PierNg, 7, 2) + "¡" +
                   FieldNum(u * p.PierNq, 7, 2) + "¡" + FieldNum(fm * su, 7, 3) + "¡" + sign + sigmaText + "¡" + FieldNum(tauO * su, 7, 3) + "¡" +
                   FieldNum(tauEm * su, 7, 3) + "¡" + tauText + "¡ " + mark + Fit(minText, 7) + "¡");
        // The room is tested after each row: the frame is closed, and the new page repeats the
        // table head.
        if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            Engine.LineX = x0 - 3;
            head();
        }
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
    Engine.LineX = x0;
}

void PrintPierShearCapacityTable(int mode) {
    MasonryReportState& s = Masonry;
    const int elastic = ElasticAnalysisFlag(), code = common::Materials.SeismicCodeIndex;
    const double c = StrengthFactor(), fctd = ProjectFctd(), u = model::Options.ForceUnitFactor;
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK"), 6, 10, 1);
    std::string ra = RaLine();
    if (code == 6) ra = Replaced(ra, "Ra=2", "Ra=" + Plain(s.Ra));
    ReportLine(ra, 4);
    std::string header = LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   H   ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡",
                                  "¡    WALL     ¡(Bc+Bw) × Lw¡   H   ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡");
    if (elastic == 1) header.replace(header.size() - 6, 5, "     ");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    head();
    // The loop below adds to these sums, so without clearing them a second print would count each
    // pier twice.
    for (std::int32_t st = 1; st <= std::min<std::int32_t>(Model.StoreyCount, 99); ++st)
        for (int k = 1; k <= 6; ++k) s.StoreyShearSums[st][k] = 0;
    const double n = ExistingBuildingFlag() == 1 && elastic == 0 ? ProjectLiveLoadFactor() : 1.0;
    const auto& K = s.PierStiffnessTable;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        MasonryPierRecord& p = s.MasonryPiers[j];
        const std::int32_t J = p.BeamNo, m = Model.BeamTable[J].MaterialNumber;
        // The storey is the beam number without its last digits: 305 with a divisor of 100 gives
        // 3. The divisor is raised to at least 1 so that an unset one cannot divide by zero.
        const std::int32_t st = static_cast<std::int32_t>(Model.BeamTable[J].Number / std::max(Model.BeamDivisor, 1));
        common::SetElementMaterial(m);
        const double kind = MaterialKind(m);
        if (kind != 6 && kind != 8) continue;
        // The line's axis number decides the direction the wall works in: 1 pairs with the X shear
        // below, 2 with the Y shear.
        const int d = Model.BeamTable[J].LineAxis > 2000 ? 1 : 2;
        if (elastic == 1) p.JacketThickness = 0;
        const engineering::masonry::WallStrengthValues v = PierStrength(p, m, c, n, true, fctd);
        const double ab = v.Ab, bc = p.JacketThickness, fem = v.Fm, sigma = v.Sigma;
        // tau_em Ab / 1000 + fctd Bc Lw / 1000; none for an excluded pier.
        const double vr = v.Vcap;
        const bool excluded = p.PierExcluded == 1;
        const double vx = K[j][5], vy = K[j][6], ve = vx > vy ? vx : vy;
        std::string mark = excluded ? "-" : ve <= vr ? "ò" : "ñ";
        std::uint8_t status = excluded ? 0 : ve <= vr ? 1 : 2;
        // Mark and status must change together, since one is printed and the other is stored for
        // later readers. The pressure failure sets status 2 even for an excluded pier.
        if (static_cast<float>(fem * p.SlendernessFactor) < sigma) mark = "ñ", status = 2;
        std::string minText;
        if (!excluded && ve > vr) {
            const std::int32_t minBc = LeastConcreteLayer(bc, ve - vr, fctd, p.PierLength);
            minText = "    BcÈ" + (minBc == 0 ? std::string("-") : std::to_string(minBc));
        }
        if (elastic == 1) minText.clear();
        ReportLine(PierLabel(p, elastic) + FieldNum(p.PierHeight, 6, 0) + " ¡" + FieldNum(ab / 10000, 7, 2) + " ¡" + FieldNum(u * ve, 9, 2) + "  ¡" +
                   FieldNum(u * vr, 9, 2) + "  ¡ " + mark + Fit(minText, 9) + " ¡");
        // The line's marks: the model's, the performance record's of an
        // existing building, and its ".BEA" record's (that field only).
        Model.BeamTable[J].PerformanceMark = status;
        if (ExistingBuildingFlag() == 1) MarkPerformanceRecord(J, status, mode);
        model::BeamRecord bea;
        // The record is read before it is written back so that its other fields survive the
        // update.
        rt::Get(model::BeamFileNo, J, bea);
        bea.Set(model::BeamRecord::MemberPerformance, static_cast<std::int16_t>(status));
        rt::Put(model::BeamFileNo, J, bea);
        // Storeys outside 0..99 are still printed and marked but left out of the sums, which keeps
        // the index inside the table.
        if (st >= 0 && st <= 99) {
            const double vd = d == 1 ? vx : vy;
            // Columns 1 and 2 add up the capacities by wall direction, 3 and 4 the shears of all
            // counted piers, 5 and 6 the shears of piers beyond their capacity. An X wall with vx
            // = 12 and vr = 10 adds 10 to column 1 and 12 to columns 3 and 5.
            s.StoreyShearSums[st][d] += vr;
            // Both sides are narrowed to float, so a difference below single precision does not
            // count as exceeding the capacity.
            if (static_cast<float>(std::fabs(vd)) > static_cast<float>(vr)) s.StoreyShearSums[st][d + 4] += vd;
            s.StoreyShearSums[st][3] += vx;
            s.StoreyShearSums[st][4] += vy;
        }
        if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            head();
        }
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
    Engine.LineY += 5;
}

}  // namespace dralip::masonry
