/*
 * Prints the closing verdict of a performance report in six steps, from project values copied into
 * a shared snapshot and from damage shares handed in by the caller. LoadPerformanceResultInputs
 * has to run first, since the printer takes the ground-motion level, tolerance and flags from the
 * snapshot. The printer asks the engineering code for the building's level, writes it back to the
 * caller, and lets it choose the verdict and ratio lines, while the ground-motion level alone
 * chooses the sufficiency check. Output uses the print engine's shared line position, so the block
 * starts where the previous output stopped.
 */
#include "dralip/performance/nonlinear/building_performance_result.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "engineering/nonlinear/performance_decision.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"

namespace dralip::nonlinear {

// Holds its defaults until loaded: ground level 0 gives the title without a DD number, and
// tolerance 0 marks a collapse share above zero as exceeded.
PerformanceResultInputState PerformanceResultInputs;

// Builds the snapshot in a local and assigns it whole, so no field keeps a value from an earlier
// load. Call it again after the project or its settings change, because the printer sees the copy.
void LoadPerformanceResultInputs() {
    const model::ProjectModel& m = model::Model;
    PerformanceResultInputState s;
    s.GroundMotionLevel = m.Setting11_6Tens;
    s.DamageShareTolerance = model::Options.DamageShareTolerance();
    s.NewCodeFlag = m.SpectrumCodeFlag;
    s.ExistingBuildingFlag = model::RetrofitProject(m);
    s.StoreyAdditionOption = static_cast<std::int32_t>(model::NamedSettingValue("AssessmentPurpose"));
    PerformanceResultInputs = s;
}

namespace {

using common::FormatNum;
using common::LangText;

// Percent text with the sign in front and one fixed decimal: 0.234 gives %23.4.
std::string P1(double share) { return "%" + FormatNum(100 * share, "##0.0"); }
std::string P0(double share) { return "%" + FormatNum(100 * share, "##0.#"); }

// Moves down 3 before printing, so LineY is left on the last printed row. An empty text still uses
// up its row.
void Line(const std::string& text, int bold = 0) {
    PrintEngineState& e = Engine;
    e.LineY += 3;
    PrintLine(text, e.LineX, e.LineY, 8, bold);
}

// Levels outside 1 to 3 share the collapse text, so 4 and an unexpected 0 read the same.
std::string ZoneText(std::int32_t level) {
    switch (level) {
        case 1: return LangText(" Sınırlı hasar", " Limited Uninterrupted use");
        case 2: return LangText(" Kontrollu hasar performans bölgesi", " Controlled damage performans zone");
        case 3: return LangText(" Göçmenin önlenmesi durumu", " Collapse Prevention ");
        default: return LangText(" Göçme durumu", " Collaps Case");
    }
}

// One line of the controlled-damage sufficiency check.
std::string CheckLine(std::string_view tr, std::string_view en, double first, double limit, std::string_view over,
                      std::string_view within, double second, float tol) {
    // Joins two tests, each closed by its own mark: ñ for exceeded, ò for met. The first limit is
    // passed twice, as a number and inside the two texts, so both must change together. With first
    // 0.36 and limit 0.35 the line takes the >%35 text and ñ; exactly 0.35 passes. The second
    // share is held to the tolerance: with tol 0.02, a share of 0.01 gets ò.
    std::string l = LangText(tr, en) + LangText("(IH=", "(LS=") + P1(first);
    l += first > limit ? std::string(over) + "ñ" : std::string(within) + "ò";
    l += LangText("),(GB=", "),(CC=") + P0(second);
    l += second > tol ? ">%0 ñ" : " ò";
    return l + ")";
}

}  // namespace

// Shares come in as fractions and are multiplied by 100 just for the text. The call that finds the
// level also receives worstVerticalZone by reference, so the column note in step 6 must stay after
// it. The two immediate shares take no part in the decision or the text.
void PrintBuildingPerformanceResults(std::int32_t& performanceLevel, double& /*beamImmediateShare*/,
                                     double& beamSignificantShare, double& beamAdvancedShare,
                                     double& beamCollapseShare, double& /*columnImmediateShare*/,
                                     double& columnSignificantShare, double& columnAdvancedShare,
                                     double& columnCollapseShare, double& topStoreyAdvancedShare,
                                     double& topStoreyCollapseShare, double& plasticColumnShare,
                                     double& retrofitCount, std::int32_t& /*unused*/, std::int32_t& worstVerticalZone,
                                     std::int32_t& worstVerticalMember) {
    const PerformanceResultInputState& in = PerformanceResultInputs;
    const model::ProjectModel& m = model::Model;
    const std::int32_t ground = in.GroundMotionLevel;
    const float tol = in.DamageShareTolerance;

    // 1. Title.
    if (ground >= 1 && ground <= 4) {
        const std::string d = std::to_string(ground);
        Line(LangText(" DD" + d + " YER HAREKETI DUZEYINDE, BINA PERFORMANS SONUCU:",
                      " BUILDING PERFORMANCE RESULTS AT DD" + d + " GROUND MOTION LEVEL:"),
             1);
    } else {
        Line(LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"), 1);
    }
    Engine.LineY += 1;

    // 2. Decision.
    const engineering::BuildingDamageShares shares{beamSignificantShare,   beamAdvancedShare,      beamCollapseShare,
                                                   columnSignificantShare, columnAdvancedShare,    columnCollapseShare,
                                                   topStoreyAdvancedShare, topStoreyCollapseShare, plasticColumnShare};
    // The second argument is 0.2 under NewCodeFlag 1 and 0.1 otherwise. A worstVerticalZone that
    // comes back as 1 suppresses the column note.
    const std::int32_t level =
        engineering::BuildingPerformanceLevel(shares, in.NewCodeFlag == 1 ? 0.2f : 0.1f, tol, worstVerticalZone);
    performanceLevel = level;
    const std::string zone = ZoneText(level);

    // 3. Verdict against the target of the level.
    const bool limitedTarget = ground == 3;
    // Ground levels below 3 ask for controlled damage: level 2 meets it exactly, level 1 does
    // better and so names its own zone first, and 3 or more fails.
    if (ground < 3) {
        if (level > 2)
            Line(zone + LangText(", Kontrollu Hasar performansı sağlanamamıştır", " Controlled Damage performance could not be achieved") + " ñ");
        else if (level == 2)
            Line(LangText(" Kontrollu Hasar performansı sağlanmıştır", " Controlled Damage performance achieved") + " ò");
        else
            Line(zone + LangText(", Kontrollu Hasar performansı sağlanmıştır", ", Controlled Damage performance achieved") + " ò");
    } else if (ground == 3) {
        // At ground level 3 the target is limited damage, so level 2, a pass at DD2, fails here.
        if (level > 1)
            Line(zone + LangText(", Sınırlı Hasar performansı sağlanamamıştır", ", Limited Damage performance could not be achieved") + " ñ");
        else
            Line(LangText(" Sınırlı Hasar performansı sağlanmıştır", " Limited Damage performance achieved") + " ò");
    } else {
        // No target is judged above ground level 3; the empty line keeps the spacing of the block.
        Line("");
    }

    // 4. The level's lines.
    const std::string target = ground > 2 ? LangText(" Sınırlı hasar performans bölgesi ñ", " Limited damage performans zone ñ  ")
                                          : LangText(" Kontrollu hasar performans bölgesi ñ", " Controlled damage performans zone ñ  ");
    if (level == 1) {
        std::string l = LangText(" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio=") + P1(beamSignificantShare) + "<=%20" +
                        LangText(" Kesintisiz kullanım ò", " Uninterrupted use ò");
        // The retrofit count does not change the level, it attaches a condition to the verdict.
        if (retrofitCount > 0)
            l += LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)");
        Line(l);
    } else if (level == 2) {
        // The extra storey is mentioned when three things hold: the assessment was made for it,
        // the building exists and the ground level is not 3. Otherwise level 2 leaves just the
        // gap.
        if (in.StoreyAdditionOption == 1 && in.ExistingBuildingFlag != 0 && !limitedTarget)
            Line(LangText(" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.",
                          " Controlled damage performans zone, additional story can be done."));
        Engine.LineY += 3;
    } else if (level == 3) {
        std::string ratio;
        // The first limit exceeded names the cause and hides the later ones: a beam share of 0.25
        // with a top-storey share of 0.5 prints just the beam ratio, %25.0. If no branch matches,
        // ratio stays empty and an empty row is printed.
        if (beamAdvancedShare > 0.2)
            ratio = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + P1(beamAdvancedShare) +
                    LangText(">%20 Belirgin hasar bölgesi ñ", ">%20 Significant damage zone ñ  ");
        else if (topStoreyAdvancedShare > 0.4)
            ratio = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + P1(topStoreyAdvancedShare) + ">%40 ñ";
        else if (plasticColumnShare > 0.3)
            ratio = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + P1(plasticColumnShare) + ">%30 ñ";
        else if (columnCollapseShare > tol)
            ratio = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + P1(columnCollapseShare) + ">%0 ñ";
        Line(ratio);
        if (in.ExistingBuildingFlag != 0)
            Line(LangText(" Göçme bölgesi durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + target);
        Engine.LineY += 3;
    } else {
        std::string ratio;
        // Same order as for level 3, but on the collapse shares, and with a column limit of 0.3 in
        // place of the tolerance. The plastic column test is the same for both levels.
        if (beamCollapseShare > 0.2)
            ratio = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + P1(beamCollapseShare) +
                    LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (topStoreyCollapseShare > 0.4)
            ratio = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + P1(topStoreyCollapseShare) + ">%40 ñ";
        else if (plasticColumnShare > 0.3)
            ratio = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + P1(plasticColumnShare) + ">%30 ñ";
        else if (columnCollapseShare > 0.3)
            ratio = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + P1(columnCollapseShare) + ">%30 ñ";
        Line(ratio);
        if (in.ExistingBuildingFlag != 0)
            Line(LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + target);
        Engine.LineY += 3;
    }

    // 5. Sufficiency check of the target.
    if (limitedTarget) {
        // This step follows the ground level and not the level reached, so a passing building gets
        // it as well. Ground level 4 takes the controlled-damage check in the other branch.
        Line(LangText(" Sınırlı hasar bölgesi yeterlilik kontrolu:", " Limited damage zone case, sufficiency check:"));
        // The sum is narrowed to float so that it meets 0.2f at equal precision: shares of 0.12,
        // 0.05 and 0.03 add up to 0.2 and pass.
        const float b = static_cast<float>(beamSignificantShare + beamAdvancedShare + beamCollapseShare);
        Line(LangText(" Kiriş Hasar oranı=", " Beam Damage ratio=") + LangText("BH=", "LS=") + P1(b) +
             (b <= 0.2f ? "<=%20 ò" : ">%20 ñ"));
        // Columns get no tolerance here: a sum of 0.001 prints as %0.1 and already gets ñ.
        const double k = columnSignificantShare + columnAdvancedShare + columnCollapseShare;
        Line(LangText(" Kolon Hasar oranı=", " Colums Damage Ratio=") + LangText("(BH+IH+GB)=", "(IO+CP+CC)=") + P1(k) +
             (k > 0 ? ">%0 ñ" : "=0 ò"));
    } else {
        Line(LangText(" Kontrollu hasar bölgesi yeterlilik kontrolu:", " Controlled damage zone case, sufficiency check:"));
        Line(CheckLine(" Kiriş Hasar oranı=", " Beam Damage ratio=", beamAdvancedShare, 0.35, ">%35 ", "<=%35 ", beamCollapseShare, tol));
        Line(CheckLine(" Kolon Hasar oranı=", " Colums Damage Ratio=", columnAdvancedShare, 0.2, ">%20 ", "<=%20 ",
                       columnCollapseShare, tol));
        Line(CheckLine(" Ust kat Vc oranı=", " Top story Vc ratio=", topStoreyAdvancedShare, 0.4, ">%40 ", "<=%40 ",
                       topStoreyCollapseShare, tol));
        // A single share with one limit and no tolerance test, which is why it does not go through
        // CheckLine.
        Line(LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + LangText("(IH+GB=", "(LS+CP=") +
             P1(plasticColumnShare) + (plasticColumnShare > 0.3 ? ">%30 ñ" : "<=%30 ò"));
    }

    // 6. Column note.
    if (level == 2 && worstVerticalZone > 1) {
        std::string text = LangText(" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level");
        std::string letter;
        std::int32_t number = 0;
        // Panels and columns share one number: 50012 means entry 12 of BeamTable, while 12 means
        // entry 12 of ColumnTable.
        if (worstVerticalMember > 50000) {
            const std::int32_t entry = worstVerticalMember - 50000;
            const std::string word = LangText("kolonlarınız", "columns");
            // The noun is swapped inside the sentence already chosen for the language, so the
            // search word comes from LangText too. Without the npos test, a reworded sentence
            // would make replace throw.
            const std::size_t at = text.find(word);
            if (at != std::string::npos) text.replace(at, word.size(), LangText("panelleriniz", "panels"));
            letter = "P";
            // An entry outside the table prints as number 0 and is not looked up.
            number = entry >= 1 && entry <= m.BeamTotal ? m.BeamTable[entry].Number : 0;
        } else {
            letter = common::ElementLetter("S");
            number = worstVerticalMember >= 1 && worstVerticalMember <= m.ColumnTotal ? m.ColumnTable[worstVerticalMember].Number : 0;
        }
        Line(text + "  (" + letter + std::to_string(number) + ")");
    }
}

}  // namespace dralip::nonlinear
