/*
 * Turns the masonry storey sums already held in shared state into report lines and a result, and
 * appends the lines to the main window. Control runs from the window-facing entry to a calculation
 * that picks one of two tables by seismic code and risk setting; the table builders then push
 * finished text rows in print order. The storey sums must be filled beforehand, since nothing here
 * adds them up. The calculation also writes shared state (performance text, capacity run kind, a
 * results file record), so calling it has effects even without a window.
 */
#include "virmon/masonry/storey_shear_capacity_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using common::PadRight;
using model::Model;

// Takes a string and not a char, so that a frame glyph stored in more than one byte is repeated
// whole; n counts glyphs, and 0 gives an empty string.
std::string Run(const char* c, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += c;
    return s;
}

// The storey table's frame and heading lines (109 places).
void StoreyTableHead(std::vector<MasonryReportLine>& out) {
    // Each direction has three columns of 11 places and two dividers, 3 * 11 + 2 = 35, hence the
    // runs of 35 in the top line. A width changed here has to change in StoreyRow and
    // StoreyTableBottom too.
    const std::string x = Run("Ä", 11) + "Â" + Run("Ä", 11) + "Â" + Run("Ä", 11);
    out.push_back({"Ú" + Run("Ä", 5) + "Â" + Run("Ä", 35) + "Â" + Run("Ä", 35) + "Â" + Run("Ä", 29) + "¿"});
    out.push_back({"¡     ¡" + std::string(17, ' ') + "X" + std::string(17, ' ') + "¡" + std::string(17, ' ') + "Y" +
                   std::string(17, ' ') + "¡" +
                   LangText("       Yetersiz  kesme       ", "       Increase shear        ") + "¡"});
    out.push_back({"¡     Å" + x + "Å" + x + "´" + std::string(29, ' ') + "¡"});
    const std::string heads = "    äVr    ¡    äVe    ¡äVe (Ve>Vr)";
    out.push_back({"¡" + LangText(" KAT ", "Story") + "¡" + heads + "¡" + heads + "¡" +
                   LangText("       kapasite Oranı        ", "       capacity ratio        ") + "¡"});
    std::string sep = "Ã" + Run("Ä", 5);
    for (int i = 0; i < 6; ++i) sep += "Å" + Run("Ä", 11);
    out.push_back({sep + "Å" + Run("Ä", 29) + "´"});
}

void StoreyTableBottom(std::vector<MasonryReportLine>& out) {
    std::string s = "À" + Run("Ä", 5);
    for (int i = 0; i < 6; ++i) s += "Á" + Run("Ä", 11);
    out.push_back({s + "Á" + Run("Ä", 29) + "Ù"});
}

using Sums = std::array<double, 7>;

// Sums 1 and 2 are the capacities in X and Y, 3 and 4 the seismic shears, 5 and 6 the shears of
// walls with too little capacity; 0 is not printed. The factor f scales the printed forces alone,
// so ratios taken from the same sums do not depend on the unit. A number of 9 places with a blank
// on either side fills an 11-place column.
std::string StoreyRow(std::int32_t d, const Sums& c, double f, const std::string& text) {
    const auto n = [](double v) { return FieldNum(v, 9, 2); };
    return "¡" + FieldNum(static_cast<double>(d), 4, 0) + " ¡ " + n(std::abs(c[1]) * f) + " ¡ " + n(c[3] * f) + " ¡ " +
           n(c[5] * f) + " ¡ " + n(std::abs(c[2]) * f) + " ¡ " + n(c[4] * f) + " ¡ " + n(c[6] * f) + " ¡" +
           PadRight(text, 29) + "¡";
}

std::string Number(std::int32_t v) { return std::to_string(v); }

