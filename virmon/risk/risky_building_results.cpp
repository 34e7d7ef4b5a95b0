// The results and conclusion of one pass of the risky-building report: the
// member counts over the limits, the axial stress table of the storey, its
// limit Ct, the share of the shear force carried by members over the
// limits and whether the storey brings the building into the risky class.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/report_list.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Index 0 is empty so that the combination numbers 1 to 4 of WriteShearRows index the labels
// directly. The order matters: 1 and 2 are the X directions, 3 and 4 the Y directions, and
// WriteShearRows picks its row of StoreyRiskTable by that split. Both language tables must keep
// the same order.
const char* const CombinationTurkish[5] = {"", "-X yönü deprem ", "+X yönü deprem ", "-Y yönü deprem ", "+Y yönü deprem "};
const char* const CombinationEnglish[5] = {"", "-X dir. seismic", "+X dir. seismic", "-Y dir. seismic", "+Y dir. seismic"};

std::string Count(std::int32_t n) { return rt::Str(n); }

// The limit in percent with one decimal: 0.35 gives "35", 0.175 "17.5".
std::string LimitPercent(float ct) { return rt::LTrim(rt::Str(rt::CLng(ct * 1000.0) / 10.0)); }

// The counts are read from the state as it stands, so the member checks must have run;
// WritePassResults calls this when MembersChecked is set. Under the 2013 rules pass 1 reports the
// moment and drift counts and a later pass the drift count alone. Under other rules both counts
// appear with the storey number s.
void WriteMemberCounts(ReportLines& out, const RiskyReportState& r, const std::string& s) {
    if (r.RiskRuleYear == 2013 && r.RiskCheckPass == 1) {
        out.AddItem(LangText("YAPI KRİTİK KAT SONUÇLARI", "BUILDING CRITICAL STORY RESULTS"), 12);
        out.AddItem(LangText("Kritik kat Md/Mr moment kapasite sınırın aşan kolon sayısı         :",
                             "Critical story Md/Mr moment capacity exceed column number          :") +
                    Count(r.MembersOverMomentLimit));
        out.AddItem(LangText("Kritik kat (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                             "Critical story (ë/h) relative story disp. exceed column number     :") +
                    Count(r.MembersOverDriftLimit));
    } else if (r.RiskRuleYear == 2013) {
        out.AddItem(LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, RİSK SINIR KONTROL SONUÇLARI",
                             "LARGEST STOREY DRIFT, COLUMN and SHEAR WALL RISKY LIMITATION CHECK"),
                    12);
        out.AddItem(LangText("Kat ötelemesi en büyük katta, (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                             "Largest storey drift, (ë/h) relative story dift exceed column number                  :") +
                    Count(r.MembersOverDriftLimit));
    } else {
        out.AddItem(s + LangText(". KAT SONUÇLARI", ". STORY RESULTS"), 4);
        out.AddItem(s + LangText(". kat Md/Mr moment kapasite sınırın aşan kolon sayısı         :",
                                 ". story Md/Mr moment capacity exceed column number          :") +
                    Count(r.MembersOverMomentLimit));
        out.AddItem(s + LangText(". kat (ë/h) relatif kat öteleme sınırın aşan kolon sayısı     :",
                                 ". story (ë/h) relative story disp. exceed column number     :") +
                    Count(r.MembersOverDriftLimit));
    }
    out.AddItem("");
}

// The limit text of the storey's average stress; sets ct (false when fcm is
// not above 0 and no limit follows from it).
bool StoreyLimitText(double sigma, double fcm, float& ct, std::string& text) {
    // Written as a negation so that a NaN strength is refused along with zero and negative ones.
    // ct is left untouched on this path, so the caller has to give it a start value.
    if (!(fcm > 0)) {
        text = " ==> Ct=-";
        return false;
    }
    if (sigma < 0.1 * fcm) {
        ct = 0.35f;
        text = " < 0.1×fcm =" + FormatNum(0.1 * fcm, "###0.00##") + " ==> Ct=0.35";
    } else if (sigma <= 0.65 * fcm) {
        // C in the printed formula is sigma / fcm. The limit falls in a straight line from 0.35 at
        // C = 0.1 to 0 at C = 0.65, so it meets both neighbouring branches without a jump. With
        // sigma 7.5 and fcm 20, C is 0.375 and ct = 0.275 × 0.35 / 0.55 = 0.175.
        ct = static_cast<float>((0.65 - sigma / fcm) * 0.35 / 0.55);
        text = "   0.1×fcm<å<0.65×fcm  ==> Ct=0.35×(0.65-C)/0.55=" + FormatNum(ct, "###0.00##");
    } else {
        ct = 0;
        text = " > 0.65×fcm = " + FormatNum(0.65 * fcm, "###0.00##") + " ==> Ct=0";
    }
    return true;
}

// The four combination rows; `limitKnown` false leaves the comparison out.
void WriteShearRows(ReportLines& out, const RiskyReportInputs& in, RiskyReportState& r, bool drift, bool limitKnown,
                    bool& anyShare) {
    // r.CtLimit must hold the limit of this pass before the call, since both the printed limit and
    // the comparison below read it.
    const std::string limit = limitKnown ? LimitPercent(r.CtLimit) : "-";
    const std::int32_t s = std::clamp(r.CheckedStorey, 0, 99);
    for (int c = 1; c <= 4; ++c) {
        const float all = r.ShearSumAll[static_cast<std::size_t>(c)];
        const float over = drift ? r.ShearSumOverDrift[static_cast<std::size_t>(c)] : r.ShearSumOverLimit[static_cast<std::size_t>(c)];
        // The share is rounded to a whole percent before it is compared, so the verdict agrees
        // with the printed number. Against a limit of 0.35, a share of 35.4 % becomes 35 and stays
        // within it, while 35.6 % becomes 36 and exceeds it. A storey without shear force in this
        // combination gets 0 instead of a division by zero.
        const std::int32_t p = all > 0 ? rt::CLng(over * 100.0 / all) : 0;
        // The flag is raised here but not cleared, so the caller starts it at false. A share that
        // rounds to 0 % does not raise it.
        if (p > 0) anyShare = true;
        std::string sign = " - ";
        if (limitKnown) {
            sign = " < ";
            // The cast to float matters at equality: 0.35 as a double lies slightly above 0.35f,
            // so without the cast a share of exactly 35 % would count as over a limit of 0.35.
            if (static_cast<float>(p / 100.0) > r.CtLimit) {
                // One combination over the limit is enough for the storey. Nothing here sets the
                // flag back, so it must be 0 when the pass starts.
                r.StoreyRisky = 1;
                sign = " > ";
            }
        }
        if (!drift) {
            // Rows 5 and 6 of StoreyRiskTable hold the X and Y directions, and the larger share of
            // the two signs of a direction stays there as a fraction. The second 2013 pass is left
            // out because it calls this with drift set.
            const int row = c <= 2 ? 5 : 6;
            const bool first = r.RiskRuleYear == 2019 || r.RiskCheckPass == 1;
            if (first && static_cast<float>(p / 100.0) > RiskyResults.StoreyRiskTable[row][s])
                RiskyResults.StoreyRiskTable[row][s] = static_cast<float>(p / 100.0);
        }
        // ForceUnit scales the printed forces alone; the percentage is a ratio of unscaled sums
        // and does not depend on the chosen unit.
        const std::string share = FieldNum(over * in.ForceUnit, 8, 2) + "   %" + rt::LTrim(rt::Str(p)) + sign + limit;
        const std::string label = common::PadRight(LangText(CombinationTurkish[c], CombinationEnglish[c]), 14);
        // The padding has to fill the last cell of the caller's rules: 22 characters in the drift
        // table, 3 blanks plus 25 for the cell of 28 in the other one.
        if (drift)
            out.AddItem("¡" + label + "¡ " + FieldNum(all * in.ForceUnit, 10, 2) + "   ¡" + common::PadRight(share, 22) + "¡");
        else
            out.AddItem("¡" + label + "¡ " + FieldNum(all * in.ForceUnit, 10, 2) + "   ¡   " + common::PadRight(share, 25) + "¡");
    }
}

}  // namespace

