// The building summary and the foundation base areas of the foundation
// loads table for the geotechnical report.

#include "dralip/chapters/custom/geotechnical_summary.h"

#include <algorithm>

#include "common/helpers/number_text.h"
#include "dralip/chapters/foundation/passive_resistance.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structure_system_name.h"
#include "dralip/engine/number_fields.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip {

namespace {

// Largest storey index either printer uses; the storey count is clamped to 0..99 before it indexes
// the storey table or ends a loop.
constexpr int Storeys = 99;

// Label and value are joined before Converted, so units and special letters in the value are
// converted too. The labels carry their own padding and colon, which keeps the values in one
// column.
void Row(std::string_view turkish, std::string_view english, const std::string& value, double step = 3) {
    BodyLine(Converted(Text(turkish, english) + value), step);
}

// At least one decimal and at most three: 12 gives "12.0" and 12.3456 gives "12.346".
std::string Area(double value) { return common::FormatNum(value, "###0.0##"); }

}  // namespace

// 64 is the character code just before "A", so class 3 gives "ZC"; classes count from 1.
std::string SoilClassText(int soilClass) { return "Z" + std::string(1, static_cast<char>(64 + soilClass)); }

// For design class 2 and use class 1, code 8 gives "A" while the other codes give "2a"; with use
// class 2 they give "B" and "2".
std::string DesignClassText(int code, int designClass, int useClass) {
    if (code == 8) return std::string(1, static_cast<char>(64 + useClass));
    return std::to_string(designClass) + (useClass == 1 ? "a" : "");
}

void PrintGeotechnicalSummary() {
    const int code = model::Options.SeismicCodeIndex();
    // This return comes before CompleteStructureSystemClass below, so under the other codes the
    // structure system class is left as it was as well.
    if (code != 6 && code != 8 && code != 9) return;
    model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    // Keeps the table lookups below within 0..99, also for a negative count; the first row still
    // prints the count as the model holds it.
    const int storeys = std::clamp<int>(m.StoreyCount, 0, Storeys);
    const int level = m.Setting11_6Tens;
    Row("YAPI KAT ADEDİ                                : ", "NUMBER OF BUILDING STORIES                    : ",
        common::FormatNum(static_cast<double>(m.StoreyCount), "###"), 5);
    // The level of the top storey as stored. The Hn of the height class row is a different height:
    // it is measured from the upper basement level and may stop at a lower storey.
    Row("YAPI YÜKSEKLİĞİ                               : ", "BUILDING HEIGHT                               : ",
        common::FormatNum(m.StoreyTable[storeys].Level, "###0.0#") + " m");
    Row("DEPREM YER HAREKETİ DÜZEYİ                    : ", "SEISMIC GROUND MOVEMENT LEVEL                 : ",
        "DD" + std::to_string(level) + "   " + GroundMotionText(level));
    Row("ZEMİN SINIFI                                  : ", "SOIL CLASS                                    : ", SoilClassText(m.Setting11_6Units));
    // The label depends on the kind of stress entered, so it is padded here to the 46 characters
    // that the fixed labels have before their colon.
    const std::string soil = m.SoilStressKind != 0 ? Text("ZEMİN TAŞIMA GÜCÜ TASARIM GERİLMESİ", "SOIL ULTIMATE DESIGN STRESS")
                                                   : Text("ZEMİN EMNİYET GERİLMESİ", "ALLOWABLE BEARING PRESSURE");
    BodyLine(Converted(common::PadRight(soil, 46) + ": " + common::FormatNum(m.SoilStress * o.ForceUnitFactor, "###0.0#") + o.PressureUnitText));
    // The stored value is scaled by the force unit factor, and the unit text has to follow the
    // same unit choice.
    Row("ZEMİN YATAK KATSAYISI                         : ", "MODULUS OF SUBGRADE REACTION                  : ",
        common::FormatNum(m.SubgradeModulus * o.ForceUnitFactor, "#####0.0#") + (o.MomentUnitSwitch() == 0 ? " (t/m³)" : "(kN/m³)"));
    Row("BİNA KOORDİNATI               (ENLEM/BOYLAM)  : ", "BUILDING COORDINATE      (LATITUDE/LONGITUDE) : ",
        common::FormatNum(m.Setting11_7, "########0.0#######") + "° / " + common::FormatNum(m.Setting11_8, "########0.0#######") + "°");
    Row("YEREL SPECTRAL İVME KATSAYISI          Ss/Sı  : ", "LOCAL SPECTRAL ACCELERATION FACTOR     Ss/Sı  : ",
        FieldNum(m.Setting11_4, 5, 3) + " / " + FieldNum(m.Setting11_5, 5, 3));
    // The design values of the chosen ground-motion level; a level outside
    // DD1..DD4 has none.
    const bool known = level >= 1 && level <= 4;
    const model::GroundMotionSpectra spectra = model::GroundMotionSpectraOf(m);
    // The test on the level also guards the array access: level 5 reads no spectrum and prints
    // zeros followed by "DD5".
    const double sds = known ? spectra.Sds[level] : 0, sd1 = known ? spectra.Sd1[level] : 0;
    Row("TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ", "SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ",
        FieldNum(sds, 5, 3) + " / " + FieldNum(sd1, 5, 3) + "   DD" + std::to_string(level));
    // Has to run before the next row, so that a class of 0 has been replaced by the time the
    // system name is printed.
    seismic::CompleteStructureSystemClass();
    BodyLine(Converted(Text("YAPI DAVRANIŞ KATSAYISI                  R    :", "STRUCTURAL BEHAVIOUR FACTOR              R    :") +
                       FieldNum(m.BehaviourFactorX, 5, 2) + seismic::StructureSystemName()));
    Row("SİSTEM DAYANIM FAZLALIĞI KATSAYISI       D    : ", "SYSTEM OVERSTRENGTH FACTOR               D    : ", common::StrDot(m.Setting11_1));
    int dts = 0, bys = 0, bks = 0;
    // Fills the three classes that the following rows print, so it must stay above them; the
    // design class row already needs the use class.
    seismic::PerformanceTargetsReport(dts, bys, bks, 0);
    Row("DEPREM TASARIM SINIFI                   DTS   : ", "SEISMIC DESIGN CLASS                    SDC   : ", DesignClassText(code, dts, bks));
    // Setting4_7 replaces the top storey only when it lies strictly between 0 and the storey
    // count. With 10 storeys, 8 takes the level of storey 8, while 0 or 12 takes storey 10. If
    // that level is 24 m and the upper basement level 3 m, Hn is 21 m.
    const int top = m.Setting4_7 > 0 && m.Setting4_7 < storeys ? m.Setting4_7 : storeys;
    const double hn = m.StoreyTable[top].Level - model::UpperBasementLevel();
    Row("BİNA YÜKSEKLİK SINIFI                   BYS   : ", "BUILDING HEIGHT CLASS                   BHC   : ",
        std::to_string(bys) + "   Hn=" + common::FormatNum(hn, "###0.0##") + "m");
    Row("BİNA KULLANIM  SINIFI                   BKS   : ", "BUILDING USE CLASS                      BUC   : ",
        std::to_string(bks) + "   I = " + common::FormatNum(seismic::ReportValuesOfProject().ProjectI, "#0.0#"));
    // The floor weights of the seismic chapters: each row with its storey's
    // live-load factor.
    double weight = 0;
    // Rows count from 1, and the count is held to the table's row limit. Without diaphragms the
    // weight stays 0 and the row below prints a zero load.
    for (long r = 1; r <= std::min<long>(model::SeismicResults.DiaphragmCount, model::MaxDiaphragmRows); ++r) weight += model::SeismicRowWeight(r);
    // The vertical effect is 0.2 times the short-period spectral value times the weight, and the
    // factor 10 takes tonnes to kN. A value of 1.2 and a weight of 500 give 10 × 0.2 × 1.2 × 500 =
    // 1200 kN. The unit is fixed and does not follow the unit option.
    Row("DÜŞEY DEPREM YÜKÜ                             : ", "VERTICAL SEISMIC LOADS                        : ",
        common::FormatNum(10 * 0.2 * m.SpectralAccelerationS * weight, "####0.0#") + " kN");
}