// The table of a mixed building under the risky-building rules.
void MixedBuildingTable(MasonryStoreyCapacityResult& res) {
    std::vector<MasonryReportLine>& out = res.Lines;
    const double f = model::Options.ForceUnitFactor;
    // The first index is the quantity, the second the storey. Quantities 1 and 2 are the concrete
    // shears in X and Y, 3 and 4 the masonry shears, 5 to 8 the ratios in the same order; a value
    // above zero in 0 marks the concrete storey as risky.
    const auto& t = RiskyResults.StoreyRiskTable;
    out.push_back({""});
    out.push_back({LangText("KARMA YAPI DEPREM KESME KUVVETLERI VE RISK DAGILIMI",
                            "KARMA BUILDING SEISMIC SHEAR FORCE AND RISK DISTRIBUTION") +
                   "  (Ra=1)"});
    // A force and its ratio take 9 + 1 + 6 = 16 places, and two such pairs with a divider fill the
    // 33 places of one material's block.
    const std::string pair = Run("Ä", 9) + "Â" + Run("Ä", 6);
    out.push_back({"Ú" + Run("Ä", 5) + "Â" + Run("Ä", 33) + "Â" + Run("Ä", 33) + "Â" + Run("Ä", 32) + "¿"});
    out.push_back({LangText("¡     ¡  BETONARME KESME KUVVETİ    Vb  ¡   YIĞMA  KESME KUVVETİ      Vy  ¡Yetersiz  kesme  kapasite Oranı ¡",
                            "¡     ¡  RF CONCRETE SHEAR FORCE    Vc  ¡ MASONRY  KESME KUVVETI      Vm  ¡ Increase shear capacity ratio  ¡")});
    out.push_back({"¡     Å" + pair + "Â" + pair + "Å" + pair + "Â" + pair + "´" + std::string(32, ' ') + "¡"});
    out.push_back({LangText("¡ KAT ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡  àk=àb Vb/Vkat+ày Vy/Vkat      ¡",
                            "¡Story¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡  àk=àc Vc/Vsto+àm Vm/Vsto      ¡")});
    std::string sep = "Ã" + Run("Ä", 5), bottom = "À" + Run("Ä", 5);
    for (int i = 0; i < 4; ++i) {
        sep += "Å" + Run("Ä", 9) + "Å" + Run("Ä", 6);
        bottom += "Á" + Run("Ä", 9) + "Á" + Run("Ä", 6);
    }
    out.push_back({sep + "Å" + Run("Ä", 32) + "´"});
    bool risky = false;
    const std::int32_t storeys = std::clamp<std::int32_t>(Model.StoreyCount, 0, 99);
    for (std::int32_t d = 1; d <= storeys; ++d) {
        const auto col = [&](int c) { return t[c][d]; };
        // This mark counts for the building even where the storey has masonry and its own row
        // shows a ratio below 0.35. One such storey is enough, as nothing resets risky.
        if (col(0) > 0) risky = true;
        float vx = col(3) + col(1), vy = col(4) + col(2);
        // A direction without shear has zero products in the numerator too, so a divisor of 1
        // gives the ratio 0 and avoids a division by zero.
        if (vx == 0) vx = 1;
        if (vy == 0) vy = 1;
        // Each material's ratio is weighted by its share of the storey shear. Concrete 300 at 0.20
        // and masonry 100 at 0.60 give (60 + 60) / 400 = 0.30; the larger of the two directions
        // then decides.
        const float ax = (col(7) * col(3) + col(5) * col(1)) / vx;
        const float ay = (col(8) * col(4) + col(6) * col(2)) / vy;
        const float ak = ax >= ay ? ax : ay;
        std::string text;
        // The weighted ratio is judged only where there is masonry shear; otherwise the concrete
        // mark alone chooses the text. A ratio of exactly 0.35 still passes.
        if (col(3) + col(4) != 0) {
            text = FieldNum(ak, 5, 3) + "=>   %" + FormatNum(100.0 * ak, "##0.0");
            if (ak <= 0.35f) {
                text += "< 0.35 ò";
            } else {
                text += "> 0.35 ñ";
                risky = true;
            }
        } else if (col(0) > 0) {
            text = LangText("Betonarme kat risklidir", "RF Concrete story is riskly") + " ñ";
        } else {
            text = LangText("Betonarme kat risksizdir", "RF Concrete story is not riskly") + " ò";
        }
        out.push_back({"¡" + FieldNum(static_cast<double>(d), 4, 0) + " ¡" + FieldNum(col(1) * f, 9, 2) + "¡" +
                       FieldNum(col(5), 5, 2) + " ¡" + FieldNum(col(2) * f, 9, 2) + "¡" + FieldNum(col(6), 5, 2) + " ¡" +
                       FieldNum(col(3) * f, 9, 2) + "¡" + FieldNum(col(7), 5, 2) + " ¡" + FieldNum(col(4) * f, 9, 2) + "¡" +
                       FieldNum(col(8), 5, 2) + " ¡  " + PadRight(text, 30) + "¡"});
    }
    out.push_back({bottom + "Á" + Run("Ä", 32) + "Ù"});
    res.MixedBuildingRisky = risky;
    if (risky)
        out.push_back({LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including   ñ"), 4});
    else
        out.push_back({LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò"), 1});
}

// The text continues the "(%" and the number the caller has already written, so it carries the
// closing bracket: 0.62 ends up as "(%62.0>%50)" before the verdict.
std::string RiskVerdict(float ratio) {
    if (ratio > 0.5f)
        return ">%50)  " + LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including.   ñ");
    return "<%50)  " + LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò");
}

void StoreyTable(MasonryStoreyCapacityResult& res, std::int32_t mode, std::int32_t code, bool riskRules) {
    std::vector<MasonryReportLine>& out = res.Lines;
    MasonryReportState& s = MasonryReport;
    const double f = model::Options.ForceUnitFactor;
    // MasonryStoreyShearCapacity sends the risk rules here only with code 5 or lower, so newer and
    // riskRules are never both true.
    const bool newer = code >= 6;
    // The factor appears in the heading alone, and only for codes from 6 up; no ratio below uses
    // it.
    const float ra = engineering::masonry::MasonryBehaviourFactor(code, riskRules, Model.BehaviourFactorX,
                                                                  engineering::masonry::ViewerBehaviourFactorRules);
    out.push_back({""});
    out.push_back({LangText("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU", "MASONRY WALL STORY SHEAR CAPACITY CHECK") +
                       (newer ? "  (Ra=" + rt::Trim(rt::Str(ra)) + ")" : std::string("  (Ra=2)")),
                   12});
    StoreyTableHead(out);
    const std::int32_t selected = Model.Setting7_4;
    const std::int32_t flagged = s.MasonryShareStorey;
    float maxRatio = 0, criticalRatio = 0;
    std::int32_t maxStorey = 1, criticalStorey = 1;
    const std::int32_t storeys = std::clamp<std::int32_t>(Model.StoreyCount, 0, 100);
    for (std::int32_t d = 1; d <= storeys; ++d) {
        // row serves only to look up the wall count, while the sums are indexed by the storey
        // itself. A storey without masonry walls gets no line and takes no part in the maxima. The
        // range test stands first so that a bad row never reaches the count table.
        const std::int32_t row = d <= 1111 ? common::NumberText.SeismicRowStorey[d] : 0;
        if (row < 0 || row > 1111 || s.StoreyMasonryWallCount[static_cast<std::size_t>(row)] == 0) continue;
        // A reference and not a copy: a cap applied to the sums while the ratios are formed stays
        // in MasonryReport and is what StoreyRow prints, so the ratios have to come before the
        // row.
        Sums& c = s.StoreyShearSums[static_cast<std::size_t>(d)];
        const double rx = engineering::masonry::StoreyShearRatio(c[5], c[3], engineering::masonry::CapacityChapterStoreyRatioRules);
        const double ry = engineering::masonry::StoreyShearRatio(c[6], c[4], engineering::masonry::CapacityChapterStoreyRatioRules);
        const float r = static_cast<float>(rx >= ry ? rx : ry);
        const std::string pct = " %" + FormatNum(100.0 * r, "###0");
        std::string text;
        // Above 0 the limit is 0.5 under the risk rules, 0.4 for newer codes and 0.2 for older
        // ones, and a ratio on the limit takes the worse text. A ratio of 0.3 reads as controlled
        // damage under a newer code but as collapse prevention under an older one.
        if (r == 0) {
            text = "ò " + (newer ? LangText("Sınırlı Hasar", "Limited Damage") : LangText("Hemen Kullanım", "Immediate Occupance"));
        } else if (riskRules) {
            text = r >= 0.5f ? LangText("ñ Riskli kat", "ñ Risky story") + pct + ">%50"
                             : LangText("ò Risksiz kat", "ò Without risk") + pct + "<%50";
        } else if (newer) {
            text = r < 0.4f ? "ò " + LangText("Kontrollu hasar", "Controlled damage") + pct + "<%40  "
                            : "ñ " + LangText("Göçme bölgesi", "Collapse Prevention") + pct + ">%40  ";
        } else {
            text = r < 0.2f ? "ò " + LangText("Can güvenliği", "Life Safety") + pct + "<%20  "
                            : "ñ " + LangText("Göçme bölgesi", "Collapse Prevention") + pct + ">%20  ";
        }
        out.push_back({StoreyRow(d, c, f, text)});
        // The strict comparison keeps the lower storey on equal ratios; if every ratio is 0, the
        // loop leaves both storeys at 1.
        if (r > maxRatio) {
            maxRatio = r;
            maxStorey = d;
        }
        // Under the risk rules a chosen storey is the sole candidate, and with none chosen (0)
        // only storeys above flagged compete. With flagged 1 and ratios 0.7, 0.4 and 0.3 the
        // maximum lies on storey 1 and the critical storey is 2.
        if (r > criticalRatio && (!riskRules || d == selected || (selected == 0 && d > flagged))) {
            criticalRatio = r;
            criticalStorey = d;
        }
    }
    StoreyTableBottom(out);
    if (riskRules && selected == 0 && maxStorey > flagged) {
        criticalStorey = maxStorey;
        criticalRatio = maxRatio;
    }
    // Making both storeys equal leads to the one-line form of the verdict below; the ratios keep
    // the values found in the loop.
    if (mode == 10) criticalStorey = maxStorey = selected;
    // The building's performance.
    const float limit = newer ? 0.4f : 0.2f;
    // Class 1 means a ratio of 0, 2 one below the limit, 4 one at or above it. The building's
    // highest ratio decides, not the critical storey's, and under the risk rules the limit is 0.2,
    // not the 50 percent of the verdict text.
    std::int32_t cls = 1;
    std::string perf;
    if (maxRatio != 0) {
        if (maxRatio >= limit) {
            cls = 4;
            perf = LangText("Göçme bölgesi", "Collapse Prevention");
        } else {
            cls = 2;
            perf = newer ? LangText("Kontrollu hasar", "Controlled damage") : LangText("Can Güvenliği", "Life safety");
        }
    } else {
        perf = newer ? LangText("Sınırlı Hasar", "Limited Damage") : LangText("Hemen Kullanım", "Immediate occupancy");
    }
    // Assigned afresh on each run, so the suffix appended further down does not pile up.
    PlanView.BuildingPerformanceText = perf;
    std::string label = LangText("Yığma yapı performansı:", "Masonry building performance:");
    if (!riskRules) {
        out.push_back({label + perf});
    } else {
        // When the storeys differ, the critical one is written first and the maximum follows, with
        // blanks in place of the label.
        const bool apart = maxStorey != criticalStorey;
        if (apart) {
            out.push_back({label + LangText(" Kritik Kat=", " Critical story=") + Number(criticalStorey) + ",  " + "(%" +
                           FormatNum(100.0 * criticalRatio, "###0.0") + RiskVerdict(criticalRatio)});
            label = std::string(23, ' ');
        }
        std::string line = label + (apart ? LangText("        Kat=", "        Story=") + Number(maxStorey)
                                          : LangText(" Kritik Kat=", " Critical story=") + Number(criticalStorey)) +
                           ",  (%" + FormatNum(100.0 * maxRatio, "###0.0");
        // A maximum at or below flagged is reported without a verdict of its own; the critical
        // storey's line carries it.
        if (apart && flagged >= 1 && maxStorey <= flagged)
            line += LangText(")  Zemin altinda kalmaktadir", ")  under ground level");
        else
            line += RiskVerdict(maxRatio);
        out.push_back({line});
    }
    out.push_back({""});
    res.CriticalStorey = criticalStorey;
    res.MaxStorey = maxStorey;
    res.CriticalRatio = criticalRatio;
    res.MaxRatio = maxRatio;
    res.BuildingClass = cls;
    // The stored result of an existing building.
    if (model::RetrofitProject(Model) == 1) {
        const std::uint8_t capacityMode = mode == 1 && Model.Nonlinear == 1 ? 2 : 1;
        // Set even when the results file is closed; only the stored value is skipped then.
        Capacity.CapacityRunKind = capacityMode;
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
            model::VerticalRebarRecord record;
            // The record is read first so that its other fields survive the write. Class 4 is
            // stored as 104, and class 2 of a nonlinear run as 202.
            rt::Get(model::VerticalRebarFileNo, 1, record);
            record.Set(model::VerticalRebarRecord::BuildingValue, cls + (capacityMode == 2 ? 200 : 100));
            rt::Put(model::VerticalRebarFileNo, 1, record);
        }
        PlanView.BuildingPerformanceText += LangText("(Lineer Moment kapasitesi)", "(Linear Moment capacity)");
        // The limit is 0.2 for newer codes too, so a ratio of 0.3 brings the offer although its
        // class there is 2.
        if (!riskRules && criticalRatio > 0.2f) {
            out.push_back({LangText("  Yetersiz yığma duvarların gerekli beton kalınlığı ile güçlendirilmesi için",
                                    "  Add to strengthen the necessary thickness of concrete masonry walls"),
                           9});
            out.push_back({LangText("  <Yığma duvarların beton ile güçlendirilmesi> butonunu onaylayın.",
                                    "  <Retrofiting of masonry walls with concrete> button to confirm."),
                           9});
            res.OfferStrengthening = true;
        }
    }
}

}  // namespace

MasonryStoreyCapacityResult MasonryStoreyShearCapacity(std::int32_t mode) {
    MasonryStoreyCapacityResult res;
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    const bool riskRules = model::RiskyBuildingAssessment(Model) == 1;
    // A newer code with risk rules but without bit 0 in MasonryClass gets neither table: the lines
    // stay empty, the class stays 0 and the shared performance text is left as it was.
    if (code <= 5 || !riskRules)
        StoreyTable(res, mode, code, riskRules);
    else if (model::BuildingClass.MasonryClass & 1)
        MixedBuildingTable(res);
    return res;
}

void OfferMasonryStrengthening(const MasonryStoreyCapacityResult& result) {
    ZovMain* w = MainWindow();
    // Without an offer the button keeps its state; a button shown earlier is not hidden here.
    if (!w || !result.OfferStrengthening) return;
    w->ZovListButton.SetCaption(
        LangText("Yığma duvarların beton ile güçlendirilmesi", "Retrofiting of masonry walls with concrete"));
    MainEvents.ListButtonAction = 2;
    w->ZovListButton.SetVisible(true);
}

void ReportMasonryStoreyShearCapacity(std::int32_t mode) {
    // Runs before the window test, so the shared state and the stored result are updated even with
    // no window to show the lines.
    const MasonryStoreyCapacityResult res = MasonryStoreyShearCapacity(mode);
    ZovMain* w = MainWindow();
    if (!w) return;
    for (const MasonryReportLine& l : res.Lines) w->ZovList1.AddItem(l.Text, l.Colour);
    OfferMasonryStrengthening(res);
}

}  // namespace virmon
