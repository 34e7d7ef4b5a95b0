// The modal sections of the seismic report: the periods, mode vectors and
// mass participation of ".CQC" (or the directional periods of ".VEK"), and
// the first natural period check of the equivalent method.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/seismic_results.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/seismic/fea_vector_file.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/vertical_modal_periods.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

std::string Repeat(const char* cell, int n) {
    std::string t;
    for (int k = 0; k < n; ++k) t += cell;
    return t;
}

// Turns bits 1, 2 and 4 into a list of letters and pads it to five characters: 5 gives "x,b" and
// two blanks. All three bits give "x,y,b", which fills the five exactly, so the cut never loses a
// letter.
std::string Directions(int flags) {
    std::string t;
    auto add = [&](const char* d) { t += (t.empty() ? "" : ",") + std::string(d); };
    if (flags & 1) add("x");
    if (flags & 2) add("y");
    if (flags & 4) add("b");
    return (t + "     ").substr(0, 5);
}

// The check of the summed X and Y participations (percent) against the
// required ratio (percent), n the diaphragm count.
void MassParticipationCheck(ReportLines& out, double sumX, double sumY, float need, int n);

// The modal tables of the finite-element analysis: the model's periods,
// circular frequencies and X and Y participations of every mode, no shapes.
void FeaModalTables(ReportLines& out, const SeismicReportInputs& in) {
    const model::FeaModelTables& f = model::FeaModel;
    const int m = std::max(f.FeaModeCount, 0), n = SeismicResults.DiaphragmCount;
    // Reads a table by mode number and returns 0 for an index outside it, so tables shorter than
    // the mode count print zeros instead of being read past their end.
    const auto at = [](const auto& v, int k) {
        return k >= 0 && static_cast<std::size_t>(k) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(k)]) : 0.0;
    };
    out.AddItem("");
    out.AddItem(LangText("                    MODAL ANALIZ - YAPI PERYOD ve VEKTORLERI",
                         "                    MODAL ANALYSIS - STRUCTURAL PERIODS and VECTORS"),
                12);
    int joints = f.FeaModeJointCount;
    // The model's joint count when the project asks for the finite-element
    // analysis and the model has fewer joints.
    if (model::FiniteElementAnalysis(model::Model) >= 1 && f.FeaJointCount < joints) joints = f.FeaJointCount;
    out.AddItem("     " + LangText("    Fea Mod sayısı=", "    Fea Mode number=") + rt::LTrim(rt::Str(m)) +
                LangText("    Fea nokta sayısı=", "    Fea joint number=") + rt::LTrim(rt::Str(joints)));
    // Nine modes fit side by side, rounded up to whole blocks: 20 modes make 3 blocks, the last
    // with 2 columns. Without modes there are no blocks, and the check at the end works on sums of
    // zero.
    const int blocks = (m + 8) / 9;
    const float need = in.RequiredMassRatio * 100;
    double sumX = 0, sumY = 0;
    for (int b = 1; b <= blocks; ++b) {
        const int first = 9 * (b - 1) + 1, last = std::min(9 * b, m), cols = last - first + 1;
        out.AddItem("   ÚÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", cols) + "¿");
        std::string head = LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), w = "   ¡  ì   ¡", t = "   ¡  T   ¡";
        std::string px = "   ¡Mxr%  ¡", py = "   ¡Myr%  ¡";
        for (int k = first; k <= last; ++k) {
            head += FieldNum(k, 4, 0) + LangText(".mod ¡", ".mode¡");
            w += FieldNum(at(f.FeaModeSecondValue, k), 8, 2) + " ¡";
            t += FieldNum(at(f.FeaModePeriod, k), 8, 4) + " ¡";
            // These ratios are fractions and become percentages here, to match the required ratio
            // in percent. The participations used by ModalTables are added up without such a
            // factor.
            const double x = at(f.FeaModeMassRatioX, k) * 100, y = at(f.FeaModeMassRatioY, k) * 100;
            px += FieldNum(x, 8, 3) + " ¡";
            py += FieldNum(y, 8, 3) + " ¡";
            sumX += x;
            sumY += y;
        }
        // The sums run on across the blocks, so they are complete only in the last one and are
        // printed beside its participation rows.
        if (b == blocks) {
            px += "ä=" + FieldNum(sumX, 6, 2);
            py += "ä=" + FieldNum(sumY, 6, 2);
        }
        out.AddItem(head);
        out.AddItem(w);
        out.AddItem(t);
        out.AddItem("   ÃÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", cols) + "´");
        out.AddItem(px);
        out.AddItem(py);
        out.AddItem("   ÀÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", cols) + "Ù");
        out.AddItem(" ");
    }
    MassParticipationCheck(out, sumX, sumY, need, n);
}