void PrintFoundationAreas() {
    model::ProjectModel& m = model::Model;
    const int storeys = std::clamp<int>(m.StoreyCount, 0, Storeys);
    // One table serves all rows below. Its summary row 0 holds the foundation areas, with the
    // total in column 0 and the kinds in columns 1 to 3. From row 1 on, column 0 holds the floor
    // area of that storey, and row 1 also carries the plan size and the levels in columns 1 to 4.
    const foundation::PassiveResistance q = foundation::BuildPassiveResistanceTable(1);
    // A row the summary does not have reads as 0, so a project with few storeys prints zeros. Only
    // the row is checked; the column must exist in the table.
    const auto cell = [&](std::size_t row, std::size_t column) { return row < q.Summary.size() ? q.Summary[row][column] : 0.0; };
    Row("SÜREKLİ TEMEL TABAN ALANI                     : ", "FOUNDATION BEAM BASE AREA                     : ", Area(cell(0, 1)) + " m²");
    Row("TEKİL TEMEL TABAN ALANI                       : ", "SINGLE FOOTING FOUNDATION BASE AREA           : ", Area(cell(0, 2)) + " m²");
    Row("RADYE TEMEL TABAN ALANI                       : ", "MAT FOUNDATION BASE AREA                      : ", Area(cell(0, 3)) + " m²");
    Row("TOPLAM TEMEL TABAN ALANI                      : ", "TOTAL FOUNDATION BASE AREA                    : ", Area(cell(0, 0)) + " m²");
    // A mat of 210 m² under a first storey of 180 m² gives 210; a first storey wider than its
    // footings gives the storey's area.
    const double base = std::max(q.BaseArea, cell(1, 0));
    Row("TOPLAM BİNA OTURUM ALANI                      : ", "TOTAL BUILDING BASE AREA                      : ", Area(base) + " m²");
    double total = 0;
    // Starts at 1 because row 0 holds the foundation area, which is not floor area.
    for (int s = 1; s <= storeys; ++s) total += cell(static_cast<std::size_t>(s), 0);
    Row("TOPLAM İNŞAAT ALANI                           : ", "TOTAL BUILDING AREA                           : ", Area(total) + " m²");
    Row("TEMEL BOYUTLARI X/Y                           : ", "FOUNDATION SIZE X/Y                           : ",
        Area(cell(1, 1)) + "/" + Area(cell(1, 2)) + " m");
    Row("TEMEL KOTLARI ALT/UST                         : ", "FOUNDATION LEVEL BOT./TOP                     : ",
        Area(cell(1, 3)) + "/" + Area(cell(1, 4)) + " m");
}

}  // namespace dralip
