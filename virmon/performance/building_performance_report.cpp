#include "virmon/performance/building_performance_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/nonlinear/performance_decision.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;

std::string Pct(double v) { return FormatNum(v, "%##0.0"); }
std::string PctWhole(double v) { return FormatNum(v, "%##0.#"); }

std::int32_t PerformanceCaseOf(const BuildingPerformanceInputs& in, BuildingPerformanceShares& s) {
    const engineering::BuildingDamageShares shares{s.BeamShareBH,      s.BeamShareIH,      s.BeamShareGB,
                                                   s.ColumnShareBH,    s.ColumnShareIH,    s.ColumnShareGB,
                                                   s.TopStoreyShareIH, s.TopStoreyShareGB, s.PlasticColumnShare};
    return engineering::BuildingPerformanceLevel(shares, in.SeismicCodeGroupFlag == 1 ? 0.2f : 0.1f,
                                                 in.PerformanceTolerance, s.WorstColumnCode);
}

std::string CaseText(std::int32_t c) {
    switch (c) {
        case 1: return LangText(" Sınırlı hasar", " Limited Uninterrupted use");
        case 2: return LangText(" Kontrollu hasar performans bölgesi", " Controlled damage performans zone");
        case 3: return LangText(" Göçmenin önlenmesi durumu", " Collapse Prevention ");
        default: return LangText(" Göçme durumu", " Collaps Case");
    }
}

// One line of the controlled-damage check.
std::string CheckLine(std::string_view tr, std::string_view en, double first, double limit, std::string_view over,
                      std::string_view within, double second, float tol) {
    std::string l = LangText(tr, en) + LangText("(IH=", "(LS=") + Pct(first);
    l += first > limit ? std::string(over) + "ñ" : std::string(within) + "ò";
    l += LangText("),(GB=", "),(CC=") + PctWhole(second);
    l += second > tol ? ">%0 ñ" : " ò";
    return l + ")";
}

}  // namespace

BuildingPerformanceInputs BuildingPerformanceInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    BuildingPerformanceInputs in;
    in.GroundMotionLevel = m.Setting11_6Tens;
    in.PerformanceTolerance = model::Options.DamageShareTolerance();
    in.SeismicCodeGroupFlag = m.SpectrumCodeFlag;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.AnalysisOptionBit1 = model::RetrofitProject(m);
    in.AssessmentPurpose = RebarOptions.AssessmentPurpose;
    return in;
}

