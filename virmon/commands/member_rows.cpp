// Rows 19 to 38: the commands of the member frames (slab and foundation 4,
// beam 5, column 6, member navigation 3).

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/gui/application.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_shear_torsion_sheet.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/beam/load_patterns.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/column_results/column_size_optimisation.h"
#include "virmon/commands/command_services.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/shear_design_check.h"
#include "virmon/checks/strong_column_screen.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/panel_choice.h"
#include "virmon/foundation/size_change_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/wall/panel_shear_check.h"
#include "virmon/wall/panel_size_optimisation.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/wall/retrofit_panel_shear.h"
#include "virmon/slab/slab_plan.h"

using namespace model;

namespace virmon {

namespace {

int32_t& Member() { return MainState.CurrentMemberNumber; }

bool IsPanel(int32_t beam) {
    return beam >= 1 && beam <= Model.BeamTable.UBound() && Model.BeamTable[beam].V15 != 0;
}

void HideIfLoaded(ToolWindowId id, uint8_t state) {
    if (state != 0) HideToolWindow(id);
}

void HideForce() {
    if (ToolWindows.Force > 0) HideToolWindow(ToolWindowId::Force);
}

void HideOgl(ZovMain& w) {
    if (MainState.OglViewMode > 0) w.OglScr.SetVisible(false);
}

// The beam sheets of rows 26 to 28: picture 2, beam frame hidden, the tool
// windows over it hidden (KOLD too when shown, except for row 28's sheet).
void OpenBeamSheet(ZovMain& w, bool hideKold = true) {
    OpenResultSheet(w, 2, 5);
    // tool1 hidden for the sheet comes back when the sheet closes.
    if (ToolWindows.Tool1 != 0) MainState.WideTool1 = 1.0;
    HideIfLoaded(ToolWindowId::Tool1, ToolWindows.Tool1);
    HideIfLoaded(ToolWindowId::Tool2, ToolWindows.Tool2);
    HideIfLoaded(ToolWindowId::ToolKir, ToolWindows.ToolKir);
    HideForce();
    if (hideKold && ToolWindows.Kold == 2) HideToolWindow(ToolWindowId::Kold);
    HideOgl(w);
}

// The column sheets of rows 30, 31, 38: picture 1, column frame hidden.
void OpenColumnSheet(ZovMain& w) {
    OpenResultSheet(w, 1, 6);
    HideOgl(w);
}

// Rows 23 and 36: tool1 for a member view (lock bit 4 for the beam's
// analysis results, 8 for the column's interaction diagram); only brought
// out when shown.
bool OpenTool1(ZovMain& w, int lockBit) {
    tool1& t = MemberToolWindow();
    if (ToolWindows.Tool1 == 2) {
        BringParkedWindowOut(t.LeftForm1);
        return false;
    }
    if (ToolWindows.Tool1 == 1) HideToolWindow(ToolWindowId::Tool1);
    const bool beamLoads = lockBit == 4;
    if (t.LeftForm1.RightMoveOps()) {
        // Right-docked: its right edge on the right edge of the usable screen.
        t.SetLeft(w.Left() + gui::PixelsToTwips(MainState.ScreenWidthPx) - t.Width());
        if (!beamLoads) Commands.Tool1Maximised = 0;
    } else if (beamLoads) {
        t.Move(w.Left(), w.Top(), gui::PixelsToTwips(MainState.ScreenWidthPx),
               gui::PixelsToTwips(MainState.ScreenHeightPx));
    } else {
        t.MaxBut(1);
    }
    t.LeftForm1.SetRightMoveOps(false);
    ShowToolWindow(ToolWindowId::Tool1);
    t.Show(gui::vbModeless, &w);
    // The strip stays pinned as the engineer left it for this command.
    if ((StripLockFlags() & lockBit) != 0) t.LeftForm1.SetMoveLockOps(true);
    if (beamLoads) Commands.Tool1Maximised = 0;
    return true;
}

}  // namespace

void RunMemberRow(ZovMain& w, int16_t index) {
    int32_t& m = Member();
    switch (index) {
        case 19: OpenSlabRebarEditor(m); break;
        case 20:
            if (MainState.CurrentMemberKind == 1)
                SlabOptimisationCommand(m);
            else
                FoundationSizeChange(m);
            break;
        case 21:
            if (MainState.CurrentMemberKind != 1) break;
            OpenResultSheet(w, 1, 4, true);
            HideIfLoaded(ToolWindowId::Tool2, ToolWindows.Tool2);
            HideOgl(w);
            ShowSlab(m);
            // The slab drawing stays on the sheet; the next drawing goes to the general picture.
            MainState.CurrentSheet = 0;
            SheetHost.ResultPictureIndex = 0;
            break;
        case 22:
            if (m < 1 || m > Model.BeamCount) break;
            HideForce();
            SizeTrials.RestoreWidth = Model.BeamTable[m].Width;
            SizeTrials.RestoreDepth = Model.BeamTable[m].Depth;
            if (IsPanel(m))
                DrawPanelSizeOptimization();
            else
                BeamSizeOptimisation();
            break;
        case 23:
            HideForce();
            if (OpenTool1(w, 4)) BeamAnalysisResults(m);
            break;
        case 24:
        case 35:
            RunGeneralRow(w, 18);
            break;
        case 25: OpenBeamRebarEditor(m); break;
        case 26:
            OpenBeamSheet(w);
            BeamCombinationResults(m);
            break;
        case 27: {
            if (m > Model.BeamCount) break;
            // The beam's result record tells a beam from a wall panel with panel results.
            BeamRecord record;
            if (m >= 1 && rt::Files.IsOpen(BeamFileNo)) rt::Get(BeamFileNo, m, record);
            OpenBeamSheet(w);
            if (record.Get(BeamRecord::PanelRecord) <= 0) {
                BeamShearTorsionCheck(m);
            } else {
                // The panel shear sheet is 1360 pixels wide: a narrower plan
                // with sheet scrolling gets it whole, kept for the page move.
                MainState.SheetWidthPx = 1360;
                if (MainState.PlanWidth < 1360 && Options.SeismicOptionCode > 0) w.EKR[2].SetWidth(1360);
                DrawPanelShearCapacityCheck(m, 1);
                KeepWideSheet(w);
            }
            break;
        }
        case 28:
            OpenBeamSheet(w, false);
            DrawBeamDetail(m, 0);
            break;
        case 29:
            m = static_cast<int32_t>(std::nearbyint(rt::Val(w.Command[29].Tag())));
            ColumnResults(m, 0);
            break;
        case 30:
            OpenColumnSheet(w);
            JointShear.JointBeamList[1] = 0;  // the check gathers the joint's beams again
            {
                std::int32_t mode = 0;
                JointShearCheck(m, mode);
            }
            MainState.HelpTopic = 2;
            w.Command[0].SetVisible(true);
            break;
        case 31:
            MainState.SheetWidthPx = 1420;
            OpenColumnSheet(w);
            // A plan narrower than the sheet gets the sheet whole, kept for the page move.
            if (MainState.PlanWidth < 1420 && Options.SeismicOptionCode > 0) w.EKR[1].SetWidth(1420);
            JointShear.JointBeamList[1] = 0;
            ShearDesignCheck(m);
            KeepWideSheet(w);
            break;
        case 32:
            if (ToolWindows.Kold == 2) {
                if (ColumnSizeWindow* kold = CurrentColumnSizeWindow()) BringParkedWindowOut(kold->LeftForm1);
                break;
            }
            // The window sets its strip's pin itself (bit value 1 of the
            // locks); from this command its strip never slides it away, also
            // when the table showed nothing (KOLD is loaded for it then).
            ColumnRebarTable(m);
            LoadedColumnSizeWindow().LeftForm1.SetRightMoveOps(false);
            break;
        case 33:
            OpenResultSheet(w, 2, 5);
            if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
            HideForce();
            HideIfLoaded(ToolWindowId::Kold, ToolWindows.Kold);
            DrawPanelRetrofitShearCheck(m);
            break;
        case 34: OpenColumnEditor(m); break;
        case 36:
            if (OpenTool1(w, 8)) ColumnInteractionDiagram(m);
            break;
        case 37:
            SaveColumnSizeForOptimisation(m);
            ColumnSizeOptimisation(m);
            break;
        case 38:
            OpenColumnSheet(w);
            StrongColumnCheck(m);
            break;
        default: break;
    }
}

}  // namespace virmon
