/*
 * Prints the strain performance report as one sequence: OpenStrainReport resets the shared
 * StrainReport state, makes sure the member capacity tables are usable and starts the first page,
 * then the building data, the behaviour note, the member sections and the closing chapters follow.
 * The sections pass results through the global StrainReport and the print position in Engine, so
 * their order matters. The MasonryClass value decides which of them run: bit value 2 skips the
 * member hinge sections, exactly 2 also skips the building performance tables, and 1 or more adds
 * the masonry chapters.
 */
#include "dralip/performance/strain/strain_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/nonlinear/zur_column_table.h"
#include "dralip/performance/outside/outside_performance_report.h"
#include "dralip/performance/strain/beam_hinge_table.h"
#include "dralip/performance/strain/building_performance_tables.h"
#include "dralip/performance/strain/impact_capacity_chapter.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/performance/strain/chord_rotation_picture.h"
#include "dralip/performance/strain/column_hinge_table.h"
#include "dralip/performance/strain/concrete_damage_limit.h"
#include "dralip/performance/strain/panel_hinge_table.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filesys.h"
#include "platform/rt/convert.h"

namespace dralip::strain {

// One instance serves the whole chapter. Its values survive after a report ends and are cleared
// only when OpenStrainReport runs again, so no section may rely on it before that call.
StrainReportState StrainReport;

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;

// Given to both the print engine and the linear capacity state in OpenStrainReport, so that both
// use the same left position.
constexpr float ChapterLineX = 12.0f;

// The label is padded to width 55 so the separators line up. The separator can also carry a prefix
// for the value: ": %" with "85" prints as ": %85".
void DataLine(const std::string& label, const std::string& value, const char* separator = ": ") {
    Line(PadPrintText(label, 55) + separator + value);
}

// The masonry unit kinds of the project's masonry materials (0 to its last
// material number; the table's rows past it are not the project's), the
// first three.
std::string WallKinds(bool& any) {
    // Materials of the same kind are not merged, so two brick materials give the same name twice.
    // Names after the first are preceded by a backslash. A fourth masonry material still raises
    // the count but adds no text, and without masonry materials the list is empty and any becomes
    // false.
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    std::string list, text;
    int count = 0;
    // The loop includes index last, so the cap of 10 allows eleven rows, 0 to 10.
    const std::int32_t last = std::min<std::int32_t>(m.MaterialCount, 10);
    for (std::int32_t i = 0; i <= last; ++i) {
        if (mat.MaterialTable[i].SteelClass != 6.0f) continue;
        // The unit code is read only for materials 1 to 5; row 0 and rows 6 to 10 get 0 and so
        // take the first name below.
        const int unit = i >= 1 && i <= 5 ? static_cast<int>(rt::CInt(m.MasonryTable[i][5])) : 0;
        if (unit < 2) text = LangText("Düşey delikli tuğla", "Vertical perforated brick");
        else if (unit == 2) text = LangText("Dolu harman tuğlası", "Full Brick");
        else if (unit == 3) text = LangText("Dolu briketli duvar", "Full briquette");
        else if (unit == 4) text = LangText("Gaz beton duvar", "Gas concrete wall");
        else if (unit == 5) text = LangText("Taş duvar", "Stone wall");
        ++count;
        if (count <= 3) list += (count >= 2 ? "\\" : "") + text;
    }
    any = count > 0;
    return list;
}

// Level 1 is the rarest ground motion and level 4 the most frequent. Any other level gives an
// empty string, so the caller prints the DD number alone.
std::string ProbabilityText(int level) {
    switch (level) {
        case 1: return LangText("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years");
        case 2: return LangText("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years");
        case 3: return LangText("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years");
        case 4: return LangText("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years");
        default: return {};
    }
}

// True when the project has no .CAP file or a table's highest index does not reach its member
// count. With 12 columns the table needs 13 rows, since row 0 is counted too.
bool CapacityTablesShort() {
    const model::ProjectModel& m = model::Model;
    const linear::LinearCapacityState& t = linear::LinearCapacity;
    // The size is made signed before subtracting, so an empty table gives -1 instead of wrapping
    // to a huge number. It therefore counts as short even in a project with no such members.
    const auto bound = [](std::size_t size) { return static_cast<std::int64_t>(size) - 1; };
    return rt::Dir(ProjectBasePath() + ".CAP").empty() || bound(t.ColumnCapacityTable.size()) < m.ColumnTotal ||
           bound(t.BeamCapacityTable.size()) < m.BeamTotal || bound(t.WallCapacityTable.size()) < model::ResultFiles.PanelRecordCount;
}

}  // namespace

