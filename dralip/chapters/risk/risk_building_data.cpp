// The building-level sections of the risky-building check: the building
// data block, the critical storey with eta and the force multipliers, the
// building factors and, after the storey passes, the masonry chapter and
// the building risk status.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/risk/balanced_column_shear.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "engineering/risk/risk_limits.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/report_summary.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace risk {

namespace {

using common::FormatNum;
using common::LangText;

std::string WholeText(double v) { return rt::LTrim(rt::Str(v)); }

void MaterialLines() {
    const common::MaterialState& m = common::Materials;
    const model::ProjectModel& p = model::Model;
    const float stress = model::Options.StressUnitFactor;
    const std::string& unit = model::Options.StressUnitText;
    const std::int32_t count = std::clamp(p.MaterialCount, 0, 10);
    const std::string label = LangText("MEVCUT BETON MALZEMESI", "EXISTING CONCRETE MATERIAL");
    for (std::int32_t i = 1; i <= count; ++i) {
        const common::MaterialEntry& e = m.MaterialTable[i];
        // The label padded to 55 characters and the colon with its blank make 57, the number of
        // blanks that lines up the following materials.
        std::string line = i == 1 ? common::PadRight(label, 55) + ": " : common::Blanks(57);
        // The printed number is one above the table index, so the first material is E2.
        line += "E" + WholeText(i + 1);
        const std::int32_t kind = static_cast<std::int32_t>(e.SteelClass);
        if (kind != 6) {
            double modulus = e.ElasticModulus;
            if (model::RiskyBuildingAssessment(p) == 1) {
                // Strength goes from kgf/cm² to MPa and the modulus back again; a negative
                // strength counts as 0 to keep the root defined.
                const double fc = std::max(0.0, static_cast<double>(e.MaterialConcreteStrength)) / 10.1971;
                const double ec = 5000 * std::sqrt(fc) * 10.1971;
                // The entered modulus is printed only when it lies within a tenth of 5000 times
                // the root of the strength. A strength of 160 gives about 201960 kgf/cm², so
                // 215000 is kept and 250000 is replaced. Only the printed value changes, not the
                // material table.
                if (std::fabs(modulus - ec) > ec / 10) modulus = ec;
            }
            // A class outside the strength table prints a steel strength of 0 instead of reading
            // past its end.
            const float steel = kind >= 0 && kind <= 10 ? m.SteelClassStrength[kind] : 0.0f;
            line += ": C" + FormatNum(e.MaterialConcreteStrength / 10, "###") + ",S" + FormatNum(steel / 10, "####") +
                    ",E=" + FormatNum(modulus * stress, "###########") + unit;
        } else {
            line += LangText(": Tugla fem=", ": Wall  fem=") + FormatNum(e.MaterialConcreteStrength * stress, "###") + unit +
                    ",E=" + FormatNum(e.ElasticModulus * stress, "###########") + unit + ",g=" + FormatNum(e.V4, "#######0.##") +
                    "(t/m³)";
        }
        RiskLine(line);
    }
}

// The shear walls' base shear ratios of the report summary. English output
// reads its own summary when there is one, else the Turkish one: the values
// never depend on the language.
void ReadReportSummary() {
    // Zeroed before the read so that no shares of an earlier run are carried into this one.
    Risk.CsX = Risk.CsY = 0;
    std::string file = model::Paths.ProjectBasePath + LangText(".DRP", ".DRP$");
    if (!rt::FileExists(file)) file = model::Paths.ProjectBasePath + ".DRP";
    model::ReadReportSummaryShares(file, Risk.CsX, Risk.CsY);
}

// The floor area of each analysis row (the first ".MASS" value, read by the
// start-up) and the plan area of each storey.
void ReadFloorAreas() {
    const model::SeismicResultsState& s = model::SeismicResults;
    // Entry 0 collects the total of all rows, while the rows themselves start at 1.
    Risk.RowFloorArea[0] = 0;
    const std::int32_t rows = std::min<std::int32_t>(s.DiaphragmCount, 1111);
    for (std::int32_t row = 1; row <= rows; ++row) {
        Risk.RowFloorArea[row] = s.StoreyArea[row];
        Risk.RowFloorArea[0] += s.StoreyArea[row];
        const std::int32_t storey = s.DiaphragmStorey[row];
        // A storey with several rows gets their sum: rows of 120 and 80 on storey 2 make 200. The
        // storey areas are added to and not cleared here, so they must start from zero.
        if (storey >= 0 && storey <= 99) Risk.StoreyPlanArea[storey] += s.StoreyArea[row];
    }
}

}  // namespace

