// The report of the shear and torsion check in the pending report list:
// lines 1 to 11 the summary, then the title, the combination table and its
// foot. ACI 318 shows the combined-stress check, the other codes the TS500
// interaction sum; forces are shown in the project's unit under ACI 318.
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/display_helpers.h"
#include "model/settings/options_file.h"
#include "virmon/quantity/beam_shear_torsion_work.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

using K = model::BeamRebarRecord;
using common::FieldNum;
using common::FormatNum;
using common::LangText;
using common::StrDot;

// Lines are numbered from 1, so the array of texts below has one more element and its element 0 is
// not used.
constexpr std::int32_t SummaryLines = 11;

// The forces and the check value of one row at one end, kept together so that the figures put into
// the interaction formula belong to the result printed after them.
struct Governing {
    double V = 0, T = 0, check = 0;
};

// The governing row's values at the end whose greatest check value is
// greater (the right end on a tie).
Governing WorstEnd(const ShearTorsionWork& w) {
    Governing g;
    // Row 0 means that no row governs and lies outside the table, so such an end counts as 0. With
    // no governing row at either end all three values stay 0.
    const double l = w.GovernLeft > 0 ? w.Rows[w.GovernLeft].Left : 0;
    const double r = w.GovernRight > 0 ? w.Rows[w.GovernRight].Right : 0;
    if (l > r) {
        const ShearTorsionRow& row = w.Rows[w.GovernLeft];
        g = {row.V1, row.T1, row.Left};
    } else if (w.GovernRight > 0) {
        const ShearTorsionRow& row = w.Rows[w.GovernRight];
        g = {row.V2, row.T2, row.Right};
    }
    return g;
}

// The warning of line 11 when one end's governing torsion dominates.
std::string TorsionWarning(const ShearTorsionWork& w) {
    const double TL = w.GovernLeft > 0 ? w.Rows[w.GovernLeft].T1 : 0;
    const double TR = w.GovernRight > 0 ? w.Rows[w.GovernRight].T2 : 0;
    // Both torsions must be positive, which also keeps the division below from meeting a zero, and
    // together exceed 2 t·m, so that a large ratio between two small torsions raises no warning.
    if (!(TL > 0 && TR > 0 && TL + TR > 2.0)) return "";
    const double q = TL / TR;
    // With 6 t·m on the left and 1 on the right, q = 6 and the left end is named; 1 and 6 give
    // 0.17 and the right end; 3 and 1 give no warning.
    if (!(q > 5 || q < 0.2)) return "";
    return LangText("UYARI:", "WARNING:") + (q > 5 ? LangText("SOL UÇTAN", "LEFT JOINT") : LangText("SAĞ UÇTAN", "RUGHT JOINT")) +
           LangText(" BAĞLANAN BİR KİRİŞ NEDENİYLE YÜKSEK BURULMA OLUŞMUŞTUR.",
                    " CONNECTING A BEAM BECAUSE OF HIGH TORSION CREATIVE     ");
}

void Table(const ShearTorsionWork& w, double u) {
    // The entries are added in display order, top to bottom, after the summary lines set aside by
    // the caller.
    std::string title = LangText("KESME ve BURULMA KOMBINASYONU", "SHEAR and TORSIONAL COMBINATION");
    if (w.Aci) title += u == 1 ? " (t/cm²)" : " (kN/cm²)";
    common::AddListEntry(title, 4);
    // The two kinds of table differ in the width of their last column, so the frame lines, the
    // headings and the closing line must be changed together, and in step with the row texts.
    if (w.Aci) {
        common::AddListEntry(
            "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿", 0);
        common::AddListEntry(
            LangText("¡        Kombinasyon     ¡   VL   ¡   VR   ¡   MbL  ¡   MbR  ¡[(Vu/bw/d)²+(Tu·Ph/1.7/Aoh²)²]½¡",
                     "¡        Combination     ¡   VL   ¡   VR   ¡   MbL  ¡   MbR  ¡[(Vu/bw/d)²+(Tu·Ph/1.7/Aoh²)²]½¡"),
            0);
        // The limit in the heading follows the unit: the coefficient of the root is 2 in t and
        // 0.66 in kN.
        common::AddListEntry(LangText("¡                        ¡   sol  ¡   sag  ¡   sol  ¡   sag  ¡",
                                      "¡                        ¡  left  ¡ right  ¡  left  ¡ right  ¡") +
                                 (u == 1 ? "     < â·(Vc/bw/d+2·ûfc)       ¡" : "     < â·(Vc/bw/d+0.66·ûfc)    ¡"),
                             0);
        common::AddListEntry(
            "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´", 0);
    } else {
        common::AddListEntry("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿", 0);
        common::AddListEntry(LangText("¡        Kombinasyon     ¡   Vl   ¡   Vr   ¡   MbL  ¡   MbR  ¡(Vd/Vcr)²+(Td/Tcr)²¡",
                                      "¡        Combination     ¡   Vl   ¡   Vr   ¡   MbL  ¡   MbR  ¡(Vd/Vcr)²+(Td/Tcr)²¡"),
                             0);
        common::AddListEntry("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´", 0);
    }
    // The row texts were formed along with the rows. They must be there before this runs, since
    // nothing here builds them from the values.
    for (int j = 1; j <= 14; ++j) common::AddListEntry(w.Rows[j].Text, 0);
    if (w.Aci)
        common::AddListEntry(
            "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ", 0);
    else
        common::AddListEntry("ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ", 0);
}

}  // namespace

