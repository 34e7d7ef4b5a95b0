// The heading of the capacity schedules: the title by mode, the assessment
// parameters in force, the masonry wall model, the existing materials, the
// analysis notes and the coring the knowledge level asks for.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/pushover_performance_point.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::linear {

namespace {

using common::FormatNum;
using common::LangText;

// The labels are padded to this width so that the values line up. The continuation lines of the
// materials rely on it too: their 57 blanks are this width plus the two characters of ": ".
constexpr int LabelWidth = 55;
constexpr int MasonryClassCode = 6;
const char* const On = "ò";
const char* const Off = "ñ";

std::string Mark(bool on) { return on ? On : Off; }

// Moves down first and then prints, so Engine.LineY is the position of the last printed line, not
// of the next free one.
void Text(const std::string& text, double step = 3) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}
// ConvertTurkishChars also works on an offset, which has no use here and is dropped.
std::string Converted(std::string_view text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}
// The `colon` text can carry a prefix for the value: ": %" puts the percent sign in front of the
// number.
void Parameter(std::string_view turkish, std::string_view english, const std::string& value, const char* colon = ": ",
               double step = 3) {
    Text(quantity::PadPrintText(LangText(turkish, english), LabelWidth) + colon + value, step);
}


void AssessmentParameters(const ScheduleParameters& s) {
    // True only for a building of masonry alone. A mixed building has both bits set, kind 3, and
    // so still gets the concrete parameters below.
    const bool masonry = s.BuildingKind == 2;
    Parameter("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR ", FormatNum(s.KnowledgeLevel, "##0.0##"));
    // The joint shear check is shown only for seismic code indices below 6.
    if (!masonry && s.SeismicCode < 6)
        Parameter("KUSATILMIS KOLON KESME KONTROLU", "BEAM-COLUMN CONNECTION SHEAR CHECK", Mark(s.JointCheck));
    // The mark is on when either source asks for cracked sections: the project flag or the option
    // word.
    if (!masonry)
        Parameter("CATLAMIS KESITE GORE ANALIZ", "MEMBER CRACK SECTION ANALYSIS", Mark(s.CrackedSection || model::CrackedSectionRigidityTable(s.CrackedSectionOption)));
    Parameter("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR ", FormatNum(s.LiveLoadReduction, "0.##"));
    if (!masonry) {
        Parameter("KIRIS DUSEY YUK MOMENT AZALTMA ORANI", "BEAM VERTICAL LOAD MOMENT REDUCTION ", FormatNum(s.BeamMomentReduction, "0.##"));
        Parameter("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR", FormatNum(s.LapLengthFactor, "0.##"));
        Parameter("KOLON  min. BOYUNA DONATI ORANI", "COLUMN min. Longitudinal reinf. ratio", FormatNum(s.ColumnMinRatio, "0.####"));
        // The settings hold the share of bars lost, while the report shows the share that remains:
        // a loss of 25 prints as ": %75". The wall and beam lines work in the same way.
        Parameter("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO", FormatNum(100 - s.ColumnBarLoss, "##0"), ": %");
        Parameter("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO", FormatNum(100 - s.WallBarLoss, "##0"), ": %");
        Parameter("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  ", FormatNum(100 - s.BeamBarLoss, "##0"), ": %");
        Parameter("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU ", "BEAMS CAPACITY CHECK WITH RIGID ZONE       ", Mark(s.RigidZone == 1));
        // The method has been reduced to 0 or 1 when the parameters were loaded, so this text
        // names the same method the tables use.
        Parameter("ELEMANLARDA r HESAPLAMA YONTEMI", "MEMBERS r CALCULATION METHOD   ",
                  s.RatioMethod != 0 ? "r=Me/(Mr-Mg-Mq)" : "r=(Mg+Mq+Me)/Mr");
        Parameter("KOLON KAPASITE MOMENTI EKSENEL YUKU", "AXIAL FORCE OF COLUMN CAPACITY MOMENT",
                  s.AxialForceOption != 0 ? LangText("DEPREM LINEER EKSENEL YUK DOGRULTUSUNDA", "AXIAL FORCE AT SEISMIC LINEAR ORIENTED ")
                                          : LangText("YAPI KAPASITE SINIRINDAKI EKSENEL YUKLER", "AXIAL FORCE AT BUILDING CAPACITY LIMIT  "));
    }
    // The product is formed in single precision because SpectrumExceedance takes a float and
    // compares it with float limits. A multiplier of 1 with an earthquake level of 1.5 gives 1.5,
    // printed as a probability of 2 per cent in 50 years.
    const float p = static_cast<float>(s.SpectrumMultiplier) * static_cast<float>(s.EarthquakeLevel);
    Parameter("TASARIM SPECTRUM CARPANI", "DESIGN SPECTRUM MULTIPLIER", FormatNum(p, "##0.0##"));
    Text(LangText(" (Deprem aşılma olasılığı, 50 yılda %", " (50 years probabilty of exceedance %") + SpectrumExceedance(p) + ")");
}

