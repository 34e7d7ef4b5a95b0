// The modal sections of the seismic report heading: the structural periods
// or the modal table of periods, vectors and mass ratios, the check of the
// first natural periods against the code's empirical periods, the
// directional mass ratios without modal results and the torsional mass
// inertia table of ".MASS".

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/isolator_table.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/report_table.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/vertical_modal_periods.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/modal_masses.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/fea_model_file.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

using common::FormatNum;
using common::LangText;
using model::SeismicResults;

namespace {

// LineY grows down the page. With a usable height of 270 and room 23, a new page starts once the
// position is past 247; at exactly 247 printing goes on.
void NewPageWhenPast(double room) {
    if (Engine.LineY > Engine.UsablePageHeight - room) PrintPageHeader(1);
}

// A count of zero or less gives an empty string, so a table without mode columns still gets its
// corner pieces.
std::string Repeat(const char* piece, long n) {
    std::string s;
    for (long k = 0; k < n; ++k) s += piece;
    return s;
}

// Mode numbers start at 1. Both the stated count and the real vector size are checked, and a mode
// that one direction lacks reads as 0, so the three directions can share one row loop.
double DirectionalPeriod(int d, long i) {
    const auto& set = SeismicResults.Directions[d];
    return i >= 1 && i <= set.Count && static_cast<std::size_t>(i) < set.Periods.size() ? set.Periods[static_cast<std::size_t>(i)] : 0.0;
}

// The arguments are row then mode, but the storage is the other way round: the outer index of
// Shape is the mode. Anything outside the stored sizes reads as 0.
double ModeShape(long r, long c) {
    if (c < 0 || static_cast<std::size_t>(c) >= SeismicResults.Shape.size()) return 0;
    const auto& shape = SeismicResults.Shape[static_cast<std::size_t>(c)];
    return r >= 0 && static_cast<std::size_t>(r) < shape.size() ? shape[static_cast<std::size_t>(r)] : 0.0;
}

// Bits 1, 2 and 4 stand for x, y and rotation. Flags 3 give "x,y" and 7 gives "x,y,b", or "x,y,t"
// in English, which fills the five characters exactly; shorter texts are padded so the column
// keeps its width.
std::string DirectionText(int bits) {
    std::string t;
    if (bits & 1) t = "x";
    if (bits & 2) t += std::string(t.empty() ? "" : ",") + "y";
    if (bits & 4) t += std::string(t.empty() ? "" : ",") + LangText("b", "t");
    return common::PadRight(t, 5);
}

void PeriodsTable() {
    // One row per directional mode (a third of the modes of ".CQC"), at most 18.
    const long n = std::clamp<long>(SeismicResults.ModesPerDirection, 0, 18);
    // Room is asked for at three units a row plus a fixed part for title and rules: 18 modes ask
    // for 69.
    RoomFor(3.0 * n + 15, 5);
    Line(LangText("                    YAPI PERYODLARI", "                    STRUCTURAL PERIODS"));
    Line("   ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Line("   ¡    mod  ¡    Tx (s)   ¡    Ty (s)   ¡    Tb (s)   ¡");
    Line("   ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    for (long i = 1; i <= n; ++i)
        Line("   ¡  " + FieldNum(i, 6, 0) + " ¡ " + FieldNum(DirectionalPeriod(0, i), 9, 6) + "   ¡ " + FieldNum(DirectionalPeriod(1, i), 9, 6) +
             "   ¡ " + FieldNum(DirectionalPeriod(2, i), 9, 6) + "   ¡");
    Line("   ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
}

// The modes of the finite-element modal model (".FeaMod"), from index 1.
double FeaModeValue(const std::vector<double>& values, long c) {
    return c >= 0 && static_cast<std::size_t>(c) < values.size() ? values[static_cast<std::size_t>(c)] : 0.0;
}

// The result is a fraction, so callers multiply by 100 before printing or summing it. An index
// outside the vector adds nothing to the sums.
double FeaMassRatio(const std::vector<float>& ratios, long c) {
    return c >= 0 && static_cast<std::size_t>(c) < ratios.size() ? ratios[static_cast<std::size_t>(c)] : 0.0;
}

// Modes are printed side by side in blocks of nine, each block a table of its own. A
// finite-element model has periods and mass ratios only and prints its blocks in full; otherwise a
// first pass over the ratios finds how many blocks are needed, and the second pass prints them
// with the mode shapes. The sums of the printed blocks feed the two verdict lines at the end.
void ModalTable(const ReportValues& v) {
    const bool fea = v.FeaModel != 0;
    const model::FeaModelTables& fm = model::FeaModel;
    // The upper bound keeps the mode index within the range used for the result arrays such as
    // Period, PartX and DirFlags, which are read below without a check of their own.
    const long n = fea ? std::clamp<long>(fm.FeaModeCount, 0, model::MaxDiaphragmRows) : std::clamp(SeismicResults.ModeCount, 0, model::MaxDiaphragmRows);
    const long rows = v.Rows;
    // Shapes take three lines per storey row at three units a line, hence 9 times rows. The
    // half-page cap stops a tall building from asking for more room than a page can give; the row
    // loop breaks pages itself.
    const double height = fea ? 30 : std::min(9.0 * rows + 30, Engine.UsablePageHeight / 2);
    // Rounds up: 20 modes need 3 blocks, 9 need 1, and 0 need none.
    const long blocks = (n + 8) / 9;
    // The setting is a fraction and the ratios summed here are percentages: 0.9 becomes 90.
    const double required = 100.0 * ReportInputs.RequiredMassRatio;
    long printed = blocks;
    double sx = 0, sy = 0;
    // Looks for the first block at whose end both directions reach the required sum. With 30 modes
    // and the sum reached in block 2, modes 19 to 30 are not printed. If it is never reached,
    // printed stays at the full number of blocks.
    for (long b = 1; !fea && b <= blocks; ++b) {
        for (long c = 9 * b - 8; c <= std::min(9 * b, n); ++c) sx += SeismicResults.PartX[c], sy += SeismicResults.PartY[c];
        if (sx >= required && sy >= required) {
            printed = b;
            break;
        }
    }
    RoomFor(height, 5);
    Line(LangText("                    MODAL ANALIZ - YAPI PERYOD ve VEKTORLERI", "                    MODAL ANALYSIS - STRUCTURAL PERIODS and VECTORS"), 8, 1);
    if (fea) {
        // The 3D model's joints when the finite-element option is set and it has more.
        const long joints = v.FeaModel == 1 && fm.FeaModeJointCount < fm.FeaJointCount ? fm.FeaJointCount : fm.FeaModeJointCount;
        Line(Converted("     " + LangText("    Fea Mod sayısı=", "    Fea Mode number=") + std::to_string(fm.FeaModeCount) +
                       LangText("    Fea nokta sayısı=", "    Fea joint number=") + std::to_string(joints)));
    }
    // The search above used these sums, so they start again from zero and end up covering just the
    // blocks that are printed.
    sx = sy = 0;
    for (long b = 1; b <= printed; ++b) {
        NewPageWhenPast(height);
        // Block 3 of 20 modes runs from 19 to 20, so k = 2 and the rules below get two mode
        // columns.
        const long first = 9 * b - 8, last = std::min(9 * b, n), k = last - first + 1;
        const std::string top = " ÚÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", k) + "¿";
        const std::string separator = " ÃÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", k) + "´";
        const std::string bottom = " ÀÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", k) + "Ù";
        std::string mode = " ¡ Mod  ¡", omega = " ¡  ì   ¡", period = " ¡  T   ¡", direction = LangText(" ¡ yön  ¡", " ¡ dir. ¡");
        for (long c = first; c <= last; ++c) {
            const double t = fea ? FeaModeValue(fm.FeaModePeriod, c) : SeismicResults.Period[c];
            mode += FieldNum(c, 4, 0) + ".mod ¡";
            if (fea) omega += FieldNum(FeaModeValue(fm.FeaModeSecondValue, c), 8, 2) + " ¡";
            else omega += (t != 0 ? FieldNum(6.2834 / t, 8, 2) : std::string(7, ' ') + "-") + " ¡";
            period += FieldNum(t, 8, 4) + " ¡";
            direction += "   " + DirectionText(SeismicResults.DirFlags[c]) + " ¡";
        }
        for (const std::string& l : {top, Converted(mode), omega, period}) Line(l);
        if (!fea) Line(Converted(direction));
        Line(separator);
        if (fea) {
            // The ratios of the finite-element modes, fractions shown in percent.
            std::string mx = " ¡Mxr%  ¡", my = " ¡Myr%  ¡";
            for (long c = first; c <= last; ++c) {
                mx += FieldNum(100.0 * FeaMassRatio(fm.FeaModeMassRatioX, c), 8, 3) + " ¡";
                my += FieldNum(100.0 * FeaMassRatio(fm.FeaModeMassRatioY, c), 8, 3) + " ¡";
                sx += 100.0 * FeaMassRatio(fm.FeaModeMassRatioX, c);
                sy += 100.0 * FeaMassRatio(fm.FeaModeMassRatioY, c);
            }
            // The sums run on across blocks, so the totals are added to the lines of the last
            // printed block only.
            if (b == printed) mx += "ä=" + FieldNum(sx, 6, 2), my += "ä=" + FieldNum(sy, 6, 2);
            Line(mx);
            if (Engine.LineY > Engine.UsablePageHeight - 21) {
                Line(bottom);
                PrintPageHeader(1);
            }
            Line(my);
            // The position is read before the bottom rule is drawn, so the rule closes the box on
            // the current page and the break follows it.
            const bool past = Engine.LineY > Engine.UsablePageHeight - 21;
            Line(bottom);
            if (past) PrintPageHeader(1);
            continue;
        }
        // The shape rows come in three groups of the same length: x, y, then rotation. With 4
        // storey rows, r = 10 is past 8 and gives s = 2 with the rotation letter.
        for (long r = 1; r <= 3 * rows; ++r) {
            const long s = r <= rows ? r : r <= 2 * rows ? r - rows : r - 2 * rows;
            const std::string letter = r <= rows ? "x" : r <= 2 * rows ? "y" : LangText("b", "t");
            // Taking the last six characters of the padded text aligns labels to the right and
            // holds the column width; a longer label loses characters at its left end.
            const std::string label = rt::Right("   " + common::StrDot(SeismicResults.DiaphragmStorey[s]) + "/" + std::to_string(s) + letter, 6);
            std::string line = " ¡" + label + "¡ ";
            for (long c = first; c <= last; ++c) line += FieldNum(ModeShape(r, c), 8, 5) + "¡ ";
            Line(line);
            // Between shape rows 9 units must remain. After the last one it is 21, because the
            // separator, three ratio lines and the bottom rule still have to fit under it.
            if (Engine.LineY > Engine.UsablePageHeight - (r < 3 * rows ? 9 : 21)) {
                Line(bottom);
                PrintPageHeader(1);
                Line(top);
            }
        }
        Line(separator);
        std::string mx = " ¡Mxr%  ¡", my = " ¡Myr%  ¡", mb = " ¡Mbr%  ¡";
        for (long c = first; c <= last; ++c) {
            mx += FieldNum(SeismicResults.PartX[c], 8, 3) + " ¡";
            my += FieldNum(SeismicResults.PartY[c], 8, 3) + " ¡";
            // The rotational ratio is shown for each mode but not summed; the required ratio is
            // checked for x and y alone.
            mb += FieldNum(SeismicResults.PartRot[c], 8, 3) + " ¡";
            sx += SeismicResults.PartX[c];
            sy += SeismicResults.PartY[c];
        }
        if (b == printed) mx += "ä=" + FieldNum(sx, 5, 1), my += "ä=" + FieldNum(sy, 5, 1);
        Line(mx);
        Line(my);
        Line(mb);
        Line(bottom);
    }
    NewPageWhenPast(12);
    Line("     Mr =ä(mi·âxir²+mi·âyir²+méi·âéir²)");
    // Sum and requirement are both percentages here, and a sum equal to the requirement counts as
    // enough.
    auto summary = [&](const char* head, double sum) {
        const bool enough = sum >= required;
        Line(Converted(std::string(head) + "%" + FormatNum(sum, "0.00") + (enough ? " > " : " < ") + "%" + FormatNum(required, "0.00") +
                       (enough ? LangText("    Dinamik kütle oranı yeterli.", "    mode number  OK.            ")
                               : LangText("    Dinamik kütle oranı yetersiz.", "    Insufficient mode number     "))));
    };
    summary("     Mxr=ä[(äm·â)²/Mr]= ", sx);
    summary("     Myr=ä[(äm·â)²/Mr]= ", sy);
    WriteTextLine("");
    Engine.LineY += 3;
    if (ReportInputs.VerticalAnalysisSetting == 2) VerticalModalPeriods();
}

}  // namespace

