/*
 * Moves the main window between the storey plan and the view of one member. CloseToolViews picks
 * the direction by its mode and afterwards sets the commands that depend on the mode, the member
 * kind or the seismic code. ReturnToPlan and OpenMemberView work as a pair through shared state
 * such as MainViewState and TemRprFlag. MainViewState and CurrentMemberKind are read on the way
 * out, so they must be set before the call.
 */
#include "virmon/startup/view_reset.h"

#include "virmon/commands/command_state.h"

#include "common/helpers/lang_text.h"
#include "platform/gui/application.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// The tool window states compared with this use 2 for a window on screen; Wallfrm and the fields
// ending in Shown are tested against 1 instead.
constexpr int Shown = 2;

// Returns false when a running finite-element animation keeps the view.
bool ReturnToPlan(ZovMain& w) {
    MainState.FeaCommandMarker = 0;
    if (FeaDisplay.FeaMainViewState > 0) {
        // States 1 to 99 refuse the return, 100 upwards release the viewport first: 40 gives false
        // here, 100 goes on. On a refusal this function has changed only FeaCommandMarker.
        if (FeaDisplay.FeaMainViewState < 100) return false;
        ReleaseFeaViewport();
    }
    FeaDisplay.FeaMainViewState = 0;
    FeaViews.FeaViewStep = 0;

    if (w.OglScr.Visible()) w.OglScr.SetVisible(false);
    w.Command[8].SetEnabled(true);
    if (ResultFiles.FeaResultsFlag == 1) w.Command[7].SetEnabled(true);

    w.Frame[0].SetVisible(true);
    w.Frame[1].SetVisible(true);
    for (int i = 3; i <= 14; ++i) w.Frame[i].SetVisible(false);
    w.ResPrn1.SetVisible(false);
    for (int i = 0; i <= 4; ++i)
        if (w.EKR[i].Visible()) w.EKR[i].SetVisible(false);
    w.EKR[0].SetMousePointer(gui::vbDefault);
    w.SCR.SetEnabled(true);
    w.Command[51].SetVisible(false);
    w.StatusBar1.Panels(6).SetText("");

    // Must follow the loop that hid frames 3 to 14: frame 14 comes back, and frame 10 takes the
    // place of frame 1 when the foundation plan (storey -1) is current.
    w.Frame[14].SetVisible(true);
    const bool foundationPlan = Model.CurrentStorey == -1;
    w.Frame[1].SetVisible(!foundationPlan);
    w.Frame[10].SetVisible(foundationPlan);

    ToolWindowState& t = ToolWindows;
    if (t.Tool1 == Shown) {
        if (t.Tool1RightMove || t.Tool1Mode != 0)
            UnloadToolWindow(ToolWindowId::Tool1);
        else
            HideToolWindow(ToolWindowId::Tool1);
    }
    if (t.Tool2 == Shown) HideToolWindow(ToolWindowId::Tool2);
    if (t.Tool3 == Shown) HideToolWindow(ToolWindowId::Tool3);
    if (t.Kold == Shown) UnloadToolWindow(ToolWindowId::Kold);
    if (t.Force == 2) UnloadToolWindow(ToolWindowId::Force);
    if (t.Tool5 == Shown) {
        if (t.Tool5RightMove)
            UnloadToolWindow(ToolWindowId::Tool5);
        else
            HideToolWindow(ToolWindowId::Tool5);
    }
    if (t.Tool6 == Shown) UnloadToolWindow(ToolWindowId::Tool6);
    if (t.ToolKir == Shown) UnloadToolWindow(ToolWindowId::ToolKir);
    if (t.Wallfrm == 1) UnloadToolWindow(ToolWindowId::Wallfrm);
    if (t.Fea3DShown == 1) ShowToolWindow(ToolWindowId::Fea3D);

    if (View3D.View3DOpened > 0) {
        ShowView3D();
        View3D.Enabled = true;
        View3D.TimerEnabled = true;
        RequestView3DRedraw();
        // Pending events run here, before the redraw flag is read and, after a member view, while
        // the top menu is still disabled.
        gui::DoEvents();
    }

    w.TopMenu.SetEnabled(true);
    if (MainState.PlanRedrawFlag == 1) {
        DrawStoreyPlan(Model.CurrentStorey);
        MainState.PlanRedrawFlag = 0;
    }
    w.SetEnabled(true);
    w.Timer1.SetEnabled(false);
    if (t.KombineShown == 1) UnloadToolWindow(ToolWindowId::Kombine);
    if (t.THformShown == 1) UnloadToolWindow(ToolWindowId::THform);

    // Tested before MainViewState is set to 1 below. State 3 is the one OpenMemberView shows with
    // the Kombine window instead of EKR[0].
    if (MainState.MainViewState == 3)
        for (int i = 0; i <= 4; ++i) w.EKR[i].Cls();
    MainState.StoredX1 = MainState.StoredY1 = 0;
    MainState.StoredX2 = MainState.StoredY2 = 0;
    MainState.MainViewState = 1;
    MainState.ViewValue1 = MainState.ViewValue2 = 0;
    w.Command[0].SetVisible(false);

    // TemRprFlag is 0 with nothing to bring back, 1 while shown and 2 while hidden for a member
    // view: 1 becomes 2 in OpenMemberView and 1 again here.
    if (t.TemRprFlag != 0) {
        ShowToolWindow(ToolWindowId::TemRpr);
        t.TemRprFlag = 1;
    }
    return true;
}