// Returns the options the later tables see (a wall-piece model under the
// 2018 rules when none is chosen).
void MasonryWallModel(ScheduleParameters& s) {
    const std::int32_t w = s.MasonryWallOptions;
    // The wall options are a word of bits, read through the model's helper functions. The piece
    // model and the opening heights are separate choices.
    Parameter("YIĞMA DUVAR HESAPLAMA MODELİ", "MASONRY WALL ANALYSIS MODEL ",
              model::MasonryWallPieceModel(w) ? LangText("DUVAR PARÇASI", "WALL PIECE   ") : LangText("BOŞLUKLU PANEL", "PANEL WITH HOLE"));
    Parameter("YIĞMA DUVAR İKİ BOŞLUK ARASI YÜKSEKLİK OPSİYONU", "TWO HOLE INTER WALL HEIGHT OPTION              ",
              model::MasonryPieceHeightsFromOpenings(w) ? LangText("BOŞLUK YÜKSEKLİĞİ", "HOLE HEIGHT      ") : LangText("TAM DUVAR YÜKSEKLİĞİ", "ENTIRE WALL HEIGHT  "));
    // The stiffness option is printed only for code indices below 6, and the 1.2 factor only when
    // the wall-piece model and the end area option are both chosen.
    if (s.SeismicCode < 6) {
        Parameter("YIĞMA DUVAR PARÇASI DİK DUVAR RİJİTLİK OPSİYONU", "MASONRY WALL PIECE STIF RIGIDITY OPTION",
                  model::MasonryWallPieceModel(w) && model::MasonryWallEndAreaFactor(w) ? "1.2 A / Hw" : "A / Hw");
    } else if (w == 0) {
        s.MasonryWallOptions = 1;
    }
}

// Prints one line per material, each in one of two forms: masonry with strength, elastic modulus
// and unit weight, or concrete with its steel class. Stresses are converted to the report's unit
// by the stress factor.
void ExistingMaterials() {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    const double f = model::Options.StressUnitFactor;
    const std::string& u = model::Options.StressUnitText;
    // At most ten materials are listed; with none, the block prints nothing.
    const std::int32_t count = std::min<std::int32_t>(m.MaterialCount, 10);
    for (std::int32_t i = 1; i <= count; ++i) {
        const model::MaterialEntry& e = m.MaterialTable[i];
        // Only the first line carries the label. The others start with blanks of the same width,
        // so the materials stand in one column.
        std::string line = i == 1 ? PrintableText(quantity::PadPrintText(LangText("MEVCUT BETON MALZEMESI", "EXISTING CONCRETE MATERIAL"), LabelWidth) + ": ")
                                  : std::string(57, ' ');
        // The printed number is one above the table index, so material 1 appears as E2. LTrim
        // removes the blank that Str leaves in front of a positive number.
        const std::string number = rt::LTrim(rt::Str(i + 1));
        // For a masonry material the SteelClass field holds the masonry code, so it must be tested
        // before the field is used as a steel index.
        if (e.SteelClass == MasonryClassCode) {
            line += "E" + number + LangText(": Tugla fem=", ": Wall  fem=") + FormatNum(f * e.MaterialConcreteStrength, "###") + u + ",E=" +
                    FormatNum(f * e.ElasticModulus, "###########") + u + ",g=" + FormatNum(f * e.V4, "#######0.0#") + "(t/m³)";
        } else {
            // The class is stored as a float and used as an index, so it is rounded down and held
            // within 0 to 10: 2.7 reads entry 2 and 14 reads entry 10.
            const std::int32_t steel = std::clamp(static_cast<std::int32_t>(std::floor(e.SteelClass)), 0, 10);
            // The concrete strength of material i stands five entries further on in the shared
            // table, so material 1 reads entry 6. Division by 10 gives the class number: a stored
            // 250 prints as C25.
            line += "E" + number + ": C" + FormatNum(mat.ConcreteClassStrength[i + 5] / 10, "###") + ",S" +
                    FormatNum(mat.SteelClassStrength[steel] / 10, "####") + ",E=" + FormatNum(f * e.ElasticModulus, "###########") + u;
        }
        Text(line);
    }
}

