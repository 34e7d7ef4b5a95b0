/*
 * Handles the storey list, the two report lists and the button that acts on a report. A storey
 * pick sets Model.CurrentStorey first, since the drawing that follows takes its storey from there.
 * Closing a list by the right button can bring the docked 3D view, the finite-element window or a
 * beam's sheet back, depending on what is still visible. The button runs the step numbered in
 * MainEvents.ListButtonAction, which has to be set before the click.
 */
#include "virmon/mainwindow/report_lists.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/ui/result_surface.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/design/design_services.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/foundation/foundation_check.h"
#include "virmon/masonry/strengthening.h"
#include "virmon/mainwindow/beam_sheet_return.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/brittle_member_actions.h"
#include "virmon/performance/zur_strengthening_run.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

struct KeptView {
    float offsetX, offsetY, scale, minX, minY, maxX, maxY;
};

KeptView SaveView() {
    return {static_cast<float>(PlanOffsetX()), static_cast<float>(PlanOffsetY()), static_cast<float>(PlanScale()),
            static_cast<float>(PlanView.ViewMinX), static_cast<float>(PlanView.ViewMinY),
            static_cast<float>(PlanView.ViewMaxX), static_cast<float>(PlanView.ViewMaxY)};
}

// The limits are written after SetPlanView, so that the saved values are the ones that remain.
void RestoreView(const KeptView& v) {
    SetPlanView(v.scale, v.offsetX, v.offsetY);
    PlanView.ViewMinX = v.minX;
    PlanView.ViewMinY = v.minY;
    PlanView.ViewMaxX = v.maxX;
    PlanView.ViewMaxY = v.maxY;
}

// The list, its button and the combo box disappear together, and the close command is disabled
// because nothing is left for it to close.
void HideReportList(ZovMain& w) {
    w.ZovList1.Closed();
    w.ZovList1.SetVisible(false);
    w.Command[5].SetEnabled(false);
    w.ZovListButton.SetVisible(false);
    w.ComboKat.SetVisible(false);
    w.ComboKat.SetTag("");
}

// The docked 3D view back beside the plan: shown, enabled and redrawn.
void BringBackDockedView3D() {
    if (PlanView.ToolDockState <= 0) return;
    ShowView3D();
    View3D.Enabled = true;
    RequestView3DRedraw();
}

// The finite-element window back when it is loaded: shown, enabled, refreshed.
void BringBackFeaWindow() {
    if (ToolWindows.Fea3DShown == 0) return;
    ShowToolWindow(ToolWindowId::Fea3D);
    // The pointer is tested as well as the shown flag, because the window object may not have been
    // made.
    if (Fea3D* f = FeaWindowIfMade()) {
        f->SetEnabled(true);
        f->Refresh();
    }
}

// Back from the beam's detail picture (sheet 2) to its sheet: the picture
// goes, the beam's frames and its tool windows come back.
void ReturnToBeamSheet(ZovMain& w) {
    // The sheet number goes back to 0 before the beam windows are restored, so that code run by
    // the restore already finds the main sheet current.
    MainState.CurrentSheet = 0;
    w.EKR[2].SetVisible(false);
    w.EKR[2].SetAutoRedraw(false);
    RestoreBeamSheetWindows(w);
}

// The symmetry pick ends when a list is closed.
void EndSymmetryPick(ZovMain& w) {
    // Mode 4 still in force means no axis was picked; a finished pick has already moved on to mode
    // 1.
    if (PlanView.PlanPickMode != 4) return;
    w.EKR[0].SetVisible(true);
    PlanView.PlanPickMode = 0;
    w.SCR.SetEnabled(false);
}

// Closes the result files around an outside program that rewrites them, and
// opens them again afterwards.
int32_t RunWithResultFilesClosed(const std::string& command) {
    // Closes every file in the shared table, not only the results. The set is opened again
    // whatever code the program returns, so callers can go on reading results.
    rt::Files.CloseAll();
    const int32_t code = common::RunAndWait(command);
    ResultFileContext context;
    context.BasePath = Paths.ProjectBasePath;
    OpenResultFileSet(context);
    return code;
}

