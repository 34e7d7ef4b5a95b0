// Start-up stage: the insufficient-member recheck, the performance state and
// reports, the member performance marks, the report summary and the last
// windows and pickers.

#include "common/ui/ductility_run.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "model/project/project_flags.h"
#include "model/results/ductility.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/startup/startup_steps.h"
#include "model/settings/viewer_settings.h"
#include "model/project/working_folder.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/report/report_services.h"
#include "virmon/risk/risk_services.h"
#include "model/results/seismic_results.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

void RecheckInsufficientMembers() {
    ReadInsufficientMemberMark(Paths.ProjectBasePath, Startup.StartMode == 0 ? 0 : 1);
    if (SaveState.DuctilityRecheckFlag > 0) common::DuctilityCheck(0);
}

void RunPerformanceReports(StartContext& c) {
    ResultFiles.CapacityFilesFlag = 0;  // set again below when the files are found
    Capacity.CapacityFilesOpen = 0;
    MainState.ShowCapacityCases = 0;
    MainState.ResultSheetToggle3 = 0;
    MainState.ShowNonlinearCases = rt::CByte(Model.Nonlinear);

    const int code = Options.SeismicCodeIndex();
    if (!((model::RetrofitProject(Model) == 1 && code > 0) || (Model.Nonlinear > 0 && model::OutsidePerformanceAnalysis(Model) == 0))) return;
    DecodePerformanceTarget();
    // The plan legend shows the stored performance from the start.
    PlanView.BuildingPerformanceText = Ductility.PerformanceTargetText;
    // The plastic-hinge mode follows the assessment method just decoded.
    LoadPerformanceInputs();
    // The pushover reached its performance point in both directions (the
    // steps the report's heading and decision mark); without it the report
    // could decide no level, and would run again at every start.
    const auto performancePoints = [] {
        const PushoverReportInputs pushover = PushoverReportInputsOfProject();
        return pushover.MarkX > 0 && pushover.MarkY > 0;
    };
    if (Ductility.AssessmentMethod * Ductility.PerformanceLevel == 0 && Model.Nonlinear == 1 && performancePoints()) {
        ReportNonlinearPlasticPerformance(1);
        c.ReportShown = true;
    }
    const std::string gko = ResultPath(Paths.ProjectBasePath, ".GKO");
    if (rt::FileExists(gko) && rt::FileLen(gko) > 0) {
        ReopenCapacityFiles(Paths.ProjectBasePath);
        Capacity.CapacityFilesOpen = 1;
        MainState.ShowCapacityCases = 1;
    } else if (Model.Nonlinear == 0 && Model.ZoneCoefficient > 0 && Ductility.AssessmentMethod == 0) {
        Capacity.CapacityFilesOpen = 0;
        c.ReportShown = true;
        ShowCapacityReport(-2);
        if (code == 6 || code == 8) ReportLinearPlasticPerformance(-2);
    }
    if (code == 6 || code == 8) MainState.ShowCapacityCases = 0;
}

// The performance mark of a member from its record's performance code: with
// linear assessment only the units digit counts.
uint8_t PerformanceMarkOf(int16_t v) {
    const int m = Model.Nonlinear <= 0 ? 1 : 0;
    return rt::CByte(v - 10 * m * (v / 10));
}

void MarkMemberPerformance(StartContext& c) {
    if (Ductility.AssessmentMethod == 0 || c.ReportShown) return;
    VerticalMemberRecord column;
    for (int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        rt::Get(ColumnFileNo, k, column);
        Model.ColumnTable[k].PerformanceMark = PerformanceMarkOf(column.Get(VerticalMemberRecord::MemberPerformance));
    }
    BeamRecord beam;
    for (int32_t j = 1; j <= Model.BeamTotal; ++j) {
        rt::Get(BeamFileNo, j, beam);
        Model.BeamTable[j].PerformanceMark = PerformanceMarkOf(beam.Get(BeamRecord::MemberPerformance));
    }
    VerticalMemberRecord panel;
    for (int32_t i = 1; i <= ResultFiles.PanelRecordCount; ++i) {
        rt::Get(PanelFileNo, i, panel);
        const int32_t b = panel.Get(VerticalMemberRecord::PanelLink);
        // A panel that names no beam of the model has no mark to give.
        if (b < 1 || b > Model.BeamTotal) continue;
        rt::Get(BeamFileNo, b, beam);
        Model.BeamTable[b].PerformanceMark = PerformanceMarkOf(beam.Get(BeamRecord::MemberPerformance));
    }
    if (ProjectFileExists(".CAP") && Model.Nonlinear == 0) {
        ReopenColumnCapacityFile(Paths.ProjectBasePath);
        c.w.Command[74].SetEnabled(true);
    }
    DrawStoreyPlan(Model.CurrentStorey);
}

void CaptureStoreyPicturesOnce() {
    if (ProjectFileExists(".SGL") || Settings.ImageFoto != 1) return;
    RequestView3DRedraw();
    gui::DoEvents();
    gui::WaitMs(2);
    if (!View3D.Visible) ShowView3D();
    CaptureStoreyPictures(10);
}

void OpenFeaWindow(StartContext& c) {
    if (!(ResultFiles.FeaResultsFlag == 1 && ProjectFileExists(".Fea3D") && Settings.Fea2DepWiew == 1 &&
          model::FiniteElementAnalysis(Model) == 1 && c.FoundationStartFlag == 0))
        return;
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    gui::DoEvents();
    if (c.FeaReadFailed == 0) {
        c.w.Command[7].SetEnabled(true);
        LoadReportWindow();
        gui::DoEvents();
        ShowFeaWindow();
        c.w.Command[61].SetEnabled(false);
    }
    gui::SetScreenMousePointer(gui::vbDefault);
}

}  // namespace

void StartClosingRuns(StartContext& c) {
    ZovMain& w = c.w;
    RecheckInsufficientMembers();
    RunPerformanceReports(c);
    if (model::RiskyBuildingAssessment(Model) == 1 && Startup.RiskReportState == 0) {
        // Only its side results are wanted here: the building result and the storey pictures.
        ReportRiskyBuilding();
        w.ZovList1.SetVisible(false);
    }
    MarkMemberPerformance(c);
    if (Startup.StartMode == 15 && model::FiniteElementAnalysis(Model) == 0) CheckFiniteBeamNames();
    if (c.FoundationStartFlag == 0 && Startup.SkipSummaryFlag == 0 && SeismicResults.NoSeismicResults == 0)
        BuildReportSummary();
    // The steps from here on may start other programs on the project.
    c.PassRecords.reset();
    if (ResultFiles.FeaResultsFlag == 1 && model::RiskyBuildingAssessment(Model) == 1) w.Fea2Zov.SetEnabled(false);
    if (Model.AnalysisVariantFlag == 1.0 && model::RetrofitProject(Model) + Model.Nonlinear > 0) ExistingRebarReport();
    CaptureStoreyPicturesOnce();
    OpenFeaWindow(c);
    common::FillFeaCasePickers();
    if (ResultFiles.FeaResultsFlag == 1 && model::FiniteElementAnalysis(Model) == 1) w.Command[7].SetEnabled(true);
}

}  // namespace virmon
