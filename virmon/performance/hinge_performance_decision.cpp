/*
 * Turns the worst damage shares held in HingeReportState into one building performance level and
 * writes the lines that explain it. The shared engineering rule picks the level; the code here
 * then chooses the texts, limits and ò/ñ marks that go with it. The wording for the 2018 code is
 * made by building a sentence from the base text pairs and swapping the level name inside it.
 * Inputs are gathered first, the decision returns a level from 0 to 4, and the storing step packs
 * method and level into the project record and refreshes the legend text.
 */
#include "virmon/performance/hinge_performance_decision.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "engineering/nonlinear/performance_decision.h"
#include "common/helpers/number_text.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/performance/building_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;

// The decision's text pairs, Turkish first; row k is pair k.
const char* const Pairs[53][2] = {
    {"", ""},
    {" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"},
    {" Gerekli performansa ulaşılamadan yapı göçmüştür.", " The structure collapsed before the required performance was achieved."},
    {" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio="},
    {" Hemen kullanım ò", " Immediate Occupancy ò"},
    {"     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)                        "},
    {"Hemen kullanım", "Immediate Occupancy"},
    {"Sınırlı Hasar", "Limited Damage"},
    {" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.", " Limited damage performans zone, additional story can be done."},
    {" Can güvenliği durumu, Güçlendirme gerekli olabilir.", " Life Safety case, can need Resistance."},
    {" Can güvenliği durumu, Güçlendirme yeterlidir.", " Life Safety case, Retrofit is sufficient."},
    {" Can güvenliği durumu, Güçlendirme gerekli değildir.", " Life Safety case, not need Resistance."},
    {" Kontrollu hasar performans bölgesi durumu, DD1 ileri performans hedefi sağlanmıştır.",
     " Limited damage performans zone, DD1 advanced performance target goal achieved."},
    {" Kontrollu hasar performans bölgesi durumu, DD2 ileri performans hedefi sağlanmıştır.",
     " Limited damage performans zone, DD2 advanced performance target goal achieved."},
    {" Kontrollu hasar performans bölgesi durumu, DD3 ileri performans hedefi (Sınırlı Hasar performans düzeyi) sağlanmamıştır.",
     " Limited damage performans zone, DD3 advanced performance target (uninterrupted use performans zone) not achieved."},
    {" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio="},
    {">0 Hemen kullanım ñ", ">0 Immediate Occupance ñ"},
    {" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio="},
    {">%20 Hemen kullanım ñ", ">%20 Immediate Occupance ñ"},
    {"Can güvenliği", "Life Safety"},
    {"Kontrollu hasar performans bölgesi", "Controlled damage performans zone"},
    {"Hemen kullanım", "Immediate Occupance"},
    {" Can güvenliği yeterlilik kontrolu:", " Life Safety case, sufficiency check:"},
    {" Hemen kullanım yeterlilik kontrolu:", " Immediate occupancy case, sufficiency check:"},
    {"Hemen kullanım", "Immediate occupancy"},
    {"Sınırlı hasar performans bölgesi", "Controlled damage performans zone"},
    {" Kiriş Hasar oranı=", " Beam Damage ratio="},
    {"(BH=", "(IO="},
    {" Kolon Hasar oranı=", " Colums Damage Ratio="},
    {"(IH=", "(LS="},
    {"),(GB=", "),(CC="},
    {" Ust kat Vc oranı=", " Top story Vc ratio="},
    {"(IH+GB=", "(LS+CP="},
    {"(BH+IH+GB=", "(IO+LS+CP="},
    {" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    "},
    {" Can güvenliği ñ", " Life Safety ñ  "},
    {"Sınırlı hasar performans bölgesi", "Limited damage performans zone"},
    {" Göçmenin önlenmesi durumu, Güçlendirme gereklidir. ", " Collapse Prevention case, shall need Resistance. "},
    {">%35 Can güvenliği ñ", ">%35 Life Safety ñ  "},
    {" Kolon Vc oranı=", " Column Vc ratio="},
    {" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance."},
    {" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio="},
    {">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      "},
    {" Göçmenin önlenmesi durumu yeterlilik kontrolu:", " Collapse Prevention case, sufficiency check:"},
    {" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level"},
    {"Sınırlı Hasar", "Limited damage"},
    {"Kontrollu hasar", "Controlled damage"},
    {"kolonlarınız", "columns"},
    {"panelleriniz", "panels"},
    {" Minimum Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Immediate Occupancy level"},
    {"Minimum Hasar", "Immediate Occupancy"},
    {"Kesintisiz kullanım", "Uninterrupted use"},
    {" PLASTİK DÖNME ÜST SINIRI AŞILMIŞTIR.", " PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."},
};

