/*
 * Runs the chapters of the ticked boxes in a fixed order that does not follow the box numbers.
 * RegisterRetrofitChapters comes first, as chapters are reached by name through the registry;
 * PrintRetrofitChapters then prepares printer and margin and hands over to RunTicked. The choices
 * come from Check4 and from the retrofit flags, which decide between the rival performance
 * reports. A chapter that fails stops those after it.
 */
#include "dralip/retrofit/retrofit_dispatcher.h"

#include <string>
#include <string_view>

#include "dralip/engine/chapter_failure.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/existing_column_capacity.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "dralip/retrofit/retrofit_wall_shear.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

// One chapter; an error inside it is told once and ends the run.
void Chapter(const char* name, double argument = 0) {
    // The general chapters are called directly instead of being looked up by name. The names are
    // compared as text, because comparing the pointers would not compare the letters.
    if (std::string_view(name) == "PrintGeneralChapters") WriteChapter(name, PrintGeneralChapters);
    else RunReportChapter(name, argument);
}

void Separator() { WriteTextLine(""); }

bool Ticked(int box) { return Choices.Check4[box] == 1; }

void RunTicked() {
    const RetrofitTabFlags& f = RetrofitFlags();
    if (Ticked(11)) {
        Chapter("PrintGeneralChapters");
        Chapter("PrintMemberLoads");
        Chapter("PrintBeamProperties");
        Chapter("PrintBeamAnalysis", 0);
        Chapter("PrintColumnAnalysis", 0);
        Chapter("PrintPolygonColumns");
        Chapter("PrintPanelAnalysis", 0);
        Separator();
    }
    if (Ticked(0)) {
        // The order of these cases matters: the seismic code counts only when NonlinearAnalysis is
        // not above 0. With NonlinearAnalysis 1, PerformResults 0 and code 6, the nonlinear report
        // is printed, not the strain report.
        if (f.NonlinearAnalysis > 0 && f.PerformResults == 1) {
            Chapter("PrintExternalPerformanceReport");
        } else if (f.NonlinearAnalysis > 0) {
            Chapter("PrintNonlinearPerformanceReport");
            // Box 4 acts only inside the nonlinear report. The argument 1 sets these analysis
            // tables apart from those of box 11, which pass 0.
            if (Ticked(4)) {
                Chapter("PrintBeamAnalysis", 1);
                Separator();
                Chapter("PrintColumnAnalysis", 1);
                Separator();
                Chapter("PrintPanelAnalysis", 1);
                Separator();
            }
            Chapter("ExportPlasticRotationsToExcel");
        } else if (f.SeismicCodeIndex == 6 || f.SeismicCodeIndex == 8) {
            Chapter("PrintStrainPerformanceReport", 0);
        } else {
            Chapter("PrintLinearPerformanceReport");
        }
        Separator();
    }
    // The risky building check gives way to the performance report when both boxes are ticked, and
    // box 13 has no effect without it.
    if (!Ticked(0) && Ticked(1)) {
        Chapter("PrintRiskyBuildingCheck");
        Separator();
        if (Ticked(13)) Chapter("PrintColumnShearBalancedCapacityChapter");
    }
    // For boxes with a single chapter: an unticked box prints neither the chapter nor its blank
    // line.
    const auto one = [](int box, const char* name, double argument = 0) {
        if (!Ticked(box)) return;
        Chapter(name, argument);
        Separator();
    };
    one(7, "PrintExistingBeamRebars");
    one(2, "PrintRetrofitWallShearCheck");
    one(3, "PrintPanelCapacity", 2);
    one(5, "PrintColumnCapacityDiagram");
    one(10, "PrintJointShearCheck");
    if (Ticked(12)) {
        // The six chapters read the member files once between them.
        const rt::HeldReads held = HoldMemberRecords();
        // `held` lives until this block closes and so spans all six chapters; declared inside the
        // loop it would be renewed for each one.
        for (const char* name : {"PrintExistingColumnCapacity", "PrintBeamCapacityRatioTable", "PrintBeamBendingCheck",
                                 "PrintBeamStirrupCheck", "PrintColumnWallBendingCheck", "PrintColumnWallShearCheck"}) {
            Chapter(name);
            Separator();
        }
    }
}

}  // namespace

void PrintRetrofitChapters() {
    if (Engine.PrinterAvailable == 1) SetUpReportPrinter();
    // Set before any chapter runs, so that the first text line already has the chosen margin.
    if (Engine.OutputMode == OutputTextFile) Engine.LeftMarginText = rt::Space(Choices.SliderValue);
    RunTicked();
}

void RegisterRetrofitChapters() {
    // A project begins: its flags are read again when first needed.
    ResetRetrofitFlags();
    RegisterChapter("PrintRetrofitChapters", [](double) { PrintRetrofitChapters(); });
    RegisterChapter("PrintExistingColumnCapacity", [](double) { PrintExistingColumnCapacity(); });
    RegisterChapter("PrintRetrofitWallShearCheck", [](double) { PrintRetrofitWallShearCheck(); });
    // Box 12 calls five of these chapters and box 5 the sixth, so they have to be registered
    // before the dispatcher runs.
    RegisterMemberPerformanceChapters();
}

}  // namespace dralip::retrofit
