// Start-up stage: the first plan, the runs the start mode asks for, the
// foundation program hand-over and the 3D view.

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_flags.h"
#include "platform/gui/application.h"
#include "platform/gui/backing_store_ahead.h"
#include "platform/gui/picture.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/building/building_services.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_groups.h"
#include "virmon/fea/fea_services.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/mainwindow_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/startup/startup_steps.h"
#include "virmon/startup/stair_mesh_at_start.h"
#include "model/settings/viewer_settings.h"
#include "virmon/startup/viewer_startup.h"
#include "model/project/working_folder.h"
#include "model/results/member_record_holds.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

using namespace model;

namespace virmon {

namespace {

void DrawFirstPlan(StartContext& c) {
    PlanView.FoundationViewByte = 0;
    if (c.FoundationStartFlag != 0) {
        Model.CurrentStorey = -1;
        PlanView.FoundationViewByte = 1;
    }
    View3D.View3DOpened = 0;
    ComputePlanExtents();
    {
        // The window's store is faulted in while the plan is drawn: its first
        // paint then only copies the plan in.
        const gui::BackingStoreAhead store(c.w);
        DrawStoreyPlan(Model.CurrentStorey);
    }
    c.w.Show();
    c.w.Refresh();
    c.w.SetFocus();
    ShowOverviewZoomWindow();
    HideOverviewZoomWindow();
    gui::DoEvents();
    common::UpdateZoomOverview();
}

void PrepareSlabAndFeaTables(StartContext& c) {
    const bool feaResults = ResultFiles.FeaResultsFlag == 1;
    ReadStairMeshAtStart();
    if (feaResults && ProjectFileExists(".Fea3D") && model::FiniteElementAnalysis(Model) == 1) {
        ReadFeaModel(c.FeaReadFailed);
        if (c.FeaReadFailed == 0) c.w.RIJITchk.SetValue(gui::vbUnchecked);
    }
    BuildSlabGroups();
}

// The slab rebar options window is offered on at most three start-ups a
// day (it counts its own showings).
void RemindSlabRebarOptions() {
    if (StructuralSystem.BeamlessWallSystemFlag != 1.0) return;
    double count = rt::Val(rt::GetSetting(SettingsApp, "VIRMON", "PlakMonOpsSa", "0"));
    const double day = rt::Val(rt::GetSetting(SettingsApp, "VIRMON", "PlakMonOpsDay", "0"));
    const int today = rt::Now().day;
    if (Startup.StartMode == 15 || day != today) {
        rt::SaveSetting(SettingsApp, "VIRMON", "PlakMonOpsDay", std::to_string(today));
        rt::SaveSetting(SettingsApp, "VIRMON", "PlakMonOpsSa", "0");
        count = 0;
    }
    if (!model::ColumnStripMontageBars(Settings.PlakMonOps) && count < 3) ShowSlabRebarOptions(660, 1200, 4695);
}

void RunRedesign(ZovMain& w) {
    if (Startup.StartMode <= 0) return;
    DesignRuns.RedesignMask = rt::CLng(Startup.StartMode);
    // The design, the strong-column check, the columns' second design and
    // the section checks read the same member records: read once.
    const rt::HeldReads held = model::HoldMemberRecordFiles();
    DesignBuilding(0);
    if (Model.HighDuctility == 1.0f && Startup.StartMode == 15) {
        Startup.StrongColumnText = common::LangText("   <   GUCLU KOLON KONTROLU", "   <   STRONG COLUMN CHECK");
        w.SCRLabel1.SetCaption(Startup.StrongColumnText);
        w.SCRLabel1.SetVisible(true);
        gui::DoEvents();
        if (RunStartStrongColumnCheck()) w.StatusBar1.Panels(3).SetPicture(w.ImageList1.Picture(1));
        w.SCRLabel1.SetVisible(false);
        Startup.StrongColumnText.clear();
    }
    CheckAllMemberSections(0);
}

void Open3DView(StartContext& c) {
    ZovMain& w = c.w;
    View3D.View3DOpened = 1;
    const double screenWidth = MainState.ScreenWidthPx * gui::TwipsPerPixelX();
    c.ViewHeight = std::min(c.ViewHeight, double(MainState.ScreenHeightPx) * gui::TwipsPerPixelY());
    Startup.PlanHeightTwips = c.ViewHeight;
    // A snapshot shows the whole first screen at once; the storey picture
    // of a project that has none yet draws the scene during the start-up.
    if (gui::SnapshotRequested() || (!ProjectFileExists(".SGL") && Settings.ImageFoto == 1)) {
        PrepareShellFrames();
        RebuildSceneLists();
    } else {
        // The view is placed and shown now; its scene is built once, when
        // the start-up has ended, with the view's member tables, shell
        // frames and extents (the view's window paints nothing until then:
        // its first picture is the scene's).
        HoldView3DScene(true);
        RestartView3D();
    }
    View3D.View3DReady = 0;
    const double top = MainState.PlanScreenTop - 15;
    const double left = screenWidth - c.ViewWidth + w.Left();
    PlaceView3D(left, top, c.ViewWidth, c.ViewHeight + 90);
    View3D.View3DReady = -1;
    AttachView3DDriver();
    ShowView3D();
    if (View3D.Left + c.ViewWidth > screenWidth) PlaceView3D(left, top, c.ViewWidth, c.ViewHeight + 90);
    w.Refresh();
    gui::DoEvents();
    ComputePlanExtents();
    DrawStoreyPlan(Model.CurrentStorey);
}

}  // namespace

void StartFirstScreen(StartContext& c) {
    if (gui::Picture* p = PlanPicture(); p && Startup.PlanStrokesAhead) p->RecordStrokesAhead();
    if (Startup.StartMode == 0 || c.FoundationStartFlag == 0) CheckAllMemberSections(0);
    // The copies serve the first plan, the wall panels' records, the slab
    // groups, the design runs (whose writes go into them too), the edge
    // walls, the 3D view's placing and the closing runs up to the report
    // summary: each file is read once a start.
    Startup.FirstPlanAt = rt::MonotonicSeconds();
    DrawFirstPlan(c);
    if (Startup.StartMode > 0 || !ProjectFileExists(".DRP") || Startup.DevFolderFlag == 1) UpdateBeamWallRecords();
    PrepareSlabAndFeaTables(c);
    RemindSlabRebarOptions();
    RunRedesign(c.w);
    if (Startup.StartMode == 15 || !ProjectFileExists(".DRP")) EdgeColumnPerformance(0);

    if (Startup.StartMode == 15 && Options.SeismicCodeIndex() == 6 && Model.Nonlinear == 0 &&
        BuildingClass.FoundationBeamFlags == 3 && StartFoundationProgram())
        throw StartupStop{StartOutcome::HandedOver};

    Startup.View3DAt = rt::MonotonicSeconds();
    Open3DView(c);
    MainState.MainViewState = 1;
    ResetCapacityTables();
}

}  // namespace virmon