// The index is not checked, so k must stay within 0 to 52. Row 0 is an empty pair that makes the
// numbering start at 1; a pair inserted anywhere but at the end shifts the numbers of the rows
// after it.
std::string P(int k) { return LangText(Pairs[k][0], Pairs[k][1]); }

// Replaces pair a by pair b in t.
void Swap(std::string& t, int a, int b) { t = rt::Replace(t, P(a), P(b)); }

// The percent sign goes before the number and one decimal is always kept: a share of 0.256 becomes
// %25.6.
std::string Pct(double x) { return "%" + FormatNum(x * 100, "##0.0"); }
// Same as Pct, but the decimal is optional; used for the level 4 shares, which are often zero.
std::string PctWhole(double x) { return "%" + FormatNum(x * 100, "##0.#"); }

bool Above(double x, float limit) { return static_cast<float>(x) > limit; }

// The caller passes the result of the comparison and both limit texts, so a changed limit has to
// be changed in the test and in the two strings. ñ marks a limit that is exceeded, ò one that is
// kept.
std::string Mark(bool over, const char* overText, const char* withinText) {
    return over ? std::string(overText) + "ñ" : std::string(withinText) + "ò";
}

// The member mark of the lines on columns beyond a level.
void AddMember(std::string& line, std::int32_t member) {
    const model::ProjectModel& m = model::Model;
    // Numbers above 50000 stand for wall panels, which live in the beam table: 50012 is row 12
    // there. Other numbers are rows of the column table.
    if (member > 50000) {
        // Works because the lines passed in (pairs 44 and 49) contain the word of pair 47; a line
        // without it would keep its wording and still get the panel number.
        Swap(line, 47, 48);
        const std::int32_t b = member - 50000;
        // The table row is turned into the number the user sees on the plan; a row outside the
        // table prints 0 instead of reading past its end.
        const std::int32_t number = m.BeamTable.InRange(b) ? m.BeamTable[b].Number : 0;
        line += "  (" + common::ElementLetter("P") + std::to_string(number) + ")";
    } else {
        const std::int32_t number = m.ColumnTable.InRange(member) ? m.ColumnTable[member].Number : 0;
        line += "  (" + common::ElementLetter("S") + std::to_string(number) + ")";
    }
}

}  // namespace

// Collects the decision's inputs from the building performance, pushover and seismic report
// modules, so that the decision itself reads no project state for them.
// PlasticRotationLimitExceeded is not filled and keeps its default 0; the caller sets it when the
// rotation note is wanted.
NonlinearDecisionInputs NonlinearDecisionInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    const BuildingPerformanceInputs b = BuildingPerformanceInputsOfProject();
    const PushoverReportInputs p = PushoverReportInputsOfProject();
    const SeismicReportInputs s = SeismicReportInputsOfProject();
    NonlinearDecisionInputs in;
    in.PerformancePointStepX = p.MarkX;
    in.PerformancePointStepY = p.MarkY;
    in.Tolerance = b.PerformanceTolerance;
    in.SeismicCode2018Flag = m.SpectrumCodeFlag;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.GroundMotionLevel = b.GroundMotionLevel;
    in.ExistingBuildingMode = model::RetrofitProject(m);
    in.AssessmentPurpose = RebarOptions.AssessmentPurpose;
    // Below 1 this product selects the "retrofit may be needed" verdict at level 2, unless the
    // assessment purpose takes precedence.
    in.SpectrumMultiplier = s.I * s.SpectrumScale;
    return in;
}

