/*
 * Runs the seismic report in its summary and full forms, then carries out the redesign a report
 * asked for. Requests pass through shared state: a report leaves a mask in ReportRun, and
 * RunRequestedRedesign hands it to the design run once the report is complete. The proposal of a
 * lower behaviour factor travels the same way, through BehaviourArrangement to the button under
 * the report list. Run counts and result counts are kept in SeismicReportRuns.
 */
#include "virmon/seismic/seismic_services.h"

#include "common/helpers/lang_text.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filesys.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/edge_shear_walls.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/report_summary.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/wall_share_totals.h"
#include "virmon/startup/startup_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

SeismicReportRunState SeismicReportRuns;

void RunRequestedRedesign() {
    if (ReportRun.RedesignMask == 0) return;
    ZovMain* w = MainWindow();
    // The list's visibility is remembered, so a list that was hidden before the design run is not
    // opened after it.
    const bool shown = w != nullptr && w->ZovList1.Visible();
    if (shown) w->ZovList1.SetVisible(false);
    DesignRuns.RedesignMask = ReportRun.RedesignMask;
    // The request is moved to the design run and cleared before the design starts, so a further
    // call finds nothing to do.
    ReportRun.RedesignMask = 0;
    const bool hideView3D = ReportRun.RedesignHidesView3D;
    ReportRun.RedesignHidesView3D = false;
    DesignBuilding(0);
    if (shown) w->ZovList1.SetVisible(true);
    if (VIEW3D* v = View3DWindow(); hideView3D && v != nullptr && v->Visible()) HideView3D();
}

// The summary is written only when no ".DRP" file exists; otherwise the existing one is reused.
// Either way it is read back from disk for the window, so the file must be complete by then.
void BuildReportSummary() {
    ++SeismicReportRuns.SummaryRuns;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    ZovMain* w = MainWindow();
    if (!rt::FileExists(in.BasePath + ".DRP")) {
        if (w != nullptr && w->ZovList1.Visible()) w->ZovList1.SetVisible(false);
        ReportLineList lines;  // the summary run's list lines are not shown
        WriteReportSummaryFile(in, lines);
    } else if (static_cast<float>(in.BaseRx) == in.Rx && in.NewCodeFlag == 1 && in.ExistingBuilding == 0 &&
               model::DiaphragmBlocks.BlockCount == 1 && SummaryOffersArrangement(in.BasePath)) {
        // The earlier report proposed 4/5 R: the arrangement of block 1.
        BehaviourArrangementState& a = BehaviourArrangement;
        a.ButtonCaption = common::LangText("R davranis duzenlemesi", "R behavior factor arrangement");
        a.ListButtonMode = 1;
        a.ButtonVisible = true;
        const float r = static_cast<float>(in.BaseRx);
        a.Table[1][1] = r;
        // A base factor of 8 gives the row 8, 6.4, 6.4: the current value followed by the proposed
        // one for each of the two remaining columns.
        a.Table[1][2] = static_cast<float>(0.8 * in.BaseRx);
        a.Table[1][3] = static_cast<float>(0.8 * in.BaseRx);
        if (w != nullptr) ShowArrangementButton(*w);
    }
    RunRequestedRedesign();
    // The summary as written to ".DRP", shown in the report window.
    ShowReportWindow(ReadReportSummaryFile(in.BasePath));
    SeismicReportRuns.PushoverStepsX = model::SeismicResults.PushoverX.Count;
    SeismicReportRuns.PushoverStepsY = model::SeismicResults.PushoverY.Count;
}

void SeismicReport() {
    // The skip flag is tested before the run is counted, whereas a missing main window is counted
    // and then ends the run.
    if (Startup.SkipSummaryFlag != 0) return;
    ++SeismicReportRuns.ReportRuns;
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    // Over the plan picture; a smaller font on a screen under 1000 pixels wide.
    w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top(), w->SCR.Width(), w->SCR.Height() - 2);
    w->ZovList1.SetFontSize(MainState.ScreenWidthPx < 1000 ? 8 : 11);
    w->ZovList1.SetVisible(true);
    w->Command[5].SetEnabled(true);
    ZovListLines lines(w->ZovList1);
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    RunRequestedRedesign();
    // Shown again because the design run may have changed the window; the button is placed
    // afterwards, from the list's position and size.
    w->ZovList1.SetVisible(true);
    ShowArrangementButton(*w);
}

void ShowArrangementButton(ZovMain& w) {
    const BehaviourArrangementState& a = BehaviourArrangement;
    if (!a.ButtonVisible || a.ListButtonMode != 1) {
        // A report that no longer proposes an arrangement takes down the
        // button an earlier report put up.
        if (MainEvents.ListButtonAction == 1) {
            // The button is taken down only while its action is 1, so a button set to another
            // action is left alone.
            w.ZovListButton.SetVisible(false);
            MainEvents.ListButtonAction = 0;
        }
        return;
    }
    // Under the report list, at its right end.
    const double width = 3300, height = 375;
    // Measured back from the list's right and bottom edges. With a list at left 0 and 12000 wide,
    // the button starts at 12000 - 3300 - 120 = 8580.
    w.ZovListButton.Move(w.ZovList1.Left() + w.ZovList1.Width() - width - 120,
                         w.ZovList1.Top() + w.ZovList1.Height() - height - 60, width, height);
    w.ZovListButton.SetCaption(a.ButtonCaption);
    w.ZovListButton.SetVisible(true);
    w.ZovListButton.ZOrder(0);
    MainEvents.ListButtonAction = 1;
}

// Marking fills the edge table that the plan display and the count below rely on, so it comes
// first.
void EdgeColumnPerformance(int16_t mode) {
    ++SeismicReportRuns.EdgeColumnRuns;
    MarkEdgeShearWalls(mode);
    ShowEdgesOnPlan();
    SeismicReportRuns.EdgeColumnCount = static_cast<int32_t>(EdgeWallTable.Edges.size());
}

}  // namespace virmon