void PerformanceBlock(const ScheduleParameters& s) {
    // The 2018 code takes precedence over the performance method setting, which is looked at only
    // when that code is not in force.
    const char* method = s.Tbdy2018 ? "TBDY2018 CODE" : s.PerformanceCode == 0 ? "TDY2007 CODE" : s.PerformanceCode == 1 ? "FEMA356 CODE" : "ATC40 CODE";
    Parameter("PERFORMANS SEVIYESI HESAP YONTEMI", "PERFORMANCE LEVEL ANALYTICAL METHOD", method);
    for (std::int32_t d = 1; d <= 2; ++d) {
        double a = 0, disp = 0;
        // Fills the acceleration and the displacement for direction d, 1 for X and 2 for Y. A
        // displacement of 0.125 prints as 12.5cm, and an acceleration of 4.905 divided by 9.81 as
        // Sa=0.5g.
        StoryPeriodAndMass(d, a, disp);
        // The acceleration and the ò mark appear only with a marked step on the pushover curve.
        // Without one, the displacement is followed directly by ñ.
        const std::int32_t step = ProjectPushoverInputs(d).MarkedStep;
        const std::string value = FormatNum(100 * disp, "###0.0") + "cm" + (step > 0 ? ", Sa=" + FormatNum(a / 9.81, "#0.0##") + "g ò" : std::string(Off));
        if (d == 1) Parameter("X YONU PERFORMANS SEVIYESI", "X DIR. PERFORMANCE LEVEL  ", value);
        else Parameter("Y YONU PERFORMANS SEVIYESI", "Y DIR. PERFORMANCE LEVEL  ", value);
    }
    Parameter("DUSEY YUK PLASTIK ANALIZ", "VERTICAL LOADS PLASTIC ANALYSIS", Mark(s.VerticalPlastic == 1));
    Text(Converted(LangText("YAPI NONLINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.", "BUILDING NONLINEAR CAPACITY ANALYSIS CALCULATED R=1")));
}

// The floor area of the storey mass file's rows (m²); false without the file.
bool MassFileArea(std::int32_t levels, double& area) {
    // Set before the file test, so the caller has a defined area even when the result is false.
    area = 0;
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".MASS");
    if (!rt::FileExists(path)) return false;
    for (const model::StoreyMassRow& row : model::ReadStoreyMassFile(path, levels)) area += row.Area;
    return true;
}

// The advice depends on the floor area, so without the mass file nothing is printed, not even the
// text for limited knowledge, which needs no area.
void Coring(const ScheduleParameters& s) {
    double area = 0;
    if (!MassFileArea(s.LevelCount, area)) return;
    const double k = s.KnowledgeLevel;
    std::string text;
    // Below 0.8 the requirement is a fixed number per storey and no total is computed. From 0.8
    // upwards the total comes from CoreCount, and only a factor of exactly 1 counts as
    // comprehensive knowledge.
    if (k < 0.8) {
        text = LangText("SINIRLI BİLGİ DÜZEYİNDE; HER KATTA KOLONLARDA EN AZ İKİ ADET KAROT ALINMALIDIR.",
                        "LIMITED KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM TWO MORE.             ");
    } else {
        const std::int32_t n = CoreCount(area, k, s.StoreyCount);
        text = (k == 1 ? LangText("KAPSAMLI BİLGİ DÜZEYİNDE; HER KATTA EN AZ 3 ADET OLMAK ÜZERE, TOPLAMDA EN AZ",
                                  "COMPREHENSIVE KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM")
                       : LangText("ORTA BİLGİ DÜZEYİNDE; HER KATTA EN AZ 3 ADET OLMAK ÜZERE, TOPLAMDA EN AZ",
                                  "MEDIUM KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM")) +
               " " + std::to_string(n) + LangText(" ADET KAROT ALINMALIDIR.", " MORE.                  ");
    }
    // Printed only for buildings with a concrete part, bit 1 of the kind.
    if ((s.BuildingKind & 1) != 0) Text(text);
}

}  // namespace

// Both limits belong to the middle range: 0.6 and 1.4 give 10 per cent. A factor of 0.5 gives 50
// and 1.5 gives 2.
std::string SpectrumExceedance(float p) { return p < 0.6f ? "50" : p <= 1.4f ? "10" : "2"; }

std::int32_t CoreCount(double area, double k, std::int32_t storeys) {
    const double perCore = k == 1 ? 200 : 400;
    // In the default rounding mode halves go to the even number, so 2500 m² at 200 m² per core,
    // 12.5, gives 12.
    std::int32_t n = static_cast<std::int32_t>(std::nearbyint(area / perCore));
    if (n <= 8) n = 9;
    if (3 * storeys > n) n = 3 * storeys;
    return n;
}