// An analysis method of 0 gets the plain period list and no isolator table. Other methods print
// the isolators first, then the full modal table if modal results were loaded; without them the
// period list is printed and PrintDirectionalModeTables supplies the shapes and ratios later.
void PrintPeriodTables(const ReportValues& v) {
    if (v.AnalysisMethod != 0) PrintIsolatorTable();
    if (v.AnalysisMethod == 0 || SeismicResults.HasModalFile == 0) PeriodsTable();
    else ModalTable(v);
}

// Builds the text for one direction and the period to go on with, without printing or touching the
// run. t is the calculated period and t1 the empirical one. Used starts as t, so a branch that
// sets nothing keeps the calculated period, and a negative Used tells the caller to leave its
// stored value alone.
PeriodCheckLine FirstPeriodCheckLine(const ReportValues& v, int rule, bool y, double t, double t1) {
    const std::string a = y ? "y" : "x", big = y ? "Ty" : "Tx";
    PeriodCheckLine out{t, ""};
    if (rule == 1) {
        out.Text = "    T1" + a + "=Ct" + a + " . Hn =" + FieldNum(t1, 7, 3) + " s.";
        const double f = engineering::WallRulePeriodFactor(v.SpectrumCodeFlag, v.CodeVariant, v.A0);
        // A positive factor from the wall rule takes precedence. Otherwise the size of t1 decides:
        // above 1.0 second the factor 1.3 applies, and at 1.0 or below no limit is worked out.
        if (f > 0) {
            const engineering::PeriodLimit l = engineering::LimitPeriod(f, t1, t);
            out.Used = l.T1Used;
            out.Text += ", " + big + "=" + FieldNum(t, 7, 3) + " s. " + (l.Limited ? "> " : "< ") + FormatNum(f, "#0.#") + " x " +
                        FormatNum(t1, "##0.###") + " s. >> " + big + "1=" + FormatNum(out.Used, "##0.###") + " s. ";
        } else if (t1 > 1.0) {
            out.Used = engineering::LimitPeriod(1.3, t1, t).T1Used;
            out.Text += " > 1.0,  " + big + "=" + FieldNum(t, 7, 3) + " s. < 1.3 x " + FieldNum(t1, 7, 3) + " s. >> " + big + "1=" +
                        FieldNum(out.Used, 7, 3) + " s. ";
        } else {
            // Zero would pass the caller's test for a usable period, so the marker has to be
            // negative.
            out.Used = -1;  // unchanged
            out.Text += " < 1.0,  " + big + "=" + FieldNum(t, 7, 3) + " s. ";
        }
    } else if (rule == 2) {
        // Code variant 6 compares against 1.25 times the empirical period, other variants against
        // the empirical period itself.
        const double f = v.CodeVariant == 6 ? 1.25 : 1.0;
        out.Used = engineering::LimitPeriod(f, t1, t).T1Used;
        out.Text = "    T1" + a + "=" + FormatNum(ReportInputs.EmpiricalCt, "0.0#") + " . Hn =" + FieldNum(t1, 7, 3) + " s." + ", " + big + "=" +
                   FieldNum(t, 7, 3) + " s. < " + FormatNum(f, "#0.##") + " x " + FormatNum(t1, "##0.###") + " s. >> " + big + "1=" +
                   FormatNum(out.Used, "##0.###") + " s. ";
    } else {
        out.Text = "    T1" + a + " = 0.1 N =" + FieldNum(t1, 7, 3) + " s.";
        // The smaller period wins: t1 = 1.5 with t = 1.8 gives 1.5, while t1 = 1.5 with t = 1.2
        // keeps 1.2.
        if (t1 < t) {
            out.Used = t1;
            out.Text += " < " + big + "=" + FieldNum(t, 7, 3) + " s. >> " + big + "1=" + FieldNum(t1, 7, 3) + " s. ";
        } else {
            out.Text += " > " + big + "=" + FieldNum(t, 7, 3) + " s. ";
        }
    }
    return out;
}

