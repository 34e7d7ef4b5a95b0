/*
 * Words the result lines for one building, in Turkish or English, from damage shares worked out
 * beforehand. After the title, BuildingPerformanceLevel fixes the level, and the later parts
 * branch on it, on the ground-motion level or on both. The level text, the column share and the
 * worst zone are kept in the returned block and read again further down, so the order of the parts
 * matters. The mark ñ goes with a limit exceeded or a target missed, ò with one met.
 */
#include "engineering/nonlinear/building_performance_text.h"

#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/nonlinear/performance_decision.h"

namespace engineering {

namespace {

using common::FormatNum;
using common::LangText;

std::string Pct(double share) { return FormatNum(share, "%##0.0"); }
std::string PctShort(double share) { return FormatNum(share, "%##0.#"); }

// A level outside 1 to 3 falls to the collapse text. The leading space belongs to the wording,
// since the text also opens the verdict lines.
std::string LevelText(std::int32_t level) {
    switch (level) {
        case 1: return LangText(" Sınırlı hasar", " Limited Uninterrupted use");
        case 2: return LangText(" Kontrollu hasar performans bölgesi", " Controlled damage performans zone");
        case 3: return LangText(" Göçmenin önlenmesi durumu", " Collapse Prevention ");
        default: return LangText(" Göçme durumu", " Collaps Case");
    }
}

// One line of the controlled-damage check.
std::string CheckLine(std::string_view tr, std::string_view en, double first, double limit, std::string_view over,
                      std::string_view within, double second, float tol) {
    // The limit arrives twice, as a number to compare and inside the two texts, so a change to one
    // needs the other changed too. The first share is over only when strictly above its limit. The
    // second is measured against the tolerance although the text says 0: with a tolerance of 0.02,
    // a share of 0.01 still earns ò.
    std::string l = LangText(tr, en) + LangText("(IH=", "(LS=") + Pct(first);
    l += first > limit ? std::string(over) + "ñ" : std::string(within) + "ò";
    l += LangText("),(GB=", "),(CC=") + PctShort(second);
    l += second > tol ? ">%0 ñ" : " ò";
    return l + ")";
}

}  // namespace

BuildingPerformanceBlock BuildingPerformanceLines(const BuildingPerformanceValues& v, const BuildingPerformanceRules& rules) {
    BuildingPerformanceBlock b;
    auto line = [&b](std::string words) { b.Lines.push_back({BuildingPerformanceLine::Text, std::move(words)}); };
    auto gap = [&b] { b.Lines.push_back({BuildingPerformanceLine::Gap, {}}); };
    const std::int32_t ground = v.GroundMotionLevel;
    const float tol = v.Tolerance;

    // Title.
    if (ground >= 1 && ground <= 4) {
        const std::string d = std::to_string(ground);
        b.Lines.push_back({BuildingPerformanceLine::Title, LangText(" DD" + d + " YER HAREKETI DUZEYINDE, BINA PERFORMANS SONUCU:",
                                                                    " BUILDING PERFORMANCE RESULTS AT DD" + d + " GROUND MOTION LEVEL:")});
    } else {
        b.Lines.push_back({BuildingPerformanceLine::Title, LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:")});
    }

    // The level.
    b.WorstZone = v.WorstZone;
    // The shares are passed by position and are all of one type, so two swapped entries would
    // compile and quietly change the level.
    const BuildingDamageShares shares{v.BeamBH, v.BeamIH, v.BeamGB, v.ColumnBH, v.ColumnIH, v.ColumnGB, v.TopStoreyIH, v.TopStoreyGB,
                                      v.PlasticColumn};
    // Takes the block's copy of the worst zone, not the input's; the note that closes the block
    // reads the copy after this call.
    const std::int32_t level = BuildingPerformanceLevel(shares, v.NewCodes ? 0.2f : 0.1f, tol, b.WorstZone);
    b.Level = level;
    b.LevelText = LevelText(level);
    b.ColumnGB = v.ColumnGB;
    const std::string& zone = b.LevelText;

    // The verdict against the target of the level.
    const bool limitedTarget = ground == 3;
    // Values below 1 also land here: a building without a stated ground-motion level gets the
    // plain title but is still judged against controlled damage. At level 2 the verdict itself
    // names the zone, so the level text is not put in front.
    if (ground < 3) {
        if (level > 2)
            line(zone + LangText(", Kontrollu Hasar performansı sağlanamamıştır", " Controlled Damage performance could not be achieved") + " ñ");
        else if (level == 2)
            line(LangText(" Kontrollu Hasar performansı sağlanmıştır", " Controlled Damage performance achieved") + " ò");
        else
            line(zone + LangText(", Kontrollu Hasar performansı sağlanmıştır", ", Controlled Damage performance achieved") + " ò");
    } else if (ground == 3) {
        if (level > 1)
            line(zone + LangText(", Sınırlı Hasar performansı sağlanamamıştır", ", Limited Damage performance could not be achieved") + " ñ");
        else
            line(LangText(" Sınırlı Hasar performansı sağlanmıştır", " Limited Damage performance achieved") + " ò");
    } else {
        // Above ground-motion level 3 no verdict is given, but an empty text line still holds its
        // place in the block.
        line("");
    }

    // The level's lines.
    const std::string target = ground > 2 ? LangText(" Sınırlı hasar performans bölgesi ñ", " Limited damage performans zone ñ  ")
                                          : LangText(" Kontrollu hasar performans bölgesi ñ", " Controlled damage performans zone ñ  ");
    if (level == 1) {
        std::string l = LangText(" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio=") + Pct(v.BeamBH) + "<=%20" +
                        LangText(" Kesintisiz kullanım ò", " Uninterrupted use ò");
        if (v.BrittleCount > 0)
            l += LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)");
        line(l);
    } else if (level == 2) {
        // The sentence on adding a storey needs all three: an assessment for an addition, an
        // existing building and a target other than limited damage.
        if (v.StoreyAddition && v.ExistingBuilding && !limitedTarget)
            line(LangText(" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.",
                          " Controlled damage performans zone, additional story can be done."));
        gap();
    } else if (level == 3) {
        // Must run before the ratio is chosen, because the column test below compares and prints
        // the replaced value. Shares of 0.05, 0.02 and 0.01 become 0.08, which passes a tolerance
        // of 0.02 where 0.01 alone would not. The input share stays untouched for the sufficiency
        // check.
        if (rules.AllZonesAboveLevel2 && ground > 2) b.ColumnGB = v.ColumnBH + v.ColumnIH + v.ColumnGB;
        std::string ratio;
        // The order of the tests sets the priority: only the first ratio over its limit is named,
        // beams before top storey, plastic columns and column shear. With a beam share of 0.25 and
        // a top-storey share of 0.5, only the beams appear. When none is over, the text stays
        // empty and an empty line is still added.
        if (v.BeamIH > 0.2)
            ratio = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct(v.BeamIH) +
                    LangText(">%20 Belirgin hasar bölgesi ñ", ">%20 Significant damage zone ñ  ");
        else if (v.TopStoreyIH > 0.4)
            ratio = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Pct(v.TopStoreyIH) + ">%40 ñ";
        else if (v.PlasticColumn > 0.3)
            ratio = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + Pct(v.PlasticColumn) + ">%30 ñ";
        else if (b.ColumnGB > tol)
            ratio = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct(b.ColumnGB) + ">%0 ñ";
        line(ratio);
        if (v.ExistingBuilding)
            line(LangText(" Göçme bölgesi durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + target);
        gap();
    } else {
        std::string ratio;
        // Same priority as at level 3, but on the GB shares, and the column share is held against
        // 0.3 instead of the tolerance.
        if (v.BeamGB > 0.2)
            ratio = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Pct(v.BeamGB) +
                    LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (v.TopStoreyGB > 0.4)
            ratio = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Pct(v.TopStoreyGB) + ">%40 ñ";
        else if (v.PlasticColumn > 0.3)
            ratio = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + Pct(v.PlasticColumn) + ">%30 ñ";
        else if (v.ColumnGB > 0.3)
            ratio = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct(v.ColumnGB) + ">%30 ñ";
        line(ratio);
        if (v.ExistingBuilding)
            line(LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + target);
        gap();
    }

    // The sufficiency check of the target, with the column shares as given.
    if (limitedTarget) {
        line(LangText(" Sınırlı hasar bölgesi yeterlilik kontrolu:", " Limited damage zone case, sufficiency check:"));
        // Narrowed to float so that both sides of the comparison have the same precision; a sum
        // equal to the limit counts as within it.
        const float sb = static_cast<float>(v.BeamBH + v.BeamIH + v.BeamGB);
        line(LangText(" Kiriş Hasar oranı=", " Beam Damage ratio=") + LangText("BH=", "LS=") + Pct(sb) + (sb <= 0.2f ? "<=%20 ò" : ">%20 ñ"));
        const double sum = v.ColumnBH + v.ColumnIH + v.ColumnGB;
        // The two arms have the common type double, so the single-precision sum is rounded first
        // and then widened. The tolerance plays no part here: any sum above 0 is marked ñ.
        const double sc = rules.SingleColumnSum ? static_cast<float>(sum) : sum;
        line(LangText(" Kolon Hasar oranı=", " Colums Damage Ratio=") + LangText("(BH+IH+GB)=", "(IO+CP+CC)=") + Pct(sc) +
             (sc > 0 ? ">%0 ñ" : "=0 ò"));
    } else {
        line(LangText(" Kontrollu hasar bölgesi yeterlilik kontrolu:", " Controlled damage zone case, sufficiency check:"));
        line(CheckLine(" Kiriş Hasar oranı=", " Beam Damage ratio=", v.BeamIH, 0.35, ">%35 ", "<=%35 ", v.BeamGB, tol));
        // Uses the input's GB share, not the block's, which may hold the sum of all three zones by
        // now.
        line(CheckLine(" Kolon Hasar oranı=", " Colums Damage Ratio=", v.ColumnIH, 0.2, ">%20 ", "<=%20 ", v.ColumnGB, tol));
        line(CheckLine(" Ust kat Vc oranı=", " Top story Vc ratio=", v.TopStoreyIH, 0.4, ">%40 ", "<=%40 ", v.TopStoreyGB, tol));
        // Changes only the zone names in the label; the share and its limit of 0.3 are the same
        // for both.
        const bool olderZones = rules.ZonesByCodeIndex && v.SeismicCodeIndex <= 5;
        line(LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") +
             (olderZones ? LangText("(BH+IH+GB=", "(IO+LS+CP=") : LangText("(IH+GB=", "(LS+CP=")) + Pct(v.PlasticColumn) +
             (v.PlasticColumn > 0.3 ? ">%30 ñ" : "<=%30 ò"));
    }

    // The one column or panel beyond limited damage.
    if (level == 2 && b.WorstZone > 1) {
        std::string text = LangText(" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level");
        if (v.WorstIsPanel) {
            // Swaps just the noun in the sentence of the current language, giving " Found panels
            // over Limited damage level" in English. The noun must match the sentence above letter
            // for letter; otherwise the search finds nothing and the text keeps speaking of
            // columns.
            const std::string word = LangText("kolonlarınız", "columns");
            const std::size_t at = text.find(word);
            if (at != std::string::npos) text.replace(at, word.size(), LangText("panelleriniz", "panels"));
        }
        line(text + "  (" + common::ElementLetter(v.WorstIsPanel ? "P" : "S") + std::to_string(v.WorstMemberNumber) + ")");
    }
    return b;
}

}  // namespace engineering
