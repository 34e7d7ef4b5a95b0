// Rows 0 to 18 and the main-menu group (18, 24, 35, 40, 64).

#include <fstream>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/ui/result_surface.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/clock.h"
#include "platform/rt/filesys.h"
#include "platform/rt/process.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/command_state.h"
#include "virmon/memberservices/diaphragm_numbers.h"
#include "virmon/commands/hand_over.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/building_data_step.h"
#include "virmon/fea/fea_services.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/status_handlers.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/rebar_options/storey_common_window.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// Starts a program of the package without waiting; the viewer goes on.
void StartBeside(const std::string& program, const std::vector<std::string>& args, rt::WindowStyle style) {
    const std::string path = rt::FindProgram(program, Paths.ProgramFolder);
    std::string shown = program;
    if (const auto dot = shown.rfind('.'); dot != std::string::npos) shown.resize(dot);
    // An empty path skips the start through the short circuit, so a missing program and a failed
    // start end in the same message. It names the program without its extension: TARNOP.EXE is
    // shown as TARNOP.
    if (path.empty() || !rt::StartProgram(path, args, style).Started()) common::ShowProgramNotAvailable(shown);
}

// Command 5: the shown report list (the member list when it is up) goes to
// the printer-file editor.
void SendReportList(ZovMain& w) {
    const std::string file = Paths.ProjectBasePath + "@.TXT";
    {
        // The inner block ends before the editor is started: the stream's destructor flushes and
        // closes the file there, so the other program finds the whole list. trunc drops the text
        // of an earlier list.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (w.List1.Visible()) {
            for (int i = 0; i < w.List1.ListCount(); ++i) out << common::ToLocaleText(w.List1.List(i)) << "\r\n";
        } else {
            for (int i = 0; i < w.ZovList1.ListCount(); ++i)
                out << common::ToLocaleText(w.ZovList1.List(i)) << "\r\n";
        }
    }
    // The literal is split after \xA3 because a hex escape takes every hex digit that follows;
    // joined to 11 it would be read as one escape, too large for a char. The file name, a comma,
    // that byte and 11 form a single argument.
    StartBeside("TARNOP.EXE", {file + ",\xA3" "11"}, rt::WindowStyle::NormalFocus);
}

// Command 6: the help file, the English one when it exists.
void OpenHelp() {
    std::string file = Paths.ProgramFolder + "/zov4.chm";
    const std::string english = Paths.ProgramFolder + "/zov4$.chm";
    if (common::Language.EnglishFlag == 1 && rt::FileExists(english)) file = english;
    // Without a help file the command ends silently; only a missing or failing hh is told to the
    // user.
    if (!rt::FileExists(file)) return;
    const std::string viewer = rt::FindSystemProgram("hh");
    if (viewer.empty() || !rt::StartProgram(viewer, {file + "::/ZOVHELP3/index.html"}, rt::WindowStyle::MaximizedFocus).Started())
        common::ShowProgramNotAvailable("hh");
}

// Table rows with a Number below 1 count as empty; a step forward does not enter them.
bool InUse(int32_t number) { return number >= 1; }