// Starts from the fixed R=1 sentence and replaces the number only when the kind has bit value 2
// and the code family is 1. A factor of 2.5 then gives "R=2.5"; every other combination keeps R=1.
std::string BehaviourNoteText(std::int32_t buildingKind, std::int32_t newCodeFamily, float behaviourFactor) {
    std::string text = LangText("YAPI LINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.", "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1");
    if ((buildingKind & 2) != 0 && newCodeFamily == 1) {
        std::string r = common::StrDot(behaviourFactor);
        // Drops leading blanks from the number text, so that none stands between "R=" and the
        // digits.
        r.erase(0, r.find_first_not_of(' '));
        // The search resumes behind the inserted text, 2 characters for "R=" plus the number.
        // Restarting at the same place would never end for a factor such as 1.5, because "R=1.5"
        // itself contains "R=1".
        for (std::size_t at = text.find("R=1"); at != std::string::npos; at = text.find("R=1", at + 2 + r.size()))
            text.replace(at, 3, "R=" + r);
    }
    return text;
}

void OpenStrainReport() {
    const model::ProjectModel& m = model::Model;
    StrainReportState& s = StrainReport;
    // Assigning a fresh state also releases a displacement file left open by an earlier report. It
    // has to come before the lines below, which open the new file and size the tables.
    s = StrainReportState{};
    s.Displacements = std::make_unique<model::DisplacementFile>(ProjectBasePath() + ".DIS");
    // Every table indexed by storey row gets its full 1112 zeroed rows here, so the sections can
    // add to a row without checking the size.
    s.StoreyBeamCount.assign(StrainStoreyRows, {});
    for (auto& table : s.BeamZoneCount) table.assign(StrainStoreyRows, {});
    s.ZoneShearSum.assign(StrainStoreyRows, {});
    // The members' damage codes as their records hold them: the hinge
    // tables change them and the list of brittle members reads them.
    nonlinear::LoadMemberCheckCodes();
    if (CapacityTablesShort()) {
        linear::LinearCapacityState& t = linear::LinearCapacity;
        // Each table gets one row more than its member count, which is the size
        // CapacityTablesShort asks for. A negative count is treated as zero and leaves one row.
        // The sizes are set before ComputeMemberCapacities runs.
        t.ColumnCapacityTable.resize(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1);
        t.BeamCapacityTable.resize(static_cast<std::size_t>(std::max(m.BeamTotal, 0)) + 1);
        t.WallCapacityTable.resize(static_cast<std::size_t>(std::max(model::ResultFiles.PanelRecordCount, 0)) + 1);
        linear::CapacityRunValues.AnalysisForceOption = 1;
        linear::ComputeMemberCapacities(2);
    }
    // Set before the page header and the title; the title is printed at this LineX.
    Engine.LineX = ChapterLineX;
    linear::LinearCapacity.PerformanceLineX = ChapterLineX;
    PrintPageHeader(1);
    seismic::StoreStartPage(outside::PerformanceReportChapter);
    // Buildings of class 2 or higher get no title here; their heading comes from
    // PrintStrainClosingChapters.
    if (model::BuildingClass.MasonryClass < 2) {
        Engine.LineY += 3;
        PrintLine(LangText("LINEER ANALIZ-PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                           "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "),
                  Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 1;
    }
    seismic::PushoverInputs.PerformanceMethod = 3;
}

void PrintStrainReportBuildingData() {
    const model::ProjectModel& m = model::Model;
    // Projects that are not retrofit projects print none of this block, not even the seismic
    // values at its end.
    if (model::RetrofitProject(m) != 1) return;
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    const bool masonry = (kind & 2) != 0;
    const float knowledge = model::KnowledgeLevelFactor(m);
    DataLine(LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), common::FormatNum(knowledge, "##0.0##"));
    DataLine(LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "), common::FormatNum(m.PackedFactor1, "0.##"));
    if (masonry) {
        bool any = false;
        const std::string kinds = WallKinds(any);
        if (any) DataLine(LangText("DUVAR TIPI", "WALL TYPE"), kinds);
    } else {
        DataLine(LangText("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR"),
                 common::FormatNum(m.PackedFactor3, "0.0#"));
        const bool hooks90 = model::StirrupHooks90(m) == 1;
        DataLine(LangText("ETRIYE KANCALARININ KAPANMA ACISI", "STIRRUP HOOKS CLOSING ANGLE "),
                 hooks90 ? "90°,  ïsh %30 " + LangText("AZALTMA", "REDUCTION") : std::string("135°"));
        // The project stores the loss, the report shows what remains: a loss of 15 percent prints
        // as %85. The wall and beam lines do the same.
        DataLine(LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"),
                 common::FormatNum(100 - model::ColumnRebarLossPercent(model::Model), "##0"), ": %");
        DataLine(LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"),
                 common::FormatNum(100 - model::WallRebarLossPercent(model::Model), "##0"), ": %");
        DataLine(LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  "),
                 common::FormatNum(100 - model::BeamRebarLossPercent(model::Model), "##0"), ": %");
        DataLine(LangText("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU ", "BEAMS CAPACITY CHECK WITH RIGID ZONE       "),
                 model::NamedSettingValue("CapacityRigidZoneBeams") == 1 ? "ò" : "ñ");
    }
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    const int level = v.Level;
    // Guards the index into Sds and Sd1 below; with a level outside 1 to 4 both coefficients print
    // as zero.
    const bool known = level >= 1 && level <= 4;
    const std::string dd = "DD" + std::to_string(level);
    DataLine(LangText("DEPREM YER HAREKETİ DÜZEYİ", "SEISMIC GROUND MOVEMENT LEVEL"), dd + "   " + ProbabilityText(level));
    // Turns the class number into a letter, 64 being the code just before 'A'. The separator
    // supplies the Z, so class 3 prints as ZC.
    DataLine(LangText("ZEMİN SINIFI", "SOIL CLASS"), std::string(1, static_cast<char>(64 + v.SoilClass)), ": Z");
    const float sds = known ? v.Sds[level] : 0.0f, sd1 = known ? v.Sd1[level] : 0.0f;
    DataLine(LangText("TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı", "SPECTRAL ACCERALATION FACTOR          Sds/Sdı"),
             common::FieldNum(sds, 5, 3) + " / " + common::FieldNum(sd1, 5, 3) + "   " + dd);
}

void PrintStrainReportBehaviourNote() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    Engine.LineY += 3;
    if (kind < 2) seismic::MassParticipationReport();
    Line(BehaviourNoteText(kind, m.SpectrumCodeFlag, m.BehaviourFactorX));
}

void PrintStrainPerformanceReport(std::int16_t mode) {
    OpenStrainReport();
    PrintStrainReportBuildingData();
    PrintStrainReportBehaviourNote();
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    if ((kind & 2) == 0) {
        // Runs before the hinge tables because it marks the brittle members that those tables
        // read.
        PrintShearDuctilityCheck(2);
        PrintConcreteDamageLimitReduction(0);
        Engine.LineY += 10;
        // Needs more beams than panel records: with 8 of each this page is left out, while the
        // beam hinge table below still prints.
        if (model::Model.BeamTotal - model::ResultFiles.PanelRecordCount >= 1) PrintChordRotationPage();
        if (model::Model.BeamTotal >= 1) PrintBeamHingeStrainTable();
        PrintStrainColumnHingeTable();
        PrintStrainPanelHingeRows();
        // Closes the displacement file after the last hinge table. The pointer is null from here
        // on, so a section that reads displacements must be placed above this line.
        StrainReport.Displacements.reset();
        if (Engine.LineY > 20) {
            WriteTextLine("");
            Engine.LineY += 5;
        }
        // Both counts start at zero in OpenStrainReport and are not changed in this function, so
        // these tables appear only when one of the sections above has counted columns of both
        // sorts.
        if (StrainReport.ZurColumnCount >= 1 && StrainReport.ZurConfinedColumnCount >= 1) nonlinear::PrintZurColumnTables();
    }
    if (kind != 2) {
        PrintStrainBuildingPerformanceTables();
        PrintStrainBuildingPerformanceResults();
    }
    PrintStrainClosingChapters(mode);
}

// The two parts are independent: class 0 can get only the ratio control, class 1 can get both, and
// classes from 2 up get only the masonry heading and chapters.
void PrintStrainClosingChapters(std::int16_t mode) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    if (kind < 2 && model::StrengtheningDesign(m) == 1) {
        int stage = 0;
        PrintLinearPerformanceRatios(stage);
    }
    if (kind < 1) return;
    const std::string heading = model::RiskyBuildingRules(m) == 1
                                    ? LangText("2019 RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİNE GÖRE YAPININ KONTROLU",
                                               "BUILDING CHECK ACCORDING TO RISKY BUILDING DETECTION GUIDE 2019 ")
                                    : LangText("YIGMA YAPILARIN PERFORMANS HESABI", "MASONRY BUILDING PERFORMANCE ANALYSIS");
    Engine.LineY += 4;
    PrintLine(heading, Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 4;
    masonry::RunMasonryReport(mode, mode);
}

}  // namespace dralip::strain
