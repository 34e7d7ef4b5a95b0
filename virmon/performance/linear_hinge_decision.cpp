/*
 * Turns the largest damage shares held in HingeReportState into a building level from 1 to 4 and
 * prints the lines that justify it. The outcomes are tried from best to worst: the limited-damage
 * test, then controlled damage, then collapse prevention, and whatever is left is level 4. Shares
 * are fractions of 1 and become percentages only in the text. The inputs gathered from the project
 * supply the tolerance and the switches that pick or suppress verdict lines. The state is written
 * in one place only, the level 2 branch, which may lower WorstColumnCategory before the closing
 * note reads it.
 */
#include "virmon/performance/linear_hinge_decision.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "platform/rt/strings.h"
#include "virmon/performance/building_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;

// Expects a fraction and puts the percent sign in front, as Turkish text does: 0.256 gives %25.6.
std::string Pct(double x) { return "%" + FormatNum(x * 100, "##0.0"); }
std::string PctShort(double x) { return "%" + FormatNum(x * 100, "##0.#"); }
// R4(x) against a single-precision limit.
bool Over(double x, float limit) { return static_cast<float>(x) > limit; }
// The rounding to single matters at the limit itself. 0.02f lies slightly below the double 0.02,
// so without the cast a share equal to the tolerance would count as over it.
bool AtMost(double x, float limit) { return static_cast<float>(x) <= limit; }

// The ending mark belongs to the outcome, ñ for over and ò for within, so callers pass only the
// comparison texts.
std::string Marked(bool over, const char* overText, const char* withinText) {
    return over ? std::string(overText) + "ñ" : std::string(withinText) + "ò";
}

// A sufficiency line of levels 2 and 3: ratio A against its limit, ratio B
// against 0 or the tolerance.
std::string RatioLine(const std::string& label, double A, double limit, const char* overText, const char* withinText,
                      double B, bool bExceeds) {
    // The limit goes in twice, as a number for the test and inside the two texts, and both have to
    // change together. With A = 0.25 and limit 0.2 the first part reads %25.0>%20 ñ; a share equal
    // to the limit prints as within. The caller decides bExceeds because the levels judge B
    // differently.
    return label + LangText("(IH=", "(LS=") + Pct(A) + Marked(A > limit, overText, withinText) + LangText("),(GB=", "),(CC=") +
           PctShort(B) + (bExceeds ? ">%0 ñ" : " ò") + ")";
}

std::string BeamLabel() { return LangText(" Kiriş Hasar oranı=", " Beam Damage ratio="); }
std::string ColumnLabel() { return LangText(" Kolon Hasar oranı=", " Colums Damage Ratio="); }
std::string TopLabel() { return LangText(" Ust kat Vc oranı=", " Top story Vc ratio="); }
std::string LimitedZone() { return LangText(" Sınırlı hasar performans bölgesi ñ", " Limited damage performans zone ñ  "); }

}  // namespace

// Reads the project's global state at the moment of the call. The tolerance comes from the same
// input set that the report passes to ReportBuildingPerformance, so both ways of deciding work
// with one tolerance.
LinearDecisionInputs LinearDecisionInputsOfProject() {
    const BuildingPerformanceInputs b = BuildingPerformanceInputsOfProject();
    const SeismicReportInputs s = SeismicReportInputsOfProject();
    LinearDecisionInputs in;
    in.Tolerance = b.PerformanceTolerance;
    in.GroundMotionLevel = b.GroundMotionLevel;
    in.ExistingBuildingMode = model::RetrofitProject(model::Model);
    in.FirstAddedStorey = RebarOptions.FirstAddedStorey;
    // A product below 1 means a reduced spectrum and selects the softer "may need strengthening"
    // verdict at level 2: 1.2 × 0.8 = 0.96 does so, 1.0 × 1.0 does not.
    in.SpectrumMultiplier = s.I * s.SpectrumScale;
    return in;
}

// The fixed limits are inclusive, so a column share of exactly 0.20 in class 3 already returns 1,
// while a class 4 share has to go beyond the tolerance. One failing condition is enough.
std::int32_t ColumnsBeyondControlledDamage(const HingeReportState& s, float tol) {
    return Over(s.ColumnShearRatioMax[4], tol) || s.ColumnShearRatioMax[3] >= 0.2 || Over(s.TopStoreyShearRatioMax[4], tol) ||
                   s.TopStoreyShearRatioMax[3] >= 0.4 || s.BothEndsShearRatioMax[2] >= 0.3
               ? 1
               : 0;
}