void WriteShearTorsionReport(const ShearTorsionWork& w) {
    // u multiplies forces and divides strengths for display only; the values in w stay in t and
    // kg/cm². With u = 10, 12 t would show as 120 and 3650 kg/cm² as 365. Exactly 1 selects the t
    // texts, anything else the kN ones.
    const double u = w.Aci ? static_cast<double>(model::Options.ForceUnitFactor) : 1.0;
    const std::string U = u == 1 ? " t" : " kN";
    common::ClearListEntries();
    // Sets the eleven summary lines aside before the table is added, so the table starts behind
    // them. Their texts are filled in at the end of this function; clearing the list has to come
    // first.
    common::PendingReportLines.PendingLineCount = SummaryLines;
    Table(w, u);

    std::string line[SummaryLines + 1];
    // The record as the redesign left it, so its spacing and bars are the new ones, whereas
    // w.Rebar still holds those the check started from.
    const K& r = w.InWork;
    // A negative strength would make the root NaN and spoil the formulas that show it, so it is
    // held at 0.
    const double rootFc = std::sqrt(std::max(0.0, w.fck));
    // Stirrup area in cm² from diameters in mm. After a redesign the new set count enters: two
    // sets of 10 mm bars give 2 · 2 · 100 / 127.3 = 3.14.
    const double Asw = w.Redesigned ? 2.0 * w.NewSets * w.NewDiameter * w.NewDiameter / 127.3
                                    : 2.0 * w.Rebar.Get(K::StirrupDiameter) * w.Rebar.Get(K::StirrupDiameter) / 127.3;
    // Span spacing in cm, with 25 standing in for 0 because it divides below.
    const double s = r.Get(K::StirrupSpacing) != 0 ? r.Get(K::StirrupSpacing) : 25.0;
    // In t: 1.571 cm² at 20 cm with fywd = 3650 and d = 50 give 0.0786 · 3650 · 50 / 1000 = 14.3.
    const double Vw = Asw / s * w.fywd * w.Section.d / 1000;
    const Governing g = WorstEnd(w);
    const bool passed = !w.LineFails;
    const std::string bw = StrDot(w.bw), d = StrDot(w.Section.d);

    line[2] = "Lv1=" + FormatNum(w.aLc, "###0.00#") + "m,   Lv2=" + FormatNum(w.aRc, "###0.00#") +
              "m      < min{(a+D),(a+Ln/3)}";
    if (w.Aci) {
        // The printed factors only spell out the formula in the chosen unit. The result after the
        // equals sign is the section's own value, so changing a factor in the text does not change
        // the result.
        if (u == 1)
            line[1] = "Vc=0.5376·ûfc'·bw·d (kg)=0.5376·" + FormatNum(rootFc, "###0.#") + "·" + bw + "·" +
                      FormatNum(w.Section.d, "###0.##") + "=" + FormatNum(w.Section.VcWithD, "########0.#") + " t";
        else
            line[1] = "Vc=0.17·ûfc'·bw·d =0.17·" + FormatNum(rootFc / 10, "###0.#") + "·" + bw + "·" +
                      FormatNum(w.Section.d, "###0.##") + "=" + FormatNum(u * w.Section.VcWithD, "########0.#") + " kN";
        // The sign compares the section's capacity Vr (end-zone spacing and
        // stirrups in force at the check) with Vd; the line prints the span's.
        const double VcVw = w.Section.Vc + Vw;
        line[3] = "Vw=Asw/s·fyw·d=" + FormatNum(Asw, "###0.##") + "/" + FormatNum(s, "###") + "·" +
                  FormatNum(w.fywd / u, "###0.0") + "·" + d + "=" + FormatNum(u * Vw, "#####0.##") + U +
                  "  Vr=â·(Vc+Vw)=" + FormatNum(w.phi, "#0.##") + "·" + FormatNum(u * VcVw, "########0.#") + "=" +
                  FormatNum(u * w.phi * VcVw, "########0.#") + U + (w.Section.Vr >= w.Vmax ? " > " : " < ") +
                  " Vd=" + FormatNum(u * w.Vmax, "########0.#") + U;
        line[4] = "Av=n·Asw=" + FormatNum(Asw, "####0.0##") +
                  (u == 1 ? ">  0.2·ûfc'·bw·s/fyt = 0.2·û" : ">  0.062·ûfc'·bw·s/fyt = 0.062·û") +
                  FormatNum(w.fck / u, "###0.#") + "·" + FormatNum(w.bw, "###0") + "·" + FormatNum(s, "###") + "/" +
                  FormatNum(w.fywd / u, "#####0.#0") + "=" + FormatNum(0.2 * rootFc * w.bw * s / w.fywd, "####0.0##");
        // The torsion capacity and the section properties are taken from w.Section and not worked
        // out again, so the line agrees with the values the check used.
        line[5] = (u == 1 ? "Tcr = â·ûfc·(Acp²/Pcp) =" + FormatNum(w.phi, "#0.##") + "·"
                          : "Tcr = â·0.33·ûfc·(Acp²/Pcp) =" + FormatNum(w.phi, "#0.##") + "·0.33·") +
                  FormatNum(rootFc / u, "###0.0") + "·(" + FormatNum(w.Section.Acp, "#########0.#") + "²/" +
                  FormatNum(w.Section.Pcp, "#########0.#") + ")=" + FormatNum(u * w.Section.Tcr, "#####0.###") +
                  "  Acp=" + FormatNum(w.Section.Acp, "#####0.0#") + "cm²" + "  Aoh=" + FormatNum(w.Section.Aoh, "#####0.0#") +
                  "cm² Pcp=" + FormatNum(w.Section.Pcp, "#####0.0#") + "cm";
        // The left side, in V/(bw·d) form, is compared with w.Section.Limit; both are multiplied
        // by u so that they appear in the same unit.
        line[6] = "[Vu/bw/d)²+(Tu·Ph/1.7/Aoh²)²]½ = (" + FormatNum(u * std::abs(g.V), "######0.###") + "/" + bw + "/" +
                  d + ")²" + "+ [(" + FormatNum(u * std::abs(g.T), "######0.###") + "·" +
                  FormatNum(w.Section.ph, "######0.###") + "/1.7/" + FormatNum(w.Section.Aoh, "###0.0##") + "²]²)½=" +
                  FormatNum(u * g.check, "######0.###") + (passed ? " <" : " >") +
                  (u == 1 ? " â·(Vc/bw/d+2·ûfc) =" : " â·(Vc/bw/d+0.66·ûfc) =") + FormatNum(w.phi, "#0.##") + "·(" +
                  FormatNum(u * w.Section.Vc, "########0.#") + "/" + bw + "/" + d + "+" + (u == 1 ? "2" : "0.66") + "·" +
                  FormatNum(rootFc / u, "###0.0") + ")=" + FormatNum(u * w.Section.Limit, "######0.###");
    } else {
        // The other codes have no unit choice: u is 1 here, so the values are printed as they
        // stand, in t and kg/cm².
        line[1] = "fctd=" + FormatNum(w.fctd, "###0.#") + "kg/cm²   Vcr=0.65·fctd·bw·d=" + "0.65·" +
                  FormatNum(w.fctd, "###0.#") + "·" + bw + "·" + FormatNum(w.Section.d, "###0.##") + "=" +
                  FormatNum(w.Section.Vcr, "########0.#") + "t" + "  Vc=0.80·Vcr=" + FormatNum(w.Section.Vc, "########0.#") + "t";
        line[3] = "Vw=Asw/s·fywd·d=" + FormatNum(Asw, "###0.##") + "/" + FormatNum(s, "###") + " " +
                  FormatNum(w.fywd, "###0.0") + "·" + d + "=" + FormatNum(Vw, "#####0.##") + "t" +
                  "  Vr=Vc+Vw=" + FormatNum(w.Section.Vc + Vw, "########0.#") + "t > Vd=" + FormatNum(w.Vmax, "########0.#") +
                  "t";
        // Both sides are cm² per cm. With fctd = 12, fywd = 3650 and bw = 30 the minimum is 0.3 ·
        // 12 / 3650 · 30 = 0.0296.
        line[4] = "n·Asw/s=" + FormatNum(Asw / s, "####0.0##") + ">  0.3·fctd/fywd·bw = 0.3·" +
                  FormatNum(w.fctd, "###0.#") + "/" + FormatNum(w.fywd, "#####0.#0") + "·" + FormatNum(w.bw, "###0") +
                  "=" + FormatNum(0.3 * w.fctd / w.fywd * w.bw, "####0.0##");
        // What the text calls Ae and Ue are Section.Ao and Section.ph, the same area and perimeter
        // that RequiredSteel uses for the torsion steel.
        line[5] = "Tcr = 1.35·fctd·Sx =1.35·" + FormatNum(w.fctd, "###0.#") + "·" + FormatNum(w.Sx, "#########0.#") +
                  "=" + FormatNum(w.Section.Tcr, "#####0.###") + "tm  Ae=" + FormatNum(w.Section.Ao, "#####0.0#") +
                  "cm² Ue=" + FormatNum(w.Section.ph, "#####0.0#") + "cm";
        // An interaction sum without a unit, whose limit is 1.
        line[6] = "(Vd/Vcr)²+(Td/Tcr)² = (" + FormatNum(std::abs(g.V), "######0.###") + "/" +
                  FormatNum(w.Section.Vcr, "######0.###") + ")² + (" + FormatNum(std::abs(g.T), "######0.###") + "/" +
                  FormatNum(w.Section.Tcr, "######0.###") + ")²=" + FormatNum(g.check, "######0.###") +
                  (passed ? "<1 " : ">1 ") + LangText(" Eğik çatlama sınırı", " Slope cracking limit");
    }

    // Lines 7 to 10 at the end whose Ao/s governs.
    const bool left = w.GovernIsLeft;
    const std::int32_t row = left ? w.GovernLeft : w.GovernRight;
    const double V = row > 0 ? (left ? w.Rows[row].V1 : w.Rows[row].V2) : 0;
    const double T = row > 0 ? (left ? w.Rows[row].T1 : w.Rows[row].T2) : 0;
    const double Avs = left ? w.AvsL : w.AvsR, Ats = left ? w.AtsL : w.AtsR;
    // Line 7 shows the end's Vd and result with the section's Vc and d, the
    // ones lines 1, 3 and 6 show.
    line[7] = std::string(w.Aci ? "Av/s =(Vd-Vc)/(2·d·fyw)=(" : "Aov/s =(Vd-Vc)/(2·d·fywd)=(") +
              FormatNum(u * V, "####0.0##") + "-" + FormatNum(u * w.Section.Vc, "####0.0##") + ")/(2·" +
              FormatNum(w.Section.d, "###0.0") + "·" + FormatNum(w.fywd / u, "###0.0") + ")=" +
              FormatNum(Avs, "#####0.0##");
    // T is in t·m and Ao in cm²; the printed quotient leaves out the factor 100000 by which
    // RequiredSteel brings them together.
    line[8] = std::string(w.Aci ? "At/s =Tu/(2·Ae·fyw)=" : "Aot/s =Td/(2·Ae·fywd)=") + FormatNum(u * T, "####0.0##") +
              "/(2·" + FormatNum(w.Section.Ao, "#####0.0") + "·" + FormatNum(w.fywd / u, "###0.0") + ")=" +
              FormatNum(Ats, "#####0.0##");
    const bool short9 = Asw / s < w.Required;
    line[9] = std::string(w.Aci ? "Ao/s=Av/s+At/s=" : "Ao/s=Aov/s+Aot/s=") + FormatNum(w.Required, "######0.0##") +
              (short9 ? " > " : " < ") + " Asw/s=" + FormatNum(w.Provided, "######0.0##") + (short9 ? " ñ" : " ò");
    // Added up again from the record in work, because w.StoredAs was measured before the side-bar
    // step and lacks what that step added. The extra top bars of end codes 3 and 4 are not in this
    // sum.
    const double As = BarArea(r.Get(K::TopHangerCount), r.Get(K::TopHangerDiameter)) +
                      BarArea(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter)) +
                      BarArea(r.Get(K::WebBarCount), r.Get(K::WebBarDiameter));
    // The two strengths are both divided by u, so their ratio, and with it the steel area, is the
    // same in either unit.
    line[10] = std::string(w.Aci ? "Asl=At/s ph fyw/fyd=" : "Asl=Aot/s Ue fywd/fyd=") + FormatNum(Ats, "######0.0##") +
               " " + FormatNum(w.Section.ph, "####0.0##") + " " + FormatNum(w.fywd / u, "###0.0") + "/" +
               FormatNum(w.fyd / u, "###0.0") + "=" + FormatNum(w.AslRequired, "###0.0") + "cm²" +
               (w.AslRequired > As ? "> äAs=" + FormatNum(As, "####0.0#") + " ñ" : "< äAs=" + FormatNum(As, "####0.0#") + " ò");
    // Line 11: the total ratio when it reaches 0.03, and the torsion warning
    // after it on the same line.
    const std::string warning = TorsionWarning(w);
    if (w.Ratio >= 0.03) line[11] = "ï=" + FormatNum(w.Ratio, "#0.0##") + " ñ" + (warning.empty() ? "" : "  " + warning);
    else line[11] = warning;

    common::PendingLineState& p = common::PendingReportLines;
    for (std::int32_t i = 1; i <= SummaryLines; ++i) {
        p.PendingLineText[i] = line[i];
        p.PendingLineColour[i] = 0;
    }
}

}  // namespace virmon
