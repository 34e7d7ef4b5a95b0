/*
 * Writes the heading blocks of the nonlinear and linear performance reports: the assessment
 * assumptions, the ground motion, the analysis method and the spectral demand reached in X and Y.
 * Each block is a separate call that appends to the same ReportLines, so the order of the calls is
 * the order in the report. The two data blocks refresh the shared capacity inputs before reading
 * them, and their label and value lines go through one helper that keeps the columns aligned.
 * Which lines appear depends on the retrofit flag, the seismic code and, in the linear report, the
 * masonry class.
 */
#include "virmon/performance/hinge_performance_heading.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/option_flags.h"
#include "model/settings/whole_option.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_report_heading.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/risk/performance_point.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Labels are padded to 55 characters so that the separators line up. The separator may also carry
// the start of the value, as in ": %" or ": Sd=".
void Line(ReportLines& out, const std::string& label, const std::string& value, const char* separator = ": ") {
    out.AddItem(common::PadRight(label, 55) + separator + value);
}

// ò stands for yes and ñ for no, the same signs the decision lines use for a limit kept or
// exceeded.
const char* YesNo(bool on) { return on ? "ò" : "ñ"; }

// The ground motion level, soil class and spectral acceleration lines.
void GroundMotionLines(ReportLines& out, const SeismicReportInputs& s) {
    // Level numbers run from 1 to 4; the empty entry at index 0 of both text arrays lets the level
    // be used as the index directly.
    const std::int32_t level = s.Level;
    static const char* const tr[5] = {"", "50 yılda aşılma olasılığı %2", "50 yılda aşılma olasılığı %10",
                                      "50 yılda aşılma olasılığı %50", "50 yılda aşılma olasılığı %68"};
    static const char* const en[5] = {"", "2% of the probability of overtaking in 50 years",
                                      "10% of the probability of overtaking in 50 years",
                                      "50% of the probability of overtaking in 50 years",
                                      "68% of the probability of overtaking in 50 years"};
    // Guards the text and acceleration arrays. A level outside 1 to 4 still prints its DD number,
    // but with no probability text and with zero accelerations.
    const bool known = level >= 1 && level <= 4;
    Line(out, LangText("DEPREM YER HAREKETİ DÜZEYİ", "SEISMIC GROUND MOVEMENT LEVEL"),
         "DD" + std::to_string(level) + "   " + (known ? LangText(tr[level], en[level]) : std::string()));
    // The class number becomes a letter after the Z in the separator: 1 gives 64 + 1 = 65, the
    // letter A, printed as ZA; 3 gives ZC.
    Line(out, LangText("ZEMİN SINIFI", "SOIL CLASS"), std::string(1, static_cast<char>(64 + s.SoilClass)), ": Z");
    const float sds = known ? s.Sds[level] : 0.0f, sd1 = known ? s.Sd1[level] : 0.0f;
    Line(out, LangText("TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı", "SPECTRAL ACCERALATION FACTOR          Sds/Sdı"),
         FieldNum(sds, 5, 3) + " / " + FieldNum(sd1, 5, 3) + "   DD" + std::to_string(level));
}

}  // namespace

