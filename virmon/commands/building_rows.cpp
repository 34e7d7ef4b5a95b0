// Rows 39 to 68 (but 59): building data, displacements, foundations,
// quantities and the project options.

#include <cctype>

#include "common/helpers/member_labels.h"
#include "common/helpers/lang_text.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "platform/rt/filesys.h"
#include "platform/rt/process.h"
#include "platform/rt/convert.h"
#include "virmon/columns/case_notes.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/columns/isolator_report.h"
#include "virmon/building/data_sheet.h"
#include "virmon/building/mode_shape_graph.h"
#include "virmon/building/reports.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/th_form.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/mainwindow/status_handlers.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/hand_over.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/plan/plan_view.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "common/ui/result_surface.h"
#include "virmon/pickers/name_box.h"
#include "virmon/pickers/storey_picker.h"
#include "virmon/punching/column_check.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/project_values.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/slab/options_reload.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/performance/pushover_window.h"

using namespace model;

namespace virmon {

namespace {

// Rows 60 and 61: the foundation program when the project has its files,
// else the older one.
std::string FoundationProgram() {
    // One of the two files alone is not enough. The test is made afresh for each command, so files
    // that appear while the program runs count from the next press on.
    const bool both = rt::FileExists(Paths.ProjectBasePath + ".THE") && rt::FileExists(Paths.ProjectBasePath + ".TST");
    return both ? "PODRIX.EXE" : "VESKA5.EXE";
}

// Row 63: the result sheet closes and the member frames come back.
void CloseResultSheet(ZovMain& w) {
    MainState.HelpTopic = 0;
    w.Command[0].SetVisible(false);
    w.Command[84].SetEnabled(false);
    int32_t& m = MainState.CurrentMemberNumber;
    // Kinds 2 and 3 leave the frames alone unless their own sheet, 2 or 1, is the current one.
    // Their early break leaves only the switch, so the timer and the animation kind after it are
    // reset in any case.
    switch (MainState.CurrentMemberKind) {
        case 1:
            w.EKR[1].SetVisible(false);
            w.EKR[0].SetVisible(true);
            w.Frame[11].SetVisible(false);
            w.Frame[3].SetVisible(true);
            w.Frame[4].SetVisible(true);
            if (ToolWindows.Tool2 != 0) ShowToolWindow(ToolWindowId::Tool2);
            if (MainState.OglViewMode > 0) w.OglScr.SetVisible(true);
            ShowSlabResults(m, 0);
            break;
        case 2:
            if (MainState.CurrentSheet != 2) break;
            // Cleared together with the frames, so a second close finds no sheet open and does not
            // show them again.
            MainState.CurrentSheet = 0;
            w.EKR[2].SetVisible(false);
            w.EKR[2].SetAutoRedraw(false);
            w.Frame[3].SetVisible(true);
            w.Frame[5].SetVisible(true);
            w.Frame[11].SetVisible(false);
            // The window comes back if it was in use, or if the wide setting is 1 and the screen
            // is more than 980 pixels across.
            if (ToolWindows.Tool1 != 0 || (MainState.WideTool1 == 1 && MainState.ScreenWidthPx > 980))
                ShowToolWindow(ToolWindowId::Tool1);
            // The member number is tested before it indexes the beam table, as no beam may be
            // selected. Tool2 is considered only when ToolKir is not brought back.
            if (m >= 1 && Model.BeamTable[m].V15 == 0 && ToolWindows.ToolKir != 0)
                ShowToolWindow(ToolWindowId::ToolKir);
            else if (MainState.Tool2Shown == 1)
                ShowToolWindow(ToolWindowId::Tool2);
            if (ToolWindows.Kold == 2) ShowToolWindow(ToolWindowId::Kold);
            if (MainState.OglViewMode > 0) w.OglScr.SetVisible(true);
            CloseReportLists(w);
            break;
        case 3:
            if (MainState.CurrentSheet != 1) break;
            MainState.CurrentSheet = 0;
            // The label, the number shown, the count and the sheet the notes belong to are reset
            // together; a count left behind would refer to notes of a closed sheet.
            if (MainState.NoteCount > 0) {
                w.ZOVref.SetVisible(false);
                MainState.NoteShown = 0;
                MainState.NoteCount = 0;
                SheetMouse.NoteSheet = -1;
            }
            w.EKR[1].SetVisible(false);
            w.EKR[1].SetAutoRedraw(false);
            w.Frame[3].SetVisible(true);
            w.Frame[6].SetVisible(true);
            w.Frame[11].SetVisible(false);
            // Only windows whose flag is 1 return, so one that was not hidden for the sheet stays
            // as it is.
            if (MainState.Tool1HiddenBySheet == 1) ShowToolWindow(ToolWindowId::Tool1);
            if (MainState.KoldHiddenBySheet == 1) ShowToolWindow(ToolWindowId::Kold);
            if (MainState.OglViewMode > 0) w.OglScr.SetVisible(true);
            MinEccentricityText();
            break;
        default: break;
    }
    w.Timer1.SetEnabled(false);
    MainState.AnimationKind = 0;
}

// Row 68: the options program runs on the project and its options are read again.
void ProjectOptionsRoundTrip(ZovMain& w) {
    std::string name = Paths.ProjectName;
    if (name.empty()) return;
    std::string upper = name;
    // The cast matters for letters outside ASCII: toupper is undefined for a negative char other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The search runs in the upper-case copy and the cut is made in the name itself, which works
    // because both have the same length. "Blok.zo4" becomes "Blok", its own letters unchanged.
    if (const auto cut = upper.find(".ZO4"); cut != std::string::npos) name.resize(cut);
    // Options a window changed reach the file before the options program reads it.
    if (model::OptionsWrite.OptionsChanged == 1) ResultFileStamp();
    // A window that is not open gives a null pointer, and the same pointers decide after the wait
    // which windows are enabled again.
    VIEW3D* view = View3D.View3DOpened > 0 ? View3DWindow() : nullptr;
    if (view) view->SetEnabled(false);
    Fea3D* fea = ToolWindows.Fea3DShown > 0 ? FeaWindowIfMade() : nullptr;
    if (fea) fea->SetEnabled(false);
    w.SetEnabled(false);
    // The snapshot has to be taken before the options program starts, while the options in memory
    // are still the ones from before the run.
    SnapshotOptions();
    Commands.Busy = true;
    // Both the program path and the project name are quoted, so that spaces in them do not split
    // the command line.
    common::RunAndWait("\"" + Paths.ProgramFolder + "/ZOVOPS.EXE\" \"" + name + "\"");
    Commands.Busy = false;
    static_cast<common::MainWindowPort&>(w).SetButtonPressed(68, false);
    if (view) view->SetEnabled(true);
    if (fea) fea->SetEnabled(true);
    w.SetEnabled(true);
    // The options and code files only, then the options applied.
    Options.OptionsReloadFlag = 1;
    ReadOptions();
    // This is a copy of an option value, so it is refreshed after the options are read; otherwise
    // the mouse wheel would keep its former direction.
    SheetMouse.WheelSign = static_cast<int32_t>(Options.Value[3][5]);
    LoadProjectValues();
    ReloadOptions();
    w.SCR.SetFocus();
}

// Row 45 and 51: the mode-shape graph in the direction Command(51) carries.
void ModeShapes(ZovMain& w, bool toggle) {
    common::Button& b = w.Command[51];
    if (toggle) {
        // Caption and direction change together: direction 2 goes with the X caption and direction
        // 1 with the Y caption. The graph is drawn after the change, so a press shows the new
        // direction at once.
        if (Commands.ModeDirection == 1) {
            b.SetCaption(common::LangText("X yonu", "X dir."));
            Commands.ModeDirection = 2;
        } else {
            b.SetCaption(common::LangText("Y yonu", "Y dir."));
            Commands.ModeDirection = 1;
        }
    } else {
        // Opening the graph only places and shows the button; the direction chosen last stays in
        // force.
        b.Move(550, w.SCR.Top() + 3);
        b.SetVisible(true);
    }
    DrawModeShapeGraph(Commands.ModeDirection);
}

// Rows 50 and 53: the name box asks for a member or an axis name.
void AskName(int mode) {
    if (mode == 2) CloseDisplacementView();
    MainState.BilgiMode = mode;
    ShowNameBox(mode);
}

// The phase of the 3D displacement view: 1, or, while pushover results are
// on show (the picker's hinge display, or a curve the pushover window drew)
// for a seismic case, the pushover step of its direction with that curve
// drawn.
std::int32_t DisplacedViewPushoverStep() {
    const std::int32_t code = MainState.CombinationCode;
    // Codes 9 and 10 belong to direction 1, codes 11 and 12 to direction 2. For another code, or
    // with the hinge display off, the step is 1 and no curve is drawn.
    if (MainEvents.HingeAnimation != 1.0 || code < 9 || code > 12) return 1;
    const std::int32_t d = code <= 10 ? 1 : 2;
    const std::int32_t step = PushoverShapeStep(d);
    DrawPushoverCurve(d);
    return step;
}

}  // namespace

// Carries out one menu row on the main window and the shared state; a number without a case does
// nothing. Rows that share a helper differ only in the arguments they pass.
void RunBuildingRow(ZovMain& w, int16_t index) {
    int32_t& m = MainState.CurrentMemberNumber;
    switch (index) {
        case 39:
            OpenResultSheet(w, 1, 6);
            HideColumnToolWindows();
            // Hides the 3D surface but leaves OglViewMode as it is, which is how CloseResultSheet
            // knows to show it again.
            if (MainState.OglViewMode > 0) w.OglScr.SetVisible(false);
            {
                std::int32_t mode = 0;
                DrawColumnPunchingSheet(mode);
            }
            // CloseResultSheet takes back both the help topic and this button.
            MainState.HelpTopic = 1;
            w.Command[0].SetVisible(true);
            break;
        case 41: ReportBuildingData(); break;
        case 42: ReportWindSoilLoads(); break;
        case 43: ReportSeismicLoads(); break;
        case 44: ReportModalPeriods(); break;
        case 45: ModeShapes(w, false); break;
        case 46:
            OpenResultSheet(w, 1, 6);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
            if (MainState.OglViewMode > 0) w.OglScr.SetVisible(false);
            ColumnIsolatorReport(m);
            break;
        case 47: ReportJointDisplacements(); break;
        case 48: {
            // A program that is not found and one that does not start end in the same message; the
            // empty path is tested first, so no start is tried without one.
            const std::string path = rt::FindProgram("BREVIX.EXE", Paths.ProgramFolder);
            if (path.empty() || !rt::StartProgram(path, {"1"}, rt::WindowStyle::Hidden).Started())
                common::ShowProgramNotAvailable("BREVIX");
            break;
        }
        case 49: common::SetEdgeWallMode(0); break;
        case 50: AskName(1); break;
        case 51: ModeShapes(w, true); break;
        case 52:
            // The row closes one layer at a time. With a 3D displaced shape open it removes just
            // that and sets OglViewportCreated to 0, so the next press takes the other branch and
            // leaves the displacement frame.
            if (MainState.OglViewportCreated > 0) {
                // Only the 3D displaced shape closes.
                if (OglSurface.OglEkr) {
                    OglSurface.OglEkr->Unload();
                    OglSurface.OglEkr.reset();
                }
                w.OglScr.SetVisible(false);
                MainState.OglViewMode = 0;
                MainState.OglViewSubMode = 0;
                MainState.OglViewportCreated = 0;
                MainState.JointHoverArmed = 0;
                w.ScrLabel2.SetVisible(false);
                w.OglScr.SetMousePointer(gui::vbDefault);
            } else {
                // The displacement frame is left for the main menu.
                SetSheetBackground(w, 0);
                // Stage files and the stage window are closed before the view they feed, and only
                // when they are in use.
                if (CombinationInputs.ConstructionStages > 0) CloseConstructionStageFiles();
                if (MainState.SequenceStopped != 0) CloseStageWindow();
                CloseDisplacementView();
                CloseToolViews(1);
                PlanView.PlanPickMode = 1;
                MainState.FrameDrawingOn = 0;
                MainState.MainViewKind = 0;
                common::UpdateZoomOverview();
            }
            break;
        case 53: AskName(2); break;
        case 54:
            // A state of 1 means the picker is already loaded, so it is only moved into sight; the
            // break skips the fresh load below and leaves the displacement view open.
            if (MainState.KombineState == 1) {
                // The loaded picker slides in from the right screen edge.
                if (CombinationWindow* c = CurrentCombinationWindow()) c->LeftForm1.SetMoveEvent(2);
                break;
            }
            w.EKR[0].SetVisible(false);
            CloseDisplacementView();
            LoadCombinationPicker(Paths.ProjectBasePath);
            ShowCombinationPicker();
            break;
        case 55: ShowStoreyPicker(); break;
        case 56:
            MainState.JointLabelOn = 1;
            MainState.CurrentSheet = 0;
            // Combination 16 draws the construction stages, here up to the last storey. The other
            // combinations close the present view first and show a single animation step.
            if (MainState.CombinationCode == 16) {
                LoadJointDisplacements();
                DrawConstructionStageShape(Model.StoreyCount);
            } else {
                CloseDisplacementView();
                LoadJointDisplacements();
                // The argument is worked out first, so a pushover curve is already drawn when the
                // step is shown.
                StepAnimation(DisplacedViewPushoverStep());
            }
            break;
        case 57:
            MainState.JointLabelOn = 1;
            if (MainState.CombinationCode == 16) {
                MainState.CurrentSheet = 0;
                // The window is made if there is none and then asked for again, since it may be
                // new. Its timer starts last, after the displacements are loaded, so the first
                // tick finds them in place.
                if (!CurrentStageWindow()) ShowStageWindow();
                MainState.SequenceStopped = 2;
                LoadJointDisplacements();
                if (StageWindow* s = CurrentStageWindow()) {
                    s->Check1.SetValue(gui::vbChecked);
                    s->Timer1.SetEnabled(true);
                }
            } else {
                if (MainState.AnimationKind == 3) w.Slider1.SetValue(static_cast<int32_t>(rt::RoundEven(MainState.SliderValue)));
                // The slider is set after the time history window has closed, so the closing
                // cannot leave another value in it.
                if (MainState.TimeHistoryPlaying == 1) {
                    CloseTimeHistoryWindow();
                    w.Slider1.SetValue(static_cast<int32_t>(rt::RoundEven(MainState.SliderValue)));
                }
                HidePushoverWindow();
                LoadJointDisplacements();
                StartAnimation();
            }
            break;
        case 58:
            w.EKR[0].SetVisible(false);
            w.Frame[8].SetVisible(true);
            w.Frame[9].SetVisible(false);
            // Panel 6 is touched only when the status bar has that many panels.
            if (w.StatusBar1.PanelCount() >= 6) w.StatusBar1.Panels(6).SetText(common::LangText("Aks secin", "select axis"));
            SheetMouse.FrameDiagramShown = 0;
            // A playing time history or construction sequence stops.
            if (MainState.TimeHistoryPlaying == 1) {
                // The playing flag does not prove that the window exists, so the pointer is
                // tested, and so is the check box with index 2 before it is cleared.
                if (THform* th = CurrentTimeHistoryWindow()) {
                    if (th->Check1.Exists(2)) th->Check1[2].SetValue(false);
                    th->Timer1.SetEnabled(false);
                }
            }
            if (MainState.SequenceStopped != 0) {
                if (StageWindow* st = CurrentStageWindow()) {
                    st->Check1.SetValue(gui::vbUnchecked);
                    st->Timer1.SetEnabled(false);
                }
            }
            break;
        // This row and the next start the same program and differ only in the argument that tells
        // it what to do.
        case 60: HandOver(FoundationProgram(), {"40"}, 0); break;
        case 61: HandOver(FoundationProgram(), {"48"}, 0); break;
        case 62: HandOver("SURNAK.EXE", {}, 1000); break;
        case 63: CloseResultSheet(w); break;
        case 64: RunGeneralRow(w, 18); break;
        case 65:
            // The quantities are worked out before either window opens, so the file or the price
            // list shows the present project.
            ComputeQuantityTakeoff();
            ShowQuantityFile();
            break;
        case 66:
            ComputeQuantityTakeoff();
            ShowUnitPriceWindow();
            break;
        case 67:
            ShowColumnLoadsWindow();
            // At the plan's corner.
            if (ColumnLoadsWindow* loads = CurrentColumnLoadsWindow()) loads->Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
            break;
        case 68:
            // The options round trip, then the storey buckling table of the
            // options it leaves.
            ProjectOptionsRoundTrip(w);
            // Runs even when the round trip returned at once for want of a project name.
            ReportStoreyBuckling();
            break;
        default: break;
    }
}

}  // namespace virmon
