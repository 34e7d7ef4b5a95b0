/*
 * Writes the opening of the capacity report into the main window's list: title, assessment
 * parameters, materials, analysis method, coring advice and the beam capacity schedule.
 * ReportCapacityHeading sets the order and chooses the parts from the run mode, the inputs in
 * CapacityRun and the masonry class; with class bit 2 set it stops before the member schedules.
 * ReportBeamCapacitySchedule goes through the beams chain by chain, takes the end capacities from
 * the shared Capacity records and compares them with the gravity and earthquake effects. It also
 * moves the joint table waiting in List1 into the report.
 */
#include "virmon/capacity/capacity_report_heading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/capacity/beam_schedule_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/option_flags.h"
#include "model/settings/whole_option.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_capacity_schedule.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/masonry/piers_options.h"
#include "virmon/risk/performance_point.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/seismic/pushover_report.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using BR = model::BeamEndCapacityRecord;
using K = model::BeamRebarRecord;
using model::CapacityValue;

// Without a main window the line is dropped silently, so the report code can run with no window
// open.
void Add(const std::string& line, std::uint8_t colour = 0) {
    if (ZovMain* w = MainWindow()) w->ZovList1.AddItem(line, colour);
}

// A parameter line: the label padded to 55 characters, ": " and the value.
void Parameter(const std::string& label, const std::string& value, const char* colon = ": ") {
    Add(common::PadRight(label, 55) + colon + value);
}