void NonlinearHeadingData(ReportLines& out) {
    const model::ProjectModel& m = model::Model;
    // Has to run before the values below are used: `in` is a reference to the shared
    // CapacityRun.In, not a copy of it.
    LoadCapacityInputs();
    const CapacityInputs& in = CapacityRun.In;
    const SeismicReportInputs s = SeismicReportInputsOfProject();
    const std::int32_t code = model::Options.SeismicCodeIndex();
    // These assumption lines belong to the assessment of an existing building and are left out for
    // other projects. The block does not depend on the analysis being nonlinear.
    if (model::RetrofitProject(m) == 1) {
        Line(out, LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), FormatNum(in.KnowledgeLevelFactor, "##0.0##"));
        // The beam-column joint line is written only for code indexes below 6.
        if (code < 6)
            Line(out, LangText("KIRIS-KOLON BIRLESIM KESME KONTROLU", "BEAM-COLUMN CONNECTION SHEAR CHECK"),
                 YesNo(in.JointCheckInCapacity == 1.0));
        // Either source is enough: the project's own cracked section flag or the cracked section
        // rigidity table.
        const bool cracked = model::CrackedSectionAnalysis(m) == 1 || model::CrackedSectionRigidityTable();
        Line(out, LangText("CATLAMIS KESITE GORE ANALIZ", "MEMBER CRACK SECTION ANALYSIS"), YesNo(cracked));
        Line(out, LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR"), FormatNum(in.LiveLoadFactor, "0.##"));
        Line(out, LangText("KIRIS DUSEY YUK MOMENT AZALTMA ORANI", "BEAM VERTICAL LOAD MOMENT REDUCTION"),
             FormatNum(in.BeamGravityMomentFactor, "0.##"));
        Line(out, LangText("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR"),
             FormatNum(in.LapLengthCapacityFactor, "0.0#"));
        Line(out, LangText("ETRIYE KANCALARININ KAPANMA ACISI", "STIRRUP HOOKS CLOSING ANGLE "),
             model::StirrupHooks90(m) == 1 ? "90°,  ïsh %30 " + LangText("AZALTMA", "REDUCTION") : std::string("135°"));
        Line(out, LangText("KOLON  min. BOYUNA DONATI ORANI", "COLUMN min. Longitudinal reinf. ratio"),
             FormatNum(model::ExistingColumnMinRebarRatio(model::Model), "0.####"));
        // The setting holds the percentage lost, the report shows what remains: a loss of 15 is
        // printed as %85. The wall and beam lines below work the same way.
        Line(out, LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"),
             FormatNum(100 - model::ColumnRebarLossPercent(model::Model), "##0"), ": %");
        Line(out, LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"),
             FormatNum(100 - model::WallRebarLossPercent(model::Model), "##0"), ": %");
        Line(out, LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO"),
             FormatNum(100 - in.BeamRebarLossPercent, "##0"), ": %");
        Line(out, LangText("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU", "BEAMS CAPACITY CHECK WITH RIGID ZONE"),
             YesNo(in.RigidZoneBeamCheck == 1.0));
        // Without the spectrum code flag the earthquake is described by a spectrum multiplier and
        // its exceedance probability; with it, by the DD level, soil class and design
        // accelerations.
        if (m.SpectrumCodeFlag != 1) {
            // Importance factor times spectrum scale: 1.4 and 0.5 give 0.7, and the exceedance
            // percentage is looked up for that product.
            const float multiplier = s.I * s.SpectrumScale;
            Line(out, LangText("TASARIM SPECTRUM CARPANI", "DESIGN SPECTRUM MULTIPLIER"),
                 FormatNum(multiplier, "##0.0##") +
                     LangText(" (Deprem aşılma olasılığı, 50 yılda %", " (50 years probabilty of exceedance %") +
                     ExceedancePercent(multiplier));
        } else {
            GroundMotionLines(out, s);
        }
    }
    // The lines below read pushover results, so a project without nonlinear analysis stops here,
    // after any assessment lines already written.
    if (m.Nonlinear != 1) return;
    const PushoverReportInputs p = PushoverReportInputsOfProject();
    // 0 and 1 name their own method and any other value is reported as ATC40. Code index 6 then
    // replaces the name, whichever method is set.
    std::string method = p.PerformanceMethod == 0 ? "TDY2007 CODE" : p.PerformanceMethod == 1 ? "FEMA356 CODE" : "ATC40 CODE";
    if (code == 6) method = "TBDY2018 CODE";
    // The project's analysis method: 0 a single-mode, above 0 a multi-mode
    // nonlinear analysis.
    const double modes = m.AnalysisMethod;
    // A negative value adds no text, so the line then shows the method name alone.
    if (modes == 0) method += LangText(" - Tek modlu nonlineer deprem analizi", " - Single mode nonlineer earthquake analysis");
    else if (modes > 0) method += LangText(" - Çok modlu nonlineer deprem analizi", " - Multi mode nonlineer earthquake analysis");
    Line(out, LangText("PERFORMANS SEVIYESI HESAP YONTEMI", "PERFORMANCE LEVEL ANALYTICAL METHOD"), method);
    for (int d = 1; d <= 2; ++d) {
        double sa = 0, sd = 0;
        // Fills sa and sd for direction d, 1 for X and 2 for Y. They start at 0 in each pass, so
        // no value carries over from X to Y.
        SpectralDisplacementDemand(d, sa, sd);
        // The marked pushover step doubles as the flag: above 0 the performance point was reached
        // in this direction.
        const int reached = d == 1 ? p.MarkX : p.MarkY;
        // Sa is divided by 9.81 to give it in g, so 4.905 prints as 0.5g. If the point was not
        // reached, ñ and a sentence take its place, while Sd is still printed.
        const std::string end = reached > 0 ? ", Sa=" + FormatNum(sa / 9.81, "#0.0##") + "g ò"
                                            : "ñ" + LangText(" Gerekli performansa ulaşılamamıştır.", " be of essential target performance  ");
        // The displacement is multiplied by 100 for centimetres: 0.123 becomes 12.300cm.
        Line(out,
             d == 1 ? LangText("X YONU PERFORMANS SEVIYESI", "X DIR. PERFORMANCE LEVEL  ")
                    : LangText("Y YONU PERFORMANS SEVIYESI", "Y DIR. PERFORMANCE LEVEL  "),
             FormatNum(sd * 100, "###0.000") + "cm" + end, ": Sd=");
    }
    Line(out, LangText("DUSEY YUK PLASTIK ANALIZ", "VERTICAL LOADS PLASTIC ANALYSIS"), YesNo(p.VerticalPlasticResult == 1.0));
}