// Prints periods, frequencies, directions, shapes and participations in blocks of nine modes,
// stopping at the block where the mass requirement is met. Finite-element mode 1 goes to
// FeaModalTables instead, which prints all its modes and no shapes.
void ModalTables(ReportLines& out, const SeismicReportInputs& in) {
    if (in.FiniteElementMode == 1) {
        FeaModalTables(out, in);
        return;
    }
    const SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount, m = s.ModeCount;
    out.AddItem("");
    out.AddItem(LangText("                    MODAL ANALIZ - YAPI PERYOD ve VEKTORLERI",
                         "                    MODAL ANALYSIS - STRUCTURAL PERIODS and VECTORS"),
                12);
    const int blocks = (m + 8) / 9;
    const float need = in.RequiredMassRatio * 100;
    // A first pass finds how many blocks to print. With 27 modes and 90 percent required, sums of
    // 70 and 85 after block 1 and 93 and 95 after block 2 give 2, and modes 19 to 27 are left out.
    // If the requirement is never met, all blocks are printed.
    int shown = blocks;
    {
        double sx = 0, sy = 0;
        for (int b = 1; b <= blocks; ++b) {
            for (int k = 9 * (b - 1) + 1; k <= std::min(9 * b, m); ++k) {
                sx += s.PartX[k];
                sy += s.PartY[k];
            }
            // Both directions have to reach the ratio in the same block. The sums are narrowed to
            // single precision because the required ratio is held in it.
            if (static_cast<float>(sx) >= need && static_cast<float>(sy) >= need) {
                shown = b;
                break;
            }
        }
    }
    // Summed again over the printed blocks only, so the totals shown and the check that follows
    // describe the modes the reader can see.
    double sumX = 0, sumY = 0;
    for (int b = 1; b <= shown; ++b) {
        const int first = 9 * (b - 1) + 1, last = std::min(9 * b, m), cols = last - first + 1;
        out.AddItem("   ÚÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", cols) + "¿");
        std::string head = LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), w = "   ¡  ì   ¡", t = "   ¡  T   ¡",
                    dir = LangText("   ¡ yön  ¡", "   ¡ dir. ¡");
        for (int k = first; k <= last; ++k) {
            head += FieldNum(k, 4, 0) + LangText(".mod ¡", ".mode¡");
            // The circular frequency is derived from the period: 0.5 s gives 12.57. A period of
            // zero prints 0 instead of dividing by it.
            w += FieldNum(s.Period[k] != 0 ? 6.2834 / s.Period[k] : 0.0, 8, 2) + " ¡";
            t += FieldNum(s.Period[k], 8, 4) + " ¡";
            dir += "   " + Directions(s.DirFlags[k]) + " ¡";
        }
        out.AddItem(head);
        out.AddItem(w);
        out.AddItem(t);
        out.AddItem(dir);
        const std::string sep = "   ÃÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", cols) + "´";
        out.AddItem(sep);
        // A shape holds three runs of n values, counted from 1: x for each diaphragm, then y, then
        // b. With 4 diaphragms, row 6 is y of diaphragm 2 and row 11 is b of diaphragm 3.
        for (int j = 1; j <= 3 * n; ++j) {
            const char* letter = j <= n ? "x" : (j <= 2 * n ? "y" : "b");
            const int d = j <= n ? j : (j <= 2 * n ? j - n : j - 2 * n);
            const std::string label = "   " + rt::Str(s.DiaphragmStorey[d]) + "/" + FormatNum(d, "###") + letter;
            // Only the last six characters of the label are kept, which trims the leading blanks
            // to the width of the cell. The three blanks put in front ensure that there are always
            // at least six to take.
            std::string row = "   ¡" + label.substr(label.size() - 6) + "¡ ";
            for (int k = first; k <= last; ++k) {
                const auto& shape = s.Shape[static_cast<std::size_t>(k)];
                // A shape vector that is too short gives zeros for the missing rows.
                const double v = static_cast<std::size_t>(j) < shape.size() ? shape[static_cast<std::size_t>(j)] : 0;
                // The blank after each bar is the first character of the next cell, so eight
                // digits and that blank fill the nine-character column.
                row += FieldNum(v, 8, 5) + "¡ ";
            }
            out.AddItem(row);
        }
        out.AddItem(sep);
        std::string px = "   ¡Mxr%  ¡", py = "   ¡Myr%  ¡", pr = "   ¡Mbr%  ¡";
        // The rotational participation is printed for each mode but not summed, since the mass
        // check looks at X and Y only.
        for (int k = first; k <= last; ++k) {
            px += FieldNum(s.PartX[k], 8, 3) + " ¡";
            py += FieldNum(s.PartY[k], 8, 3) + " ¡";
            pr += FieldNum(s.PartRot[k], 8, 3) + " ¡";
            sumX += s.PartX[k];
            sumY += s.PartY[k];
        }
        if (b == shown) {
            px += "ä=" + FieldNum(sumX, 6, 2);
            py += "ä=" + FieldNum(sumY, 6, 2);
        }
        out.AddItem(px);
        out.AddItem(py);
        out.AddItem(pr);
        out.AddItem("   ÀÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", cols) + "Ù");
        out.AddItem(" ");
    }
    MassParticipationCheck(out, sumX, sumY, need, n);
}