void RedrawStoreyPlanAfterListPick(ZovMain& w) {
    // A 3D view that shows the building up to the current storey.
    if (View3D.StoreyLimitedView == 1) RebuildSceneLists();
    bool slide = false;
    // The slide needs a picture of the old plan, taken before anything is redrawn. A margin of 20
    // pixels is left on each side, so a plan of 800 by 600 gives 760 by 560; the size test keeps
    // both above zero.
    if (MainEvents.SlideOnStoreyChange > 0 && FeaDisplay.FeaMainViewState < 100 && w.SCR.Width() > 40 &&
        w.SCR.Height() > 40) {
        const int width = static_cast<int>(w.SCR.Width()) - 40, height = static_cast<int>(w.SCR.Height()) - 40;
        w.SCRimg.Move(20, 20, width, height);
        w.SCRimg.Surface().PaintPicture(w.SCR.Surface().Image().copy(20, 20, width, height), 0, 0);
        w.SCRimg.SetVisible(true);
        slide = true;
    }
    // With a fixed storey view the user's zoom must survive the storey change. The view is saved,
    // the plan is drawn once in quick mode over the new extents for the zoom overview, and the
    // saved view is put back for the final drawing. In the all-storey view the new extents stay in
    // force.
    const KeptView saved = SaveView();
    ComputePlanExtents();
    if (MainEvents.AllStoreyView == 0) {
        PlanView.PlanDrawMode = 1;
        DrawStoreyPlan(Model.CurrentStorey);
        common::UpdateZoomOverview();
        PlanView.PlanDrawMode = 0;
        RestoreView(saved);
    }
    DrawStoreyPlan(Model.CurrentStorey);
    if (slide) {
        // The plan takes no input during the slide, the hover label is moved out of sight, and the
        // timer starts only after its start time and step are set.
        w.SCR.SetEnabled(false);
        w.Label1.SetLeft(-100);
        MainEvents.SlideStart = MainClock();
        MainEvents.SlideStep = 10;
        w.Timer4.SetEnabled(true);
    }
}

}  // namespace

// Adds bits and clears none: flags 4 with bits 1 become 5.
void SetProjectFlags(int32_t bits) { WriteProjectFlags(ReadProjectFlags() | bits); }

void StoreyListClick(ZovMain& w) {
    if (ToolWindows.Wallfrm == 1) UnloadToolWindow(ToolWindowId::Wallfrm);
    const int i = w.ListKAT.ListIndex();
    if (i < 0) return;
    // On page 3 a storey pick changes only the storey, not the button frames, and row 0 is
    // ignored.
    const bool page3 = w.ZovTopBar1.TabPage() == 3;
    if (i >= 1) {
        // The row index is the storey number itself. Row 0 stands for the foundation, which the
        // model holds as -1.
        Model.CurrentStorey = i;
        PlanView.FoundationViewByte = 0;
        if (!page3) {
            w.Frame[10].SetVisible(false);
            if (MainState.FrameDrawingOn == 0) w.Frame[1].SetVisible(true);
            if (ToolWindows.TemRprFlag != 0) UnloadToolWindow(ToolWindowId::TemRpr);
        }
    } else {
        if (page3) return;
        Model.CurrentStorey = -1;
        PlanView.FoundationViewByte = 1;
        w.Frame[10].Move(w.Frame[1].Left(), w.Frame[1].Top());
        w.Frame[10].SetVisible(true);
        w.Frame[1].SetVisible(false);
        if (FeaDisplay.FeaMainViewState < 100) CheckFoundations();
    }
    // A guard other than 0 means a drawing is moving the list; drawing again from here would
    // repeat that work.
    if (PlanView.StoreyListGuard == 0) RedrawStoreyPlanAfterListPick(w);
    // The finite-element picture of the storey, also when the plan's own
    // drawing moved the list.
    if (FeaWindow.FeaViewportLive == 1 && Settings.Fea3DOnlyStory == 1) FeaReDraw();
}

// Only the flag and the label change here. The new setting takes effect at the next storey pick,
// when the redraw reads the flag.
void StoreyViewSwitchClick(ZovMain& w) {
    if (MainEvents.AllStoreyView == 0) {
        MainEvents.AllStoreyView = 1;
        w.KatLabel.SetCaption(common::LangText("GENEL  KAT", "ALL  STORY"));
        w.KatLabel.SetBackColor(gui::RGB(166, 207, 240));
        w.KatLabel.SetBackOver(gui::RGB(166, 207, 240));
    } else {
        MainEvents.AllStoreyView = 0;
        w.KatLabel.SetCaption(common::LangText("SABIT  KAT", "FIX  STORY"));
        w.KatLabel.SetBackColor(gui::RGB(192, 255, 255));
        w.KatLabel.SetBackOver(gui::RGB(192, 255, 255));
    }
}

