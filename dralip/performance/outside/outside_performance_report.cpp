/*
 * Prints the performance report chapter from the result files of ground motion levels 1 to 4, as
 * far as they exist. Each level found gets a title, its seismic data and its member tables, and
 * after the loop the storey summary and drift tables are printed once. The same results object is
 * passed to each read and then to the closing tables, so these depend on the reads that came
 * before. The chapter is registered by name, and it starts the linear ratios chapter by name as
 * well.
 */
#include "dralip/performance/outside/outside_performance_report.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/picture/perform_result_file.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/outside/perform_member_tables.h"
#include "dralip/performance/outside/perform_storey_summary.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"

namespace dralip::outside {

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;

// The chapter's x position.
constexpr float ReportLineX = 9.4f;

// The level number rises with the probability, from 2% at level 1 to 68% at level 4. Any value
// outside 1 to 3 gets the 68% text.
std::string ProbabilityText(int level) {
    switch (level) {
    case 1: return LangText("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years");
    case 2: return LangText("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years");
    case 3: return LangText("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years");
    default: return LangText("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years");
    }
}

// `level` indexes Sds and Sd1 directly and must be one of the levels 1 to 4. The three classes
// have to be worked out beforehand by PerformanceTargetsReport.
void PrintLevelData(int level, const seismic::ReportValues& v, int designClass, int heightClass, int useClass) {
    const float sds = v.Sds[level], sd1 = v.Sd1[level];
    const std::string n = std::to_string(level);
    Line(PadPrintText(LangText("    DEPREM YER HAREKETİ DÜZEYİ", "    SEISMIC GROUND MOVEMENT LEVEL"), 50) + ": DD" + n + "   " +
         ProbabilityText(level));
    // The target is chosen with the Sds of level 2 whatever level is being printed, so the targets
    // of the four levels rest on the same seismicity.
    Line(PadPrintText(LangText("    HEDEF PERFORMANS", "    TARGET PERFORMANCE"), 50) + ": " +
         LevelTargetText(level, heightClass, useClass, v.Sds[2]));
    // Adding 64 turns class 1 into the letter A, so soil class 3 prints as "ZC".
    Line(LangText("    ZEMİN SINIFI                                  : ", "    SOIL CLASS                                    : ") + "Z" +
         std::string(1, static_cast<char>(64 + v.SoilClass)));
    Line(LangText("    BİNA KOORDİNATI               (ENLEM/BOYLAM)  : ", "    BUILDING COORDINATE      (LATITUDE/LONGITUDE) : ") +
         common::FormatNum(v.Latitude, "########0.0#######") + "° / " + common::FormatNum(v.Longitude, "########0.0#######") + "°");
    Line(LangText("    TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ", "    SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ") +
         FieldNum(sds, 5, 3) + " / " + FieldNum(sd1, 5, 3));
    Line(LangText("    SİSTEM DAYANIM FAZLALIĞI KATSAYISI       D    : ", "    SYSTEM OVERSTRENGTH FACTOR               D    : ") +
         FieldNum(v.D, 5, 2));
    // For code 8 the class is a letter made from the use class, 1 giving "A". For other codes it
    // is the design class number, with an "a" added for use class 1, such as "1a".
    const std::string design = v.Code == 8 ? std::string(1, static_cast<char>(64 + useClass))
                                           : std::to_string(designClass) + (useClass == 1 ? "a" : "");
    Line(LangText("    DEPREM TASARIM SINIFI                   DTS   : ", "    SEISMIC DESIGN CLASS                    SDC   : ") + design);
    // The height is counted from the basement level: a top storey level of 21.5 and a basement
    // level of 3.0 give Hn=18.5m.
    const float hn = v.Storey(v.StoreyCount) - v.MaxBasementLevel();
    Line(LangText("    BİNA YÜKSEKLİK SINIFI                   BYS   : ", "    BUILDING HEIGHT CLASS                   BHC   : ") +
         std::to_string(heightClass) + "   Hn=" + common::FormatNum(hn, "###0.0##") + "m");
    Line(LangText("    BİNA KULLANIM  SINIFI                   BKS   : ", "    BUILDING USE CLASS                      BUC   : ") +
         std::to_string(useClass) + "   I = " + common::FormatNum(v.ProjectI, "#0.0#"));
}

}  // namespace

// With use class 1 and a design Sds of 0.5 or more, level 1 asks for controlled damage and level 3
// for limited damage. Otherwise level 1 asks for collapse prevention in height class 1 and
// controlled damage in the other height classes, and level 3 has no target. Levels 2 and 4 always
// give "-".
std::string LevelTargetText(int level, int heightClass, int useClass, float designSds) {
    const bool highSeismicity = designSds >= 0.5f && useClass == 1;
    if (level == 1) {
        if (heightClass == 1 && !highSeismicity)
            return LangText("Göçmenin önlenmesi performans düzeyi (GÖ)", "Collapse Prevention performance level (GÖ)");
        return LangText("Kontrollu hasar performans düzeyi (KH)", "Controlled damage performance level (KH)");
    }
    if (level == 3 && highSeismicity) return LangText("Sınırlı hasar performans düzeyi (SH)", "Limited damage performans level (SH)");
    return "-";
}

void PrintExternalPerformanceReport() {
    linear::LinearCapacity.PerformanceLineX = ReportLineX;
    PrintPageHeader(1);
    Engine.LineX = ReportLineX;
    // Follows the page header, so that the stored start page is the page this chapter begins on.
    seismic::StoreStartPage(PerformanceReportChapter);
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    common::PerformResults results;
    std::string errTr, errEn;
    float lastSds = 0;
    for (int level = 1; level <= 4; ++level) {
        std::string name = ProjectBasePath() + "_DD" + std::to_string(level) + ".PERF";
        // A level without a result file is passed over without a message, so the report can hold
        // any subset of the four levels.
        if (rt::Dir(name, rt::AttrNormal | rt::AttrArchive).empty()) continue;
        // A file that cannot be read ends the whole report, including the closing tables; levels
        // already printed stay. A message appears only when the reader gave an error text.
        if (!common::ReadPerformResults(name, results, errTr, errEn, model::SettingsApp)) {
            if (!errTr.empty()) gui::MsgBox(LangText(errTr, errEn), gui::vbOKOnly);
            return;
        }
        Engine.LineY += 3;
        PrintLine(" DD" + std::to_string(level) + "-" +
                      LangText(" ZOV-PERFORM ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS ÖZET RAPORU",
                               " ZOV-PERFORM STRAIN CHORDS PERFORMANCE SHORT REPORT"),
                  Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 1;
        int designClass = 0, heightClass = 0, useClass = 0;
        // Fills the three classes that PrintLevelData takes, so it has to come first.
        seismic::PerformanceTargetsReport(designClass, heightClass, useClass, 0);
        lastSds = v.Sds[level];
        PrintLevelData(level, v, designClass, heightClass, useClass);
        PrintPerformMemberTables(level, results);
        Engine.LineY += 3;
    }
    // lastSds is still 0 when no level was printed, and there are then no results for the closing
    // tables. A last printed level with an Sds of 0 ends the report here too.
    if (lastSds == 0) return;
    PrintPerformStoreySummary(results);
    PrintPerformDriftTables(results);
    if (v.Code == 6) RunChapter("PrintLinearPerformanceRatios", 1);
}

void RegisterOutsidePerformanceChapters() {
    // Chapters are called with a number; this one has no use for it, so the lambda drops it.
    RegisterChapter("PrintExternalPerformanceReport", [](double) { PrintExternalPerformanceReport(); });
}

}  // namespace dralip::outside