void OpenMemberView(ZovMain& w) {
    w.Command[8].SetEnabled(false);
    if (ResultFiles.FeaResultsFlag == 1) w.Command[7].SetEnabled(false);

    w.Frame[0].SetVisible(false);
    w.Frame[1].SetVisible(false);
    w.Frame[14].SetVisible(false);
    w.Command[78].SetVisible(MainState.CurrentMemberKind == 2 || MainState.CurrentMemberKind == 3);
    w.EKR[0].Move(w.SCR.Left(), w.SCR.Top(), w.SCR.Width(), w.SCR.Height());

    if (MainState.MainViewState == 3) {
        // Puts the window's right edge at the screen width, shifted by the main window's Left:
        // 1920 pixels at 15 twips are 28800, so with Left 0 and a width of 6000 it starts at
        // 22800.
        const double left = MainState.ScreenWidthPx * gui::TwipsPerPixelX() + w.Left() - ToolWindows.KombineWidth;
        PlaceKombine(left, MainState.PlanScreenTop, (Settings.LftFrmLock & 2) != 0);
        ShowToolWindow(ToolWindowId::Kombine);
    } else {
        w.EKR[0].SetVisible(true);
        w.SCR.SetEnabled(false);
    }
    w.StatusBar1.Panels(6).SetText(common::LangText("Esc : Menuden cikis", "Esc : Exit Menu"));

    w.Frame[10].SetVisible(false);
    MainState.TopMenuOpen = 0;
    w.TopMenu.SetHeight(23);
    w.TopMenu.SetEnabled(false);

    ToolWindowState& t = ToolWindows;
    if (View3D.View3DOpened > 0 && View3D.Visible) HideView3D();
    if (t.Fea3DShown == 1) HideToolWindow(ToolWindowId::Fea3D);
    if (t.TemRprFlag == 1) {
        HideToolWindow(ToolWindowId::TemRpr);
        t.TemRprFlag = 2;
    }
}

}  // namespace

void CloseToolViews(int32_t mode) {
    ZovMain* main = MainWindow();
    if (!main) return;
    ZovMain& w = *main;
    if (mode == 1) {
        // Back on the plan: the next member shown is not reached by a step.
        Commands.PreviousMember.Number = 0;
        // A refusal also skips the command settings below, so those buttons keep the state of the
        // view that stays.
        if (!ReturnToPlan(w)) return;
    } else {
        OpenMemberView(w);
    }
    w.Command[29].SetVisible(false);
    w.Command[80].SetVisible(false);
    w.Command[49].SetEnabled(Options.SeismicCodeIndex() == 6);
    if (MainState.CurrentMemberKind == 15) {
        const bool show = mode != 0;
        w.Command[19].SetVisible(show);
        w.Command[20].SetVisible(show);
        w.Command[21].SetVisible(show);
    }
}

}  // namespace virmon