void ReportBuildingPerformance(ReportLines& out, const BuildingPerformanceInputs& in, BuildingPerformanceShares& s) {
    const std::int32_t level = in.GroundMotionLevel;
    const float tol = in.PerformanceTolerance;
    if (level >= 1 && level <= 4) {
        const std::string d = std::to_string(level);
        out.AddItem(LangText(" DD" + d + " YER HAREKETI DUZEYINDE, BINA PERFORMANS SONUCU:",
                             " BUILDING PERFORMANCE RESULTS AT DD" + d + " GROUND MOTION LEVEL:"),
                    4);
    } else {
        out.AddItem(LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"), 4);
    }
    // The column shares of the sufficiency check, as the caller passed them.
    const double cBH = s.ColumnShareBH, cIH = s.ColumnShareIH, cGB = s.ColumnShareGB;
    const std::int32_t c = PerformanceCaseOf(in, s);
    s.PerformanceCase = c;
    const std::string caseText = CaseText(c);
    PlanView.BuildingPerformanceText = caseText;

    bool limitedCheck = false;
    if (level == 3) {
        limitedCheck = true;
        out.AddItem(c == 1 ? LangText(" Sınırlı Hasar performansı sağlanmıştır", " Limited Damage performance achieved") + " ò"
                           : caseText +
                                 LangText(", Sınırlı Hasar performansı sağlanamamıştır",
                                          ", Limited Damage performance could not be achieved") +
                                 " ñ");
    } else if (level <= 2) {
        if (c == 1)
            out.AddItem(caseText + LangText(", Kontrollu Hasar performansı sağlanmıştır", ", Controlled Damage performance achieved") + " ò");
        else if (c == 2)
            out.AddItem(LangText(" Kontrollu Hasar performansı sağlanmıştır", " Controlled Damage performance achieved") + " ò");
        else
            out.AddItem(caseText +
                        LangText(", Kontrollu Hasar performansı sağlanamamıştır", " Controlled Damage performance could not be achieved") +
                        " ñ");
    } else {
        out.AddItem("");
    }

    const std::string Z = level > 2 ? LangText(" Sınırlı hasar performans bölgesi ñ", " Limited damage performans zone ñ  ")
                                    : LangText(" Kontrollu hasar performans bölgesi ñ", " Controlled damage performans zone ñ  ");
    if (c == 1) {
        std::string l = LangText(" Kiriş Belirgin Hasar oranı=", " Beam Obvious Damage ratio=") + Pct(s.BeamShareBH) + "<=%20" +
                        LangText(" Kesintisiz kullanım ò", " Uninterrupted use ò");
        if (s.BrittleCount > 0)
            l += LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)");
        out.AddItem(l);
    } else if (c == 2) {
        if (in.AssessmentPurpose == 1 && !limitedCheck && in.AnalysisOptionBit1 == 1)
            out.AddItem(LangText(" Kontrollu hasar performans bölgesi durumu, Kat ilavesi yapılabilir.",
                                 " Controlled damage performans zone, additional story can be done."));
        out.AddItem("");
    } else if (c == 3) {
        if (level > 2) s.ColumnShareGB = s.ColumnShareBH + s.ColumnShareIH + s.ColumnShareGB;
        std::string note;
        if (s.BeamShareIH > 0.2)
            note = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct(s.BeamShareIH) +
                   LangText(">%20 Belirgin hasar bölgesi ñ", ">%20 Significant damage zone ñ  ");
        else if (s.TopStoreyShareIH > 0.4)
            note = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Pct(s.TopStoreyShareIH) + ">%40 ñ";
        else if (s.PlasticColumnShare > 0.3)
            note = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + Pct(s.PlasticColumnShare) + ">%30 ñ";
        else if (s.ColumnShareGB > tol)
            note = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct(s.ColumnShareGB) + ">%0 ñ";
        out.AddItem(note);
        if (in.AnalysisOptionBit1 == 1)
            out.AddItem(LangText(" Göçme bölgesi durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + Z);
        out.AddItem("");
    } else {
        std::string note;
        if (s.BeamShareGB > 0.2)
            note = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Pct(s.BeamShareGB) +
                   LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ      ");
        else if (s.TopStoreyShareGB > 0.4)
            note = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Pct(s.TopStoreyShareGB) + ">%40 ñ";
        else if (s.PlasticColumnShare > 0.3)
            note = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") + Pct(s.PlasticColumnShare) + ">%30 ñ";
        else if (s.ColumnShareGB > 0.3)
            note = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct(s.ColumnShareGB) + ">%30 ñ";
        out.AddItem(note);
        if (in.AnalysisOptionBit1 == 1)
            out.AddItem(LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") + Z);
        out.AddItem("");
    }

    if (limitedCheck) {
        out.AddItem(LangText(" Sınırlı hasar bölgesi yeterlilik kontrolu:", " Limited damage zone case, sufficiency check:"));
        const float sb = static_cast<float>(s.BeamShareBH + s.BeamShareIH + s.BeamShareGB);
        out.AddItem(LangText(" Kiriş Hasar oranı=", " Beam Damage ratio=") + LangText("BH=", "LS=") + Pct(sb) +
                    (sb <= 0.2f ? "<=%20 ò" : ">%20 ñ"));
        const float sc = static_cast<float>(cBH + cIH + cGB);
        out.AddItem(LangText(" Kolon Hasar oranı=", " Colums Damage Ratio=") + LangText("(BH+IH+GB)=", "(IO+CP+CC)=") + Pct(sc) +
                    (sc > 0 ? ">%0 ñ" : "=0 ò"));
    } else {
        out.AddItem(LangText(" Kontrollu hasar bölgesi yeterlilik kontrolu:", " Controlled damage zone case, sufficiency check:"));
        out.AddItem(CheckLine(" Kiriş Hasar oranı=", " Beam Damage ratio=", s.BeamShareIH, 0.35, ">%35 ", "<=%35 ", s.BeamShareGB, tol));
        out.AddItem(CheckLine(" Kolon Hasar oranı=", " Colums Damage Ratio=", cIH, 0.2, ">%20 ", "<=%20 ", cGB, tol));
        out.AddItem(CheckLine(" Ust kat Vc oranı=", " Top story Vc ratio=", s.TopStoreyShareIH, 0.4, ">%40 ", "<=%40 ",
                              s.TopStoreyShareGB, tol));
        out.AddItem(LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=") +
                    (in.SeismicCodeIndex <= 5 ? LangText("(BH+IH+GB=", "(IO+LS+CP=") : LangText("(IH+GB=", "(LS+CP=")) +
                    Pct(s.PlasticColumnShare) + (s.PlasticColumnShare > 0.3 ? ">%30 ñ" : "<=%30 ò"));
    }

    if (s.WorstColumnCode > 1 && c == 2) {
        const bool panel = s.WorstColumnMember > 50000;
        std::string line = LangText(" Sınırlı Hasar bölgesini aşan kolonlarınız bulunmaktadır.", " Found columns over Limited damage level");
        if (panel) line = rt::Replace(line, LangText("kolonlarınız", "columns"), LangText("panelleriniz", "panels"));
        const std::int32_t number = panel ? model::Model.BeamTable[s.WorstColumnMember - 50000].Number
                                          : model::Model.ColumnTable[s.WorstColumnMember].Number;
        out.AddItem(line + "  (" + common::ElementLetter(panel ? "P" : "S") + std::to_string(number) + ")");
    }
}

}  // namespace virmon
