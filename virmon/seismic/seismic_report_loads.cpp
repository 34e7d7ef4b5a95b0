// The equivalent-load block of the seismic report: storey masses and centres,
// the storey seismic forces with their totals, and the base-shear checks.
// Forces are summed and compared in the analysis unit; the force-unit factor
// is applied only where a number is printed, so a kN project gets the same
// verdicts as a t project.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/passes/seismic_pass.h"
#include "model/project/storey_live_load.h"
#include "model/results/seismic_results.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/seismic/report_tables.h"
#include "virmon/seismic/seismic_report.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

// The edits every line of the mass table passes: the centre columns dropped
// in finite-element mode, a D column after the R column under the new codes.
std::string MassLine(const SeismicReportInputs& in, std::string line, const std::string& dInsert) {
    // A full row is 99 bytes: 56 up to the bar after the R cell, four centre cells of 8, then a
    // last cell of 10 with its bar. Keeping the first 56 and the last 11 bytes drops exactly the
    // centre cells. The offsets count bytes, so they hold only while each border character takes
    // one byte. Lines under 67 bytes pass unchanged.
    if (in.FiniteElementMode > 0 && line.size() >= 67) line = line.substr(0, 56) + line.substr(line.size() - 11);
    // The cut must come before this insertion. Both work at byte 56, and a D cell put in first
    // would sit in the stretch that the cut removes.
    if (in.NewCodeFlag == 1 && line.size() >= 56) line = line.substr(0, 56) + dInsert + line.substr(56);
    return line;
}

// Prints both values around a slash when they differ by more than 0.01 in single precision,
// otherwise only x with up to two decimals. So 8 and 6 give a pair, while 8 and 8.005 give a
// single value and y is not shown.
std::string PairText(double x, double y) {
    if (std::fabs(static_cast<float>(x) - static_cast<float>(y)) > 0.01f)
        return FormatNum(x, "#0.#") + "/" + FormatNum(y, "#0.#");
    return FormatNum(x, "#0.##");
}

// Storey type of a row for one direction.
std::string StoreyType(const SeismicReportInputs& in, int d, float rigidBase) {
    // Each label returned below is exactly eight characters, the width of the type cell, so a new
    // or translated label has to keep that width or the table borders shift.
    const SeismicResultsState& s = SeismicResults;
    const float level = static_cast<float>(s.DiaphragmLevel[d]);
    // A limit below 1 means no limit, so the last storey counts as the top one. A limit above the
    // storey count is cut back to it, and the clamp on the next line keeps the index within 0 to
    // 100.
    const int top = in.TopStoreyLimit >= 1 ? std::min(in.TopStoreyLimit, in.StoreyCount) : in.StoreyCount;
    const float topLevel = in.StoreyLevel[std::clamp(top, 0, 100)];
    const bool below = level < topLevel;
    // The 0.1 tolerance only keeps a row from being labelled top. With the base at 3.00, a
    // diaphragm at 3.05 counts as in the base here, yet the exact comparison further down still
    // prints it as a normal storey.
    const bool inBase = level <= static_cast<double>(rigidBase) + 0.1;
    const bool topRow = engineering::IsTopStoreyRow(s.DiaphragmLevel[d], in.RigidBaseX, topLevel, s.DiaphragmLinkB[d]);
    // Top is tested first, so it wins over the isolator and normal labels. A row qualifies when it
    // lies above the base and either IsTopStoreyRow accepts it or its level reaches the top
    // storey's level.
    if (!inBase && (topRow || !below)) {
        // This needs a top limit below the storey count. With 6 storeys and a limit of 5, a
        // diaphragm on storey 6 is labelled as the elevator and one on storey 5 as the top storey.
        if (s.DiaphragmStorey[d] == in.StoreyCount && s.DiaphragmStorey[d] > top) return LangText(" ASANSOR", "ELEVATOR");
        return LangText(" UST KAT", " TOP STO");
    }
    if (s.DiaphragmStorey[d] == in.IsolatorStorey && in.IsolatorCount >= 1) return "ISOLATOR";
    if (level > rigidBase) return " NORMAL ";
    return LangText(" BODRUM ", "BASEMENT");
}

}  // namespace