// The combination rule itself is always printed; the setting decides the sign after it and whether
// the sentence says that the other direction's 30 percent was added or not. Values of 1 and above
// count as on.
void NonlinearHeadingCombination(ReportLines& out) {
    const bool combined = model::NamedSettingValue("OtherDirectionCombination") >= 1;
    out.AddItem(common::PadRight("Ed(x)=Edx + 0.3 Edy, Ed(y)=Edy + 0.3 Edx  TBDY 4.4.2.1", 55) + ":" + (combined ? " ò" : " ñ"));
    out.AddItem(combined ? LangText("Diğer deprem doğrultusunun %30 iç kuvvet ve deplasmanları, deprem doğrultusunun iç kuvvet ve "
                                    "deplasmanlarına bileşke olarak katılmıştır.",
                                    "30% internal force and displacement of the other earthquake direction were added to the "
                                    "internal orce and displacement of the earthquake direction as a resultant.")
                         : LangText("Diğer deprem doğrultusunun %30 iç kuvvet ve deplasmanları, deprem doğrultusunun iç kuvvet ve "
                                    "deplasmanlarına bileşke olarak katılmamıştır.",
                                    "30% internal force and displacement of the other earthquake direction were not added to the "
                                    "internal force and displacement of the earthquake direction as a resultant."));
    // Reads the plain bar option as it stands in PerformanceInputs, so the option must be set
    // before this call; otherwise the note on the raised strain demand does not match the
    // calculation.
    if (PerformanceInputs.PlainBarOption >= 1)
        out.AddItem(LangText("S220 DUZ DONATI BIRIM SEKIL DEGISTIRME TALEBI %50 ARTIRILMISTIR",
                             "S220 PLAIN BAR UNIT STRAIN CHORDS DEMAND %50 INCREASE"));
}