std::int32_t NonlinearPerformanceDecision(ReportLines& out, const NonlinearDecisionInputs& in, const HingeReportState& s) {
    // The array index is the damage level; level 3 is printed as IH and level 4 as GB in the
    // Turkish text. The values are shares, turned into percentages only when printed. The local P6
    // is a share and is unrelated to the text lookup P(6).
    const double B2 = s.BeamDamageRatioMax[2], B3 = s.BeamDamageRatioMax[3], B4 = s.BeamDamageRatioMax[4];
    const double C2 = s.ColumnShearRatioMax[2], C3 = s.ColumnShearRatioMax[3], C4 = s.ColumnShearRatioMax[4];
    const double T3 = s.TopStoreyShearRatioMax[3], T4 = s.TopStoreyShearRatioMax[4];
    const double P6 = s.BothEndsShearRatioMax[2];
    const double W = s.WorstColumnCategory;
    const double n = s.BrittleMemberCount;
    const std::int32_t r = s.RetrofitMemberCount;
    const float tol = in.Tolerance;
    const bool tbdy = in.SeismicCode2018Flag == 1;
    const std::int32_t dd = in.GroundMotionLevel;

    out.AddItem(P(1), 4);
    // A step of 0 in either direction means that the pushover never reached the performance point,
    // so the damage shares give no level. Only the title and this one line are written, without
    // the closing empty line.
    if (in.PerformancePointStepX == 0 || in.PerformancePointStepY == 0) {
        out.AddItem(P(2));
        return 0;
    }
    std::string explanation;
    // Largest level 2 beam share allowed for immediate occupancy: 20 percent under the 2018 code,
    // 10 percent otherwise. The rule and the printed limit both take it from here.
    const float L = tbdy ? 0.2f : 0.1f;
    std::int32_t level = 0;
    std::string closing;
    const engineering::BuildingDamageShares shares{B2, B3, B4, C2, C3, C4, T3, T4, P6};
    engineering::PerformanceLevelRules rules;
    rules.SingleToleranceTests = true;
    // The worst column category may be fractional and is rounded up, so 2.3 enters the rule as 3.
    // The column notes near the end compare the unrounded value.
    const std::int32_t decided =
        engineering::PerformanceLevelOfShares(shares, L, tol, static_cast<std::int32_t>(std::ceil(W)), rules);
    // Only the label depends on the code index; the share printed after it is P6 in both cases.
    const std::string groupLabel = in.SeismicCodeIndex >= 6 ? P(32) : P(33);
    if (decided == 1) {
        level = 1;
        // Adding 0.5 before the cut to int rounds to the nearest percent, so a float error in L
        // cannot print 19 for 20.
        closing = P(3) + Pct(B2) + "<=%" + std::to_string(static_cast<int>(L * 100 + 0.5f)) + P(4);
        if (n > 0) closing += P(5);
        // Swap finds its word by exact spelling, so a text pair and the pair that searches it must
        // be edited together.
        if (tbdy) Swap(closing, 6, 7);
    } else if (decided == 2) {
        level = 2;
        std::string verdict;
        // The first matching reason wins: assessment purpose, then a reduced spectrum, then
        // retrofitted members. If none applies, no retrofit is needed.
        if (in.AssessmentPurpose == 1) verdict = P(8);
        else if (in.SpectrumMultiplier < 1.0f) verdict = P(9);
        else if (r != 0) verdict = P(10);
        else verdict = P(11);
        // For an existing building under the 2018 code the ground motion levels 1 to 3 override
        // the verdict chosen above; another level keeps it.
        if (in.ExistingBuildingMode == 1 && tbdy) {
            if (dd == 1) verdict = P(12);
            else if (dd == 2) verdict = P(13);
            else if (dd == 3) verdict = P(14);
        }
        if (n > 0) verdict += P(5);
        // Says why immediate occupancy was missed. Damage of level 3 or 4 in the beams comes
        // before a level 2 share above 20 percent.
        if (B3 + B4 > 0) explanation = P(15) + Pct(B3 + B4) + P(16);
        else if (B2 > 0.2) explanation = P(17) + Pct(B2) + P(18);
        // For ground motion levels below 3 the target is not immediate occupancy, so this reason
        // is dropped and an empty item is written in its place.
        if (dd < 3) explanation.clear();
        if (tbdy) {
            Swap(verdict, 19, 20);
            // Pair 21 is used here and not pair 6 because its English spelling is the one found in
            // pairs 16 and 18.
            Swap(explanation, 21, 7);
        }
        out.AddItem(explanation);
        if (in.ExistingBuildingMode == 1) out.AddItem(verdict);
        out.AddItem("");
        std::string heading;
        if (dd < 3) {
            heading = P(22);
            if (tbdy) Swap(heading, 19, 20);
        } else {
            heading = P(23);
            if (tbdy) Swap(heading, 24, 25);
        }
        out.AddItem(heading);
        if (tbdy && dd == 3) {
            out.AddItem(P(26) + P(27) + Pct(B2 + B3) + Mark(B2 + B3 > 0.2, ">%20 ", "<=%20 ") + ")");
            // Column shares up to 0.001 count as zero, so 0.0004 gets the "=%0 ò" mark. The line
            // goes into closing and is written after the branches join.
            closing = P(28) + P(27) + Pct(C2 + C3) + Mark(C2 + C3 > 0.001, ">%0 ", "=%0 ") + ")";
        } else {
            // The beam limit depends on the code: a share of 0.32 is over the 30 percent limit but
            // within the 35 percent limit of the 2018 code.
            const std::string beamMark = tbdy ? Mark(B3 > 0.35, ">%35 ", "<=%35 ") : Mark(B3 > 0.3, ">%30 ", "<=%30 ");
            out.AddItem(P(26) + P(29) + Pct(B3) + beamMark + P(30) + PctWhole(B4) + (Above(B4, tol) ? ">%0 ñ" : " ò") + ")");
            out.AddItem(P(28) + P(29) + Pct(C3) + Mark(C3 > 0.2, ">%20 ", "<=%20 ") + P(30) + PctWhole(C4) +
                        (Above(C4, tol) ? ">%0 ñ" : " ò") + ")");
            out.AddItem(P(31) + P(29) + Pct(T3) + Mark(T3 > 0.4, ">%40 ", "<=%40 ") + P(30) + PctWhole(T4) +
                        (Above(T4, tol) ? ">%0 ñ" : " ò") + ")");
            closing = P(34) + groupLabel + Pct(P6) + "<=%30 ò)";
        }
    } else {
        // Anything other than 1, 2 or 4 from the rule is reported as level 3.
        const bool collapse = decided == 4;
        std::string levelText = P(35);
        // The text names the level that was missed, and under the 2018 code that depends on the
        // ground motion: limited damage from level 3 on, controlled damage below it.
        if (tbdy) Swap(levelText, 19, dd >= 3 ? 36 : 20);
        std::string verdict;
        if (!collapse) {
            level = 3;
            verdict = P(37) + levelText;
            // One cause is named, tested in the order beams, top storey, columns. If none of these
            // limits is passed, the explanation stays empty.
            if (B3 > 0.35) {
                explanation = P(15) + Pct(B3) + P(38);
                if (tbdy) Swap(explanation, 19, 20);
            } else if (T3 > 0.4) {
                explanation = P(31) + Pct(T3) + ">%40 ñ";
            } else if (Above(C4, tol)) {
                explanation = P(39) + Pct(C4) + ">%0 ñ";
            }
            out.AddItem(explanation);
            if (in.ExistingBuildingMode == 1) out.AddItem(verdict);
            out.AddItem("");
            std::string heading = P(22);
            if (tbdy) Swap(heading, 19, 20);
            out.AddItem(heading);
            // The level 4 marks of this table and the next two lines compare with plain 0, not
            // with the tolerance used in the level 2 branch.
            out.AddItem(P(26) + P(29) + Pct(B3) + Mark(B3 > 0.35, ">%35 ", "<=%35 ") + P(30) + PctWhole(B4) +
                        (B4 > 0 ? ">%0 ñ" : " ò") + ")");
            out.AddItem(P(28) + P(29) + Pct(C3) + Mark(C3 > 0.2, ">%20 ", "<=%20 ") + P(30) + PctWhole(C4) +
                        (C4 > 0 ? ">%0 ñ" : " ò") + ")");
            out.AddItem(P(31) + P(29) + Pct(T3) + Mark(T3 > 0.4, ">%40 ", "<=%40 ") + P(30) + PctWhole(T4) +
                        (T4 > 0 ? ">%0 ñ" : " ò") + ")");
            closing = P(34) + groupLabel + Pct(P6) + "<=%30 ò)";
        } else {
            level = 4;
            verdict = P(40) + levelText;
            // Names just the first limit passed, while the lines below mark each of them. With B4
            // = 0.25 and T4 = 0.45 the explanation speaks of the beams, yet both lines get ñ.
            if (B4 > 0.2) explanation = P(41) + Pct(B4) + P(42);
            else if (T4 > 0.4) explanation = P(31) + Pct(T4) + ">%40 ñ";
            else if (P6 > 0.3) explanation = P(34) + Pct(P6) + ">%30 ñ";
            else if (C4 > 0.3) explanation = P(39) + Pct(C4) + ">%30 ñ";
            out.AddItem(explanation);
            if (in.ExistingBuildingMode == 1) out.AddItem(verdict);
            out.AddItem("");
            out.AddItem(P(43));
            out.AddItem(P(41) + Pct(B4) + Mark(B4 > 0.2, ">%20 ", "<%20 "));
            out.AddItem(P(39) + Pct(C4) + Mark(C4 > 0.3, ">%30 ", "<%30 "));
            out.AddItem(P(31) + Pct(T4) + Mark(T4 > 0.4, ">%40 ", "<%40 "));
            closing = P(34) + Pct(P6) + Mark(P6 > 0.3, ">%30 ", "<%30 ");
        }
    }
    out.AddItem(closing);
    // Points to the worst column or panel although the building as a whole keeps its level; the
    // level returned does not change.
    if (W > 2 && level == 2 && dd < 3) {
        std::string line = P(44);
        if (tbdy) Swap(line, 45, 46);
        AddMember(line, s.WorstColumnMember);
        out.AddItem(line);
    }
    // The same hint one level lower: the building stays at level 1 for ground motion level 3, but
    // a column end has gone beyond minimum damage.
    if (W > 1 && level == 1 && dd == 3) {
        std::string line = P(49);
        if (tbdy) Swap(line, 50, 51);
        AddMember(line, s.WorstColumnMember);
        out.AddItem(line);
    }
    if (in.PlasticRotationLimitExceeded >= 1) out.AddItem(P(52) + "  (TBDY 5.8.1.2)");
    out.AddItem("");
    return level;
}

void PerformanceResultText(std::int32_t method, std::int32_t level) {
    model::DecodePerformanceTargetValue(100 * method + level);
    // Decoding must come before the copy, because the legend text is read from model::Ductility
    // afterwards. Method 3 with level 2 is passed as 302.
    PlanView.BuildingPerformanceText = model::Ductility.PerformanceTargetText;
}

void StoreBuildingPerformance(std::int32_t method, std::int32_t level) {
    model::VerticalRebarRecord first;
    // Record 1 is read first and then written back whole, so that its other values survive the
    // change of this one.
    rt::Get(model::VerticalRebarFileNo, 1, first);
    first.Set(model::VerticalRebarRecord::BuildingValue, 100 * method + level);
    rt::Put(model::VerticalRebarFileNo, 1, first);
    PerformanceResultText(method, level);
}

}  // namespace virmon