// Besides printing, this leaves the total weight in ReportRun.SumW, still in the analysis unit.
// ReportStoreyForces derives the weights above the rigid base from it and ReportBaseShear uses
// those, so the three have to run in that order.
void ReportStoreyMasses(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicResultsState& s = SeismicResults;
    SeismicReportRun& r = ReportRun;
    const double unit = in.ForceUnit;
    const bool snip = in.SeismicCode == 4;
    out.AddItem(LangText("    KAT KÜTLESİ ve RİJİTLİK MERKEZİ", "    STORY MASS and RIGIDITY CENTER") + in.ForceUnitText, 12);
    out.AddItem(MassLine(in,
                         "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿",
                         "ÄÄÄÄÄÄÄÄÄÂ"));
    std::string head = LangText(
        "   ¡  Kat ¡    H  ¡    Wg   ¡    Wq   ¡   n  ¡    R    ¡   Xg  ¡   Xr  ¡   Yg  ¡   Yr  ¡   ä Wk   ¡",
        "   ¡ Story¡    H  ¡    Wg   ¡    Wq   ¡   n  ¡    R    ¡   Xg  ¡   Xr  ¡   Yg  ¡   Yr  ¡   ä Wk   ¡");
    // The replacement has the same length as the text it replaces, so the byte offsets in MassLine
    // still fit the heading.
    if (snip) head = rt::Replace(head, "Wk", "Mt");
    out.AddItem(MassLine(in, head, "    D    ¡"));
    out.AddItem(MassLine(in,
                         LangText("   ¡(dyf) ¡   (m) ¡         ¡         ¡      ¡  Rx/Ry  ¡   (m) ¡   (m) ¡   (m) ¡   (m) ¡          ¡",
                                  "   ¡(diap)¡   (m) ¡         ¡         ¡      ¡  Rx/Ry  ¡   (m) ¡   (m) ¡   (m) ¡   (m) ¡          ¡"),
                         "  Dx/Dy  ¡"));
    out.AddItem(MassLine(in,
                         "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´",
                         "ÄÄÄÄÄÄÄÄÄÅ"));
    // ReportRun is shared and outlives the call, so the sum starts again from zero; otherwise a
    // second report would add to the first.
    r.SumW = 0;
    for (int d = s.DiaphragmCount; d >= 1; --d) {
        // The live-load participation of the row's own storey.
        const double n = model::StoreyLiveLoadFactor(s.DiaphragmStorey[d]);
        // The weight is the permanent part plus the participating share of the live load: with
        // 100, 50 and n = 0.3 it is 115.
        const double w = s.WeightG[d] + n * s.WeightQ[d];
        // The R and D values start from the project's own and are then overwritten step by step,
        // so the order of the tests below decides which source wins.
        double rx = in.Rx, ry = in.Ry, dx = in.D, dy = in.D;
        // A positive value for the diaphragm replaces both directions at once, so PairText then
        // prints a single number unless a later step separates them again.
        if (DiaphragmBlocks.DiaphragmR[d] > 0 && in.MemberBehaviourSwitch > 0) rx = ry = DiaphragmBlocks.DiaphragmR[d];
        if (in.SeismicCode == 0) rx = ry = in.Ductility;
        // Rows less than 0.5 above the X rigid base, or below it, take separate basement values
        // under codes 6 and 8. Slots 5 to 8 hold R and D for X, then R and D for Y. An entry of
        // zero or less leaves the value found so far.
        if (s.DiaphragmLevel[d] < in.RigidBaseX + 0.5 && (in.SeismicCode == 6 || in.SeismicCode == 8)) {
            if (s.BasementArrayA[5] > 0) rx = s.BasementArrayA[5];
            if (s.BasementArrayA[6] > 0) dx = s.BasementArrayA[6];
            if (s.BasementArrayA[7] > 0) ry = s.BasementArrayA[7];
            if (s.BasementArrayA[8] > 0) dy = s.BasementArrayA[8];
        }
        // This comes last on purpose of order: for an existing building or a nonlinear analysis it
        // undoes each override above, including the ductility of code 0 and the basement values,
        // and returns to the project's values.
        if (in.ExistingBuilding + in.Nonlinear >= 1) {
            rx = in.Rx;
            ry = in.Ry;
            dx = dy = in.D;
        }
        std::string rText = PairText(rx, ry);
        // Under code 0 the R cell shows a dash when the spectrum type is above 1 or the analysis
        // kind is 0. Only the text changes; the weight is not affected.
        if (in.SeismicCode == 0 && (in.SpectrumType > 1 || in.AnalysisKind == 0)) rText = "-";
        // Nine characters plus the bar make the same ten-byte cell as the D pieces passed with the
        // heading and border lines. MassLine uses it only under the new codes, so building it for
        // other codes has no effect.
        const std::string dText = common::CenterText(PairText(dx, dy), 9) + "¡";
        out.AddItem(MassLine(in,
                             "   ¡" + common::StoreyRowLabel(d, 6) + "¡" + FieldNum(s.DiaphragmLevel[d], 7, 2) + "¡" +
                                 FieldNum(unit * s.WeightG[d], 9, 2) + "¡" + FieldNum(unit * s.WeightQ[d], 9, 2) + "¡" +
                                 FieldNum(n, 6, 2) + "¡" + common::CenterText(rText, 9) + "¡" +
                                 FieldNum(s.MassCentreX[d], 7, 2) + "¡" + FieldNum(s.CentreX[d], 7, 2) + "¡" +
                                 FieldNum(s.MassCentreY[d], 7, 2) + "¡" + FieldNum(s.CentreY[d], 7, 2) + "¡" +
                                 FieldNum(unit * w, 10, 3) + "¡",
                             dText));
        // The sum takes the weight before the force-unit factor; the factor is applied when the
        // total is printed.
        r.SumW += w;
    }
    out.AddItem(MassLine(in,
                         "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ",
                         "ÄÄÄÄÄÄÄÄÄÁ"));
    // 84 blanks, a 4-character label and a 10-character number end at byte 98, just before the
    // closing bar of a full row, so the total stands under the last column.
    std::string total = std::string(84, ' ') + (snip ? "Mt =" : "Wt =") + FieldNum(unit * r.SumW, 10, 3);
    // The shortened row is 67 bytes, so the last 66 bytes of the total keep it aligned. In that
    // case 52 blanks remain in front of the label.
    if (in.FiniteElementMode > 0) total = total.substr(total.size() - 66);
    // Ten blanks make up for the D cell. Byte 50 lies within the leading blanks in both layouts,
    // 84 or 52 of them, so the label and the number are not split.
    if (in.NewCodeFlag == 1) total = total.substr(0, 50) + std::string(10, ' ') + total.substr(50);
    out.AddItem(total);
    // The exponent goes on both the numerator and the denominator line, so the printed formula
    // stays consistent.
    const std::string sq = in.SquaredHeight != 0 ? "²" : "";
    if (!snip) {
        out.AddItem("                                                 Wi·Hi" + sq);
        out.AddItem(LangText("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ",
                             "    EQUIVALENT SEISMIC FORMULA    Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ"));
        out.AddItem("                                                äWi·Hi" + sq);
    } else {
        out.AddItem("    So=Ar.K1.K2.Ko.Kw.ß·Mt");
        out.AddItem("                                      âik· ä{mj·âij}");
        out.AddItem(LangText("    DEPREM YÜKÜ FORMÜLÜ        Fdi= ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ",
                             "    SEISMIC FORCE FORMULA      Fdi= ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ") +
                    "·So");
        out.AddItem("                                         ä{mj·âij²}");
    }
    out.AddItem("");
}