void LinearHeadingData(ReportLines& out) {
    const model::ProjectModel& m = model::Model;
    // The linear heading data exists only for the assessment of an existing building; for other
    // projects nothing is written and the capacity inputs are not loaded.
    if (model::RetrofitProject(m) != 1) return;
    LoadCapacityInputs();
    const CapacityInputs& in = CapacityRun.In;
    const SeismicReportInputs s = SeismicReportInputsOfProject();
    // Used as bit flags: 0 is reinforced concrete, bit 1 mixed and bit 2 masonry.
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    if (model::Options.SeismicCodeIndex() > 5 && PerformanceInputs.RiskyBuildingRules == 1) {
        std::string type;
        // The order of the tests matters when both bits are set: a value of 3 is reported as
        // mixed, because bit 1 is tested before bit 2.
        if (kind == 0) type = LangText("Betonarme binaların riskli yapı tesbiti", "Risky structure detection in reinforced concrete buildings");
        else if ((kind & 1) != 0) type = LangText("Karma binaların riskli yapı tesbiti", "Risky structure detection in karma buildings");
        else if ((kind & 2) != 0) type = LangText("Yığma binaların riskli yapı tesbiti", "Risky structure detection in masonry buildings");
        Line(out, LangText("YAPI TIPI SINIFI", "STRUCTURE TYPE CLASS"), type);
    }
    Line(out, LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), FormatNum(in.KnowledgeLevelFactor, "##0.0##"));
    Line(out, LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "), FormatNum(in.LiveLoadFactor, "0.##"));
    // Tests the masonry bit alone, so a mixed building with value 3 also gets the wall type, and
    // the reinforcement lines of the other branch are left out.
    if ((kind & 2) != 0) {
        // The first masonry material class and its wall unit code.
        const common::MaterialState& mat = common::Materials;
        std::int32_t found = -1;
        // Includes index 0 and the entry at MaterialCount itself, but stops at 10 however large
        // the count is. Class 6 marks masonry and the first match ends the search.
        for (std::int32_t i = 0; i <= std::min<std::int32_t>(m.MaterialCount, 10); ++i)
            if (mat.MaterialTable[i].SteelClass == 6.0f) {
                found = i;
                break;
            }
        // Without a masonry material found stays -1 and no wall line is written; the same holds
        // for a match at index 6 or above.
        if (found >= 0 && found < 6) {
            // Row 0 of the masonry table is not read; a material found at index 0 gets unit code 0
            // instead.
            const int unit = found >= 1 ? static_cast<int>(m.MasonryTable[found][5]) : 0;
            std::string wall;
            // Codes of 1 and below, an unset 0 included, count as vertical perforated brick. A
            // code above 5 leaves the text empty, but the line with its label is still written.
            switch (unit <= 1 ? 1 : unit) {
                case 1: wall = LangText("Düşey delikli tuğla", "Vertical perforated brick"); break;
                case 2: wall = LangText("Dolu harman tuğlası", "Full Brick"); break;
                case 3: wall = LangText("Dolu briketli duvar", "Full briquette"); break;
                case 4: wall = LangText("Gaz beton duvar", "Gas concrete wall"); break;
                case 5: wall = LangText("Taş duvar", "Stone wall"); break;
                default: break;
            }
            Line(out, LangText("DUVAR TIPI", "WALL TYPE"), wall);
        }
    } else {
        Line(out, LangText("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR"),
             FormatNum(in.LapLengthCapacityFactor, "0.0#"));
        Line(out, LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"),
             FormatNum(100 - model::ColumnRebarLossPercent(model::Model), "##0"), ": %");
        Line(out, LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"),
             FormatNum(100 - model::WallRebarLossPercent(model::Model), "##0"), ": %");
        Line(out, LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  "),
             FormatNum(100 - in.BeamRebarLossPercent, "##0"), ": %");
        Line(out, LangText("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU", "BEAMS CAPACITY CHECK WITH RIGID ZONE  "),
             YesNo(in.RigidZoneBeamCheck == 1.0));
    }
    // Written for concrete and masonry alike, and without the spectrum code test that the
    // nonlinear heading makes.
    GroundMotionLines(out, s);
}

void LinearHeadingPlainBar(ReportLines& out) {
    // The empty line separates this block from the data above and is written even when the plain
    // bar note does not follow.
    out.AddItem("");
    if (PerformanceInputs.PlainBarOption >= 1)
        out.AddItem(LangText("S220 DUZ DONATI BIRIM SEKIL DEGISTIRME TALEBI %50 ARTIRILMISTIR",
                             "S220 PLAIN BAR UNIT STRAIN CHORDS DEMAND %50 INCREASE"));
}

// Fixed statement that the linear capacity was solved with R=1, that is without reducing the
// earthquake forces, followed by an empty line to close the heading.
void LinearHeadingBehaviour(ReportLines& out) {
    out.AddItem(LangText("YAPI LINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                         "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1              "));
    out.AddItem("");
}

// Counterpart of the linear statement for the nonlinear report; the two differ only in the
// analysis they name.
void NonlinearHeadingBehaviour(ReportLines& out) {
    out.AddItem(LangText("YAPI NONLINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                         "BUILDING NONLINEAR CAPACITY ANALYSIS CALCULATED R=1              "));
    out.AddItem("");
}

}  // namespace virmon
