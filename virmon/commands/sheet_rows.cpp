// Rows 59 and 69 to 94: print copies, colours, capacity sheets, the member
// force list, page move, quantities, irregularity report and edge walls.

#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "virmon/building/reports.h"
#include "virmon/columns/buckling_report.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/mainwindow/colour_window.h"
#include "virmon/mainwindow/quantity_export.h"
#include "virmon/mainwindow/stage_window.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "common/ui/run_program.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "virmon/beam/member_results.h"
#include "virmon/beam/panel_list.h"
#include "virmon/commands/command_services.h"
#include "platform/gui/application.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/print_copy.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/beam_hinge_sheet.h"
#include "virmon/performance/column_capacity_curve.h"
#include "virmon/performance/column_hinge_sheet.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/panel_hinge_sheet.h"
#include "virmon/performance/performance_services.h"
#include "virmon/plan/plan_services.h"
#include "virmon/report/diaphragm_stress_report.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/wall/basement_wall_sheet.h"
#include "virmon/wall/diaphragm_transfer_check.h"
#include "virmon/wall/panel_capacity_check.h"
#include "virmon/performance/pushover_window.h"

using namespace model;

namespace virmon {

namespace {

bool IsPanel(int32_t beam) {
    return beam >= 1 && beam <= Model.BeamTable.UBound() && Model.BeamTable[beam].V15 != 0;
}

// The wall panel that the beam record of beam `beam` names; 0 a plain beam.
std::int32_t PanelOfBeamRecord(std::int32_t beam) {
    if (beam < 1 || !rt::Files.IsOpen(model::BeamFileNo)) return 0;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    return r.Get(model::BeamRecord::PanelRecord);
}

void HideForce() {
    if (ToolWindows.Force > 0) HideToolWindow(ToolWindowId::Force);
}

void HideOgl(ZovMain& w) {
    if (MainState.OglViewMode > 0) w.OglScr.SetVisible(false);
}

// The panel sheets of rows 76 and 77.
void OpenPanelSheet(ZovMain& w) {
    OpenResultSheet(w, 2, 5);
    if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
    if (ToolWindows.Tool2 != 0) HideToolWindow(ToolWindowId::Tool2);
    HideForce();
    if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
}

// Rows 93 and 94: the button of the edge-wall mode pressed, the other one released.
void PressEdgeWallButton(ZovMain& w, int index) {
    common::MainWindowPort& port = w;
    port.SetButtonPressed(index, true);
    port.SetButtonPressed(index == 93 ? 94 : 93, false);
}

// Set while the kept wide sheet slides.
bool PageSliding = false;

// Row 84: the kept wide sheet runs left in steps of 10 pixels to show its
// rest, or back. Other commands run as they arrive during the waits; a
// second press of this one while the sheet slides is not taken, since it
// would turn the page state and the caption against the slide still running.
void MoveWidePage(ZovMain& w) {
    if (PageSliding) return;
    PageSliding = true;
    const int offset = MainState.PlanWidth - MainState.SheetWidthPx;
    int start = 0, end = 0;
    if (MainState.PageMoved == 0) {
        MainState.PageMoved = 1;
        w.Command[84].SetCaption(w.Command[16].Caption());
        start = 1;
        end = offset;
    } else {
        MainState.PageMoved = 0;
        w.Command[84].SetCaption(w.Command[17].Caption());
        start = offset;
        end = 0;
    }
    const int step = start >= end ? -10 : 10;
    gui::PictureBox& sheet = w.EKR[MainState.CurrentSheet];
    for (int x = start; step < 0 ? x >= end : x <= end; x += step) {
        if (!WideSheet.BackUp.isNull()) sheet.Surface().PaintPicture(WideSheet.BackUp, x, 0);
        sheet.Refresh();
        gui::WaitMs(10);
    }
    PageSliding = false;
}

}  // namespace

void RunSheetRow(ZovMain& w, int16_t index) {
    int32_t& m = MainState.CurrentMemberNumber;
    switch (index) {
        case 59:
        case 69: MakePrintCopy(index); break;
        case 70: LeavePrintCopy(); break;
        case 71: {
            // The system's paint program: the older one when it is there,
            // else the newer one. Neither there: nothing is saved or started.
            std::string paint = rt::FindSystemProgram("PBRUSH.EXE");
            if (paint.empty()) paint = rt::FindSystemProgram("mspaint.exe");
            if (paint.empty()) {
                common::ShowProgramNotAvailable("mspaint");
                break;
            }
            // The picture of the sheet on show goes to the paint program as a bitmap.
            const std::string picture = Paths.ProgramFolder + "/SCREEN.BMP";
            const int sheet = MainState.CurrentSheet >= 0 && MainState.CurrentSheet <= 4 ? MainState.CurrentSheet : 0;
            if (!w.EKR[sheet].Surface().SavePicture(picture)) break;
            rt::StartProgram(paint, {picture}, rt::WindowStyle::MaximizedFocus);
            break;
        }
        case 72: ShowColourWindow(); break;
        case 73:
            OpenResultSheet(w, 2, 5);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            if (ToolWindows.Tool2 != 0) HideToolWindow(ToolWindowId::Tool2);
            if (ToolWindows.ToolKir != 0) HideToolWindow(ToolWindowId::ToolKir);
            HideForce();
            if (ToolWindows.Kold == 2) HideToolWindow(ToolWindowId::Kold);
            if (PanelOfBeamRecord(m) != 0) DrawPanelPlasticHingeCheck(m); else DrawBeamPlasticHingeCheck(m);
            break;
        case 74:
            OpenResultSheet(w, 1, 6);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
            HideOgl(w);
            // The project's capacity results (its nonlinear analysis) choose the hinge check.
            if (model::Model.Nonlinear != 0) DrawColumnPlasticHingeCheck(m);
            else if (common::Materials.SeismicCodeIndex == 6 || common::Materials.SeismicCodeIndex == 8) ReportColumnPlasticHinge(m);
            else DrawColumnCapacityCurve(m);
            break;
        case 75:
            CloseDisplacementView();
            MainState.CombinationCode = 9;
            LoadJointDisplacements();
            DrawPushoverCurve(1);
            StepAnimation(PushoverShapeStep(1));
            break;
        case 76:
            OpenPanelSheet(w);
            DrawPanelCapacityCheck(m);
            break;
        case 77:
            OpenPanelSheet(w);
            ShowPanelSoilPressureDesign(m);
            break;
        case 78:
            ToolWindows.Force = 2;
            if (MainState.CurrentMemberKind == 2) {
                if (IsPanel(m)) ColumnMemberResults(m); else BeamMemberResults(m);
            } else if (MainState.CurrentMemberKind == 3) {
                ColumnMemberResults(m);
            }
            // At the plan's corner.
            if (MemberStaticWindow* list = CurrentMemberStaticWindow()) list->Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
            break;
        case 79:
            OpenResultSheet(w, 1, 6);
            HideOgl(w);
            ColumnBucklingReport(m);
            break;
        case 80:
            // Without a second beam at this place the command does nothing.
            if (Commands.MatchingBeam <= 0) break;
            HideForce();
            m = Commands.MatchingBeam;
            BeamResults(m, 0);
            break;
        case 81:
            if (MainState.SequenceStopped != 0) CloseStageWindow();
            StartTimeHistory();
            break;
        case 82: ShowWallWindow(); break;
        case 83: ReportStoreyBuckling(); break;
        case 84: MoveWidePage(w); break;
        case 85: ExportQuantitiesToSpreadsheet(w); break;
        case 86: {
            ColumnSizeWindow* kold = CurrentColumnSizeWindow();
            if (ToolWindows.Kold == 2 && kold) BringParkedWindowOut(kold->LeftForm1);
            if (ToolWindows.Kold != 0) break;
            // From this command the panel list's strip never slides it away
            // (KOLD is loaded for it when the list showed nothing).
            ShowPanelRebarEditor(m);
            LoadedColumnSizeWindow().LeftForm1.SetRightMoveOps(false);
            break;
        }
        case 87:
            OpenResultSheet(w, 1, 6);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            HideForce();
            if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
            HideOgl(w);
            ReportDiaphragmTransferCheck(0);
            break;
        case 88:
            OpenResultSheet(w, 2, 5);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            if (ToolWindows.Tool2 != 0) HideToolWindow(ToolWindowId::Tool2);
            HideForce();
            if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
            ReportDiaphragmTransferCheck(1);
            break;
        case 89: {
            const std::string report = Paths.ProjectBasePath + "_A23.GPR";
            if (rt::FileExists(report)) rt::Kill(report);
            break;
        }
        case 90: DiaphragmStressReport(); break;
        case 91: {
            const std::string report = Paths.ProjectBasePath + "_A23.GPR";
            if (!rt::FileExists(report)) break;
            const std::string path = rt::FindProgram("TARNOP.EXE", Paths.ProgramFolder);
            if (path.empty() || !rt::StartProgram(path, {report}, rt::WindowStyle::Hidden).Started())
                common::ShowProgramNotAvailable("TARNOP");
            break;
        }
        case 92: common::SetEdgeWallMode(1); break;
        case 93:
            common::MemberLabels.EdgeWallMode = 1;
            PressEdgeWallButton(w, 93);
            if (common::MemberLabels.EdgeWallStorey < 1 || common::MemberLabels.EdgeWallStorey == Model.CurrentStorey) {
                DrawStoreyPlan(Model.CurrentStorey);
            } else if (common::MemberLabels.EdgeWallStorey < w.ListKAT.ListCount()) {
                w.ListKAT.SetListIndex(common::MemberLabels.EdgeWallStorey);
            }
            w.ListKAT.SetEnabled(false);
            break;
        case 94:
            w.ListKAT.SetEnabled(true);
            common::MemberLabels.EdgeWallMode = 2;
            PressEdgeWallButton(w, 94);
            break;
        default: break;
    }
}

}  // namespace virmon