// Writes one pass from the state in RiskyReport: member counts, stress table, shear shares, then
// the verdict. WriteStoreyShearCheck has to run before it, because the average stress and, under
// the 2013 rules, the limits come from there.
void WritePassResults(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const std::int32_t t = r.CheckedStorey;
    const std::string s = rt::LTrim(rt::Str(t));
    const bool judged = r.MembersChecked;
    if (judged) WriteMemberCounts(out, r, s);

    const std::array<double, 5>& stress = r.StoreyStressTable[static_cast<std::size_t>(std::clamp(t, 0, 99))];
    // Element 1 is already an average, as WriteStoreyShearCheck divides it in place. Element 2 is
    // still a sum, which is why fcm alone is divided by the member count k.
    const double sigma = stress[1];
    const double k = std::max(1.0, std::round(stress[0]));
    const double fcm = stress[2] / k;
    bool limitKnown = true;
    bool anyShare = false;

    WriteAxialStressTable(out, in, t);
    if (!judged) {
        // The member checks did not run: no shares, no verdict.
        ++r.PassesWithoutVerdict;
    } else if (r.RiskRuleYear == 2019 || r.RiskCheckPass == 1) {
        std::string title = LangText("YAPI KRİTİK KAT SINIR DEĞERLERİ AŞAN KESME KUVVETLERİ TOPLAMI",
                                     "EXCEEDING THE LIMIT VALUE OF THE SUM OF SHEAR FORCES CRITICAL STORY");
        if (r.RiskRuleYear == 2019) {
            const std::string from = LangText("KRİTİK KAT", "CRITICAL STORY");
            // The replacement relies on both titles containing the searched words; if one were
            // reworded without them, find would return npos and replace would throw. For storey 3
            // the English title ends in "SHEAR FORCES 3. STORY".
            title.replace(title.find(from), from.size(), s + LangText(". KAT", ". STORY"));
        }
        out.AddItem(title + in.ForceUnitText, 4);
        float ct = 0;
        std::string ctText;
        // ct starts at 0 because StoreyLimitText may leave it unset. Under the 2013 rules just the
        // text is used here, and r.CtLimit stays the critical storey's limit set by
        // WriteStoreyShearCheck.
        const bool ctKnown = StoreyLimitText(sigma, fcm, ct, ctText);
        if (r.RiskRuleYear == 2019) {
            // Each storey is judged by its own limit under the 2019 rules, so this must be stored
            // before WriteShearRows reads it.
            r.CtLimit = ct;
            limitKnown = ctKnown;
        }
        out.AddItem(" " + s + LangText(". kat ortalama eksenel gerilme å =", ". story average axial stress å =") +
                    FieldNum(sigma * in.StressUnit, 8, 3) + " " + in.StressUnitText + ctText);
        out.AddItem(" " + s + LangText(". kat sınır değeri               = ", ". story limit value            = ") +
                    (limitKnown ? FieldNum(r.CtLimit, 8, 3) + " = %" + LimitPercent(r.CtLimit) : std::string("       -")));
        const std::initializer_list<int> cells = {14, 14, 28};
        out.AddItem(TopRule("", cells));
        out.AddItem(LangText("¡    Deprem    ¡ Toplam kesme ¡ m  ve (ë/h) sınır değerini ¡",
                             "¡    Seismic   ¡ Total shear  ¡ m and (ë/h) exceeding limit¡"));
        out.AddItem(LangText("¡ kombinasyonu ¡    kuvveti   ¡    aşan kesme kuvveti      ¡",
                             "¡ combination  ¡     force    ¡    value of shear force    ¡"));
        out.AddItem(SeparatorRule("", cells));
        WriteShearRows(out, in, r, false, limitKnown, anyShare);
        out.AddItem(BottomRule("", cells));
    } else {
        // The second 2013 pass swaps the critical storey's limit for that of the storey with the
        // largest drift; the rows below compare against this value.
        r.CtLimit = r.LargestDriftCt;
        out.AddItem(LangText("KAT ÖTELEMESİ EN BÜYÜK KATTA, SINIR DEĞERLERİ AŞAN KESME KUVVETLERİ TOPLAMI",
                             "EXCEEDING THE LIMIT VALUE OF THE SUM OF SHEAR FORCES CRITICAL STORY        ") +
                        in.ForceUnitText,
                    4);
        out.AddItem(LangText(" Kat ötelemesi en büyük kat ortalama eksenel gerilme å =",
                             " Largest storey drift, average axial stress          å =") +
                    FieldNum(sigma * in.StressUnit, 8, 3) + " " + in.StressUnitText);
        out.AddItem(LangText(" Kat ötelemesi en büyük kat sınır değeri               =",
                             " Largest storey drift, limit value                     =") +
                    FieldNum(r.CtLimit, 8, 3) + " = %" + LimitPercent(r.CtLimit));
        const std::initializer_list<int> cells = {14, 14, 22};
        out.AddItem(TopRule("", cells));
        out.AddItem(LangText("¡    Deprem    ¡ Toplam kesme ¡ (ë/h) sınır değerini ¡",
                             "¡    Seismic   ¡ Total shear  ¡ (ë/h) exceeding limit¡"));
        out.AddItem(LangText("¡ kombinasyonu ¡    kuvveti   ¡  aşan kesme kuvveti  ¡",
                             "¡ combination  ¡     force    ¡ value of shear force ¡"));
        out.AddItem(SeparatorRule("", cells));
        WriteShearRows(out, in, r, true, true, anyShare);
        out.AddItem(BottomRule("", cells));
    }

    if (r.ColumnsWithoutRebar > 0)
        out.AddItem(LangText(Count(r.ColumnsWithoutRebar) + " adet kolonda donatı girilmemiş",
                             "Rebar has not been entered in the " + Count(r.ColumnsWithoutRebar) + " columns"));

    // A storey whose limit is unknown still has a verdict when no member
    // carries any share over the limits (0 % is never above a limit).
    const bool verdict = judged && (limitKnown || !anyShare);
    // Here the checks ran, but some member carries a share and there is no limit to hold it
    // against. The branch above already counted the passes that were not judged, so no pass is
    // counted twice.
    if (judged && !verdict) ++r.PassesWithoutVerdict;
    if (verdict) {
        std::string prefix;
        if (r.RiskRuleYear == 2013) {
            prefix = r.CriticalStorey == r.LargestDriftStorey || r.RiskCheckPass == 2
                         ? LangText("En büyük kat ötelemesi: ", "Largest storey drift: ")
                         : LangText("Kritik kat, ", "Critical story,");
        } else {
            prefix = s + LangText(". kat, ", ". story,");
            // WriteStoreyRiskStatus later reads these flags for the building result. A pass
            // without a verdict leaves the storey's flag as it was.
            r.StoreyRiskFlags[static_cast<std::size_t>(std::clamp(t, 0, 99))] = r.StoreyRisky;
        }
        if (r.StoreyRisky == 1) {
            out.AddItem(prefix + LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including   ñ"), 4);
            // Pass 1 adds 2 and pass 2 adds 4, so PassBits is 6 when both are risky. Being an
            // addition, it stays a clean bit set as long as a pass adds its bit once.
            r.PassBits += 1 << std::clamp(r.RiskCheckPass, 0, 30);
            // Row 0 of this table is indexed by the pass number, unlike rows 5 and 6, which are
            // indexed by storey.
            RiskyResults.StoreyRiskTable[0][std::clamp(r.RiskCheckPass, 0, 99)] = 1.0f;
        } else {
            out.AddItem(prefix + LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò"), 1);
        }
    }
    // The closing sentences below compare the critical and largest-drift storeys, which belongs to
    // the 2013 rules. For 2019 the building result follows from the storey flags.
    if (r.RiskRuleYear == 2019) {
        out.AddItem("");
        return;
    }
    // PassBits of 0 after pass 2 means that neither pass found the building risky, so the joint
    // conclusion can be printed.
    if (verdict && r.RiskCheckPass == 2 && r.PassBits == 0)
        out.AddItem(LangText("Kritik kat ve en büyük kat ötelemesinde; Riskli yapı kapsamına girmemektedir  ò",
                             "Critical story and in largest storey drift; Risky building not including  ò"),
                    1);
    // With one storey in both roles there is no separate storey left for a second pass, so the
    // per-storey work is marked as ended.
    if (r.CriticalStorey == r.LargestDriftStorey) {
        out.AddItem(LangText("En büyük kat ötelemesi, kritik katta olmaktadır.", "Largest storey drift, critical story to them."));
        r.PerStoreyEnded = true;
    } else if (r.RiskCheckPass == 1 && r.StoreyRisky == 1) {
        // A risky critical storey settles the result in pass 1, so the drift pass is declared
        // unnecessary and the work is marked as ended as well.
        out.AddItem(LangText("Kritik kat, Riskli yapı kapsamına girmesi nedeniyle; En büyük kat ötelemesi kontroluna gerek kalmamıştır.",
                             "Critical levels, due to the risk to be covered by structure, the control of major storey drift is not required."));
        r.PerStoreyEnded = true;
    } else {
        out.AddItem("");
    }
}

}  // namespace virmon