// Prints the heading, the classes, the factors and the materials from values already loaded.
// Risk.Rules2019 has to be set before the call, as it picks the edition and whether the two class
// lines appear.
void PrintRiskBuildingData() {
    const model::ProjectModel& p = model::Model;
    const std::string edition = Risk.Rules2019 ? "2019 " : "2013 ";
    RiskLine(LangText(edition + "RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİNE GÖRE YAPININ KONTROLU",
                      "BUILDING CHECK ACCORDING TO RISKY BUILDING DETECTION GUIDE " + edition),
             10, 1);
    dralip::Engine.LineY += 2;
    if (Risk.Rules2019) {
        const std::int32_t kind = model::BuildingClass.MasonryClass;
        std::string text;
        // Class 0 is reinforced concrete, an odd class is the mixed type, and any other even class
        // is masonry.
        if (kind == 0) text = LangText("Betonarme binaların riskli yapı tesbiti", "Risky structure detection in reinforced concrete buildings");
        else if (kind & 1) text = LangText("Karma binaların riskli yapı tesbiti", "Risky structure detection in karma buildings");
        else text = LangText("Yığma binaların riskli yapı tesbiti", "Risky structure detection in masonry buildings");
        RiskDataLine(LangText("YAPI TIPI SINIFI", "STRUCTURE TYPE CLASS"), text);
        // The storey of the building height; 0 names the top storey.
        const std::int32_t ns = p.Setting4_7 >= 1 && p.Setting4_7 <= p.StoreyCount ? p.Setting4_7 : std::clamp<std::int32_t>(p.StoreyCount, 0, 99);
        const float ht = p.StoreyTable[ns].Level;
        const std::int32_t cls = engineering::risk::HeightClass(ns, ht);
        const std::string name = cls == 1   ? LangText("Az katlı betonarme binalar", "Low-rise reinforced concrete buildings")
                                 : cls == 2 ? LangText("Orta katlı betonarme binalar", "Middle-rise reinforced concrete buildings")
                                            : LangText("Yüksek katlı betonarme binalar", "High-rise reinforced concrete buildings");
        RiskDataLine(LangText("YAPI YUKSEKLIK SINIFI", "STRUCTURE HEIGHT CLASS"),
                     name + "   Ns=" + WholeText(ns) + ",   Ht=" + FormatNum(ht, "###0.0##m"));
    }
    RiskDataLine(LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), FormatNum(model::KnowledgeLevelFactor(p), "##0.0##"));
    RiskDataLine(LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "), FormatNum(p.LiveLoadFactor, "0.##"));
    RiskDataLine(LangText("KIRIS ve PERDELERIN ETKIN EGILME RIJITLIGI", "BEAM and SHEARWALL EFFECTIVE SECTION INERTIA"),
                 "(EI)e= 0.3 (EcmI)o");
    RiskDataLine(LangText("KOLONLARIN ETKIN EGILME RIJITLIGI", "COLUMN EFFECTIVE SECTION INERTIA "), "(EI)e= 0.5 (EcmI)o");
    MaterialLines();
    RiskDataLine(LangText("RİSKLİ YAPI LİNEER HESABINDA KULLANILAN DEPREM ETKİSİ ", "RISKY BUILDING DETECTION LINEAR ANALYSIS SEISMIC EFFECT"),
                 p.AnalysisMethod == 1 ? LangText("MOD BİRLEŞTİRME YÖNTEMİYLE DEPREM ANALİZİ", "MODAL ANALYSIS                           ")
                                       : LangText("EŞDEĞER DEPREM ANALİZİ", "EQUIVALENCE SEISMIC ANALSIS"));
    RiskDataLine(LangText("KOLON ETRİYELERİNİN İKİ UCUNDA 135° KANCA KOŞULU", "EACH END OF THE COLUMN STIRRUPS AT 135° HOOK CONDITION"),
                 model::StirrupHooks135BothEnds(p) != 0 ? LangText("EVET ò", "YES ò ") : LangText("HAYIR ñ", "NO ñ   "));
    RiskLine(LangText("YAPI LİNEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                      "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1              "));
    if (model::Options.SeismicCodeIndex() == 6) {
        // The shell notice can appear only when the finite element analysis is on, so at most one
        // of the two is printed.
        if (model::FiniteElementAnalysis(p) == 0)
            RiskLine(LangText("RİSKLİ YAPI ANALİZİ, FEA3D ANALİZLE YAPILMALIDIR.", "RISKY BUILDING ANALYSIS SHOULD BE DONE WITH FEA3D ANALYSIS."));
        else if (model::ShearWallsSolvedAsShells(p) == 0)
            RiskLine(LangText("PERDELER KABUK OLARAK ÇÖZÜLMELİDİR.", "SHEARWALL SHOULD BE SHELL."));
    }
    dralip::Engine.LineY += 5;
}

// Settles the wall shares, the eta factors, the critical storey and the two force multipliers.
// PrintBuildingFactors prints the multipliers and the shares, and the column shear takes the
// multipliers for its walls under the older rules, so this has to come before both.
void FindCriticalStorey() {
    const model::ProjectModel& p = model::Model;
    ReadReportSummary();
    ReadFloorAreas();
    if (Risk.Rules2019) {
        // The structural-system checks of the 2013 code give the wall shares.
        const double kept = model::Options.Value[22][3];
        model::Options.Value[22][3] = 5;
        dralip::seismic::StructuralSystemResults r;
        try {
            r = dralip::seismic::StructuralSystemChecks(1);
        } catch (...) {
            model::Options.Value[22][3] = kept;
            throw;
        }
        model::Options.Value[22][3] = kept;
        // These replace the shares read from the report summary, which therefore count only under
        // the older rules.
        Risk.CsX = r.WallShareX;
        Risk.CsY = r.WallShareY;
    }
    const model::BuildingClassState& b = model::BuildingClass;
    // Storeys above the basements, for each direction on its own: 6 storeys with 1 basement storey
    // along X and none along Y give NX = 5 and NY = 6, and the eta factors can differ.
    Risk.NX = p.StoreyCount - static_cast<std::int32_t>(b.BasementStoreysX);
    Risk.NY = p.StoreyCount - static_cast<std::int32_t>(b.BasementStoreysY);
    Risk.EtaX = engineering::risk::EtaFactor(Risk.NX, p.AnalysisMethod == 1);
    Risk.EtaY = engineering::risk::EtaFactor(Risk.NY, p.AnalysisMethod == 1);
    // Setting7_4 above 0 means the storey was chosen by the user, as the printed note says. The
    // result is held to 0 to 99, the range of the storey tables.
    Risk.CriticalStorey = std::clamp(engineering::risk::CriticalStorey(b.BasementStoreysX, b.BasementStoreysY, p.Setting7_4,
                                                                       engineering::risk::PrintedCriticalStoreyRules),
                                     0, 99);
    // An eta of 0.85 with a behaviour factor of 4 gives a multiplier of 3.4.
    RiskForceMultiplierX = Risk.EtaX * p.BehaviourFactorX;
    RiskForceMultiplierY = Risk.EtaY * p.BehaviourFactorY;
    // Under the 2019 rules nothing is printed here, because PrintAfterPasses sets the critical
    // storey again from the storey passes.
    if (!Risk.Rules2019) {
        RiskLine(LangText("Kritik Kat no:", "Critical Story no:") + NumberText(Risk.CriticalStorey) + "    èx=" +
                 FormatNum(Risk.EtaX, "#0.0#") + ",   èy=" + FormatNum(Risk.EtaY, "#0.0#") +
                 (p.Setting7_4 > 0 ? LangText("   (Kritik kat seçilmiştir.)", "   (Selected Critical story.)")
                                   : LangText("   (Kritik katı, ZOV seçmiştir.)", "   (Critical story has choosen ZOV)")));
        dralip::Engine.LineY += 3;
    }
}

// Needs the multipliers and shares from FindCriticalStorey and the column area sums gathered
// elsewhere; it also fills two fields of the office form.
void PrintBuildingFactors() {
    RiskLine(LangText(" Yapı elemanlarında, deprem statik sonuç çarpanı    CeX=", " Building members Seismic static results multiplier CeX=") +
             common::FieldNum(RiskForceMultiplierX, 6, 3) + ",  CeY=" + common::FieldNum(RiskForceMultiplierY, 6, 3));
    RiskLine(LangText(" Perde deprem katılım oranı  àsX=", " Shear wall seismic participation ratio  àsX=") +
             common::FieldNum(Risk.CsX, 5, 3) + ",  àsY=" + common::FieldNum(Risk.CsY, 5, 3));
    // Without any column area there is no ratio, and the line is left out rather than divided by
    // zero.
    if (Risk.ColumnAreaSum > 0)
        RiskLine(LangText(" Kolon ortalama donatı oranı    =", " Column rebar ratio of the average =") +
                 common::FieldNum(Risk.ColumnBarAreaSum / Risk.ColumnAreaSum, 6, 4));
    dralip::Engine.LineY += 3;
    // The figure is placed here unless Check4[13] is 1.
    if (Risk.Rules2019 && dralip::Choices.Check4[13] != 1) {
        RiskPageCheck(120, 1);
        RiskLine(LangText("RBTY2019 kolon deprem kesme kuvveti hesabi", "RBTY2019 column seismic shear force"));
        dralip::Engine.LineY += 3;
        PlaceColumnShearFigure();
    }
    auto& f = office_export::RiskFormFields;
    f[5] = "X=" + FormatNum(Risk.CsX, "#0.00") + ",  Y=" + FormatNum(Risk.CsY, "#0.00");
    // Both directions need a wall share above 0 to count as frame with shear walls: shares of 0.40
    // and 0 are entered as a frame.
    f[20] = Risk.CsX <= 0 || Risk.CsY <= 0 ? LangText("Çerçeve", "Frame  ") : LangText("Çerçeve+Perde", "Frame+ShearWall");
}

// Called only from PrintAfterPasses, for a masonry class above 0 under the 2019 rules.
void PrintMasonryStep() {
    RiskPageCheck(100, 0);
    RiskLine("YIGMA YAPILARIN PERFORMANS HESABI", 10, 1);
    dralip::Engine.LineY += 5;
    dralip::masonry::RunMasonryReport(2, 10);
    dralip::Engine.LineY += 3;
}

// Closes the check once the storey passes have filled the risky flags and the storey of the
// largest share; called earlier, it would report storeys not yet judged.
void PrintAfterPasses() {
    // Reset ahead of the return below, so the report mode is also cleared under the older rules.
    RiskReportMode = 0;
    if (!Risk.Rules2019) return;
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    if (kind > 0) PrintMasonryStep();
    // Class 0 prints only the status table, an odd class only the masonry chapter, and an even
    // class above 0 both.
    if (kind & 1) return;
    // Replaces the storey found by FindCriticalStorey with the one the passes found to have the
    // largest share.
    Risk.CriticalStorey = Risk.LargestShareStorey;
    RiskLine(LangText("YAPI GENEL RİSK DURUMU", "BUILDING RISK STATUS"), 10, 1);
    RiskFrameLine(RiskFrame("Ú", "Â", "¿", {11, 38}));
    RiskLine(LangText("¡    Kat    ¡          Kat Risk durumu             ¡", "¡   Story   ¡          Story risk status           ¡"));
    RiskFrameLine(RiskFrame("Ã", "Å", "´", {11, 38}));
    std::int32_t risky = 0;
    // The table has one row per storey, at most 99, and counts the risky ones for the verdict
    // below.
    for (std::int32_t s = 1; s <= std::min<std::int32_t>(model::Model.StoreyCount, 99); ++s) {
        std::string status;
        if (Risk.StoreyRiskyFlags[s] != 0) {
            status = LangText("Kat Riskli çıkmıştır   ñ", "Story including Risky     ñ");
            ++risky;
        } else {
            status = LangText("Kat Risksiz çıkmıştır  ò", "Story not including Risky ò");
        }
        RiskLine("¡    " + common::PadRight(NumberText(s), 7) + "¡ " + common::PadRight(status, 37) + "¡");
    }
    RiskFrameLine(RiskFrame("À", "Á", "Ù", {11, 38}));
    auto& f = office_export::RiskFormFields;
    std::string verdict;
    // A single risky storey makes the whole building risky. With 2 of 5 storeys flagged, field 24
    // holds the risky verdict and field 30 the count of 2; field 30 is written only in this
    // branch.
    if (risky > 0) {
        verdict = LangText("YAPI RİSKLİ ÇIKMIŞTIR  ñ", "BUILDING INCLUDING RISKY  ñ");
        f[24] = LangText("Riskli yapı", "Risky building");
        f[30] = NumberText(risky) + LangText(" kat riskli çıkmıştır", " story ncluding risky");
    } else {
        verdict = LangText("YAPI RİSKSİZ ÇIKMIŞTIR  ò", "BUILDING NOT INCLUDING RISKY  ò");
        f[24] = LangText("Risksiz yapı", "No Risky building");
    }
    RiskLine(verdict, 8, 1);
    dralip::Engine.LineY += 3;
}

}  // namespace risk