// Prints the storey forces and fills the direction totals in ReportRun. On return the totals and
// the WxAbove and WyAbove weights describe only the part above the rigid base when there is a
// basement, and the whole building otherwise. It reads SumW, so ReportStoreyMasses has to run
// first.
void ReportStoreyForces(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicResultsState& s = SeismicResults;
    SeismicReportRun& r = ReportRun;
    const double unit = in.ForceUnit;
    const bool snip = in.SeismicCode == 4;
    // Chooses between two tables for the whole function: modal, code and design forces per
    // direction, or one force per direction. Code 4 takes the short table whatever the analysis
    // kind, and headings, rows, totals and the closing border all have to follow the same choice.
    const bool modal = in.AnalysisKind != 0 && !snip;
    out.AddItem(LangText("    DEPREM KUVVETİ   ", "    SEISMIC FORCES   ") + in.ForceUnitText, 12);
    if (!snip) {
        std::string line = LangText("    Deprem tepe yükü  Ftx= ", "    Seismic top force  Ftx=") +
                           FieldNum(unit * s.TopForceX, 8, 2) + "  Fty= " + FieldNum(unit * s.TopForceY, 8, 2) + " " +
                           in.ForceUnitText;
        // When both top forces are zero the line also prints the condition behind that: a period
        // limit for codes 3 and 7, a height limit for the others.
        if (s.TopForceX == 0 && s.TopForceY == 0) {
            if (in.SeismicCode == 3 || in.SeismicCode == 7)
                line += LangText("    T<0.7 sn. koşulu", "    T<0.7 sec. condition");
            else
                line += "    Hmax<" + rt::LTrim(rt::Str(in.Hmax)) + LangText("m koşulu", "m condition");
        }
        out.AddItem(line);
    }
    const std::string typeTotal = LangText(" ¡ GENEL  ¡", " ¡ TOTAL  ¡");
    const std::string typeBase = LangText(" ¡ BODRUM ¡", " ¡BASEMENT¡");
    if (modal) {
        out.AddItem(LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                             "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X DIR. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y DIR. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
        out.AddItem("   ÚÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ´");
        out.AddItem(LangText("   ¡  Kat ¡   Modal   ¡  Eşdeğer  ¡   Deprem  ¡  Kat   ¡    Modal  ¡  Eşdeğer  ¡   Deprem  ¡  Kat   ¡",
                             "   ¡Story ¡   Modal   ¡  Seismic  ¡   Seismic ¡ Story  ¡    Modal  ¡  Seismic  ¡   Seismic ¡ Story  ¡"));
        out.AddItem(LangText("   ¡   no ¡  Analiz   ¡ dep.yön.  ¡   yükü    ¡  tipi  ¡   Analiz  ¡  dep.yön. ¡    yükü   ¡  tipi  ¡",
                             "   ¡ (dia)¡  Analysis ¡code forces¡   forces  ¡  type  ¡  Analysis ¡code forces¡   forces  ¡  type  ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´");
    } else {
        out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat ¡  X Deprem ¡ Kat    ¡  Y Deprem ¡ Kat    ¡",
                             "   ¡ Story¡  X Seismic¡ Story  ¡  Y Seismic¡ Story  ¡"));
        out.AddItem(LangText("   ¡   no ¡   yükü    ¡ tipi   ¡   yükü    ¡ tipi   ¡",
                             "   ¡ (dia)¡   force   ¡ type   ¡   force   ¡ type   ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´");
    }
    // Basement shares of the modal, code and design forces and of the weight, kept apart for X and
    // Y because the two rigid bases can lie at different levels.
    double bMx = 0, bCx = 0, bDx = 0, bWx = 0, bMy = 0, bCy = 0, bDy = 0, bWy = 0;
    r.ModalX = r.CodeX = r.DesignX = r.ModalY = r.CodeY = r.DesignY = 0;
    for (int d = s.DiaphragmCount; d >= 1; --d) {
        // The type is found once per direction, so one diaphragm can print as a basement in X and
        // as a normal storey in Y.
        const std::string tx = StoreyType(in, d, in.RigidBaseX), ty = StoreyType(in, d, in.RigidBaseY);
        std::string row = "   ¡" + common::StoreyRowLabel(d, 6) + "¡";
        if (modal) {
            row += FieldNum(unit * s.ModalForceX[d], 10, 3) + " ¡" + FieldNum(unit * s.CodeForceX[d], 10, 3) + " ¡" +
                   FieldNum(unit * s.DesignForceX[d], 10, 3) + " ¡" + tx + "¡" + FieldNum(unit * s.ModalForceY[d], 10, 3) +
                   " ¡" + FieldNum(unit * s.CodeForceY[d], 10, 3) + " ¡" + FieldNum(unit * s.DesignForceY[d], 10, 3) +
                   " ¡" + ty + "¡";
        } else {
            // The short table shows the code forces, except under code 4, where the modal forces
            // are the ones printed. The total row below makes the same choice.
            const double fx = snip ? s.ModalForceX[d] : s.CodeForceX[d];
            const double fy = snip ? s.ModalForceY[d] : s.CodeForceY[d];
            row += FieldNum(unit * fx, 10, 3) + " ¡" + tx + "¡" + FieldNum(unit * fy, 10, 3) + " ¡" + ty + "¡";
        }
        out.AddItem(row);
        // The totals take in each row, basement included, because the total line is printed before
        // the basement is subtracted.
        r.ModalX += s.ModalForceX[d];
        r.CodeX += s.CodeForceX[d];
        r.DesignX += s.DesignForceX[d];
        r.ModalY += s.ModalForceY[d];
        r.CodeY += s.CodeForceY[d];
        r.DesignY += s.DesignForceY[d];
        const double w = model::SeismicRowWeight(d);
        // The level is compared in single precision and without tolerance, so a diaphragm exactly
        // at the rigid base belongs to the basement.
        if (static_cast<float>(s.DiaphragmLevel[d]) <= in.RigidBaseX) {
            bMx += s.ModalForceX[d];
            bCx += s.CodeForceX[d];
            bDx += s.DesignForceX[d];
            bWx += w;
        }
        if (static_cast<float>(s.DiaphragmLevel[d]) <= in.RigidBaseY) {
            bMy += s.ModalForceY[d];
            bCy += s.CodeForceY[d];
            bDy += s.DesignForceY[d];
            bWy += w;
        }
    }
    // The unit factor enters here at print time only, so the totals themselves stay in the
    // analysis unit.
    auto f = [&](double v) { return FieldNum(unit * v, 10, 3); };
    if (modal) {
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´");
        out.AddItem("   ¡   ä  ¡" + f(r.ModalX) + " ¡" + f(r.CodeX) + " ¡" + f(r.DesignX) + typeTotal + f(r.ModalY) + " ¡" +
                    f(r.CodeY) + " ¡" + f(r.DesignY) + typeTotal);
    } else {
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´");
        out.AddItem("   ¡   ä  ¡" + f(snip ? r.ModalX : r.CodeX) + typeTotal + f(snip ? r.ModalY : r.CodeY) + typeTotal);
    }
    // A basement exists once the higher of the two rigid bases reaches the level of storey 1. It
    // then applies to both directions, but a direction with no diaphragm at or below its base has
    // shares of zero and loses nothing. Code 4 has no basement split.
    const bool basement = !snip && std::max(in.RigidBaseX, in.RigidBaseY) >= in.StoreyLevel[1];
    // Without a basement the whole weight counts as above the base, so this default is set before
    // the branch that reduces it.
    r.WxAbove = r.WyAbove = r.SumW;
    if (basement) {
        if (modal) {
            out.AddItem("   ¡      ¡" + f(bMx) + " ¡" + f(bCx) + " ¡" + f(bDx) + typeBase + f(bMy) + " ¡" + f(bCy) + " ¡" +
                        f(bDy) + typeBase);
        } else {
            out.AddItem("   ¡      ¡" + f(bDx) + typeBase + f(bDy) + typeBase);
        }
        // From here the totals cover the normal storeys only. With a code force of 120, of which
        // 20 in the basement, 100 remains; a weight of 1000 with 200 in the basement leaves 800.
        // ReportBaseShear then compares force and weight of the same part. The basement row above
        // uses the shares and the normal row below uses the reduced totals.
        r.ModalX -= bMx;
        r.CodeX -= bCx;
        r.ModalY -= bMy;
        r.CodeY -= bCy;
        r.DesignX -= bDx;
        r.DesignY -= bDy;
        r.WxAbove = r.SumW - bWx;
        r.WyAbove = r.SumW - bWy;
        r.BasementWeightX = bWx;
        r.BasementWeightY = bWy;
        r.BasementDesignX = bDx;
        r.BasementDesignY = bDy;
        if (modal) {
            out.AddItem("   ¡      ¡" + f(r.ModalX) + " ¡" + f(r.CodeX) + " ¡" + f(r.DesignX) + " ¡ NORMAL ¡" + f(r.ModalY) +
                        " ¡" + f(r.CodeY) + " ¡" + f(r.DesignY) + " ¡ NORMAL ¡");
        } else {
            out.AddItem("   ¡      ¡" + f(r.DesignX) + " ¡ NORMAL ¡" + f(r.DesignY) + " ¡ NORMAL ¡");
        }
    }
    if (modal)
        out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ");
    else
        out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ");
    if (in.FiniteElementMode > 0)
        out.AddItem(LangText("    Fea3d analizde ek dışmerkezlik etkisi;  ômi=mi×e² kütle artımı ile düzenlenmiştir.",
                             "    Additional eccentricity effect in Fea3d analysis; regulated by ômi=mi×e² mass increment."));
    if (in.DesignCode == 5) out.AddItem("    BS8110 3.1.4.2 min Vi È 0.015.Wgi \x8F");
}

// Prints the minimum base-shear comparison for the active code, then the modal scaling check. It
// computes from the totals and weights left in ReportRun, so ReportStoreyForces has to run before
// it.
void ReportBaseShear(ReportLines& out, const SeismicReportInputs& in) {
    const SeismicReportRun& r = ReportRun;
    const double unit = in.ForceUnit;
    // The formula is chosen by the whole part of SeismicCodeValue, while the tests inside the
    // branches use the separate SeismicCode field, so a new code has to be considered in both.
    const int code = static_cast<int>(in.SeismicCodeValue);
    auto f = [&](double v) { return FieldNum(unit * v, 9, 2); };
    if (code == 1) {
        // With A = 0.4, I = 1 and a weight of 1000 above the base, the right-hand number is 0.10 x
        // 0.4 x 1 x 1000 = 40.
        out.AddItem("    Vtx=W.A(t)/Ra(t)> 0,10. Ao.I.W     " + f(r.CodeX) + "  > " + f(0.10 * in.A * in.I * r.WxAbove));
        out.AddItem("    Vty=W.A(t)/Ra(t)> 0,10. Ao.I.W     " + f(r.CodeY) + "  > " + f(0.10 * in.A * in.I * r.WyAbove));
    } else if (code == 3) {
        // The shear is worked out anew from the period in Tx1, which ReportFirstPeriod can set.
        // With A = 0.4, weight 1000, I = 1, Rx = 8 and Tx1 = 0.5 it is 100. A zero period or a
        // zero Rx gives 0 instead of a division by zero.
        const double vx = r.Tx1 != 0 && in.Rx != 0 ? in.A * r.WxAbove * in.I / in.Rx / r.Tx1 : 0;
        const double vy = r.Ty1 != 0 && in.Ry != 0 ? in.A * r.WyAbove * in.I / in.Ry / r.Ty1 : 0;
        out.AddItem("    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)   " + f(vx) + "  > " + f(0.11 * in.Ca * in.I * r.WxAbove));
        out.AddItem("    Vtx=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)   " + f(vx) + "  < " +
                    f(in.Rx != 0 ? 2.5 * in.Ca * in.I * r.WxAbove / in.Rx : 0));
        out.AddItem("    Vty=W.Cv.I/(R.T)> (0,11. Ca.I.W)   " + f(vy) + "  > " + f(0.11 * in.Ca * in.I * r.WyAbove));
        out.AddItem("    Vty=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)   " + f(vy) + "  < " +
                    f(in.Ry != 0 ? 2.5 * in.Ca * in.I * r.WyAbove / in.Ry : 0));
    } else if (code == 5 || code == 7 || in.NewCodeFlag == 1) {
        double factor = in.I, sds = 0;
        std::string bound = " >  0.04.I.Sds.W = ", clause;
        if (in.SeismicCode == 6 && in.HeightClass == 1) {
            factor = in.AlphaN;
            sds = in.Sds[2];
            bound = " >  0.04.àn.Sds.W = ";
            const double hn = r.PeriodFile.Hn;
            // The height only selects the wording: exactly 105 falls in the first text and exactly
            // 155 in the second. The factor in the computed limit is AlphaN in all three cases.
            if (hn <= 105) clause = "Hnn=" + FormatNum(hn, "##0.0#") + " <= 105m àn = 1";
            else if (hn <= 155) clause = "105m < Hnn=" + FormatNum(hn, "##0.0#") + " <= 155m àn =" + FormatNum(in.AlphaN, "0.0#");
            else clause = "Hnn=" + FormatNum(hn, "##0.0#") + " > 155m àn = 0.5";
            clause += "    TBDY2018 13.4.3.4  ";
        } else {
            sds = LevelSds(in);
            clause = (in.SeismicCode == 8 || in.SeismicCode == 9) ? "    ASCE7-16  12.8.1.1  " : "    TBDY2018 4.7.1.1  ";
        }
        // MinimumBaseShear004 receives the unit factor as an argument, so its result goes straight
        // to FieldNum; passing it through f would apply the factor once more.
        out.AddItem(clause + "    Vtx= " + f(r.CodeX) + bound +
                    FieldNum(engineering::MinimumBaseShear004(factor, sds, r.WxAbove, unit), 9, 2));
        out.AddItem(clause + "    Vty= " + f(r.CodeY) + bound +
                    FieldNum(engineering::MinimumBaseShear004(factor, sds, r.WyAbove, unit), 9, 2));
    } else if (code == 6) {
        out.AddItem("    Vtx=W.A/R> 0,12. A.I.W     " + f(r.CodeX) + "  > " + f(0.12 * in.A * in.I * r.WxAbove));
        out.AddItem("    Vty=W.A/R> 0,12. A.I.W     " + f(r.CodeY) + "  > " + f(0.12 * in.A * in.I * r.WyAbove));
    }
    const double beta = in.ModalMinimumRatio;
    // The scaling check needs a positive ratio and analysis kind 1. It is left out for code 4 and
    // for height class 1 under code 6.
    if ((in.SeismicCode != 6 || in.HeightClass != 1) && beta > 0 && in.AnalysisKind == 1 && in.SeismicCode != 4) {
        auto line = [&](const std::string& head, double code, double modalSum, double design) {
            // With a ratio of 0.9 and a code force of 100 the scaled value is 90; against a modal
            // sum of 80 the sign printed is ">", and for equal values it is "<". The design force
            // at the end is printed as summed, not derived here.
            const double scaled = beta * code;  // compared in the analysis unit
            out.AddItem(head + FieldNum(beta, 5, 2) + " × " + FieldNum(unit * code, 8, 3) + " = " +
                        FieldNum(unit * scaled, 8, 3) + (scaled > modalSum ? " > " : " < ") +
                        FieldNum(unit * modalSum, 8, 3) + " >>> " + FieldNum(unit * design, 8, 3));
        };
        line(LangText("    X Deprem kontrol: ", "    X Seismic check : "), r.CodeX, r.ModalX, r.DesignX);
        line(LangText("    Y Deprem kontrol: ", "    Y Seismic check : "), r.CodeY, r.ModalY, r.DesignY);
    }
    out.AddItem("");
}

}  // namespace virmon