// The same two marks close the comparisons of the beam table, where ò stands for a check that
// holds and ñ for one that fails.
const char* YesNo(bool on) { return on ? "ò" : "ñ"; }

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// Called only for an existing building. With masonry set, just the knowledge factor, the live load
// factor and the spectrum multiplier are printed; the lines about concrete members are left out.
void AssessmentParameters(const CapacityInputs& in, bool masonry) {
    const model::ProjectModel& m = model::Model;
    Parameter(LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), FormatNum(in.KnowledgeLevelFactor, "##0.0##"));
    if (!masonry) {
        Parameter(LangText("KIRIS-KOLON BIRLESIM KESME KONTROLU", "BEAM-COLUMN CONNECTION SHEAR CHECK"),
                  YesNo(in.JointCheckInCapacity == 1.0));
        // Either source is enough: the project's own cracked section setting or the rigidity table
        // option.
        const bool cracked = model::CrackedSectionAnalysis(m) == 1 || model::CrackedSectionRigidityTable();
        Parameter(LangText("CATLAMIS KESITE GORE ANALIZ", "MEMBER CRACK SECTION ANALYSIS"), YesNo(cracked));
    }
    Parameter(LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "), FormatNum(in.LiveLoadFactor, "0.##"));
    if (!masonry) {
        Parameter(LangText("KIRIS DUSEY YUK MOMENT AZALTMA ORANI", "BEAM VERTICAL LOAD MOMENT REDUCTION "),
                  FormatNum(in.BeamGravityMomentFactor, "0.##"));
        Parameter(LangText("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR"),
                  FormatNum(in.LapLengthCapacityFactor, "0.0#"));
        Parameter(LangText("KOLON  min. BOYUNA DONATI ORANI", "COLUMN min. Longitudinal reinf. ratio"),
                  FormatNum(model::ExistingColumnMinRebarRatio(model::Model), "0.####"));
        // The settings hold the percentage of rebar lost, whereas the report shows the part
        // realised, so a loss of 15 is printed as 85.
        const double column = model::ColumnRebarLossPercent(model::Model);
        const double wall = model::WallRebarLossPercent(model::Model);
        Parameter(LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"), FormatNum(100 - column, "##0"), ": %");
        Parameter(LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"), FormatNum(100 - wall, "##0"), ": %");
        Parameter(LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  "),
                  FormatNum(100 - in.BeamRebarLossPercent, "##0"), ": %");
        Parameter(LangText("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU ", "BEAMS CAPACITY CHECK WITH RIGID ZONE       "),
                  YesNo(in.RigidZoneBeamCheck == 1.0));
        Parameter(LangText("ELEMANLARDA r HESAPLAMA YONTEMI", "MEMBERS r CALCULATION METHOD   "),
                  in.RMethodOption == 0 ? "r=(Mg+Mq+Me)/Mr" : "r=Me/(Mr-Mg-Mq)");
        Parameter(LangText("KOLON KAPASITE MOMENTI EKSENEL YUKU", "AXIAL FORCE OF COLUMN CAPACITY MOMENT"),
                  in.AxialForceOption != 0
                      ? LangText("DEPREM LINEER EKSENEL YUK DOGRULTUSUNDA", "AXIAL FORCE AT SEISMIC LINEAR ORIENTED")
                      : LangText("YAPI KAPASITE SINIRINDAKI EKSENEL YUK", "AXIAL FORCE AT BUILDING CAPACITY LIMIT"));
    }
    // The design spectrum multiplier: the project's importance factor (the
    // earthquake level's multiplier of an assessment under the older codes)
    // times the scale factor of the design spectrum.
    const float spectrum = model::Model.ImportanceFactor * model::Model.Setting2_7;
    // A multiplier of 1.5 is printed with 2 percent, 1.0 with 10 and 0.5 with 50.
    Parameter(LangText("TASARIM SPECTRUM CARPANI", "DESIGN SPECTRUM MULTIPLIER"),
              FormatNum(spectrum, "##0.0##") +
                  LangText(" (Deprem aşılma olasılığı, 50 yılda %", " (50 years probabilty of exceedance %") +
                  ExceedancePercent(spectrum));
}

void MasonryWallModel(const CapacityInputs& in) {
    // The masonry wall routines' own option word (option 32.7).
    const std::int32_t bits = MasonryOptions();
    Parameter(LangText("YIĞMA DUVAR HESAPLAMA MODELİ", "MASONRY WALL ANALYSIS MODEL "),
              model::MasonryWallPieceModel(bits) ? LangText("DUVAR PARÇASI", "WALL PIECE") : LangText("BOŞLUKLU PANEL", "PANEL WITH HOLE"));
    Parameter(LangText("YIĞMA DUVAR İKİ BOŞLUK ARASI YÜKSEKLİK OPSİYONU", "TWO HOLE INTER WALL HEIGHT OPTION"),
              model::MasonryPieceHeightsFromOpenings(bits) ? LangText("BOŞLUK YÜKSEKLİĞİ", "HOLE HEIGHT") : LangText("TAM DUVAR YÜKSEKLİĞİ", "ENTIRE WALL HEIGHT  "));
    // Printed only for seismic code numbers below 6. The 1.2 factor is shown only if the wall
    // piece model is on as well, because the end area option has no effect on this line for panels
    // with holes.
    if (in.SeismicCode < 6)
        Parameter(LangText("YIĞMA DUVAR PARÇASI DİK DUVAR RİJİTLİK OPSİYONU", "MASONRY WALL PIECE STIF RIGIDITY OPTION"),
                  model::MasonryWallPieceModel(bits) && model::MasonryWallEndAreaFactor(bits) ? "1.2 A / Hw" : "A / Hw");
}

// Lists at most ten materials. Only the first line carries the label; the others start with 57
// blanks, the 55 of the padded label plus the two of the colon, so that the entries stay aligned.
void ExistingMaterials() {
    const common::MaterialState& m = common::Materials;
    const std::int32_t count = std::clamp(model::Model.MaterialCount, 0, 10);
    const float S = model::Options.StressUnitFactor;
    const std::string& unit = model::Options.StressUnitText;
    for (std::int32_t n = 1; n <= count; ++n) {
        const common::MaterialEntry& e = m.MaterialTable[n];
        std::string line = n == 1 ? common::PadRight(LangText("MEVCUT BETON MALZEMESI", "EXISTING CONCRETE MATERIAL"), 55) + ": "
                                  : common::Blanks(57);
        // Numbering starts at E2, since material n is shown as n + 1. Str puts a blank before a
        // positive number, which LTrim removes.
        line += "E" + rt::LTrim(rt::Str(n + 1));
        // Class 6 marks a wall material, which has its own strength, modulus and shear value in
        // the entry. Any other class is printed as a concrete and steel pair looked up in the
        // class tables.
        if (e.SteelClass != 6.0f) {
            // The class is stored as a float, so it is rounded and held within 0 to 10 before it
            // serves as an index.
            const std::int32_t k = std::clamp<std::int32_t>(rt::CLng(e.SteelClass), 0, 10);
            // Material n takes its concrete strength from entry n + 5, so material 1 reads entry
            // 6. Strengths are divided by 10 for the class name: 250 becomes C25.
            line += ": C" + FormatNum(m.ConcreteClassStrength[std::min(n + 5, 20)] / 10, "###") + ",S" +
                    FormatNum(m.SteelClassStrength[k] / 10, "####") + ",E=" + FormatNum(S * e.ElasticModulus, "###########") + unit;
        } else {
            line += LangText(": Tugla fem=", ": Wall  fem=") + FormatNum(S * e.MaterialConcreteStrength, "###") + unit +
                    ", E=" + FormatNum(S * e.ElasticModulus, "###########") + unit + ", g=" + FormatNum(S * e.V4, "#######0.0#") +
                    "(t/m³)";
        }
        Add(line);
    }
}

// Describes the method behind the results. The nonlinear report names the performance code and the
// demand in each direction; otherwise a single line gives the Ra used. For masonry under the new
// seismic code no Ra line appears.
void PerformanceLines(std::int32_t mode, const CapacityInputs& in, bool masonry) {
    if (mode == 1 && in.NonlinearAssessment == 1) {
        const PushoverReportInputs p = PushoverReportInputsOfProject();
        std::string code;
        // An explicit method setting wins over the project's seismic code, which is consulted only
        // when the setting is 0.
        if (p.PerformanceMethod != 0) code = p.PerformanceMethod == 1 ? "FEMA356 CODE" : "ATC40 CODE";
        else code = in.SeismicCode == 6 ? "TBDY2018 CODE" : in.SeismicCode == 8 ? "IBC2015 CODE" : "TDY2007 CODE";
        Parameter(LangText("PERFORMANS SEVIYESI HESAP YONTEMI", "PERFORMANCE LEVEL ANALYTICAL METHOD"), code);
        for (int d = 1; d <= 2; ++d) {
            double sa = 0, sd = 0;
            // The demand comes back through sa and sd. The displacement is multiplied by 100 to
            // give cm and the acceleration divided by 9.81 to give g, so sa = 4.905 is printed as
            // 0.50g.
            SpectralDisplacementDemand(d, sa, sd);
            // A mark of 0 or less means that no performance point was recorded for the direction;
            // the line then shows the displacement and ñ, without an acceleration.
            const int reached = d == 1 ? p.MarkX : p.MarkY;
            std::string value = "Sd=" + FormatNum(sd * 100, "###0.000") + "cm";
            value += reached > 0 ? ", Sa=" + FormatNum(sa / 9.81, "#0.0##") + "g ò" : std::string("ñ");
            Parameter(d == 1 ? LangText("X YONU PERFORMANS SEVIYESI", "X DIR. PERFORMANCE LEVEL  ")
                             : LangText("Y YONU PERFORMANS SEVIYESI", "Y DIR. PERFORMANCE LEVEL  "),
                      value);
        }
        Parameter(LangText("DUSEY YUK PLASTIK ANALIZ", "VERTICAL LOADS PLASTIC ANALYSIS"), YesNo(p.VerticalPlasticResult == 1.0));
        Add(LangText("YAPI NONLINEER KAPASİTE HESABINDA Ra=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                     "BUILDING NONLINEAR CAPACITY ANALYSIS CALCULATED Ra=1"));
    } else if (masonry) {
        if (in.NewSeismicCode != 1)
            Add(LangText("YAPI LINEER KAPASİTE HESABINDA Ra=2 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                         "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED Ra=2"));
    } else {
        Add(LangText("YAPI LINEER KAPASİTE HESABINDA Ra=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                     "BUILDING LINEER CAPACITY ANALYSIS CALCULATED Ra=1"));
    }
    Add(LangText("PERFORMANS KAPASİTE HESAPLARI, MALZEME DAYANIM DEĞERLERİNE GÖRE YAPILMIŞTIR. (fck,fyk)",
                 "PERFORMANCE CAPACITY CALCULATE DONE ACCORDING TO MATERIAL STRENGTH  (fck,fyk)         "));
}

// The sum of the first values of the storey mass file's rows (one row per
// storey row while the file has lines).
double StoreyMassSum(const std::string& path, std::int32_t rows) {
    // Opening comes before the try block, so a failed open goes straight to the caller; once the
    // file is open, an error while reading closes it before being passed on.
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    double S = 0;
    try {
        for (std::int32_t r = 1; r <= rows && !rt::Eof(f); ++r) {
            const std::string line = rt::LineInput(f);
            // Without a comma find returns npos and substr takes the whole line, so a row with a
            // single value is read too.
            S += common::ValDot(line.substr(0, line.find(',')));
        }
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
    return S;
}

// Advises on the number of concrete cores. Needs the project's mass file and an existing building;
// without either it returns before reading anything.
void CoringLine(const CapacityInputs& in, std::int32_t masonryFlags) {
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".MASS");
    if (!rt::FileExists(path) || in.ExistingBuildingOption != 1) return;
    const double S = StoreyMassSum(path, model::SeismicResults.DiaphragmCount);
    const float factor = static_cast<float>(in.KnowledgeLevelFactor);
    std::string line;
    // The factor is narrowed to float so that a stored 0.8 equals 0.8f and counts as medium
    // knowledge. Compared as a double it could fall on the wrong side of the limit.
    if (factor < 0.8f) {
        line = LangText("SINIRLI BİLGİ DÜZEYİNDE; HER KATTA KOLONLARDA EN AZ İKİ ADET KAROT ALINMALIDIR.",
                        "LIMITED KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM TWO MORE.");
    } else {
        const std::int32_t n = CoreCount(S, factor, in.StoreyCount);
        line = (factor != 1.0f ? LangText("ORTA BİLGİ DÜZEYİNDE; HER KATTA EN AZ 3 ADET OLMAK ÜZERE, TOPLAMDA EN AZ",
                                          "MEDIUM KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM")
                               : LangText("KAPSAMLI BİLGİ DÜZEYİNDE; HER KATTA EN AZ 3 ADET OLMAK ÜZERE, TOPLAMDA EN AZ",
                                          "COMPREHENSIVE KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM")) +
               rt::Str(n) + LangText(" ADET KAROT ALINMALIDIR.", " MORE.");
    }
    // Class bit 1 decides whether the advice is shown.
    if (masonryFlags & 1) Add(line);
}

void MixedShearDistribution(const CapacityInputs& in, std::int32_t masonryFlags) {
    const float s = model::BuildingClass.MasonryShare;
    // The share must lie strictly between 0 and 1, because at either end only one system carries
    // shear and there is no distribution to report. A share of 0.3 is printed as 0.70 concrete and
    // 0.30 masonry.
    if (!(in.ExistingBuildingOption == 1 && (masonryFlags & 1) && s > 0 && s < 1)) return;
    Add("");
    Add(LangText("Betonarme ve Yığma yapıların birlikte çözümlerinde; sonlu elemanlar sonucu elde edilen,",
                 "Concrete and Masonry structures in solution together; finite element results obtained,"),
        4);
    Add(LangText("deprem kuvvetleri dağılımı esas alınarak performans kontrolu yapılmaktadır.",
                 "distribution of seismic forces check is done on the basis of performance."),
        4);
    Add(LangText(" Yapıda, Betonarme ve Yığma kesme kuvvet dağılımı: ", " In construction, Concrete and Masonry shear force distribution: ") +
        FormatNum(1 - s, "#0.00") + LangText(" Betonarme + ", " RF concrete +") + FormatNum(s, "#0.00") +
        LangText(" Yığma", " Masonry"));
    Add("");
}

// The larger magnitude of a pair of seismic shears (the second on a tie).
double Larger(float a, float b) { return std::fabs(a) > std::fabs(b) ? a : b; }

// Builds one horizontal line of the beam table. The widths must match the fields of the two rows
// printed for each chain; a column of 20 holds two numbers of 8 and two marks of 2 characters.
// Change them together or the frame no longer meets the rows.
std::string BeamFrame(const char* left, const char* tee, const char* right) {
    std::string s = left;
    bool first = true;
    for (const int w : {7, 4, 6, 5, 3, 6, 6, 8, 20, 8, 8, 20, 8}) {
        if (!first) s += tee;
        s += Rule(w);
        first = false;
    }
    return s + right;
}

}  // namespace

// Both limits are exclusive, so exactly 1.4f or 0.6f still gives 10.
const char* ExceedancePercent(float m) {
    if (m > 1.4f) return "2";
    if (m < 0.6f) return "50";
    return "10";
}

// One core per 400 of S, or per 200 when the factor is 1, but never fewer than 9 in total or 3 per
// storey. For S = 4800 and a factor of 0.9 the division gives 12; three storeys leave it at 12,
// five raise it to 15.
std::int32_t CoreCount(double S, double factor, std::int32_t storeys) {
    const double per = static_cast<float>(factor) != 1.0f ? 400 : 200;
    std::int32_t n = std::max<std::int32_t>(rt::CInt(S / per), 9);
    if (n < 3 * storeys) n = 3 * storeys;
    return n;
}

// Entry point of the heading. The inputs in CapacityRun must be filled beforehand, as nothing here
// loads them.
void ReportCapacityHeading(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    const std::int32_t flags = model::BuildingClass.MasonryClass;
    // Tests the bit, whereas the title and chapter below test for the exact value 2. Class 3
    // therefore counts as masonry for the parameters but keeps the column title.
    const bool masonry = (flags & 2) != 0;
    std::string title = mode == 0   ? LangText("KOLONLARIN KAPASİTE TABLOSU", "COLUMNS CAPACITY SCHEDULE")
                        : mode == 1 ? LangText("MEVCUT DONATILARA GORE KOLONLARIN KAPASİTE TABLOSU",
                                               "COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS")
                                    : LangText("GUCLENDIRME PROJESI; MEVCUT DONATILARA GORE KOLONLARIN KAPASİTE TABLOSU",
                                               "RETROFITING PROJECT: COLUMNS CAPACITY SCHEDULE FOR EXISTING R/C BARS");
    if (ZovMain* w = MainWindow())
        w->ZovList1.SetCaption(mode == 1 && in.NonlinearAssessment == 1
                                   ? LangText("YAPI NONLINEER KAPASİTE RAPORU", "BUILDING NONLINEAR CAPACITY REPORT")
                                   : LangText("YAPI LINEER KAPASİTE RAPORU", "BUILDING LINEAR CAPACITY REPORT"));
    // Replaces the title chosen from the mode when the class is masonry alone.
    if (flags == 2) title = LangText("YIĞMA YAPI PERFORMANS RAPORU", "MASONRY BUILDING PERFORMANCE REPORT");
    Add(title, 12);
    Add(" ");
    if (flags == 2) {
        std::string chapter;
        if (in.RiskyBuildingRule != 0)
            chapter = LangText("RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİ", "REGULATION OF RISKY BUILDING DETECTION");
        else if (in.SeismicCode == 6)
            chapter = LangText("TBDY2018 BÖLÜM 11- DEPREM ETKİSİ ALTINDA YIĞMA BİNA TAŞIYICI SİSTEMLERİNİN TASARIMI",
                               "TBDY2018 SECTION 11- DESIGN OF SEISMIC SYSTEMS UNDER EARTHQUAKE EFFECT");
        else if (in.SeismicCode == 8)
            chapter = LangText("IBC2015 BÖLÜM 11- DEPREM ETKİSİ ALTINDA YIĞMA BİNA TAŞIYICI SİSTEMLERİNİN TASARIMI",
                               "IBC2015 SECTION 11- DESIGN OF SEISMIC SYSTEMS UNDER EARTHQUAKE EFFECT");
        else
            chapter = LangText("TDY2007 BÖLÜM 7- MEVCUT BİNALARIN DEĞERLENDİRİLMESİ", "TDY2007 SECTION 7- EVALUATION OF EXISTING BUILDINGS");
        Parameter(LangText("YAPI PERFORMANSI KONTROL YÖNTEMİ", "PERFORMANCE OF BUILDING CONTROL METHOD"), chapter);
    }
    if (in.ExistingBuildingOption == 1) AssessmentParameters(in, masonry);
    if (masonry) MasonryWallModel(in);
    if (in.NonlinearAssessment == 1)
        Parameter(LangText("LINEER PERFORMANS HESABINDA KULLANILAN DEPREM ETKISI ", "SEISMIC EFFECT FOR LINEAR PERFORMANCE ANALYSIS"),
                  mode == 1 ? LangText("NONLINEER DEPREM ANALIZI", "NONLINEAR SEISMIC ANALYSIS")
                            : LangText("LINEER DEPREM ANALIZI", "LINEER SEISMIC ANALYSIS"));
    ExistingMaterials();
    PerformanceLines(mode, in, masonry);
    CoringLine(in, flags);
    // The shear distribution and the column and beam schedules are written only when class bit 2
    // is clear.
    if (masonry) return;
    MixedShearDistribution(in, flags);
    ReportColumnCapacitySchedule(mode);
    ReportBeamCapacitySchedule(mode);
}

// Prints two rows per beam chain, the left end first and the right end below it. The table appears
// only if framed beams were counted and the beam records are loaded, but the staged joint table is
// moved across in either case.
void ReportBeamCapacitySchedule(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    // Beam records are indexed from 1, so a complete load holds BeamCount + 1 entries. Any other
    // size means the records do not fit the present project.
    if (JointReport.FramedBeamCount != 0 && CapacityRun.Beams.size() == static_cast<std::size_t>(in.BeamCount) + 1) {
        Add(LangText("KİRİŞLERİN KAPASİTE TABLOSU", "BEAMS CAPACITY SCHEDULE"), 12);
        Add(in.NewSeismicCode == 1 ? "Vlim = 0.85×Aw×(fck)½" : "Vlim = 0.22 Aw fcd");
        Add(BeamFrame("Ú", "Â", "¿"));
        Add(LangText("¡ KİRİŞ ¡ Bw ¡  Ln  ¡  a  ¡Sol¡  Asu ¡  Asa ¡  Mra'  ¡   Mru'      Mg+Mq  ¡   Mra  ¡   Mru  ¡     Vd       Vr    ¡  Vlim  ¡",
                     "¡ BEAM  ¡ Bw ¡  Ln  ¡  a  ¡Lft¡  Asu ¡  Asa ¡  Mra'  ¡   Mru'      Mg+Mq  ¡   Mra  ¡   Mru  ¡     Vd       Vr    ¡  Vlim  ¡"));
        Add(LangText("¡   NO  ¡  D ¡      ¡  b  ¡Sag¡ (cm²)¡ (cm²)¡        ¡                    ¡        ¡        ¡                    ¡        ¡",
                     "¡   NO  ¡  D ¡      ¡  b  ¡Rgt¡ (cm²)¡ (cm²)¡        ¡                    ¡        ¡        ¡                    ¡        ¡"));
        Add(BeamFrame("Ã", "Å", "´"));
        const double live = AssessmentLiveLoadShare();
        // Only an existing building outside the risky building rule gets the reduced live load and
        // gravity moments; otherwise both factors are 1.
        const bool reduced = in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0;
        const double cover = in.ConcreteCover;
        const double shareFactor = model::NamedSettingValue("ConcreteShearShare");
        const double Mu = common::NumberText.MomentUnitFactor, Fu = model::Options.ForceUnitFactor;
        std::int32_t k = 1;
        // A while loop, because a printed chain moves k past all of its beams at once, while a
        // skipped beam moves it by one.
        while (k <= in.BeamCount) {
            const B& rec = CapacityRun.Beams[static_cast<std::size_t>(k)];
            if (rec.Get(B::PanelRecord) >= 1) {
                ++k;
                continue;
            }
            const std::int32_t mat = m.BeamTable[k].MaterialNumber;
            common::SetElementMaterial(mat);
            // Mode 0 never uses existing bars and mode 1 always does. In mode 2 a beam of material
            // 0 is treated as new and the others as existing.
            const bool existing = !(mode == 0 || (mode == 2 && mat == 0));
            double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0, span = 0;
            std::int16_t width = 0, depth1 = 0, depth2 = 0, col1 = 0, col2 = 0;
            // BeamLine.ChainFirst and the end capacity record of beam k are read after this call,
            // so keep it ahead of them.
            BeamCapacity(k, existing ? 1 : 0, bottom1, top1, bottom2, top2, span, width, depth1, depth2, col1, col2);
            // A reference into the shared work buffer, not a copy, so whatever changes the buffer
            // later also changes the bars used for the shear capacity.
            K& bars = model::WorkBuffers.BeamRebar[0];
            rt::Get(model::BeamRebarFileNo, k, bars);
            if (existing) {
                int kind = 0;
                model::UseExistingRebar(kind, k, 0);
            }
            const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(k)];
            std::int32_t first = BeamLine.ChainFirst, last = e.Get(BR::ChainLastBeam);
            // A chain end outside 1 to BeamCount falls back to k, which keeps both record lookups
            // in range and treats the beam as a chain of its own.
            if (first < 1 || first > in.BeamCount) first = k;
            if (last < 1 || last > in.BeamCount) last = k;
            const B& r1 = CapacityRun.Beams[static_cast<std::size_t>(first)];
            const B& r2 = CapacityRun.Beams[static_cast<std::size_t>(last)];
            // If the chain's first beam has no column at either end, it is not scheduled.
            if (r1.Get(B::StartColumn) == 0 && r1.Get(B::EndColumn) == 0) {
                ++k;
                continue;
            }
            const float Ln = e.Get(BR::SpanLength);
            const double a = e.Get(BR::EndLength1), b = e.Get(BR::EndLength2);
            // Length between the two end zones, held at 0.1 or more so that the divisions below
            // cannot meet zero. With Ln = 5 and a = b = 0.3 it is 4.4.
            const double Lc = std::max(Ln - a - b, 0.1);
            const double l = reduced ? live : 1.0;
            const double r = reduced ? in.BeamGravityMomentFactor : 1.0;
            // The left end comes from the first beam of the chain and the right end from the last.
            // With moments of 40 and 20, a live share of 0.3 and a factor of 0.85 the result is
            // (40 + 6) · 0.85 = 39.1.
            const double Mgq1 = (r1.Get(B::LeftMoment, 1) + l * r1.Get(B::LeftMoment, 2)) * r;
            const double Mgq2 = (r2.Get(B::RightMoment, 1) + l * r2.Get(B::RightMoment, 2)) * r;
            // Set again so that the concrete and steel classes read further down belong to this
            // beam, whatever the calls in between selected.
            common::SetElementMaterial(mat);
            if (static_cast<double>(Ln) < 0.11) {
                ++k;
                continue;
            }
            const double T1 = e.Get(BR::MomentTerm1), T2 = e.Get(BR::MomentTerm2);
            const double T3 = e.Get(BR::MomentTerm3), T4 = e.Get(BR::MomentTerm4);
            // Each shear balances a pair of end capacities over the inner length, and the next
            // line carries the moments on to the outer ends. T1 = 100, T4 = 60 and Lc = 4 give V1
            // = 40; with a = 0.3, Mru1 becomes 100 + 12 = 112.
            const double V1 = (T4 + T1) / Lc, V2 = (T3 + T2) / Lc;
            const double Mru1 = T1 + a * V1, Mra1 = T2 + a * V2, Mru2 = T3 + b * V2, Mra2 = T4 + b * V1;
            // The signed sums are kept for the linear shear below, where the earthquake part may
            // add to them or reduce them; only the capacity shear uses their magnitudes.
            const double g1 = r1.Get(B::LeftShear, 1) + l * r1.Get(B::LeftShear, 2);
            const double g2 = r2.Get(B::RightShear, 1) + l * r2.Get(B::RightShear, 2);
            const double Vgq1 = std::fabs(g1), Vgq2 = std::fabs(g2);
            double Vd1 = 0, Vd2 = 0;
            // Four cases: 1 and 2 are the two signs of X, 3 and 4 those of Y. The pair of shear
            // slots and the load factor change with the direction.
            for (int i = 1; i <= 4; ++i) {
                const double s = (i == 1 || i == 3) ? 1 : -1;
                const double Ve = std::fabs(e.Get(CapacityValue(BR::CapacityMomentLeft, i)) +
                                            e.Get(CapacityValue(BR::CapacityMomentRight, i))) /
                                  Ln;
                const int c = i <= 2 ? 9 : 11;
                const double E1 = Larger(r1.Get(B::LeftShear, c), r1.Get(B::LeftShear, c + 1));
                const double E2 = Larger(r2.Get(B::RightShear, c), r2.Get(B::RightShear, c + 1));
                const double F = i <= 2 ? Capacity.CapacityLoadFactorX : Capacity.CapacityLoadFactorY;
                const double Vlin1 = std::fabs(g1 + F * s * std::fabs(E1)), Vlin2 = std::fabs(g2 + F * s * std::fabs(E2));
                // In each case the smaller of the capacity shear and the linear shear counts, and
                // the largest case governs. If one case gives 18 and 15 and the others less than
                // 15, the design shear is 15.
                Vd1 = std::max(Vd1, std::min(Ve + Vgq1, Vlin1));
                Vd2 = std::max(Vd2, std::min(Ve + Vgq2, Vlin2));
            }
            // New work, meaning mode 0 or material 0, is not reduced by the knowledge level
            // factor.
            const double kf = mode == 0 || mat == 0 ? 1.0 : in.KnowledgeLevelFactor;
            const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
            const double bw = m.BeamTable[k].Width, D = m.BeamTable[k].Depth;
            const engineering::BeamScheduleShear shearCapacity = engineering::BeamScheduleShearCapacity(
                {fc, fy, bw, static_cast<double>(depth1), static_cast<double>(depth2), cover, shareFactor,
                 static_cast<double>(bars.Get(K::StirrupDiameter)), static_cast<double>(bars.Get(K::StirrupSpacing)),
                 static_cast<double>(bars.Get(K::StirrupSpacing2)), kf});
            // The stirrups taken stay in the record buffer.
            bars.Set(K::StirrupDiameter, static_cast<std::int16_t>(shearCapacity.StirrupDiameter));
            // Only the diameter and the first spacing are stored back; the second spacing keeps
            // its earlier value in the buffer.
            bars.Set(K::StirrupSpacing, static_cast<std::int16_t>(shearCapacity.Spacing));
            const double Vr1 = shearCapacity.Vr1, Vr2 = shearCapacity.Vr2;
            // Uses the same switch as the formula line above the table, so the two must change
            // together. Under the second formula fc = 200, bw = 25, D = 50 and a cover of 3 give
            // 0.22 · 200 · 25 · 47 / 1000 = 51.7. The max keeps a negative strength out of the
            // square root.
            const double Vlim = in.NewSeismicCode == 1 ? 8.66745 * std::sqrt(std::max(fc, 0.0) / 10) * bw * (D - cover) / 1000
                                                       : 0.22 * fc * bw * (D - cover) / 1000;
            // Returns two marks joined by a bar: the relation printed between the numbers and the
            // verdict after them. Equality counts as failing, so a gravity moment of 10 against a
            // capacity of 10 gets ñ.
            auto moment = [&](double Mgq, double top) {
                const bool fails = std::fabs(Mgq) >= top;
                return std::string(fails ? " <" : " >") + "|" + (fails ? " ñ" : " ò");
            };
            // The demand is printed first here, so the relation signs are the reverse of those for
            // moments; equality fails here too.
            auto shear = [&](double Vd, double Vr) {
                const bool fails = Vd >= Vr;
                return std::string(fails ? " >" : " <") + "|" + (fails ? " ñ" : " ò");
            };
            // Splits the marks at the bar, which must therefore be present, and builds the 20
            // characters of a double column. The factor f converts both values to the report's
            // unit.
            auto pairText = [&](double v1, const std::string& marks, double v2, double f) {
                const std::size_t bar = marks.find('|');
                return FieldNum(f * v1, 8, 2) + marks.substr(0, bar) + FieldNum(f * v2, 8, 2) + marks.substr(bar + 1);
            };
            // Beams up to the model's own count get the letter K and later ones M. The trailing
            // blanks ensure that the cut to six characters below always has enough text.
            const std::string name =
                common::ElementLetter(k <= m.BeamCount ? "K" : "M") + common::ElementName(m.BeamTable[k].Number, in.BeamDivisor) + "      ";
            const double MomentUnit = Mu;
            Add("¡" + name.substr(0, 6) + " ¡" + FieldNum(bw, 4, 0) + "¡" + FieldNum(static_cast<double>(Ln), 6, 3) + "¡" +
                FieldNum(a, 5, 3) + LangText("¡Sol¡", "¡Lft¡") + FieldNum(top1, 6, 2) + "¡" + FieldNum(bottom1, 6, 2) + "¡" +
                FieldNum(MomentUnit * T2, 8, 2) + "¡" + pairText(T1, moment(Mgq1, T1), Mgq1, MomentUnit) + "¡" +
                FieldNum(MomentUnit * Mra1, 8, 2) + "¡" + FieldNum(MomentUnit * Mru1, 8, 2) + "¡" +
                pairText(Vd1, shear(Vd1, Vr1), Vr1, Fu) + "¡" + FieldNum(Fu * Vlim, 8, 2) + "¡");
            // Right end of the chain: depth stands under width and b under a, and the name column
            // stays empty.
            Add("¡       ¡" + FieldNum(D, 4, 0) + "¡      ¡" + FieldNum(b, 5, 3) + LangText("¡Sag¡", "¡Rgt¡") + FieldNum(top2, 6, 2) +
                "¡" + FieldNum(bottom2, 6, 2) + "¡" + FieldNum(MomentUnit * T4, 8, 2) + "¡" +
                pairText(T3, moment(Mgq2, T3), Mgq2, MomentUnit) + "¡" + FieldNum(MomentUnit * Mra2, 8, 2) + "¡" +
                FieldNum(MomentUnit * Mru2, 8, 2) + "¡" + pairText(Vd2, shear(Vd2, Vr2), Vr2, Fu) + "¡" + FieldNum(Fu * Vlim, 8, 2) +
                "¡");
            // Keeps the first beam of the chain, not the one the loop stopped at.
            Capacity.LastScheduledBeam = first;
            // Continues after the chain's last beam. The max guarantees progress when the record
            // names an earlier beam: k = 4 with last = 6 goes to 7, and with last = 2 to 5.
            k = std::max(last, k) + 1;
        }
        Add(BeamFrame("À", "Á", "Ù"));
    }
    // The joint table the joint moment check staged.
    if (ZovMain* w = MainWindow()) {
        // The first staged line is the heading and gets the title colour 12. The list is cleared
        // afterwards so that the next report does not print the same table again.
        for (std::int32_t i = 0; i < w->List1.ListCount(); ++i) w->ZovList1.AddItem(w->List1.List(i), i == 0 ? 12 : 0);
        w->List1.Clear();
    }
}

}  // namespace virmon