// Collects the project flags, options and named settings in one structure, so that the code using
// it shares one reading of them, with the defaults and limits already applied.
ScheduleParameters LoadScheduleParameters() {
    const model::ProjectModel& m = model::Model;
    ScheduleParameters s;
    s.Assessment = model::RetrofitProject(m) == 1;
    s.RiskyRegulation = model::RiskyBuildingRules(m) == 1;
    s.CrackedSection = model::CrackedSectionAnalysis(m) == 1;
    s.JointCheck = model::JointShearCheck(m) == 1;
    s.SeismicCode = model::Options.SeismicCodeIndex();
    // Indices 6, 8 and 9 count as the 2018 code. Index 7 does not, although it passes the tests
    // for 6 and above elsewhere in the heading.
    s.Tbdy2018 = s.SeismicCode == 6 || s.SeismicCode == 8 || s.SeismicCode == 9;
    s.BuildingKind = model::BuildingClass.MasonryClass;
    s.StoreyCount = m.StoreyCount;
    s.LevelCount = model::SeismicResults.DiaphragmCount;
    s.KnowledgeLevel = model::KnowledgeLevelFactor(m);
    s.LiveLoadReduction = m.PackedFactor1;
    s.BeamMomentReduction = m.PackedFactor2;
    s.LapLengthFactor = m.PackedFactor3;
    s.ColumnMinRatio = model::ExistingColumnMinRebarRatio(m);
    s.ColumnBarLoss = model::ColumnRebarLossPercent(model::Model);
    s.WallBarLoss = model::WallRebarLossPercent(model::Model);
    s.BeamBarLoss = model::BeamRebarLossPercent(model::Model);
    // The scale factor of the design spectrum (1 when below 1) and the
    // earthquake level's factor, which the project holds as its importance
    // factor.
    s.SpectrumMultiplier = std::max(static_cast<double>(m.Setting2_7), 1.0);
    double level = m.ImportanceFactor;
    // A missing level counts as 1. A level above 1 is lowered to 1 only for an assessment under
    // the 2018 code outside the risky building rules: 1.5 becomes 1 there and stays 1.5 under
    // those rules. Levels between 0 and 1 are kept.
    if (level == 0 || (level > 1 && s.Tbdy2018 && !s.RiskyRegulation && s.Assessment)) level = 1;
    s.EarthquakeLevel = level;
    s.RigidZone = static_cast<std::int32_t>(model::NamedSettingValue("CapacityRigidZoneBeams"));
    // The option is a byte: any whole value other than 0 is the
    // residual-capacity method, so every table, the heading and the shared
    // ratio routines take one method.
    s.RatioMethod = static_cast<std::int32_t>(model::NamedSettingValue("CapacityRatioMethod")) != 0 ? 1 : 0;
    s.AxialForceOption = static_cast<std::int32_t>(model::NamedSettingValue("CapacityAnalysisAxialForces"));
    // Option 29.5, the model option word (bit value 4 cracked sections), and
    // option 32.7, the masonry wall model bits.
    s.CrackedSectionOption = model::WholeOption(29, 5);
    s.MasonryWallOptions = model::WholeOption(32, 7);
    s.PerformanceCode = static_cast<std::int32_t>(model::NamedSettingValue("PushoverPerformanceMethod"));
    s.VerticalPlastic = static_cast<std::int32_t>(model::NamedSettingValue("VerticalPlasticResult"));
    s.PerformanceAnalysis = model::OutsidePerformanceAnalysis(m) == 1;
    s.MasonryShearShare = model::BuildingClass.MasonryShare;
    return s;
}

