/*
 * Turns the damage shares collected in NonlinearReport into a performance level for the building
 * and prints the checks behind it. DecisionInputsOfProject gathers the settings and pushover
 * steps, and PrintPerformanceDecision joins them with the shares, so the member and storey tables
 * must have run before it. Without a performance point in both directions it ends after one
 * sentence. Otherwise the level selects one of four branches, each of which leaves its closing
 * line to a common tail. The tail adds the warnings, stores the level in the result file and runs
 * the linear ratios chapter.
 */
#include "dralip/performance/nonlinear/performance_decision_block.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "engineering/nonlinear/performance_decision.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::nonlinear {

namespace {

using common::FormatNum;
using common::LangText;

// Moves down before printing, so an empty text still uses up its step and leaves a blank line.
void Line(const std::string& text, double step = 3, int bold = 0) {
    PrintEngineState& e = Engine;
    e.LineY += step;
    PrintLine(text, e.LineX, e.LineY, 8, bold);
}

// The search goes on behind the inserted text, so a replacement that contains the searched words
// is not replaced again. `from` must not be empty, as an empty text is found at every position.
// The callers nest two calls, one for each language; the one whose words are absent changes
// nothing.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

// Shares are fractions and are printed with the percent sign in front: 0.235 becomes "%23.5". P0
// differs in leaving the decimal digit optional.
std::string P1(double share) { return "%" + FormatNum(100 * share, "##0.0"); }
std::string P0(double share) { return "%" + FormatNum(100 * share, "##0.#"); }

const char* Ok = " ò";

// Whether a decision line, printed in size 8 from the report's left margin,
// stays inside the page frame (a Courier cell is 0.6 of the size wide).
bool InsideTheFrame(const std::string& text) {
    // One cell is 8 × 0.6 points, about 1.69 mm, so 190 mm to the right of the margin hold 112
    // characters. Trailing blanks are cut before counting, as the padded English texts would
    // otherwise seem too long.
    const double cellMm = 8 * 0.6 * 25.4 / 72;
    return Engine.LineX + static_cast<double>(rt::Len(rt::RTrim(text))) * cellMm <= Engine.PageWidthMm;
}

// A check line of the general form: lead, "(IH=" first value, exceeded or
// kept text with its mark, "),(GB=" second value and its test, ")".
std::string CheckLine(const std::string& lead, double first, double limit, std::string_view over, std::string_view kept,
                      double second, double secondLimit) {
    // With 0.25 against 0.35 and 0.055 against 0 the Turkish line ends in "(IH=%25.0<=%35
    // ò),(GB=%5.5>%0 ñ)". Both tests are strict, so a share equal to its limit is kept. The limit
    // in the `over` and `kept` texts is written by the caller and must agree with the number
    // passed.
    std::string l = lead + LangText("(IH=", "(LS=") + P1(first);
    l += first > limit ? std::string(over) + "ñ" : std::string(kept) + "ò";
    l += LangText("),(GB=", "),(CC=") + P0(second);
    l += second > secondLimit ? ">%0 ñ" : Ok;
    return l + ")";
}

}  // namespace

// Shared by the report's settings block, which derives the exceedance probability from it, and by
// the life safety verdict, which asks whether it reaches 1.
float DesignSpectrumMultiplier() {
    const model::ProjectModel& m = model::Model;
    return m.ImportanceFactor * m.Setting2_7;
}

DecisionInputState DecisionInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    DecisionInputState in;
    in.GroundMotionLevel = m.Setting11_6Tens;
    in.NewCodeFlag = m.SpectrumCodeFlag;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.DamageShareTolerance = model::Options.DamageShareTolerance();
    in.ExistingBuildingFlag = model::RetrofitProject(m);
    in.StoreyAdditionOption = static_cast<std::int32_t>(model::NamedSettingValue("AssessmentPurpose"));
    in.SpectrumMultiplier = DesignSpectrumMultiplier();
    // The step the history marks as the performance point (state 2), as the
    // viewer's plan strip and reports take it.
    in.PerformancePointStepX = model::PushoverPerformanceStep(model::SeismicResults.PushoverX, in.GroundMotionLevel);
    // Both steps are looked up for the same ground motion level. A 0 in either direction makes
    // PrintPerformanceDecision stop at the collapse sentence.
    in.PerformancePointStepY = model::PushoverPerformanceStep(model::SeismicResults.PushoverY, in.GroundMotionLevel);
    return in;
}