// Reads the empirical periods from the period file, settles which of three rules applies and
// prints the check for X, then Y. The outcome is stored in the run's equivalent periods. Each
// early return before the title leaves the run unchanged.
void PrintFirstPeriodCheck(const ReportValues& v, SeismicReportRun& run) {
    const std::string path = model::PeriodFilePath(model::Paths.ProjectBasePath, v.FeaModel == 1);
    model::PeriodFileData p;
    // ReadPeriodFile stands last because it does the file work and fills p; the cheaper tests,
    // including the one for an empty path, stop it from being called without need.
    if (v.Code == 0 || ReportInputs.PeriodRuleOption < 10 || path.empty() || !model::ReadPeriodFile(path, p)) return;
    // For the finite-element model the first periods are replaced here, before the rules below
    // compare them with the empirical values.
    if (v.FeaModel == 1) model::FirstBlockPeriods(run.FirstPeriodX, run.FirstPeriodY);
    // The building height (or storey count) is the one the heading kept:
    // the file's, or the storey levels' when the file ends before it.
    const double hn = PerformanceTargets.BuildingHeight;
    NewPageWhenPast(23);
    Line(Converted(LangText("    EŞDEĞER DEPREM HESABI 1. DOĞAL TİTREŞİM PERYODUNUN KONTROLU", "    SEISMIC ANALYSIS 1.PERIOD CHECK")));
    const float option = ReportInputs.PeriodRuleOption;
    // The tests run in order, so variant 3 gives rule 1 even with option 45. Option 25 gives rule
    // 3 unless the variant is 3 or 6.
    const int rule = (option < 20 || v.CodeVariant == 3) ? 1 : (option >= 40 || v.CodeVariant == 6) ? 2 : 3;
    const int c = ChapterInputs.StructureSystemClass;
    const bool walls = c == 2 || c == 3 || c == 11;
    // The text is printed in either case; the stored period changes only when Used is zero or
    // more.
    auto apply = [](const PeriodCheckLine& l, float& used) {
        if (l.Used >= 0) used = static_cast<float>(l.Used);
        Line(l.Text);
    };
    if (rule == 1) {
        if (walls && v.Code == 6)
            Line(Converted(LangText("    Ct=0.1 / (At)½", "    Ct=0.1 / (At)½") +
                           LangText("    Deprem Etkilerinin tamamının perdelerle taşınan yapılar", "    Earthquake Effects of all structures carried by shear walls")));
        // The wall areas are left out only for a system without the listed wall classes under
        // spectrum code flag 1; other cases show the area sums that go with Ctx and Cty.
        if (!walls && v.SpectrumCodeFlag == 1)
            Line("    Hn=" + FormatNum(hn, "###0.0##") + "m      Ctx=" + FormatNum(p.Ctx, "#0.0#") + "   Cty=" + FormatNum(p.Cty, "#0.0#"));
        else
            Line("    Hn=" + FieldNum(hn, 6, 2) + "m   äAtx=" + FieldNum(p.SumAtx, 7, 3) + " >>  Ctx=" + FieldNum(p.Ctx, 7, 3) + "     äAty=" +
                 FieldNum(p.SumAty, 7, 3) + " >>  Cty=" + FieldNum(p.Cty, 7, 3));
        // This line is the exponent of Hn. It is printed on its own line above the formula, with
        // blanks that place it over the Hn term, so the two lines must stay together.
        Line("                3/4");
        apply(FirstPeriodCheckLine(v, 1, false, run.FirstPeriodX, p.T1x), run.EquivalentPeriodX);
        Line("                3/4");
        apply(FirstPeriodCheckLine(v, 1, true, run.FirstPeriodY, p.T1y), run.EquivalentPeriodY);
    } else if (rule == 2) {
        Line("    Hn=" + FieldNum(hn, 6, 2) + "m");
        // The exponent of Hn again, taken from the settings for this rule instead of the fixed
        // 3/4.
        Line("                " + FormatNum(ReportInputs.EmpiricalExponent, "0.0#"));
        apply(FirstPeriodCheckLine(v, 2, false, run.FirstPeriodX, p.T1x), run.EquivalentPeriodX);
        Line("                " + FormatNum(ReportInputs.EmpiricalExponent, "0.0#"));
        apply(FirstPeriodCheckLine(v, 2, true, run.FirstPeriodY, p.T1y), run.EquivalentPeriodY);
    } else {
        // The equivalent periods are set before the storey test because a building of up to 13
        // storeys returns right after it. With N = 10 the calculated periods therefore stand; with
        // N = 15 the lines below may lower them to 0.1 N = 1.5.
        run.EquivalentPeriodX = run.FirstPeriodX;
        run.EquivalentPeriodY = run.FirstPeriodY;
        Line("    N=" + FieldNum(hn, 6, 2) + (hn > 13 ? " > 13" : " < 13"));
        if (hn <= 13) return;
        apply(FirstPeriodCheckLine(v, 3, false, run.FirstPeriodX, p.T1x), run.EquivalentPeriodX);
        apply(FirstPeriodCheckLine(v, 3, true, run.FirstPeriodY, p.T1y), run.EquivalentPeriodY);
    }
}

