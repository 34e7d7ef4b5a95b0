/*
 * Takes a command index, refuses it while an animation or another command runs or no main window
 * exists, closes what the last command left open, and hands the index to one of four row routines.
 * The helpers lay a result sheet over the plan area, keep a sheet that is too wide for it, and
 * bring out a parked window. The number of the open sheet passes between these steps through
 * MainState.CurrentSheet, so OpenResultSheet has to come before the drawing and KeepWideSheet
 * after it.
 */
#include "virmon/commands/run_command.h"

#include "virmon/toolwindows/copy_form.h"
#include "virmon/plan/plan_view.h"

#include "model/settings/options_file.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/status_handlers.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// Steps 2 to 7 of every command: what the last command left open is closed.
void Preamble(ZovMain& w, int16_t index) {
    if (w.Command.Exists(51) && w.Command[51].Visible() && index != 51) w.Command[51].SetVisible(false);
    if (ToolWindows.Wallfrm == 1) UnloadToolWindow(ToolWindowId::Wallfrm);
    // A hold set earlier spares the report lists for one command; it is cleared right after this
    // test, so the next command closes them again.
    if (index != 0 && Commands.ReportListHold == 0 && index != 5 && index != 69) CloseReportLists(w);
    Commands.ReportListHold = 0;
    MainState.JointLabelOn = 0;
    switch (PlanView.PlanPickMode) {
        case 4:
            w.EKR[0].SetVisible(true);
            PlanView.PlanPickMode = 0;
            w.SCR.SetEnabled(false);
            break;
        case 5:
        case 6:
        case 7:  // the copy window only; the punching window stays
            if (OpenCopyForm()) UnloadCopyForm();
            break;
        default: break;
    }
    Commands.LastCommand = index;
}

}  // namespace

void OpenResultSheet(ZovMain& w, int k, int m, bool overPlan) {
    gui::PictureBox& sheet = w.EKR[k];
    const gui::Control& under = overPlan ? static_cast<const gui::Control&>(w.SCR) : w.EKR[0];
    sheet.SetVisible(false);
    sheet.Move(under.Left(), under.Top(), under.Width(), under.Height());
    sheet.SetVisible(true);
    sheet.SetAutoRedraw(true);
    sheet.Cls();
    MainState.CurrentSheet = k;
    // What the row draws next goes on the sheet just opened.
    SheetHost.ResultPictureIndex = k;
    w.Frame[3].SetVisible(false);
    w.Frame[m].SetVisible(false);
    w.Frame[11].Move(w.Frame[0].Left(), w.Frame[0].Top());
    w.Frame[11].SetVisible(true);
}

WideSheetStore WideSheet;

void KeepWideSheet(ZovMain& w) {
    if (!(MainState.PlanWidth < MainState.SheetWidthPx && model::Options.SeismicOptionCode > 0)) return;
    gui::PictureBox& sheet = w.EKR[MainState.CurrentSheet];
    // copy() gives the store its own pixels, taken at full width before the picture is narrowed.
    WideSheet.BackUp = sheet.Surface().Image().copy();
    sheet.SetWidth(w.EKR[0].Width());
    w.Command[84].SetEnabled(true);
    MainState.PageMoved = 0;
}

void BringParkedWindowOut(common::LeftForm& strip) {
    if (!strip.RightMoveOps()) return;
    strip.SetMoveEvent(1);
    strip.SetMoveLockOps(true);
}

void RunCommand(int16_t index) {
    // An animation of the OpenGL picture runs, or a command waits: nothing.
    if (MainState.OglViewMode >= 1 && MainState.OglViewMode <= 99) return;
    if (Commands.Busy) return;
    ZovMain* main = MainWindow();
    if (!main || index < 0 || index > 94) return;
    ZovMain& w = *main;
    Preamble(w, index);
    // Index 40 is caught here ahead of the ranges, 39 passes both first tests and lands in the
    // building row, and 59 falls through to the sheet row.
    if (index <= 18 || index == 40)
        RunGeneralRow(w, index);
    else if (index <= 38)
        RunMemberRow(w, index);
    else if (index <= 68 && index != 59)
        RunBuildingRow(w, index);
    else
        RunSheetRow(w, index);
}

}  // namespace virmon