// Returns false for a building of masonry alone, once the lines common to all kinds are printed,
// and true otherwise. The mode chooses the title, and mode 1 also allows the nonlinear performance
// block.
bool PrintCapacityScheduleHeading(std::int32_t mode) {
    ScheduleParameters s = LoadScheduleParameters();
    const bool masonry = s.BuildingKind == 2;
    // 1. Page room.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(0);
    // 2. Title.
    std::string title = mode == 1 ? LangText("MEVCUT DONATILARA GORE KOLONLARIN KAPASİTE TABLOSU", "COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS   ")
                        : mode == 2 ? LangText("GUCLENDIRME PROJESI; MEVCUT DONATILARA GORE KOLONLARIN KAPASİTE TABLOSU",
                                               "RETROFITING PROJECT: COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS   ")
                                    : LangText("KOLONLARIN KAPASİTE TABLOSU", "COLUMNS CAPACITY SCHEDULE  ");
    // Replaces the title chosen by mode, but only for masonry alone. A mixed building keeps the
    // column schedule title.
    if (masonry) title = LangText("YIĞMA YAPI PERFORMANS RAPORU", "MASONRY BUILDING PERFORMANCE REPORT");
    Engine.LineY += 3;
    PrintLine(Converted(PrintableText(title)), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 1;
    // 3. Code section.
    if (masonry) {
        std::string code;
        if (s.RiskyRegulation) code = LangText("RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİ", "REGULATION OF RISKY BUILDING DETECTION");
        else if (s.Tbdy2018) code = LangText("TBDY2018 BÖLÜM 11", "TBDY2018 SECTION 11");
        else code = LangText("TDY2007 BÖLÜM 7- MEVCUT BİNALARIN DEĞERLENDİRİLMESİ", "TDY2007 SECTION 7- EVALUATION OF EXISTING BUILDINGS");
        Parameter("YAPI PERFORMANSI KONTROL YÖNTEMİ", "PERFORMANCE OF BUILDING CONTROL METHOD", code, ": ", 4);
    }
    // 4. to 7.
    if (s.Assessment) AssessmentParameters(s);
    // Tests the masonry bit rather than the exact kind, so the wall model is printed for mixed
    // buildings as well.
    if ((s.BuildingKind & 2) != 0) MasonryWallModel(s);
    if (s.PerformanceAnalysis)
        Parameter("LINEER PERFORMANS HESABINDA KULLANILAN DEPREM ETKISI ", "SEISMIC EFFECT FOR LINEAR PERFORMANCE ANALYSIS       ",
                  mode == 1 ? LangText("NONLINEER DEPREM ANALIZI", "NONLINEAR SEISMIC ANALYSIS") : LangText("LINEER DEPREM ANALIZI", "LINEER SEISMIC ANALYSIS"));
    ExistingMaterials();
    // 8. and 9.
    if (mode == 1 && s.PerformanceAnalysis) {
        // This block ends with its own statement on R, so the linear statements are alternatives
        // to it and exactly one branch runs.
        PerformanceBlock(s);
    } else if ((s.BuildingKind & 2) == 0) {
        // For buildings without masonry. Those with masonry, mixed ones included, get either an
        // empty line under the 2018 code or the R=2 statement.
        Text(Converted(LangText("YAPI LINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.", "BUILDING LINEER CAPACITY ANALYSIS CALCULATED R=1")));
    } else if (s.Tbdy2018) {
        Text("");
    } else {
        Text(Converted(LangText("YAPI LINEER KAPASİTE HESABINDA R=2 ALINARAK ÇÖZÜM YAPILMIŞTIR.", "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=2")));
    }
    // 10. and 11.
    Text(Converted(LangText("PERFORMANS KAPASİTE HESAPLARI, MALZEME DAYANIM DEĞERLERİNE GÖRE YAPILMIŞTIR. (fck,fyk)",
                            "PERFORMANCE CAPACITY CALCULATE DONE ACCORDING TO MATERIAL STRENGTH  (fck,fyk)         ")));
    // The shear share and the coring advice concern concrete parts, so a building of masonry alone
    // leaves here.
    if (masonry) return false;
    // 12. The mixed building.
    const double share = s.MasonryShearShare;
    // The share must lie strictly between 0 and 1; at either end one system carries all the shear
    // and there is no division to report. A masonry share of 0.3 is printed as 0.70 concrete and
    // 0.30 masonry.
    if (s.Assessment && (s.BuildingKind & 1) != 0 && share > 0 && share < 1) {
        Engine.LineY += 3;
        Text(LangText("Betonarme ve Yığma yapıların birlikte çözümlerinde; sonlu elemanlar sonucu elde edilen,",
                      "Concrete and Masonry structures in solution together; finite element results obtained,"));
        Text(LangText("deprem kuvvetleri dağılımı esas alınarak performans kontrolu yapılmaktadır.",
                      "distribution of seismic forces check is done on the basis of performance."));
        Text(LangText(" Yapıda, Betonarme ve Yığma kesme kuvvet dağılımı: ", " In construction, Concrete and Masonry shear force distribution: ") +
             FormatNum(1 - share, "#0.00") + LangText(" Betonarme + ", " RF concrete +") + FormatNum(share, "#0.00") + LangText(" Yığma", " Masonry"));
        Engine.LineY += 3;
    }
    // 13. Coring.
    if (s.Assessment) Coring(s);
    return true;
}

}  // namespace dralip::linear