void PlainListMouseUp(ZovMain& w, int button) {
    if (button == gui::vbRightButton && MainEvents.ReportListHeld == 0 && MainEvents.SheetViewCode == 0) {
        w.List1.SetVisible(false);
        w.Command[5].SetEnabled(false);
        // For a beam, kind 2, the list is hidden but keeps its lines.
        if (MainState.CurrentMemberKind != 2) w.List1.Clear();
    }
    EndSymmetryPick(w);
    if (!w.List1.Visible() && !w.SCR.Visible()) BringBackDockedView3D();
}

void ReportListMouseUp(ZovMain& w, int button) {
    const int32_t n = MainState.CurrentMemberNumber;
    // Beam records with a V15 other than 0 ignore the click entirely, so their list stays open.
    // The number is checked against BeamTotal before it is used as an index.
    if (MainState.CurrentMemberKind == 2 && n >= 1 && n <= Model.BeamTotal && Model.BeamTable[n].V15 != 0) return;
    if (button == gui::vbRightButton && MainEvents.ReportListHeld == 0 && MainEvents.SheetViewCode == 0)
        HideReportList(w);
    EndSymmetryPick(w);
    // The side windows return only when the plan is in view, the list is gone and no detail sheet
    // is open.
    if (w.SCR.Visible() && !w.ZovList1.Visible() && MainState.CurrentSheet == 0) {
        BringBackDockedView3D();
        BringBackFeaWindow();
    }
    if (PlanView.PlanPickMode == 1 && MainState.CurrentMemberKind == 2 && MainState.CurrentSheet == 2)
        ReturnToBeamSheet(w);
}

// Both lists may be open, so each is tested by itself. Unlike a right click on the plain list,
// this clears its lines for beams as well.
void CloseReportLists(ZovMain& w) {
    if (w.ZovList1.Visible()) HideReportList(w);
    if (w.List1.Visible()) {
        w.List1.SetVisible(false);
        w.Command[5].SetEnabled(false);
        w.List1.Clear();
    }
}

void ReportListButtonClick(ZovMain& w) {
    gui::DoEvents();
    switch (MainEvents.ListButtonAction) {
        case 0:
            // The wall-effect analysis rewrites the result files: they are
            // closed while it runs and opened again after it.
            RunWithResultFilesClosed("VESKA4.EXE 100");
            HideReportList(w);
            // The order matters: the mask is set before the design run, and the plan and the 3D
            // view are drawn last so that they show the new results.
            DesignRuns.RedesignMask = 6;
            DesignBuilding(0);
            SetProjectFlags(1);
            CheckAllMemberSections(0);
            DrawStoreyPlan(Model.CurrentStorey);
            RebuildDockedView3D();
            break;
        case 1:
            w.ZovList1.SetVisible(false);
            w.ZovListButton.SetVisible(false);
            ShowBehaviourFactorWindow();
            // An existing file is removed before the summary is built, so that the summary does
            // not meet the old one.
            if (rt::FileExists(Paths.ProjectBasePath + ".DRP")) rt::Kill(Paths.ProjectBasePath + ".DRP");
            BuildReportSummary();
            break;
        case 2: {
            w.ZovList1.SetVisible(false);
            w.ZovListButton.SetVisible(false);
            StrengthenMasonryWalls();
            break;
        }
        case 3: ProcessPerformanceDisplacements(); break;
        case 4:
            // The list is processed before it is hidden, unlike in cases 1 and 2.
            ProcessEncodedMemberList();
            w.ZovList1.SetVisible(false);
            w.ZovListButton.SetVisible(false);
            break;
        case 5: MarkPerformanceMembers(); break;
        default: break;
    }
}

// A delta of 120 gives -4 and one of -120 gives 4. Small movements round to nothing: 10 gives
// -0.33, hence 0, and the list stays still.
int16_t ReportListWheelLines(int delta) { return rt::CInt(-delta / 30.0); }

void ReportListWheel(ZovMain& w, int delta) {
    const int16_t lines = ReportListWheelLines(delta);
    if (lines != 0) w.ZovList1.Scroll(lines);
}

}  // namespace virmon
