// The seismic force formula, the storey seismic forces table with its
// TOTAL, BASEMENT and NORMAL rows, and the base shear checks that compare
// its sums with the code's lower bounds.

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/ground_motion.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/basement_overstrength.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/seismic_results.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

using common::LangText;
using model::SeismicResults;

// Draws the formula as a fraction over three lines, numerator, bar and denominator, whose leading
// blanks line up only if they are changed together. Code 4 gets the modal form with So on a line
// of its own; the other codes get the weight and height form that shares out Vt-Ft.
void PrintSeismicForceFormula(const ReportValues& v) {
    if (v.Code == 4) {
        Line("    So=Ar.K1.K2.Ko.Kw.ß·Mt");
        Line("                                      âik· ä{mj·âij}");
        Line(Converted(LangText("    DEPREM YÜKÜ FORMÜLÜ        Fdi= ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "    SEISMIC FORCE FORMULA      Fdi= ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ") + "·So"));
        Line("                                         ä{mj·âij²}");
    } else {
        const std::string s = ReportInputs.HeightSquaredFlag != 0 ? "²" : "";
        Line("                                                 Wi.Hi" + s);
        Line(Converted(LangText("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄÄÄ", "    EQUIVALENT SEISMIC FORMULA    Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄÄÄ")));
        Line("                                                äWi.Hi" + s);
    }
    WriteTextLine("");
    RoomFor(3.0 * v.Rows + 70, 5);
}

// Chooses the type column text of one row for one direction, baseLevel being that direction's base
// level. Rows near or below the base, or under the top level, become isolator, normal or basement;
// what remains is an elevator or top storey row. Each label is eight characters wide, and a new
// one must keep that width or the column borders shift.
std::string StoreyRowType(const ReportValues& v, long row, float baseLevel) {
    const double level = SeismicResults.DiaphragmLevel[row];
    const long storey = SeismicResults.DiaphragmStorey[row];
    const float topLevel = v.Storey(v.TopStoreyForHeight > 0 ? v.TopStoreyForHeight : v.StoreyCount);
    const bool topRow = engineering::IsTopStoreyRow(level, v.BaseLevelX, topLevel, SeismicResults.DiaphragmLinkB[row]);
    // The tolerance of 0.1 also catches rows just above the base. With baseLevel 3.0 a row at 3.05
    // counts as lower but ends as NORMAL, because the exact comparison below finds it above the
    // base, while a row at 3.0 becomes BASEMENT. The cast compares both levels in single
    // precision, so rounding alone does not put a row under the top level.
    const bool lower = level <= baseLevel + 0.1 || (!topRow && static_cast<float>(level) < topLevel);
    if (lower) {
        // Tested before the base level, so an isolator row does not read BASEMENT or NORMAL.
        // PrintStoreyForcesTable still adds it to the basement sums when its level is at or below
        // the base.
        if (storey == v.IsolatorStorey && v.IsolatorCount > 0) return "ISOLATOR";
        if (level > baseLevel) return " NORMAL ";
        return LangText(" BODRUM ", "BASEMENT");
    }
    const long topStorey = v.TopStoreyForHeight > 0 ? v.TopStoreyForHeight : v.StoreyCount;
    // Needs TopStoreyForHeight to be set below StoreyCount. With 6 storeys and TopStoreyForHeight
    // 5, a row of storey 6 that gets this far is ELEVATOR and one of storey 5 is TOP STO; with
    // TopStoreyForHeight 0 both numbers are 6 and no row is ELEVATOR.
    if (storey == v.StoreyCount && storey > topStorey) return LangText(" ASANSOR", "ELEVATOR");
    return LangText(" UST KAT", " TOP STO");
}

// Builds the row texts and the sums in one pass, then prints heading, rows and sum rows. It also
// fills the weights and the modal, code and design sums of run, which PrintBaseShearChecks and
// PrintBasementFactors read, so it has to run before them. The forces left in run are already
// multiplied by ForceUnit; the weights are not.
void PrintStoreyForcesTable(const ReportValues& v, SeismicReportRun& run) {
    const long n = v.Rows;
    const float f = v.ForceUnit;
    Line(Converted(LangText("    DEPREM KUVVETİ   ", "    SEISMIC FORCES   ") + v.ForceUnitText), 8, 1);
    if (v.Code != 4) {
        std::string top = LangText("    Deprem tepe yükü  Ftx= ", "    Seismic top force  Ftx=") + FieldNum(f * SeismicResults.TopForceX, 8, 2) + "  Fty= " +
                          FieldNum(f * SeismicResults.TopForceY, 8, 2) + " " + v.ForceUnitText;
        // Only a top force of zero in both directions adds the condition behind it: the period
        // limit for codes 3 and 7, the height limit for the others.
        if (SeismicResults.TopForceX == 0 && SeismicResults.TopForceY == 0) {
            if (v.Code == 3 || v.Code == 7) top += LangText("    T<0.7 sn. koşulu", "    T<0.7 sec. condition");
            else top += "    Hmax<" + rt::LTrim(common::StrDot(ReportInputs.TopForceHeightLimit)) + LangText("m koşulu", "m condition");
        }
        Line(Converted(top));
    }
    // The wide table lists modal, code and design force per direction. The narrow one has a single
    // force column, the modal force for code 4 and the code force otherwise; code 4 stays narrow
    // whatever the analysis method.
    const bool wide = v.AnalysisMethod != 0 && v.Code != 4;
    StoreyTable t;
    std::string separator;
    if (wide) {
        t.Head = {Converted(LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                                     "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X DIR. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y DIR. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿")),
                  "   ÚÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ´",
                  Converted(LangText("   ¡  Kat ¡   Modal   ¡  Eşdeğer  ¡   Deprem  ¡  Kat   ¡    Modal  ¡  Eşdeğer  ¡   Deprem  ¡  Kat   ¡",
                                     "   ¡Story ¡   Modal   ¡  Seismic  ¡   Seismic ¡ Story  ¡    Modal  ¡  Seismic  ¡   Seismic ¡ Story  ¡")),
                  Converted(LangText("   ¡   no ¡  Analiz   ¡ dep.yön.  ¡   yükü    ¡  tipi  ¡   Analiz  ¡  dep.yön. ¡    yükü   ¡  tipi  ¡",
                                     "   ¡ (dia)¡  Analysis ¡code forces¡   forces  ¡  type  ¡  Analysis ¡code forces¡   forces  ¡  type  ¡"))};
        separator = "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´";
        t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ";
        t.RepeatHead = {t.Head[1], t.Head[2], t.Head[3], separator};
    } else {
        t.Head = {"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿",
                  Converted(LangText("   ¡  Kat ¡  X Deprem ¡ Kat    ¡  Y Deprem ¡ Kat    ¡", "   ¡ Story¡  X Seismic¡ Story  ¡  Y Seismic¡ Story  ¡")),
                  Converted(LangText("   ¡   no ¡   yükü    ¡ tipi   ¡   yükü    ¡ tipi   ¡", "   ¡ (dia)¡   force   ¡ type   ¡   force   ¡ type   ¡"))};
        separator = "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´";
        t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ";
    }
    t.Head.push_back(separator);
    // Sums: [0] modal, [1] code, [2] design; X then Y; all and basement parts.
    double all[2][3] = {{0, 0, 0}, {0, 0, 0}}, basement[2][3] = {{0, 0, 0}, {0, 0, 0}};
    // w is the weight of all rows, wb the part at or below the base, kept per direction because X
    // and Y each have their own base level.
    double w = 0, wb[2] = {0, 0};
    t.Rows.resize(static_cast<std::size_t>(n) + 1);
    const float base[2] = {v.BaseLevelX, v.BaseLevelY};
    for (long r = n; r >= 1; --r) {
        const double forces[2][3] = {{SeismicResults.ModalForceX[r], SeismicResults.CodeForceX[r], SeismicResults.DesignForceX[r]},
                                     {SeismicResults.ModalForceY[r], SeismicResults.CodeForceY[r], SeismicResults.DesignForceY[r]}};
        const double weight = model::SeismicRowWeight(r);
        w += weight;
        std::string row = "   ¡" + common::StoreyRowLabel(r, 6) + "¡";
        for (int d = 0; d < 2; ++d) {
            // Exact, without the 0.1 of StoreyRowType, and so in step with its BASEMENT label: a
            // row 0.05 above the base is NORMAL there and stays out of these sums.
            const bool inBasement = SeismicResults.DiaphragmLevel[r] <= base[d];
            for (int k = 0; k < 3; ++k) {
                all[d][k] += f * forces[d][k];
                if (inBasement) basement[d][k] += f * forces[d][k];
            }
            if (inBasement) wb[d] += weight;
            const std::string type = StoreyRowType(v, r, base[d]);
            if (wide) {
                for (int k = 0; k < 3; ++k) row += FieldNum(f * forces[d][k], 10, 3) + " ¡";
                row += type + "¡";
            } else {
                row += FieldNum(f * forces[d][v.Code == 4 ? 0 : 1], 10, 3) + " ¡" + type + "¡";
            }
        }
        t.Rows[static_cast<std::size_t>(r)] = row;
    }
    for (const std::string& h : t.Head) Line(h);
    PrintStoreyRows(t);
    Line(separator);
    // Lays out a sum row in the columns of the storey rows; label closes the last number and fills
    // the type column. In the wide table the design flag has no effect, in the narrow one it
    // selects the design sum.
    auto sumRow = [&](const double (&s)[2][3], const std::string& lead, const std::string& label, bool design) {
        std::string row = lead;
        for (int d = 0; d < 2; ++d) {
            if (wide) {
                row += FieldNum(s[d][0], 10, 3) + " ¡" + FieldNum(s[d][1], 10, 3) + " ¡" + FieldNum(s[d][2], 10, 3) + label;
            } else {
                row += FieldNum(s[d][design ? 2 : (v.Code == 4 ? 0 : 1)], 10, 3) + label;
            }
        }
        return row;
    };
    // Must come before the basement part is taken out of the sums below, or TOTAL would show the
    // figures of NORMAL.
    Line(sumRow(all, "   ¡   ä  ¡", LangText(" ¡ GENEL  ¡", " ¡ TOTAL  ¡"), false));
    run.WeightX = run.WeightY = w;
    run.BasementWeightX = wb[0];
    run.BasementWeightY = wb[1];
    const bool basementRows = v.Code != 4 && v.Storey(1) <= v.MaxBasementLevel();
    if (v.Storey(1) > v.MaxBasementLevel() + 0.5 || (!wide && v.Code == 4)) Line(t.Bottom);
    else Line(separator);
    // With basement levels the weights in run shrink to the part above the base: w = 1000 and wb =
    // 300 leave WeightX = 700 and BasementWeightX = 300, and the base shear bounds are then worked
    // out from the 700.
    if (basementRows) {
        run.WeightX = w - wb[0];
        run.WeightY = w - wb[1];
        Line(sumRow(basement, "   ¡      ¡", LangText(" ¡ BODRUM ¡", " ¡BASEMENT¡"), true));
        // After this the sums hold only what lies above the basement. The assignments to run
        // further down take them over, so shears and weights in run cover the same storeys.
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < 3; ++k) all[d][k] -= basement[d][k];
        Line(sumRow(all, "   ¡      ¡", " ¡ NORMAL ¡", true));
        Line(t.Bottom);
    }
    run.ModalX = all[0][0], run.CodeX = all[0][1], run.DesignX = all[0][2];
    run.ModalY = all[1][0], run.CodeY = all[1][1], run.DesignY = all[1][2];
    WriteTextLine("");
    if (Engine.LineY > Engine.UsablePageHeight - 15) PrintPageHeader(1);
}

// Returns the lines without printing them, and an empty list when no branch applies. The relation
// signs are fixed text; the numbers are not compared here. The shears in run carry the print unit
// but the weights do not, hence unit in the weight terms. With A0 = 0.4, I = 1, W = 1000 and unit
// 1, the bound of variant 1 is 0.10 × 0.4 × 1000 = 40.
std::vector<std::string> MinimumBaseShearLines(const ReportValues& v, const SeismicReportRun& run, float groundSds, float etaN, float hn) {
    std::vector<std::string> lines;
    const double unit = v.ForceUnit;
    if (v.CodeVariant == 1) {
        lines.push_back("    Vtx=W.A(t)/Ra(t)> 0,10. Ao.I.W     " + FieldNum(run.CodeX, 9, 2) + "  > " + FieldNum(0.10 * v.A0 * v.I * unit * run.WeightX, 9, 2));
        lines.push_back("    Vty=W.A(t)/Ra(t)> 0,10. Ao.I.W     " + FieldNum(run.CodeY, 9, 2) + "  > " + FieldNum(0.10 * v.A0 * v.I * unit * run.WeightY, 9, 2));
    } else if (v.CodeVariant == 3) {
        const char* names[2][2] = {{"    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)   ", "    Vtx=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)   "},
                                   {"    Vty=W.Cv.I/(R.T)> (0,11. Ca.I.W)   ", "    Vty=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)   "}};
        const double weight[2] = {run.WeightX, run.WeightY};
        const double r[2] = {v.Rx, v.Ry};
        const double t[2] = {run.EquivalentPeriodX, run.EquivalentPeriodY};
        for (int d = 0; d < 2; ++d) {
            // Without an equivalent period (or R) the rule has no value: "-".
            const bool defined = t[d] != 0 && r[d] != 0;
            // A0 stands where the printed formula has Cv. With W = 1000, A0 = 0.4, I = 1, R = 5, T
            // = 0.8 and unit 1 the value is 400 / 4 = 100; for Ca = 0.3 the limits are 33 and 2.5
            // × 0.3 × 1000 / 5 = 150. Eight blanks and the dash fill the nine columns of a number.
            const std::string value = defined ? FieldNum(weight[d] * v.A0 * v.I / (r[d] * t[d]) * unit, 9, 2) : std::string(8, ' ') + "-";
            lines.push_back(names[d][0] + value + "  > " + FieldNum(0.11 * v.Ca * v.I * unit * weight[d], 9, 2));
            // The upper limit depends on R but not on the period, so it is still printed when only
            // the period is zero.
            lines.push_back(names[d][1] + value + "  < " + (r[d] != 0 ? FieldNum(2.5 * v.Ca * v.I * unit * weight[d] / r[d], 9, 2) : std::string(8, ' ') + "-"));
        }
    } else if (v.CodeVariant == 5 || v.SpectrumCodeFlag == 1) {
        double factor = 0;
        std::string tail, middle;
        if (v.Code == 6 && run.BuildingHeightClass == 1) {
            factor = etaN * v.Sds[2];
            // Above 155 m and up to 105 m the text shows a fixed 0.5 or 1 while the bound is
            // computed from etaN, so the etaN passed in has to follow the same height bands.
            if (hn > 155) tail = "Hnn=" + common::FormatNum(hn, "##0.0#") + " > 155m àn = 0.5";
            else if (hn > 105) tail = "105m < Hnn=" + common::FormatNum(hn, "##0.0#") + " <= 155m àn =" + common::FormatNum(etaN, "0.0#");
            else tail = "Hnn=" + common::FormatNum(hn, "##0.0#") + " <= 105m àn = 1";
            tail += "    TBDY2018 13.4.3.4  ";
            middle = " >  0.04.àn.Sds.W = ";
        } else {
            factor = v.I * groundSds;
            tail = (v.Code == 8 || v.Code == 9) ? "    ASCE7-16  12.8.1.1  " : "    TBDY2018 4.7.1.1  ";
            middle = " >  0.04.I.Sds.W = ";
        }
        lines.push_back("    Vtx= " + FieldNum(run.CodeX, 9, 2) + middle + FieldNum(engineering::MinimumBaseShear004(factor, 1, run.WeightX, unit), 9, 2) + tail);
        lines.push_back("    Vty= " + FieldNum(run.CodeY, 9, 2) + middle + FieldNum(engineering::MinimumBaseShear004(factor, 1, run.WeightY, unit), 9, 2) + tail);
    } else if (v.CodeVariant == 6) {
        lines.push_back("    Vtx=W.A/R> 0,12. A.I.W     " + FieldNum(run.CodeX, 9, 2) + "  > " + FieldNum(0.12 * v.A0 * v.I * unit * run.WeightX, 9, 2));
        lines.push_back("    Vty=W.A/R> 0,12. A.I.W     " + FieldNum(run.CodeY, 9, 2) + "  > " + FieldNum(0.12 * v.A0 * v.I * unit * run.WeightY, 9, 2));
    }
    return lines;
}

// Needs run as PrintStoreyForcesTable left it. The design shears are only shown beside the check,
// not adjusted by it.
void PrintBaseShearChecks(const ReportValues& v, const SeismicReportRun& run) {
    if (v.FeaModel > 0)
        Line(Converted(LangText("    Fea3d analizde ek dışmerkezlik etkisi;  ômi=mi×e² kütle artımı ile düzenlenmiştir.",
                                "    Additional eccentricity effect in Fea3d analysis; regulated by ômi=mi×e² mass increment.")));
    if (v.DesignCode == 5) Line("    BS8110 3.1.4.2 min Vi È 0.015.Wgi \x8F");
    const float hn = PerformanceTargets.BuildingHeight;
    for (const std::string& line : MinimumBaseShearLines(v, run, GroundMotionSds(), PerformanceTargets.BaseShearHeightFactor, hn)) Line(line);
    const bool tall = v.Code == 6 && run.BuildingHeightClass == 1;
    const double beta = v.ModalMinimumRatio;
    // The check is for AnalysisMethod 1 alone and needs a positive ratio; code 4 and code 6
    // buildings of height class 1 go without it.
    if (!tall && beta > 0 && v.AnalysisMethod == 1 && v.Code != 4) {
        const double code[2] = {run.CodeX, run.CodeY}, modal[2] = {run.ModalX, run.ModalY}, design[2] = {run.DesignX, run.DesignY};
        for (int d = 0; d < 2; ++d) {
            const std::string head = d == 0 ? LangText("    X Deprem kontrol: ", "    X Seismic check : ") : LangText("    Y Deprem kontrol: ", "    Y Seismic check : ");
            // With beta = 0.8, code shear 100 and modal shear 70 the line shows 80 > 70, followed
            // by the design shear. Equal values print the < sign.
            Line(Converted(head + FieldNum(beta, 5, 2) + " × " + FieldNum(code[d], 8, 3) + " = " + FieldNum(beta * code[d], 8, 3) +
                           (beta * code[d] > modal[d] ? " > " : " < ") + FieldNum(modal[d], 8, 3) + " >>> " + FieldNum(design[d], 8, 3)));
        }
    }
    WriteTextLine("");
}

}  // namespace dralip::seismic