// Gathers the inputs for the modal mass calculation from the report values and copies its result
// into the chapter's own type. Rx and Ry are used from index 1, which is why the callers take the
// mode count as size minus one.
DirectionalMass DirectionalMassRatios(const ReportValues& v) {
    engineering::ModalMassInputs in;
    in.Rows = static_cast<int>(v.Rows);
    // The smaller of the X and Y counts is used, so a mode number passed on exists in both
    // directions.
    in.Modes = static_cast<int>(std::min<long>(SeismicResults.Directions[0].Count, SeismicResults.Directions[1].Count));
    // Level 0 is stored too, so that the position in the vector equals the storey number.
    for (long s = 0; s <= 100; ++s) in.StoreyLevel.push_back(v.Storey(s));
    in.BasementLevelX = v.BaseLevelX;
    in.BasementLevelY = v.BaseLevelY;
    const engineering::ModalMasses m = engineering::ModalMassesOf(SeismicResults, in, engineering::PrintedModalMassRules);
    DirectionalMass out;
    out.Ex = m.Ex;
    out.Ey = m.Ey;
    out.Total = m.Total;
    out.Rx = m.Rx;
    out.Ry = m.Ry;
    return out;
}

// Prints a shape table for X and for Y, each closed by its mass ratio row and a verdict, then the
// rotational shapes without either. ModalMassesOf is run once, through DirectionalMassRatios, and
// serves both directions.
void PrintDirectionalModeTables(const ReportValues& v) {
    // With modal results present PrintPeriodTables has chosen ModalTable, which already shows
    // shapes and ratios.
    if (v.AnalysisMethod == 0 || SeismicResults.HasModalFile == 1) return;
    const DirectionalMass mass = DirectionalMassRatios(v);
    const long n = v.Rows;
    const long m = static_cast<long>(mass.Rx.size()) - 1;
    // q is the number of mode columns that fit the table, at most 9; k only sizes the room asked
    // for. With 12 modes the table shows 9, and the room is 3 x 12 + 32 = 68. An empty ratio
    // vector gives m = -1, which both clamps turn into 0.
    const long k = std::clamp(m, 0L, 18L), q = std::clamp(m, 0L, 9L);
    const double height = std::min(3.0 * k + 32, Engine.UsablePageHeight / 2);
    const std::string top = "   ÚÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", q) + "¿", separator = "   ÃÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", q) + "´",
                      bottom = "   ÀÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", q) + "Ù";
    std::string head = LangText("   ¡ Kat¡", "   ¡ Sto¡");
    for (long c = 1; c <= q; ++c) head += FieldNum(c, 4, 0) + ".mod ¡";
    // Draws the heads and one line per storey row but no closing rule, because X and Y continue
    // with a ratio row while the rotational table ends at once. Each caller has to draw the
    // bottom.
    auto shapes = [&](int d) {
        Line(top);
        Line(head);
        Line(separator);
        for (long r = 1; r <= n; ++r) {
            std::string line = "   ¡" + FieldNum(r, 3, 0) + " ¡ ";
            for (long c = 1; c <= q; ++c) {
                const auto& s = SeismicResults.Directions[d].Shapes;
                // Shapes is indexed by mode, then storey row. Both sizes are checked, so a
                // direction with fewer modes or rows prints 0 in those cells.
                const double value = static_cast<std::size_t>(c) < s.size() && static_cast<std::size_t>(r) < s[static_cast<std::size_t>(c)].size()
                                         ? s[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]
                                         : 0.0;
                line += FieldNum(value, 7, 4) + " ¡ ";
            }
            Line(line);
        }
    };
    // The requirement stays a fraction in this function, since it is multiplied by the total mass
    // and not compared with a sum of percentages.
    const float unit = v.ForceUnit, required = ReportInputs.RequiredMassRatio;
    for (int d = 0; d < 2; ++d) {
        RoomFor(3.0 * k + 32, 3);
        Line(Converted(d == 0 ? LangText("     X YÖNÜ DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ", "     X DIR. MODAL ANALYSIS DISPLACEMENT VECTORS ")
                              : LangText("     Y YÖNÜ DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ", "     Y DIR. MODAL ANALYSIS DISPLACEMENT VECTORS ")),
             8, 1);
        NewPageWhenPast(height);
        shapes(d);
        Line(separator);
        // The column count came from the size of Rx, so Ry has to be at least as long for the
        // indexing below.
        const std::vector<double>& ratios = d == 0 ? mass.Rx : mass.Ry;
        std::string line = "   ¡ M %¡";
        double sum = 0;
        for (long c = 1; c <= q; ++c) line += FieldNum(ratios[static_cast<std::size_t>(c)], 7, 2) + "  ¡", sum += ratios[static_cast<std::size_t>(c)];
        // The total covers the columns shown, nine at most, and is capped so that rounding can't
        // print more than 100: 100.4 appears as 100.0.
        Line(line + "=" + FieldNum(std::min(sum, 100.0), 5, 1));
        Line(bottom);
        NewPageWhenPast(10);
        const double e = d == 0 ? mass.Ex : mass.Ey;
        // The verdict compares the direction's effective mass with the required part of the total,
        // not the sum of the printed columns. The force unit factor is applied to the printed
        // numbers afterwards and has no part in the comparison.
        const bool enough = e >= required * mass.Total;
        Line((d == 0 ? "    äMxr=ä[ä(m.â)²/Mr]= " : "    äMyr=ä[ä(m.â)²/Mr]= ") + FieldNum(e * unit, 10, 2) + (enough ? " > " : " < ") +
             FieldNum(required, 5, 2) + " × äm= " + FieldNum(mass.Total * required * unit, 10, 2) + " " + v.ForceUnitText);
        std::string verdict = enough ? LangText("    Dinamik kütle oranı yeterli.", d == 0 ? "    mode number  OK.            " : "    mode number  OK. ")
                                     : LangText("    Dinamik kütle oranı yetersiz.", d == 0 ? "    Insufficient mode number     " : "    Insufficient mode number");
        // More modes are suggested only while there are fewer modes than storey rows.
        if (!enough && m < n) verdict += LangText(" mod sayısını artırın", " increase no.of modes");
        Line(Converted(verdict));
        WriteTextLine("");
    }
    RoomFor(3.0 * n + 20, 3);
    Line(Converted(LangText("    BURULMA DİNAMİK ANALİZ  DEPLASMAN VEKTÖRLERİ", "   TORSIONAL MODAL ANALYSIS DISPLACEMENT VECTORS")), 8, 1);
    NewPageWhenPast(height);
    shapes(2);
    Line(bottom);
    WriteTextLine("");
}