// Gives one verdict per direction and a combined one for the summary. All figures arrive in
// percent, and a sum equal to the requirement passes. ModalTables passes the sums of its printed
// blocks, FeaModalTables those of all its modes.
void MassParticipationCheck(ReportLines& out, double sumX, double sumY, float need, int n) {
    const SeismicResultsState& s = SeismicResults;
    const bool okX = sumX >= need, okY = sumY >= need;
    auto check = [&](bool ok) {
        if (ok) return LangText("    Dinamik kütle oranı yeterli.", "    mode number  OK.            ") + ReportRun.PassMark;
        std::string t = LangText("    Dinamik kütle oranı yetersiz.", "    Insufficient mode number     ");
        // The advice to add modes appears only while there are fewer modes per direction than
        // diaphragms, for example 3 modes with 5 diaphragms. With 5 or more the line reports the
        // shortfall alone.
        if (s.ModesPerDirection < n) t += LangText(" mod sayısını artırın", " increase no.of modes");
        return t + ReportRun.FailMark;
    };
    // The summary takes a single line that passes only if both directions do, while the two report
    // lines below carry their own marks.
    SummaryLine(check(okX && okY));
    out.AddItem("     Mr =ä(mi·âxir²+mi·âyir²+méi·âéir²)");
    // The sums are percentages already: the percent pattern multiplies by 100.
    out.AddItem("     Mxr=ä[(äm·â)²/Mr]= " + FormatNum(sumX / 100, "%###.#0") + (okX ? " > " : " < ") +
                FormatNum(need / 100.0, "%###.#0") + check(okX));
    out.AddItem("     Myr=ä[(äm·â)²/Mr]= " + FormatNum(sumY / 100, "%###.#0") + (okY ? " > " : " < ") +
                FormatNum(need / 100.0, "%###.#0") + check(okY));
    out.AddItem("");
}

void PeriodTable(ReportLines& out) {
    const SeismicResultsState& s = SeismicResults;
    out.AddItem("");
    out.AddItem(LangText("                    YAPI PERYODLARI", "                    STRUCTURAL PERIODS"), 12);
    out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem("   ¡    mod  ¡    Tx (s)   ¡    Ty (s)   ¡    Tb (s)   ¡");
    out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // The sets 0, 1 and 2 fill the Tx, Ty and Tb columns. Periods are counted from 1, and a set
    // with fewer periods than the row number prints 0, so columns of unequal length still give
    // full rows.
    auto period = [&](int dir, int t) {
        const auto& set = s.Directions[dir];
        return static_cast<std::size_t>(t) < set.Periods.size() ? set.Periods[static_cast<std::size_t>(t)] : 0.0;
    };
    for (int t = 1; t <= s.ModesPerDirection; ++t)
        out.AddItem("   ¡   " + FieldNum(t, 3, 0) + "   ¡ " + FieldNum(period(0, t), 9, 6) + "   ¡ " +
                    FieldNum(period(1, t), 9, 6) + "   ¡ " + FieldNum(period(2, t), 9, 6) + "   ¡");
    out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
}

}  // namespace