std::int32_t LinearPerformanceDecision(ReportLines& out, const LinearDecisionInputs& in, HingeReportState& s) {
    // Indices 2, 3 and 4 are the damage classes in rising severity, which the Turkish texts and
    // the share fields name BH, IH and GB. The both-ends share P is kept at index 2.
    const double B2 = s.BeamDamageRatioMax[2], B3 = s.BeamDamageRatioMax[3], B4 = s.BeamDamageRatioMax[4];
    const double C2 = s.ColumnShearRatioMax[2], C3 = s.ColumnShearRatioMax[3], C4 = s.ColumnShearRatioMax[4];
    const double T3 = s.TopStoreyShearRatioMax[3], T4 = s.TopStoreyShearRatioMax[4];
    const double P = s.BothEndsShearRatioMax[2];
    // A tenth of the tolerance is the stricter bound for class 4 columns and for columns hinged at
    // both ends: a tolerance of 0.02 gives 0.002, or 0.2 percent.
    const float tol = in.Tolerance, tenth = tol / 10;

    out.AddItem(LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"), 4);
    std::string decision;
    std::int32_t level = 0;
    // Limited damage needs every condition at once: no beam in class 3 or 4, at most 20 percent in
    // class 2, and the three column classes together within the tolerance. With a tolerance of
    // 0.02, C2 = 0.015 and C3 = 0.01 fail, because their sum is 0.025 although each alone would
    // pass.
    const bool U = B3 + B4 == 0 && B2 <= 0.2 && s.WorstColumnCategory <= 2 && AtMost(C2 + C3 + C4, tol) && AtMost(C4, tenth) &&
                   AtMost(P, tenth);
    // Separates level 2 from levels 3 and 4. The beam limit is exclusive, so B3 = 0.35 still
    // counts as controlled damage.
    const bool beyondControlled = Over(B4, tol) || B3 > 0.35 || ColumnsBeyondControlledDamage(s, tol) == 1;
    // Consulted only once controlled damage has been ruled out. With the other shares at 0 and a
    // tolerance of 0.02, B4 = 0.05 leads to level 3 and B4 = 0.25 to level 4.
    const bool collapse = B4 > 0.2 || C4 >= 0.2 || P >= 0.3 || T4 >= 0.4;
    const std::string plasticLabel = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=");
    const std::string brittle = LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)",
                                         "     (Brittle members must retrofitting)                        ");
    if (U) {
        level = 1;
        decision = LangText(" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio=") + Pct(B2) + "<=%20" +
                   LangText(" Kesintisiz kullanım ò", " Uninterrupted use ò");
        if (s.BrittleMemberCount > 0)
            decision += LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)");
    } else if (!beyondControlled) {
        level = 2;
        const bool keep = (AtMost(C3, tol) || AtMost(C4, tenth)) && B3 + B4 <= 0 && B2 <= 0.2 && AtMost(P, tenth);
        // A reset here also silences the worst-column note after the decision line, and the caller
        // sees it because the state is passed by reference. The category survives only when beams,
        // columns and both-end hinges all stay within the narrower limits of `keep`.
        if (s.WorstColumnCategory > 1 && !keep) s.WorstColumnCategory = 1;
        std::string verdict;
        // An added storey takes precedence over the spectrum test, so the multiplier is not looked
        // at when FirstAddedStorey is set.
        if (in.FirstAddedStorey > 0)
            verdict = LangText(" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.",
                               " Controlled damage performans zone, additional story can be done.");
        else if (in.SpectrumMultiplier < 1.0f)
            verdict = LangText(" Kontrollu hasar performans bölgesi durumu, Güçlendirme gerekli olabilir.",
                               " Controlled damage performans zone case, can need Resistance.");
        else
            verdict = LangText(" Kontrollu hasar performans bölgesi, Güçlendirme gerekli değildir.",
                               " Controlled damage performans zone case, not need Resistance.");
        if (s.BrittleMemberCount > 0) verdict += brittle;
        std::string reason;
        if (B3 + B4 > 0)
            reason = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct(B3 + B4) +
                     LangText(">0 Kesintisiz kullanım ñ", ">0 Uninterrupted use ñ");
        else if (B2 > 0.2)
            reason = LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + Pct(B2) +
                     LangText(">%20 Kesintisiz kullanım ñ", ">%20 Uninterrupted use ñ");
        if (in.GroundMotionLevel >= 3) out.AddItem(reason);
        if (in.ExistingBuildingMode >= 1) out.AddItem(verdict);
        out.AddItem("");
        out.AddItem(LangText(" Kontrollu hasar bölgesi yeterlilik kontrolu:", " Controlled damage zone case, sufficiency check:"));
        // Reaching this branch means beyondControlled was false, so these three rows and the
        // decision line print as within their limits.
        out.AddItem(RatioLine(BeamLabel(), B3, 0.35, ">%35 ", "<=%35 ", B4, Over(B4, tol)));
        out.AddItem(RatioLine(ColumnLabel(), C3, 0.2, ">%20 ", "<=%20 ", C4, Over(C4, tol)));
        out.AddItem(RatioLine(TopLabel(), T3, 0.4, ">%40 ", "<=%40 ", T4, Over(T4, tol)));
        decision = plasticLabel + LangText("(IH+GB=", "(LS+CP=") + Pct(P) + Marked(P > 0.3, ">%30 ", "<=%30 ");
    } else if (!collapse) {
        level = 3;
        const std::string verdict =
            LangText(" Göçmenin önlenmesi durumu, Güçlendirme gereklidir. ", " Collapse Prevention case, shall need Resistance. ") +
            LimitedZone();
        std::string reason;
        if (B3 > 0.35)
            reason = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct(B3) +
                     LangText(">%35 Belirgin hasar bölgesi ñ", ">%35 Significant damage zone ñ  ");
        else if (T3 > 0.4)
            reason = TopLabel() + Pct(T3) + ">%40 ñ";
        else if (P > 0.3)
            reason = plasticLabel + Pct(P) + ">%30 ñ";
        else if (Over(C4, tol))
            reason = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct(C4) + ">%0 ñ";
        out.AddItem(reason);
        if (in.ExistingBuildingMode >= 1) out.AddItem(verdict);
        out.AddItem("");
        out.AddItem(LangText(" Kontrollu hasar performans bölgesi yeterlilik kontrolu:",
                             " Controlled damage performans zone case, sufficiency check:"));
        // Here the class 4 share is held against 0 and not against the tolerance: B4 = 0.01 with a
        // tolerance of 0.02 is marked ò in the level 2 rows but >%0 ñ in this one.
        out.AddItem(RatioLine(BeamLabel(), B3, 0.35, ">%35 ", "<=%35 ", B4, B4 > 0));
        out.AddItem(RatioLine(ColumnLabel(), C3, 0.2, ">%20 ", "<=%20 ", C4, C4 > 0));
        out.AddItem(RatioLine(TopLabel(), T3, 0.4, ">%40 ", "<=%40 ", T4, T4 > 0));
        decision = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + LangText("(IH+GB=", "(LS+CP=") + Pct(P) +
                   Marked(P > 0.3, ">%30 ", "<=%30 ");
    } else {
        level = 4;
        const std::string verdict =
            LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + LimitedZone();
        const std::string beams = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=");
        const std::string columns = LangText(" Kolon Vc oranı=", " Column Vc ratio=");
        std::string reason;
        if (B4 > 0.2)
            reason = beams + Pct(B4) + LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (T4 > 0.4)
            reason = TopLabel() + Pct(T4) + ">%40 ñ";
        else if (P > 0.3)
            reason = plasticLabel + Pct(P) + ">%30 ñ";
        else if (C4 > 0.3)
            reason = columns + Pct(C4) + ">%30 ñ";
        out.AddItem(reason);
        if (in.ExistingBuildingMode >= 1) out.AddItem(verdict);
        out.AddItem("");
        out.AddItem(LangText(" Göçmenin önlenmesi durumu yeterlilik kontrolu:", " Collapse Prevention case, sufficiency check:  "));
        out.AddItem(beams + Pct(B4) + Marked(B4 > 0.2, ">%20 ", "<%20 "));
        out.AddItem(columns + Pct(C4) + Marked(C4 > 0.3, ">%30 ", "<%30 "));
        out.AddItem(TopLabel() + Pct(T4) + Marked(T4 > 0.4, ">%40 ", "<%40 "));
        decision = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + Pct(P) +
                   Marked(P > 0.3, ">%30 ", "<%30 ");
    }
    out.AddItem(decision);
    // Runs only when the reset in the level 2 branch left the category above 1.
    if (level == 2 && s.WorstColumnCategory > 1) {
        std::string note = LangText(" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level");
        const model::ProjectModel& m = model::Model;
        std::int32_t number = 0;
        std::string letter;
        if (s.WorstColumnMember > 50000) {
            // The replacement finds its word only if it is spelled exactly as in the note of the
            // same language; a change to either text has to be made in both.
            note = rt::Replace(note, LangText("kolonlarınız", "columns"), LangText("panelleriniz", "panels"));
            // Panels are stored as 50000 plus their BeamTable index, so 50012 means row 12. An
            // index outside the table prints the number 0.
            const std::int32_t b = s.WorstColumnMember - 50000;
            number = m.BeamTable.InRange(b) ? m.BeamTable[b].Number : 0;
            letter = common::ElementLetter("P");
        } else {
            number = m.ColumnTable.InRange(s.WorstColumnMember) ? m.ColumnTable[s.WorstColumnMember].Number : 0;
            letter = common::ElementLetter("S");
        }
        out.AddItem(note + "  (" + letter + std::to_string(number) + ")");
    }
    return level;
}

}  // namespace virmon