// Prints the storey mass properties from the ".MASS" file. Method 0, the finite-element model and
// an absent file each leave the report as it is.
void PrintTorsionalInertiaTable(const ReportValues& v) {
    const std::string path = model::Paths.ProjectBasePath + ".MASS";
    if (v.AnalysisMethod == 0 || v.FeaModel == 1 || !rt::FileExists(path)) return;
    // The whole file is read before anything is drawn, so a read error can't leave a title or half
    // a table on the page.
    std::vector<model::StoreyMassRow> rows;
    try {
        rows = model::ReadStoreyMassFile(path, v.Rows);
    } catch (const rt::VbError&) {
        return;  // a damaged file: no table
    }
    RoomFor(3.0 * v.Rows + 24, 3);
    Line(Converted(LangText("     YAPI BURULMA KÜTLE ATALET MOMENTİ  Jmass=(Ix+Iy)/A", "     TORSIONAL MASS MOMENT OF INERTIA   Jmass=(Ix+Iy)/A")), 8, 1);
    StoreyTable t;
    t.Head = {"   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄ¿",
              LangText("   ¡  Kat ¡  A (m²)  ¡   Ix (m4)  ¡   Iy (m4)  ¡   Xg (m)   ¡   Yg (m)   ¡ Jmass (m²) ¡",
                       "   ¡Story ¡  A (m²)  ¡   Ix (m4)  ¡   Iy (m4)  ¡   Xg (m)   ¡   Yg (m)   ¡ Jmass (m²) ¡"),
              "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄ´"};
    t.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÙ";
    // Row texts start at index 1 and element 0 stays empty, hence the extra element; storey row r
    // takes its values from rows[r - 1].
    t.Rows.assign(rows.size() + 1, "");
    for (std::size_t r = 1; r <= rows.size(); ++r) {
        const model::StoreyMassRow& m = rows[r - 1];
        t.Rows[r] = "   ¡ " + FieldNum(static_cast<long>(r), 3, 0) + "  ¡" + FieldNum(m.Area, 9, 2) + " ¡" + FieldNum(m.Ix, 11, 2) + " ¡" +
                    FieldNum(m.Iy, 11, 2) + " ¡" + FieldNum(m.CentreX, 11, 2) + " ¡" + FieldNum(m.CentreY, 11, 2) + " ¡" + FieldNum(m.Jmass, 11, 2) + " ¡";
    }
    PrintStoreyTable(t);
    WriteTextLine("");
}

}  // namespace dralip::seismic
