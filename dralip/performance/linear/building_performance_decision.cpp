// The building performance decision of the linear assessment: the storey
// with the smallest ratio of shear capacity to shear demand, then whether
// the building meets immediate occupancy, life safety, collapse prevention
// or is in the collapse case, from the largest damage shares of the storey
// tables, with the sufficiency check of the next level.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/building_damage_shares.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "engineering/performance/linear_performance_level.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::linear {

namespace {

using common::FormatNum;
using common::LangText;

void Text(const std::string& text) { seismic::Line(seismic::Converted(text)); }

// Takes a share, not a percentage: 0.254 with the pattern "##0.0" prints as %25.4, with the sign
// in front of the number.
std::string Percent(double ratio, const char* pattern) { return "%" + FormatNum(ratio * 100, pattern); }

// An index outside the vector reads as 0 instead of running past the end. In the capacity search a
// missing demand then counts as no demand, and the storey is passed over.
template <class V>
double At(const std::vector<V>& v, std::int32_t s) {
    return s >= 0 && static_cast<std::size_t>(s) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(s)]) : 0.0;
}

// Looks for the weakest storey in X and in Y separately, then prints the weaker of the two. With
// 1.35 at storey 2 in X and 0.90 at storey 1 in Y, the line shows storey 1 with its Y forces and
// 0.90.
void PrintCapacityLine() {
    const std::int32_t N = model::SeismicResults.DiaphragmCount;
    // The search starts from a ratio of 100 and storey 0. A storey is recorded only when its ratio
    // is below 100, so storey 0 afterwards means that the direction gave no result.
    double minX = 100.0, minY = 100.0;
    std::int32_t levelX = 0, levelY = 0;
    for (std::int32_t s = 1; s <= N - 1; ++s) {
        const double veX = At(StoreyComparison.StoreyForceAboveX, s), veY = At(StoreyComparison.StoreyForceAboveY, s);
        // A storey without positive demand is skipped, which also keeps the division below away
        // from zero.
        if (veX > 0) {
            const double r = At(BalancedMoments.StoreyShearResultX, s) / veX;
            // The comparison is strict and the loop runs upwards, so of two storeys with equal
            // ratios the lower one is kept.
            if (r < minX) minX = r, levelX = s;
        }
        if (veY > 0) {
            const double r = At(BalancedMoments.StoreyShearResultY, s) / veY;
            if (r < minY) minY = r, levelY = s;
        }
    }
    // Both directions must have given a storey. A result in one direction alone prints no line.
    if (levelX == 0 || levelY == 0) return;
    // Equal minima go to Y, because X is taken only when it is strictly smaller.
    const bool x = minX < minY;
    const std::int32_t s = x ? levelX : levelY;
    const double ratio = x ? minX : minY;
    if (ratio <= 0) return;
    // Capacity and demand are read again for the chosen direction and storey, so the two printed
    // forces are the ones the ratio came from.
    const double vr = At(x ? BalancedMoments.StoreyShearResultX : BalancedMoments.StoreyShearResultY, s);
    const double ve = At(x ? StoreyComparison.StoreyForceAboveX : StoreyComparison.StoreyForceAboveY, s);
    const double f = model::Options.ForceUnitFactor;
    // The unit factor scales the two printed forces only. The ratio has no unit and is printed as
    // it was computed.
    Text(" " + std::to_string(s) + LangText(". kat : Vr/Ve=", ". story : Vr/Ve=") + FormatNum(f * vr, "######0.0#") + "/" +
         FormatNum(f * ve, "######0.0#") + "=" + FormatNum(ratio, "##0.0##") +
         LangText(" Bina yatay yük kapasite oranı", " Buiding horizontal loads capacity ratio"));
}