// Commands 16 and 17: the previous or the next member of the same kind.
void StepMember(bool next) {
    int32_t& member = MainState.CurrentMemberNumber;
    const int32_t kind = MainState.CurrentMemberKind;
    // Stored before anything moves, so it holds the old member even when the step is then refused.
    Commands.PreviousMember = {member, kind};
    if (!next) {
        // Member 1 is the first; a step back from there ends before any tool window is touched.
        if (member <= 1) return;
        --member;
    }
    if (Commands.Tool2EditMode == 0 && ToolWindows.Tool2 != 0) UnloadToolWindow(ToolWindowId::Tool2);
    // n is the member to show. Going back, member is already lowered; going forward it stays until
    // n is checked. From member 5, next gives n = 6 with member still 5, previous gives member = 4
    // and n = 4.
    const int32_t n = next ? member + 1 : member;
    switch (kind) {
        case 1:
            if (next) {
                if (n > Model.FloorTable.UBound() || !InUse(Model.FloorTable[n].Number)) return;
                member = n;
            }
            ShowSlabResults(member, 0);
            break;
        case 2: {
            if (n > Model.BeamTable.UBound()) return;
            const bool panel = Model.BeamTable[n].V15 != 0;
            if (ToolWindows.ToolKir != 0 && (panel || n > Model.BeamCount)) UnloadToolWindow(ToolWindowId::ToolKir);
            if (ToolWindows.Kold != 0) UnloadToolWindow(ToolWindowId::Kold);
            // The general timer opens the beam tool once the browsing rests.
            MainEvents.BeamToolRequestTime = MainClock();
            if (!next) {
                BeamResults(member, 0);
            } else if (InUse(Model.BeamTable[n].Number)) {
                member = n;
                BeamResults(member, 0);
            }
            // Tests member and not n: when the next row is empty, member stayed on the old beam,
            // and that one decides whether Tool2 is hidden.
            if (member >= 1 && Model.BeamTable[member].V15 != 0 && ToolWindows.Tool2 != 0)
                HideToolWindow(ToolWindowId::Tool2);
            break;
        }
        case 3:
            if (next) {
                if (n > Model.ColumnTable.UBound() || !InUse(Model.ColumnTable[n].Number)) return;
                member = n;
            }
            ColumnResults(member, 0);
            break;
        case 7:
        case 8:
        case 9:
        case 10:
            if (next) {
                // Foundations are bounded by the record count of the result files: with 7 records,
                // member 7 has no next.
                if (member >= model::ResultFiles.FoundationRecordCount) return;
                member = n;
            }
            ShowFoundationResultPanel(member);
            break;
        default: break;
    }
}

}  // namespace

// RunMemberRow passes rows 24 and 35 here as row 18, so they share one closing of the tool views
// and report lists. Numbers without a case do nothing.
void RunGeneralRow(ZovMain& w, int16_t index) {
    switch (index) {
        case 0: ShowFaqHelp(MainState.HelpTopic); break;
        case 1: ShowRebarOptionsDialog(); break;
        case 2: HandOver("DRALIP.EXE", {"1"}, 1000); break;
        case 3:
            Commands.ModeDirection = 1;
            ShowBuildingData();
            break;
        case 4: ShowStoreyCommonWindow(); break;
        case 5: SendReportList(w); break;
        case 6: OpenHelp(); break;
        case 7:
            // The row is a toggle on Fea3DShown: 0 opens the window, a positive value unloads it
            // and is set back to 0 so the next press opens it again. A negative value does
            // neither.
            if (ToolWindows.Fea3DShown == 0) {
                ShowFeaWindow();
            } else if (ToolWindows.Fea3DShown > 0) {
                UnloadToolWindow(ToolWindowId::Fea3D);
                ToolWindows.Fea3DShown = 0;
            }
            break;
        case 8: Command8Press(); break;
        case 9: CheckAllMemberSections(1); break;
        case 10: ShowQuantityWindow(); break;
        case 11: StartBeside("FENDRO.EXE", {"1"}, rt::WindowStyle::Hidden); break;
        case 12:
            SetSheetBackground(w, common::ResultSurfaces.LightBackground);
            // With kind 0 no member is in work: rows 16 and 17 then fall to the default case of
            // StepMember and show nothing.
            MainState.CurrentMemberKind = 0;
            ShowFrameDrawing();
            if (w.StatusBar1.PanelCount() >= 6) w.StatusBar1.Panels(6).SetText(common::LangText("Aks secin", "select axis"));
            break;
        case 13:
            w.EKR[0].SetVisible(false);
            w.SCR.SetEnabled(true);
            PlanView.PlanPickMode = 4;
            break;
        case 14: BuildReportSummary(); break;
        case 15:
            if (MainState.MainViewKind != 0) {
                RedrawFrameKeptView();
            } else {
                ComputePlanExtents();
                DrawStoreyPlan(Model.CurrentStorey);
                common::UpdateZoomOverview();
            }
            break;
        case 16: StepMember(false); break;
        case 17: StepMember(true); break;
        case 18:
        case 40:
            CloseToolViews(1);
            CloseReportLists(w);
            break;
        default: break;
    }
}

}  // namespace virmon