void StorePerformanceResultCode(std::int32_t level) {
    using VR = model::VerticalRebarRecord;
    VR r;
    // The whole record is read first, because the write puts back all of it and would otherwise
    // wipe the other fields. The level is stored above an offset of 300, so life safety is kept as
    // 302.
    rt::Get(model::VerticalRebarFileNo, 1, r);
    r.Set(VR::BuildingValue, 300 + level);
    rt::Put(model::VerticalRebarFileNo, 1, r);
}

void PrintPerformanceDecision(const DecisionInputState& in) {
    NonlinearReportState& r = NonlinearReport;
    const model::ProjectModel& m = model::Model;
    const std::int32_t ground = in.GroundMotionLevel;
    const bool newCode = in.NewCodeFlag == 1;
    const float tol = in.DamageShareTolerance;

    // 1. Title.
    if (ground >= 1 && ground <= 4) {
        const std::string d = std::to_string(ground);
        Line(LangText(" DD" + d + " YER HAREKETI DUZEYINDE, BINA PERFORMANS SONUCU:",
                      " BUILDING PERFORMANCE RESULTS AT DD" + d + " GROUND MOTION LEVEL:"),
             3, 1);
    } else {
        Line(LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"), 3, 1);
    }
    Engine.LineY += 1;

    // 2. Performance point.
    if (in.PerformancePointStepX == 0 || in.PerformancePointStepY == 0) {
        Line(LangText(" Gerekli performansa ulaşılamadan yapı göçmüştür.",
                      " The structure collapsed before the required performance was achieved."));
        // Nothing below runs in this case: no level is decided or stored, and the ratios chapter
        // is not printed.
        return;
    }

    // 3. Level decision.
    const double beamLS = r.BeamZoneMaxShare[2], beamCP = r.BeamZoneMaxShare[3], beamCC = r.BeamZoneMaxShare[4];
    const float colLS = r.ColumnZoneMaxShare[2], colCP = r.ColumnZoneMaxShare[3], colCC = r.ColumnZoneMaxShare[4];
    const float topCP = r.TopStoreyColumnZoneMaxShare[3], topCC = r.TopStoreyColumnZoneMaxShare[4];
    const float both = r.JointColumnMaxShare[2];
    // The beam share allowed for immediate occupancy. The level 1 line prints it as 20 or 10 from
    // the same flag, so the two places must be changed together.
    const float l1 = newCode ? 0.2f : 0.1f;
    const engineering::BuildingDamageShares shares{beamLS, beamCP, beamCC, colLS, colCP, colCC, topCP, topCC, both};
    engineering::PerformanceLevelRules rules;
    rules.SingleColumnShares = true;
    const std::int32_t level = engineering::PerformanceLevelOfShares(shares, l1, tol, r.WorstVerticalZone, rules);
    // Kept in the report state as well as in the file, so later readers of NonlinearReport find
    // the level without reading the record.
    r.PerformanceLevel = level;

    // Each branch leaves its final line in `last` for the tail to print. `conditionLine` stays
    // empty unless the level 1 text is too long for the frame.
    std::string last, conditionLine;
    const std::string plasticLead = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ");
    const std::string beamLead = LangText(" Kiriş Hasar oranı=", " Beam Damage ratio=");
    const std::string columnLead = LangText(" Kolon Hasar oranı=", " Colums Damage Ratio=");
    const std::string topLead = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=");
    const std::string plasticZones = in.SeismicCodeIndex < 6 ? LangText("(BH+IH+GB=", "(IO+LS+CP=") : LangText("(IH+GB=", "(LS+CP=");
    // `both` is a float, so it is compared with 0.3f. Against the double 0.3 a share of exactly
    // 0.3f would already test as greater, because its stored value lies slightly above.
    const std::string plasticLine = plasticLead + plasticZones + P1(both) + (both > 0.3f ? ">%30 ñ" : "<=%30 ò");
    // The heading shared by levels 2 and 3. Under the newer code the same check goes by the name
    // of controlled damage, so the words are exchanged and the rest of the sentence stays.
    const auto lifeSafetyHeading = [&] {
        std::string h = LangText(" Can güvenliği yeterlilik kontrolu:", " Life Safety case, sufficiency check:");
        if (newCode)
            h = Replaced(Replaced(h, "Can güvenliği", "Kontrollu hasar performans bölgesi"), "Life Safety",
                         "Controlled damage performans zone");
        return h;
    };
    // The failed target that levels 3 and 4 append to their verdict. Under the newer code its name
    // follows the ground motion: levels 3 and 4 aim at limited damage, the stronger ones at
    // controlled damage.
    const auto lifeSafetyMark = [&] {
        std::string t = LangText(" Can güvenliği ñ", " Life Safety ñ  ");
        if (newCode) {
            if (ground > 2)
                t = Replaced(Replaced(t, "Can güvenliği", "Sınırlı hasar performans bölgesi"), "Life Safety", "Limited damage performans zone");
            else
                t = Replaced(Replaced(t, "Can güvenliği", "Kontrollu hasar performans bölgesi"), "Life Safety",
                             "Controlled damage performans zone");
        }
        return t;
    };

    if (level == 1) {
        // 4. Immediate occupancy.
        last = LangText(" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio=") + P1(beamLS) + "<=%" +
               std::to_string(newCode ? 20 : 10) + LangText(" Hemen kullanım ò", " Immediate Occupancy ò");
        if (newCode) last = Replaced(Replaced(last, "Hemen kullanım", "Sınırlı Hasar"), "Immediate Occupancy", "Limited Damage");
        // The brittle-member condition follows on the same line; where the
        // line would run past the frame (the Turkish text) it takes a line
        // of its own, as under life safety.
        if (r.RetrofitCount > 0) {
            const std::string condition = LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)",
                                                   "     (Brittle members must retrofitting)                        ");
            if (InsideTheFrame(last + condition)) last += condition;
            else conditionLine = condition.substr(4);
        }
    } else if (level == 2) {
        // 5. Life safety.
        std::string verdict;
        // The first matching test wins. An assessment for added storeys comes before the spectrum
        // tests, and a multiplier of at least 1 then separates projects with strengthened members
        // from those without. A multiplier below 1 means a weaker earthquake was used, so the text
        // says just that strengthening can be needed.
        if (in.StoreyAdditionOption == 1)
            verdict = LangText(" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.",
                               " Limited damage performans zone, additional story can be done.");
        else if (in.SpectrumMultiplier >= 1 && r.RetrofitMemberCount != 0)
            verdict = LangText(" Can güvenliği durumu, Güçlendirme yeterlidir.", " Life Safety case, Retrofit is sufficient.");
        else if (in.SpectrumMultiplier >= 1)
            verdict = LangText(" Can güvenliği durumu, Güçlendirme gerekli değildir.", " Life Safety case, not need Resistance.");
        else
            verdict = LangText(" Can güvenliği durumu, Güçlendirme gerekli olabilir.", " Life Safety case, can need Resistance.");
        // For an existing building under the newer code this replaces the verdict chosen above
        // when the ground motion is DD1, DD2 or DD3. At DD4 the earlier text stays.
        if (in.ExistingBuildingFlag == 1 && newCode) {
            if (ground == 1 || ground == 2) {
                const std::string d = std::to_string(ground);
                verdict = LangText(" Kontrollu hasar performans bölgesi durumu, DD" + d + " ileri performans hedefi sağlanmıştır.",
                                   " Limited damage performans zone, DD" + d + " advanced performance target goal achieved.");
            } else if (ground == 3) {
                verdict = LangText(" DD3 ileri performans hedefi (Sınırlı Hasar performans düzeyi) sağlanmamıştır.",
                                   " DD3 advanced performance target (uninterrupted use performans zone) not achieved.");
                Line(LangText(" Kontrollu hasar performans bölgesi durumu,", " Limited damage performans zone,"));
            }
        }
        std::string beamLine;
        // Names why the beams miss immediate occupancy. Any share in the two heavier zones is
        // reason enough, and only without one is the 20 percent limit of the lighter zone looked
        // at. If neither applies the text stays empty and prints as a blank line for DD3 and DD4.
        if (beamCP + beamCC > 0)
            beamLine = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + P1(beamCP + beamCC) +
                       LangText(">0 Hemen kullanım ñ", ">0 Immediate Occupance ñ");
        else if (beamLS > 0.2)
            beamLine = LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + P1(beamLS) +
                       LangText(">%20 Hemen kullanım ñ", ">%20 Immediate Occupance ñ");
        if (newCode) {
            verdict = Replaced(Replaced(verdict, "Can güvenliği", "Kontrollu hasar performans bölgesi"), "Life Safety",
                               "Controlled damage performans zone");
            beamLine = Replaced(Replaced(beamLine, "Hemen kullanım", "Sınırlı Hasar"), "Immediate Occupance", "Limited Damage");
        }
        if (ground > 2) Line(beamLine);
        if (in.ExistingBuildingFlag == 1) {
            Line(verdict);
            if (r.RetrofitCount > 0)
                Line(LangText(" (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", " (Brittle members must retrofitting)"));
        }
        Engine.LineY += 2;
        if (ground > 2) {
            std::string h = LangText(" Hemen kullanım yeterlilik kontrolu:", " Immediate occupancy case, sufficiency check:");
            if (newCode)
                h = Replaced(Replaced(h, "Hemen kullanım", "Sınırlı hasar performans bölgesi"), "Immediate occupancy",
                             "Controlled damage performans zone");
            Line(h);
        } else {
            Line(lifeSafetyHeading());
        }
        // At DD3 the target is limited damage, so lighter zones are tested than in the other
        // branch: beams may reach 20 percent, columns practically nothing. The bound of 0.001 lets
        // a tiny remainder pass as zero, so 0.0004 prints as "%0.0=%0 ò".
        if (newCode && ground == 3) {
            const double b = beamLS + beamCP;
            Line(beamLead + LangText("(BH=", "(IO=") + P1(b) + (b > 0.2 ? ">%20 ñ" : "<=%20 ò") + ")");
            const double c = double(colLS) + colCP;
            last = columnLead + LangText("(BH=", "(IO=") + P1(c) + (c > 0.001 ? ">%0 ñ" : "=%0 ò") + ")";
        } else {
            // The beam limit is 35 percent under code indexes 6, 8 and 9, and 30 under the others.
            // The collapse share is compared with the project's tolerance here, while the level 3
            // branch uses 0 and marks the smallest one.
            const bool newCodes = in.SeismicCodeIndex == 6 || in.SeismicCodeIndex == 8 || in.SeismicCodeIndex == 9;
            Line(newCodes ? CheckLine(beamLead, beamCP, 0.35, ">%35 ", "<=%35 ", beamCC, tol)
                          : CheckLine(beamLead, beamCP, 0.3, ">%30 ", "<=%30 ", beamCC, tol));
            Line(CheckLine(columnLead, colCP, 0.2, ">%20 ", "<=%20 ", colCC, tol));
            Line(CheckLine(topLead, topCP, 0.4, ">%40 ", "<=%40 ", topCC, tol));
            last = plasticLine;
        }
    } else if (level == 3) {
        // 6. Collapse prevention.
        const std::string verdict =
            LangText(" Göçmenin önlenmesi durumu, Güçlendirme gereklidir. ", " Collapse Prevention case, shall need Resistance. ") +
            lifeSafetyMark();
        std::string reason;
        // The chain gives one reason, the first that holds: with beamCP = 0.4 and topCP = 0.5 the
        // beams alone are named. The full list of checks below still shows the others. If no test
        // holds, the line is left blank.
        if (beamCP > 0.35) {
            std::string suffix = LangText(">%35 Can güvenliği ñ", ">%35 Life Safety ñ  ");
            if (newCode)
                suffix = Replaced(Replaced(suffix, "Can güvenliği", "Kontrollu hasar performans bölgesi"), "Life Safety",
                                  "Controlled damage performans zone");
            reason = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + P1(beamCP) + suffix;
        } else if (topCP > 0.4f) {
            reason = topLead + P1(topCP) + ">%40 ñ";
        } else if (both > 0.3f) {
            reason = plasticLead + P1(both) + ">%30 ñ";
        } else if (colCC > tol) {
            reason = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + P1(colCC) + ">%0 ñ";
        }
        Line(reason);
        if (in.ExistingBuildingFlag == 1) Line(verdict);
        Line(lifeSafetyHeading(), 5);
        Line(CheckLine(beamLead, beamCP, 0.35, ">%35 ", "<=%35 ", beamCC, 0));
        Line(CheckLine(columnLead, colCP, 0.2, ">%20 ", "<=%20 ", colCC, 0));
        Line(CheckLine(topLead, topCP, 0.4, ">%40 ", "<=%40 ", topCC, 0));
        last = plasticLine;
    } else {
        // 7. Collapse.
        const std::string verdict = LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + lifeSafetyMark();
        const std::string beamCollapseLead = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=");
        const std::string columnVcLead = LangText(" Kolon Vc oranı=", " Column Vc ratio=");
        std::string reason;
        // Again one reason, in the order beams, top storey, yielded columns, columns. The limits
        // are the same as in the four checks printed below, so a named reason also shows up there
        // with its negative mark.
        if (beamCC > 0.2)
            reason = beamCollapseLead + P1(beamCC) + LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (topCC > 0.4f)
            reason = topLead + P1(topCC) + ">%40 ñ";
        else if (both > 0.3f)
            reason = plasticLead + P1(both) + ">%30 ñ";
        else if (colCC > 0.3f)
            reason = columnVcLead + P1(colCC) + ">%30 ñ";
        Line(reason);
        if (in.ExistingBuildingFlag == 1) Line(verdict);
        Line(LangText(" Göçmenin önlenmesi durumu yeterlilik kontrolu:", " Collapse Prevention case, sufficiency check:"), 5);
        // The simpler form of CheckLine with a single value: 0.25 against 0.2 ends in "%25.0>%20
        // ñ".
        const auto check = [](const std::string& lead, double v, double limit, const char* over, const char* kept) {
            return lead + P1(v) + (v > limit ? std::string(over) + "ñ" : std::string(kept) + "ò");
        };
        Line(check(beamCollapseLead, beamCC, 0.2, ">%20 ", "<%20 "));
        Line(check(columnVcLead, colCC, 0.3, ">%30 ", "<%30 "));
        Line(check(topLead, topCC, 0.4, ">%40 ", "<%40 "));
        last = check(plasticLead, both, 0.3, ">%30 ", "<%30 ");
    }

    // 8. Tail.
    Line(last);
    // Printed after the result it belongs to. The English text is padded with blanks, which are
    // cut here.
    if (!conditionLine.empty()) Line(rt::RTrim(conditionLine));
    std::string note;
    // The level comes from shares, so a building can pass while a single member lies in a worse
    // zone. The note points to it: beyond zone 2 at life safety under DD1 or DD2, or beyond zone 1
    // at immediate occupancy under DD3.
    if (level == 2 && ground < 3 && r.WorstVerticalZone > 2) {
        note = LangText(" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level");
        if (newCode) note = Replaced(Replaced(note, "Sınırlı Hasar bölgesini", "Kontrollu hasar bölgesini"), "Limited damage", "Controlled damage");
    } else if (level == 1 && ground == 3 && r.WorstVerticalZone > 1) {
        note = LangText(" Minimum Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Immediate Occupancy level");
        if (newCode)
            note = Replaced(Replaced(note, "Minimum Hasar bölgesini", "Kesintisiz kullanım bölgesini"), "Immediate Occupancy", "Uninterrupted use");
    }
    if (!note.empty()) {
        std::string letter = "S";
        std::int32_t number = 0;
        // PrintPanel stores panels as 50000 plus their beam entry, so 50003 refers to BeamTable[3]
        // and a plain 12 to ColumnTable[12]. The wording and the letter change to suit. An index
        // outside its table is not read and prints the number 0.
        if (r.WorstVerticalMember > 50000) {
            note = Replaced(Replaced(note, "kolonlarınız", "panelleriniz"), "columns", "panels");
            letter = "P";
            const std::int32_t b = r.WorstVerticalMember - 50000;
            number = b >= 1 && b <= m.BeamTotal ? m.BeamTable[b].Number : 0;
        } else {
            const std::int32_t c = r.WorstVerticalMember;
            number = c >= 1 && c <= m.ColumnTotal ? m.ColumnTable[c].Number : 0;
        }
        Line(note + "  (" + common::ElementLetter(letter) + std::to_string(number) + ")");
    }
    // The flag was copied from the rotation check that the report ran before the tables. The
    // warning depends on it alone and can follow any of the four levels.
    if (r.RotationLimitFlag > 0) Line(LangText(" PLASTİK DÖNME ÜST SINIRI AŞILMIŞTIR.", " PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."));
    WriteTextLine("");
    Engine.LineY += 5;
    StorePerformanceResultCode(level);
    RunChapter("PrintLinearPerformanceRatios", 1);
}

}  // namespace dralip::nonlinear