namespace dralip::seismic {

// Reads the global model and applies no ForceUnit itself; PrintExternalLoadWarnings scales the
// sums when it prints them.
ColumnSeismicLoads GatherColumnSeismicLoads(const ReportValues& v) {
    (void)v;
    return model::SumColumnSeismicLoads(model::Model);
}

void PrintExternalLoadWarnings(const ReportValues& v, const ColumnSeismicLoads& loads, float shearShareRatio) {
    // A ratio of 0 or 1 means there is no split to report. The printed figure is the other share:
    // a ratio of 0.3 prints 0.70.
    if (v.Retrofit == 1 && shearShareRatio > 0 && shearShareRatio < 1) {
        Line(Converted(LangText("    Yapıda, Betonarme ve Yığma kesme kuvvet dağılımı: ", "    In construction, Concrete and Masonry shear force distribution: ") +
                       common::FormatNum(1 - shearShareRatio, "#0.00")));
        WriteTextLine("");
    }
    if (!loads.Present) return;
    Line(Converted(LangText("    DEPREM EK YÜK UYARISI:", "    SEISMIC ADDITIONAL LOAD WARNINGS :")), 8, 0, 6);
    // Storeys past 100 are not listed. A storey is skipped only when both directions are exactly
    // zero; a load in one direction prints both figures.
    for (long s = 1; s <= v.StoreyCount && s <= 100; ++s) {
        const double x = loads.X[static_cast<std::size_t>(s)], y = loads.Y[static_cast<std::size_t>(s)];
        if (x == 0 && y == 0) continue;
        Line(Converted("   " + LangText(" KOLON YATAY DIŞ YÜK TOPLAMI  (DEPREM)         : X=", " COLUMN HORIZONTAL EXTERNAL LOADS TOTAL  (SEISMIC)     : X=") +
                       common::FormatNum(v.ForceUnit * x, "####0.0#") + "    Y = " + common::FormatNum(v.ForceUnit * y, "####0.0#") + " " +
                       std::to_string(s) + LangText(". kat", ". sto")));
    }
    Engine.LineY += 3;
    WriteTextLine("");
}

// Entries 1 and 2 of BasementArrayA are the whole and the upper shear in X, 3 and 4 those in Y.
// Each pair goes through the same share formula with the R of its direction.
BasementFactors BasementFactorsOf(const ReportValues& v, const SeismicReportRun& run) {
    const auto& e = model::SeismicResults.BasementArrayA;
    BasementFactors f;
    // A zero share sum has no factors: they stay 0 and print as such.
    const engineering::BasementShareFactors x = engineering::BasementBehaviourFactors(e[1], e[2], v.Rx, v.D, run.FirstPeriodX);
    const engineering::BasementShareFactors y = engineering::BasementBehaviourFactors(e[3], e[4], v.Ry, v.D, run.FirstPeriodX);
    f.VtopX = x.Top, f.VbotX = x.Bottom, f.Vx = x.Sum, f.DbotX = x.Dbot, f.RbotX = x.Rbot;
    f.VtopY = y.Top, f.VbotY = y.Bottom, f.Vy = y.Sum, f.DbotY = y.Dbot, f.RbotY = y.Rbot;
    return f;
}

// Writes out the derivation step by step for code 6. The equivalent load factors are worked out
// through BasementFactorsOf, while those of the modal part are read ready-made from
// BasementArrayB.
void PrintBasementFactors(const ReportValues& v, const SeismicReportRun& run) {
    if (v.Code != 6) return;
    using common::FormatNum;
    const auto n = [](double x) { return FormatNum(x, "####0.000"); };
    const auto& e = model::SeismicResults.BasementArrayA;
    const auto& modal = model::SeismicResults.BasementArrayB;
    const BasementFactors f = BasementFactorsOf(v, run);
    auto text = [](const std::string& t) { Line(Converted(t)); };
    text(LangText("    TBDY-2018 YAPI Ralt ve Dalt KATSAYILARININ BULUNMASI", "    TBDY-2018 FINDING OF Rbot and Dbot FACTORS OF STRUCTURES") + "   (TBDY 4.3.6.1)");
    text(LangText("    Eşdeğer deprem:", "    Equivalent Seismic:"));
    const double tx = run.EquivalentPeriodX, ty = run.EquivalentPeriodY;
    const double sx = DesignSpectrumValue(tx), sy = DesignSpectrumValue(ty);
    text("    Sa(Tx1)=Sa(" + FormatNum(tx, "##0.000") + ") = " + FormatNum(sx, "##0.000") + ",    Sa(Ty1)=Sa(" + FormatNum(ty, "##0.000") + ") = " +
         FormatNum(sy, "##0.000"));
    // The design shears in run already carry ForceUnit, so the basement weights must be scaled
    // before the two are added. With DesignX = 100, wbx = 300 and sx = 0.5 the total is 100 + 0.5
    // × 300 / 1.5 = 200.
    const double wbx = run.BasementWeightX * v.ForceUnit, wby = run.BasementWeightY * v.ForceUnit;
    text("    VtumX=VustX+Sa(Tx1)×Wb/1.5=" + n(run.DesignX) + " + " + n(wbx) + " × " + n(sx) + " / 1.5 = " + n(run.DesignX + sx * wbx / 1.5));
    text("    VtumY=VustY+Sa(Ty1)×Wb/1.5=" + n(run.DesignY) + " + " + n(wby) + " × " + n(sy) + " / 1.5 = " + n(run.DesignY + sy * wby / 1.5));
    std::string share = e[2] > 0 ? LangText("    X yönü   vustx=Vust/Vtum=", "    X dir.  vxtop=Vtop/Vall=") + n(e[2]) + "/" + n(e[1]) + "=" + n(f.VtopX)
                                 : LangText("    X yönü   vustx=", "    X dir.  vxtop=") + " 1.5";
    share += e[4] > 0 ? LangText(",    Y yönü   vy=Vust/Vtum=", ",     Y dir.  vy=Vtop/Vall=") + n(e[4]) + "/" + n(e[3]) + "=" + n(f.VtopY)
                      : LangText(",    Y yönü   vy=", ",     Y dir.  vy=") + "= 1.5";
    text(share);
    // By the printed formulas, vxtop = 0.6, Ra = 6 and Dtop = 2.5 give vxbot = 0.4 × 6 / 1.5 = 1.6
    // and vx = 2.2, so DbotX = (0.9 + 2.4) / 2.2 = 1.5 and RbotX = 6 / 2.2 = 2.727.
    text(LangText("    vxalt=(1-vxust)×Ra/1.5=", "    vxbot=(1-vxtop)×Ra/1.5=") + n(f.VbotX) + LangText(",    vyalt=(1-vyust)×Ra/1.5=", ",    vybot=(1-vytop)×Ra/1.5=") + n(f.VbotY));
    text(LangText("    vx = vxust + vxalt =", "    vx = vxtop + vxbot =") + n(f.Vx) + LangText(",    vy = vyust + vyalt =", "    vy = vytop + vybot =") + n(f.Vy));
    const std::string dx = LangText("    DaltX = (0.6 × vxust × Dust + vxalt × 1.5) / vx =", "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =");
    const std::string dy = LangText("    DaltY = (0.6 × vyust × Dust + vyalt × 1.5) / vy =", "    DbotY = (0.6 × vytop × Dtop + vybot × 1.5) / vy =");
    const std::string rx = LangText("    RaltX = Ra / vx =", "    RbotX = Ra / vx ="), ry = LangText(",    RaltY = Ra / vy =", ",     RbotY = Ra / vy =");
    text(dx + n(f.DbotX));
    text(dy + n(f.DbotY));
    text(rx + n(f.RbotX) + ry + n(f.RbotY));
    // The modal part takes the upper shares as 0. By the same formulas Ra = 6 then gives vxbot =
    // vx = 4, and both DbotX and RbotX come to 1.5.
    if (v.AnalysisMethod > 0) {
        text(LangText("    Modal analiz:", "    Modal analysis:"));
        text(LangText("    vustx=0, vusty=0 alındı.", "    vustx=0, vusty=0 accepting"));
        text(LangText("    DaltX = (0.6 × vxust × Dust + vxalt × 1.5) / vx =", "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5)=") + n(modal[6]));
        text(dy + n(modal[8]));
        text(rx + n(modal[5]) + ry + n(modal[7]));
    }
    Engine.LineY += 3;
}

}  // namespace dralip::seismic