// Reads the vector file before anything is printed, then chooses by HasModalFile: the full modal
// tables, or only the periods per direction. The vertical modes are printed only along with the
// modal tables and only for vertical option 2.
void ReportModes(ReportLines& out, const SeismicReportInputs& in) {
    ReadFeaVectorFile();
    if (SeismicResults.HasModalFile == 1) {
        ModalTables(out, in);
        // The vertical modes follow the mass participation of ".CQC".
        if (in.VerticalSeismicOption == 2) VerticalModalPeriods(out, in);
    } else {
        PeriodTable(out);
    }
}

// Compares the empirical first period with the calculated one and stores the period to use in
// ReportRun.Tx1 and Ty1, which ReportBaseShear divides by under code 3. The period rule and the
// code select one of three methods. TakeFeaBlockPeriods is called before any of the periods are
// read.
void ReportFirstPeriod(ReportLines& out, const SeismicReportInputs& in) {
    TakeFeaBlockPeriods(in);
    SeismicReportRun& r = ReportRun;
    const std::string ok = r.PassMark;
    out.AddItem(LangText("    ESDEGER DEPREM HESABI 1. DOGAL TITRESIM PERYODUNUN KONTROLU",
                         "    SEISMIC CODE  1. PERIOD CHECK"));
    const float code = in.SeismicCodeValue;
    // Systems 2, 3 and 11 count as wall systems. That affects the printed lines only: the wall
    // note under code 6 appears for them, and the short Ctx and Cty line of the new codes is left
    // out.
    const bool wallSystem = in.StructuralSystem == 2 || in.StructuralSystem == 3 || in.StructuralSystem == 11;
    // Code 3 takes this method whatever the rule number. The next branch does the same for code 6,
    // but only when the rule number is 20 or more, because this test comes first.
    if (in.PeriodRule < 20 || code == 3) {
        if (in.SeismicCode == 6 && wallSystem)
            out.AddItem(LangText("    Deprem Etkilerinin tamamının perdelerle taşınan yapılar",
                                 "    Earthquake Effects of all structures carried by shear walls") +
                        "    Ct=0.1 / (At)½");
        out.AddItem("    Hn=" + FieldNum(r.PeriodFile.Hn, 6, 2) + "m   äAtx=" + FieldNum(r.PeriodFile.SumAtx, 7, 3) + " >>  Ctx=" +
                    FieldNum(r.PeriodFile.Ctx, 7, 3) + "     äAty=" + FieldNum(r.PeriodFile.SumAty, 7, 3) + " >>  Cty=" + FieldNum(r.PeriodFile.Cty, 7, 3));
        if (in.NewCodeFlag == 1 && !wallSystem)
            out.AddItem("    Hn=" + FormatNum(r.PeriodFile.Hn, "###0.0##") + "m      Ctx=" + FormatNum(r.PeriodFile.Ctx, "#0.0#") +
                        "   Cty=" + FormatNum(r.PeriodFile.Cty, "#0.0#"));
        // A positive factor means that the limit applies to any period; otherwise the older rule
        // based on 1.0 s decides in the lambda below.
        const double f = engineering::WallRulePeriodFactor(in.NewCodeFlag, static_cast<int>(code), in.A);
        // The last parameter is a reference into ReportRun, so printing a line also stores the
        // period used for that direction. Removing a line would remove the stored result with it.
        auto line = [&](const char* head, const char* tName, const char* t1Name, double t1, double t, double& used) {
            std::string text = std::string(head) + FieldNum(t1, 7, 3) + " s.";
            if (f > 0) {
                const auto lim = engineering::LimitPeriod(f, t1, t);
                // LimitPeriod supplies both the period to use and whether the limit took effect;
                // the sign in the text follows that flag, so the text and the stored value agree.
                used = lim.T1Used;
                text += std::string(tName) + FieldNum(t, 7, 3) + " s. " + (lim.Limited ? "> " : "< ") +
                        FormatNum(f, "#0.#") + " x " + FormatNum(t1, "##0.###") + t1Name + FormatNum(used, "##0.###") +
                        " s. ";
            } else if (t1 > 1.0) {
                used = engineering::LimitPeriod(1.3, t1, t).T1Used;
                // The name is passed as ", Tx=" for the first form of the line. Skipping two
                // characters drops the comma and blank, because the text before it already ends
                // with them.
                text += std::string(" > 1.0,  ") + (tName + 2) + FieldNum(t, 7, 3) + " s. < 1.3 x " +
                        FieldNum(t1, 7, 3) + t1Name + FieldNum(used, 7, 3) + " s. ";
            } else {
                // At 1.0 s or below nothing is assigned, so Tx1 or Ty1 keeps the value it had
                // before the call.
                text += std::string(" < 1.0,  ") + (tName + 2) + FieldNum(t, 7, 3) + " s. ";
            }
            out.AddItem(text + ok);
        };
        // This is the exponent of Hn, printed one line higher so that it stands as a superscript
        // over the formula. The two lines have to stay together.
        out.AddItem("                3/4");
        line("    T1x=Ctx . Hn =", ", Tx=", " s. >> Tx1=", r.PeriodFile.T1x, r.TX, r.Tx1);
        out.AddItem("                3/4");
        line("    T1y=Cty . Hn =", ", Ty=", " s. >> Ty1=", r.PeriodFile.T1y, r.TY, r.Ty1);
    } else if (in.PeriodRule >= 40 || code == 6) {
        // The limit is 1.25 times the empirical period for code 6 and the empirical period itself
        // for the other codes that come here.
        const double f = code == 6 ? 1.25 : 1.0;
        out.AddItem("    Hn=" + FieldNum(r.PeriodFile.Hn, 6, 2) + "m");
        auto line = [&](const char* head, const char* tName, const char* t1Name, double t1, double t, double& used) {
            // Unlike the first method, this one sends the period through LimitPeriod without a
            // condition, so Tx1 and Ty1 are always set here.
            used = engineering::LimitPeriod(f, t1, t).T1Used;
            out.AddItem(std::string(head) + FormatNum(in.PeriodCt, "0.0#") + " . Hn =" + FieldNum(t1, 7, 3) + " s." + tName + FieldNum(t, 7, 3) + " s. < " +
                        FormatNum(f, "#0.##") + " x " + FormatNum(t1, "##0.###") + t1Name + FormatNum(used, "##0.###") +
                        " s. " + ok);
        };
        out.AddItem("                " + FormatNum(in.PeriodExponent, "0.0#"));
        line("    T1x=", ", Tx=", " s. >> Tx1=", r.PeriodFile.T1x, r.TX, r.Tx1);
        out.AddItem("                " + FormatNum(in.PeriodExponent, "0.0#"));
        line("    T1y=", ", Ty=", " s. >> Ty1=", r.PeriodFile.T1y, r.TY, r.Ty1);
    } else {
        // Reached for rule numbers from 20 up to 40 with a code other than 3 and 6. The value in
        // PeriodFile.Hn is printed as N and compared with 13.
        const double n = r.PeriodFile.Hn;
        out.AddItem("    N=" + FieldNum(n, 6, 2) + (n > 13 ? " > 13" : " < 13"));
        // Up to 13 the section ends with the N line: no period is compared and Tx1 and Ty1 stay as
        // they were.
        if (n <= 13) return;
        auto line = [&](const char* head, const char* tName, const char* t1Name, double t1, double t, double& used) {
            // The smaller of the two periods is used. An empirical 1.5 s against a calculated 1.8
            // s stores 1.5, and against 1.2 s it stores 1.2. Equal periods take the second form of
            // the line, with the same result.
            if (t1 < t) {
                used = t1;
                out.AddItem(std::string(head) + FieldNum(t1, 7, 3) + " s. < " + tName + FieldNum(t, 7, 3) + t1Name +
                            FieldNum(t1, 7, 3) + " s. " + ok);
            } else {
                used = t;
                out.AddItem(std::string(head) + FieldNum(t1, 7, 3) + " s. > " + tName + FieldNum(t, 7, 3) + " s. " + ok);
            }
        };
        line("    T1x = 0.1 N =", "Tx=", " s. >> Tx1=", r.PeriodFile.T1x, r.TX, r.Tx1);
        line("    T1y = 0.1 N =", "Ty=", " s. >> Ty1=", r.PeriodFile.T1y, r.TY, r.Ty1);
    }
}

}  // namespace virmon