void BrittleLine() {
    Text(LangText("(Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "(Brittle members must retrofitting)                        "));
}

// Used by the immediate occupancy and life safety branches, as an addition to a verdict that is
// already settled.
void CollapseZoneShearLine(const BuildingDamageShares& f) {
    // Level 0 of the tally serves here as the count for the whole building, not for one storey.
    const std::int32_t columns = RatioTallies.StoreyMemberTally[0][10];
    // Both the column count and the shear share must be positive. Writing the second test as a
    // negated comparison makes a share that is not a number skip the line too.
    if (columns <= 0 || !(f.Shear[4].Value > 0)) return;
    Text(LangText(" Göçme bölgesinde kesme oranı=", " Shear ratio at collapse zone=") + Percent(f.Shear[4].Value, "##0.0###") +
         LangText(" olan ", " resultant") + " " + std::to_string(columns) + LangText(" kolon bulunmaktadır.", " there are columns.  "));
}

// The four life-safety check lines; `test` is what the second values of
// lines 1 to 3 are compared with.
void SufficiencyLines(const BuildingDamageShares& f, double test) {
    // The code index changes only the label of the fourth line, which names the zones in the sum.
    // The value printed beside it is the same BothEndsShear share in both cases.
    const bool older = model::Options.SeismicCodeIndex() <= 5;
    // Each row holds two independent checks: `first` against its own limit, and `second` against
    // `test`. The limit is repeated as text in `over` and `within`, so a changed number must be
    // changed in both strings as well.
    const struct {
        std::string label, prefix;
        double first, limit;
        const char *over, *within;
        double second, test;
    } lines[4] = {
        {LangText(" Kiriş Hasar oranı=", " Beam Damage ratio="), LangText("(IH=", "(LS="), f.Beam[3].Value, 0.3, ">%30 ", "<=%30 ", f.Beam[4].Value, test},
        {LangText(" Kolon Hasar oranı=", " Colums Damage Ratio="), LangText("(IH=", "(LS="), f.Shear[3].Value, 0.2, ">%20 ", "<=%20 ", f.Shear[4].Value, test},
        {LangText(" Ust kat Vc oranı=", " Top story Vc ratio="), LangText("(IH=", "(LS="), f.TopShearIH.Value, 0.4, ">%40 ", "<=%40 ", f.TopShearGB.Value, test},
        {LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    "),
         older ? LangText("(BH+IH+GB=", "(IO+LS+CP=") : LangText("(IH+GB=", "(LS+CP="), f.BothEndsShear.Value, 0.3, ">%30 ", "<=%30 ",
         f.ShearCategory7.Value, 0},
    };
    for (const auto& l : lines) {
        // A share equal to its limit still passes. A beam share of 0.25 against 0.3 prints
        // "%25.0<=%30 ò", while 0.35 prints "%35.0>%30 ñ"; ò marks a check that is met and ñ one
        // that is not.
        const bool over = l.first > l.limit;
        // The mark of the second value depends on `test`, not on the printed bound, which is fixed
        // text. With a test of 0.02, a share of 0.015 gets ò and a share of 0.03 gets ñ. The
        // fourth row carries 0 as its test whatever the caller passes.
        Text(l.label + l.prefix + Percent(l.first, "##0.0") + (over ? l.over : l.within) + (over ? "ñ" : "ò") + LangText("),(GB=", "),(CC=") +
             Percent(l.second, "##0.#") + ">%0 " + (l.second > l.test ? "ñ" : " ò") + ")");
    }
}

// The tolerance share of the performance checks: option 31.7 of the options
// file (the reader caps it at 0.02).
float DamageTolerance() { return model::Options.DamageShareTolerance(); }

}  // namespace

// Turns the numeric level of the engineering rule into a verdict. It prints nothing and works from
// its two arguments alone, so the decision can be made for any set of shares without touching the
// report state.
BuildingVerdict DecideBuildingVerdict(const BuildingDamageShares& f, float tol) {
    // The shares are passed by position and must follow the field order of LinearDamageShares.
    // They are all plain numbers, so two swapped entries would still compile and would change the
    // verdict. The indices 2, 3 and 4 are the damage zones BH, IH and GB.
    const engineering::LinearDamageShares shares{f.Beam[2].Value,     f.Beam[3].Value,     f.Beam[4].Value,  f.Shear[2].Value,
                                                 f.Shear[3].Value,    f.Shear[4].Value,    f.TopShearIH.Value,
                                                 f.TopShearGB.Value,  f.BothEndsShear.Value, f.ShearCategory7.Value};
    switch (engineering::LinearPerformanceLevel(shares, tol)) {
        case 1: return BuildingVerdict::ImmediateOccupancy;
        case 2: return BuildingVerdict::LifeSafety;
        case 3: return BuildingVerdict::CollapsePrevention;
        // Any level other than 1 to 3 ends in the most severe verdict, so an unexpected value
        // cannot be reported as a better performance.
        default: return BuildingVerdict::Collapse;
    }
}

// Reads DamageShares and RatioRun as they stand, so both must be filled for the current building
// before this call. The verdict is settled once in the switch; the comparisons inside the branches
// only choose the explaining text and cannot change it.
void PrintBuildingPerformanceDecision() {
    const BuildingDamageShares& f = DamageShares;
    const CapacityRatioRun& run = RatioRun;
    // 1.
    if (seismic::PastPageBottom(40)) PrintPageHeader(0);
    // 2.
    PrintCapacityLine();
    // 3. and 4.
    const double ih = f.Beam[3].Value, gb = f.Beam[4].Value, bh = f.Beam[2].Value;
    // The same tolerance goes into the verdict here and into the check lines of the life safety
    // branch, which keeps the two on one setting.
    switch (DecideBuildingVerdict(f, DamageTolerance())) {
    case BuildingVerdict::ImmediateOccupancy:
        Text(LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + Percent(bh, "##0.0") +
             LangText("<=%10 Hemen kullanim ò", "<=%10 Immediate Occupancy ò"));
        // With brittle members counted, the verdict is printed as conditional on strengthening
        // them.
        if (run.BrittleCaseCount > 0) BrittleLine();
        CollapseZoneShearLine(f);
        break;
    case BuildingVerdict::LifeSafety: {
        std::string reason;
        // Explains why immediate occupancy was missed, and the first match wins. A combined IH and
        // GB share of 0.03 prints "%3.0>0"; with that sum at 0, a BH share of 0.12 prints
        // "%12.0>%10". If neither holds, the reason stays empty.
        if (ih + gb > 0)
            reason = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Percent(ih + gb, "##0.0") +
                     LangText(">0 Hemen kullanim ñ", ">0 Immediate Occupance ñ");
        else if (bh > 0.1)
            reason = LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + Percent(bh, "##0.0") +
                     LangText(">%10 Hemen kullanim ñ", ">%10 Immediate Occupance ñ");
        // Below 3 this setting suppresses the reason. Text is still called, with an empty string,
        // so the sequence of output calls is the same either way.
        if (model::Model.Setting11_6Tens < 3) reason.clear();
        Text(reason);
        // The order of the tests matters: a storey found with default material only is reported as
        // a possible storey addition even when DefaultMaterialUsed is 1 as well.
        if (run.DefaultMaterialStorey >= 1)
            Text(LangText(" Can güvenliği durumu, Kat ilavesi yapılabilir.", " Life safety case, additional story can be done."));
        else if (run.DefaultMaterialUsed == 1.0)
            Text(LangText(" Can güvenliği durumu, Güçlendirme yeterlidir.", " Life safety case, Retrofit sufficient."));
        else
            Text(LangText(" Can güvenliği durumu, Güçlendirme gerekli değildir.", " Life Safety case, not need Resistance."));
        if (run.BrittleCaseCount > 0) BrittleLine();
        Engine.LineY += 3;
        Text(LangText(" Can güvenliği yeterlilik kontrolu:", " Life Safety case, sufficiency check:"));
        // Second values up to the tolerance are marked as met here. The collapse prevention branch
        // passes 0 instead, so there any positive second value is marked ñ.
        SufficiencyLines(f, DamageTolerance());
        CollapseZoneShearLine(f);
        break;
    }
    case BuildingVerdict::CollapsePrevention:
        Text(ih > 0.2 ? LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Percent(ih, "##0.0") +
                            LangText(">%20 Can güvenliği ñ", ">%20 Life Safety ñ  ")
                      : std::string());
        Text(LangText(" Can güvenliği ñ", " Life Safety ñ  ") +
             LangText(" Göçmenin önlenmesi durumu, Güçlendirme gereklidir.", " Collapse Prevention, shall need Resistance.       "));
        Engine.LineY += 3;
        Text(LangText(" Can güvenliği yeterlilik kontrolu:", " Life Safety case, sufficiency check:"));
        SufficiencyLines(f, 0);
        break;
    case BuildingVerdict::Collapse: {
        std::string reason;
        // Only the first criterion that applies is named, from beams to top storey, plastic
        // columns and column shear. With a GB beam share of 0.25 and a plastic column share of
        // 0.5, the line names the beams alone. The reason stays empty when none of the four
        // applies.
        if (gb > 0.2)
            reason = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Percent(gb, "##0.0") +
                     LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (f.TopShearIH.Value > 0.4)
            reason = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Percent(f.TopShearIH.Value, "##0.0") + ">%40 ñ";
        else if (f.BothEndsShear.Value > 0.3)
            reason = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + Percent(f.BothEndsShear.Value, "##0.0") + ">%30 ñ";
        else if (f.Shear[4].Value > 0)
            reason = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Percent(f.Shear[4].Value, "##0.0") + ">0 ñ";
        Text(reason);
        Text(LangText(" Can güvenliği ñ", " Life Safety ñ  ") + LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance."));
        Text(LangText(" Göçmenin önlenmesi durumu yeterlilik kontrolu:", " Collapse Prevention case, sufficiency check:  "));
        Text(LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Percent(gb, "##0.0") +
             (gb > 0.2 ? ">%20 ñ" : "<%20 ò"));
        const double both = f.BothEndsShear.Value, c7 = f.ShearCategory7.Value;
        // Two checks share this line: the plastic column share against 0.3, and the category 7
        // share, for which any value above 0 is marked ñ. A share of exactly 0.3 counts as met.
        Text(LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + Percent(both, "##0.0") + (both > 0.3 ? ">%30 ñ" : "<%30 ò") +
             LangText(",(GB=", ",(CC=") + Percent(c7, "##0.#") + (c7 > 0 ? ">%0 ñ" : " ò") + ")");
        break;
    }
    }
    // 5.
    WriteTextLine("");
    // Moves the print position down so that the next block starts clear of this one.
    Engine.LineY += 5;
}

}  // namespace dralip::linear
