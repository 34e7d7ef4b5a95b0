/*
 * Drives picking, panning and the pick modes of the plan. Each hover looks up the member under the
 * mouse and keeps it in MainState.CurrentMemberKind and CurrentMemberNumber; a left press acts on
 * that pair without searching again, so it depends on the move before it. PlanPickMode decides
 * what the press does: 1 opens results, 3 the frame window, 4 the symmetry check, and 5 to 7 copy
 * reinforcement. A pan runs through PanDragState, from 0 to 1 at the press and 2 while moving, and
 * the release shifts the view and redraws.
 */
#include "virmon/mainwindow/plan_mouse.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "virmon/building/symmetry_check.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "virmon/commands/command_services.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/member_finder.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/rebarcopy/rebar_copy.h"
#include "virmon/rebarcopy/rebar_copy_preview.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/copy_cursors.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

namespace {

constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;

// In modes 5 to 7 a hover previews the copy, a left press carries it out and a right release
// closes the copy window.
bool CopyMode(int32_t mode) { return mode >= 5 && mode <= 7; }

// The design run holds its refresh clock above 0 while it runs.
bool DesignRunInProgress() { return common::MemberLabels.RefreshClock > 0; }

void SetStatusPanel6(ZovMain& w, const std::string& text) {
    if (w.StatusBar1.PanelCount() >= 6) w.StatusBar1.Panels(6).SetText(text);
}

void ShowHoverLabel(ZovMain& w, const std::string& text) {
    w.Label1.SetCaption(text);
    w.Label1.SetVisible(true);
}

// The member of a click in member picking.
void OpenClickedMember(ZovMain& w, float x, float y) {
    w.Label1.SetVisible(false);
    if (ToolWindows.Wallfrm == 1) UnloadToolWindow(ToolWindowId::Wallfrm);
    const int32_t n = MainState.CurrentMemberNumber;
    switch (MainState.CurrentMemberKind) {
        case 1: ShowSlabResults(n, 0); break;
        case 2:
            // A second member number means two beams lie at this spot, so the user has to choose.
            // PickListOpen 2 also stops the hover lookup in PlanMouseMove, which keeps the current
            // member unchanged while the choice is open.
            if (common::MemberLabels.SecondMemberNumber < 1) {
                BeamResults(n, 0);
            } else {
                common::MemberLabels.PickListOpen = 2;
                common::MemberLabels.PickListChoice = 0;
                common::ShowBeamChoiceList(x, y);
            }
            break;
        case 3: ColumnResults(n, 0); break;
        case 7:
        case 8:
        case 9:
        case 10: ShowFoundationResultPanel(MainState.CurrentMemberNumber); break;
        case 14: {
            // Only a wall linked to a wall member record has a window.
            int32_t concreteClass = 0;
            // With no wall records the lookup is not made at all. Only its return value counts
            // here; the concrete class it takes is not used.
            if (ResultFiles.WallMemberRecordCount >= 1 && WallRecordOfMember(14, n, concreteClass) > 0)
                ShowInfillWallWindow(n);
            break;
        }
        case 15:
            if (ResultFiles.PileRecordCount >= 1) DrawPileResultSheet(n);
            break;
        default: break;
    }
}

}  // namespace

void PlanMouseMove(ZovMain& w, int button, int shift, float x, float y) {
    // Stored ahead of the early returns below, because the wheel zoom takes this point as its
    // centre.
    MainState.LastMouseX = x;
    MainState.LastMouseY = y;
    // The plan claims the wheel when the mouse enters it: PlanWheelNotch works only while
    // ActiveSurface is 1. A disabled plan does not claim it, and the focus moves only when the
    // window is visible.
    if (MainState.ActiveSurface != 1 && w.SCR.Enabled()) {
        MainState.ActiveSurface = 1;
        if (w.Visible()) w.SCR.SetFocus();
    }
    if (DesignRunInProgress()) return;
    // During a pan only the end of the guide line follows the mouse. The plan itself is drawn
    // again at the release.
    if ((shift != 0 || button == MiddleButton) && MainEvents.PanDragState > 0) {
        MainEvents.PanDragState = 2;
        w.LineMOVE1.SetX2(x);
        w.LineMOVE1.SetY2(y);
        w.Label1.SetVisible(false);
        return;
    }
    const int32_t mode = PlanView.PlanPickMode;
    if (button == 0 && shift == 0 && mode == 0) {
        w.SCR.SetMousePointer(gui::vbDefault);
        w.LineMOVE1.SetVisible(false);
    }
    if (ToolWindows.ToolKir == 2) UnloadBeamTool();
    if (common::MemberLabels.PickListOpen < 2 && mode > 0) {
        const double width = w.SCR.Width(), height = w.SCR.Height();
        if (!(x > 0 && x < width - 1 && y > 0 && y <= height - 1)) w.Label1.SetVisible(false);
        // The label sits 20 pixels below the mouse, or 32 in the copy modes. Near the right or
        // bottom edge it shifts left or up to stay in view: with a picture 800 wide, x = 750 is
        // past 740 and gives 710.
        const double left = x >= PlanPicWidth() - 60 ? x - 40 : x;
        const double top = y >= PlanPicHeight() - 40 ? y - 20 : y + 20 + (CopyMode(mode) ? 12 : 0);
        w.Label1.Move(w.SCR.Left() + left, w.SCR.Top() + top);
        int32_t kind = 0, number = 0;
        std::string text;
        ShowMemberUnderCursor(kind, number, x, y, text);
        const int32_t edgeMode = common::MemberLabels.EdgeWallMode;
        if (edgeMode == 1) {
            // Edge wall mode 1 accepts only columns with a wall mark and beam records whose V15 is
            // 2. The number is tested before it indexes either table. For anything else the kind
            // goes to 0, so that a press cannot open the edge wall window.
            const bool wallColumn = kind == 3 && number >= 1 && PlanMembers.Columns[number].WallMark > 0;
            const bool panel = kind == 2 && number >= 1 && number <= Model.BeamTotal && Model.BeamTable[number].V15 == 2;
            if (!wallColumn && !panel) {
                w.Label1.SetVisible(false);
                MainState.CurrentMemberKind = 0;
                return;
            }
            ShowHoverLabel(w, " " + text + " ");
            MainState.CurrentMemberKind = kind;
            MainState.CurrentMemberNumber = number;
            return;
        }
        // Mode 2 leaves the current member and the label as they were.
        if (edgeMode == 2) return;
        if (CopyMode(mode)) PreviewRebarCopy(kind, number);
        if (kind < 1) {
            w.Label1.SetVisible(false);
            MainState.CurrentMemberKind = 0;
        } else {
            ShowHoverLabel(w, " " + text + " ");
            MainState.CurrentMemberKind = kind;
            MainState.CurrentMemberNumber = number;
        }
        // Only axes, kinds 4 and 5, can be picked for the symmetry check. This comes after the
        // general labelling above so that it replaces a member's label with the prompt and clears
        // its kind.
        if (mode == 4 && kind != 4 && kind != 5) {
            ShowHoverLabel(w, common::LangText("SIMETRI AKSI SECIN", "select axis of symmetry"));
            MainState.CurrentMemberKind = 0;
        }
    } else if (w.Label1.Visible()) {
        w.Label1.SetVisible(false);
    }
}

void PlanMouseDown(ZovMain& w, int button, int shift, float x, float y) {
    if (DesignRunInProgress()) return;
    if (button == MiddleButton || shift > 0) {
        // A second press during a pan keeps the first start point.
        if (MainEvents.PanDragState != 0) return;
        w.SCR.SetMousePointer(gui::vbSizeAll);
        MainEvents.PanStartX = x;
        MainEvents.PanStartY = y;
        MainEvents.PanDragState = 1;
        w.LineMOVE1.SetPoints(x, y, x, y);
        w.LineMOVE1.SetVisible(true);
        return;
    }
    // A plain press drops a pan whose release did not arrive.
    MainEvents.PanDragState = 0;
    w.LineMOVE1.SetVisible(false);
    if (button != LeftButton) return;
    // State 1 is the pop-up frame, which any left press closes before the press takes its normal
    // effect. State 2, the beam choice, is left alone.
    if (common::MemberLabels.PickListOpen == 1) {
        w.FramePop.SetVisible(false);
        common::MemberLabels.PickListOpen = 0;
        gui::DoEvents();
    }
    const int32_t kind = MainState.CurrentMemberKind, number = MainState.CurrentMemberNumber;
    const int32_t edgeMode = common::MemberLabels.EdgeWallMode;
    if (edgeMode == 1 && kind > 0 && number > 0) {
        OpenEdgeWallWindow(w);
        return;
    }
    if (edgeMode == 2 && kind >= 1 && number >= 1) return;
    const int32_t mode = PlanView.PlanPickMode;
    if (mode == 1 && number >= 1) {
        OpenClickedMember(w, x, y);
        return;
    }
    if (mode == 3) {
        if (FrameWindow.AxisPick != 1 || kind < 1 || number < 1) return;
        // An axis is passed with its family and number, any other member as 0 and 0. Kind 5 number
        // 3 gives family 1, axis 3; kind 3 number 12 gives family 0, axis 0.
        int32_t family = kind == 5 ? 1 : kind == 4 ? 2 : 0;
        int32_t axis = family == 0 ? 0 : number;
        ShowFrameWindow(family, axis, 0);
        SetStatusPanel6(w, common::LangText("Esc: Menu end", "Esc: Menu end"));
    } else if (mode == 4) {
        if (kind < 1 || number < 1) return;
        // The picked axis: X family for kind 5, Y family for kind 4.
        const int32_t family = kind == 5 ? 1 : 2;
        CheckBuildingSymmetry(family, number, number);
        SetStatusPanel6(w, common::LangText("Esc: Menu end", "Esc: Menu end"));
        w.EKR[0].SetVisible(true);
        // The axis pick is over: picture 0 shows the outcome, the mode goes back to member picking
        // and the plan takes no input meanwhile.
        PlanView.PlanPickMode = 1;
        w.SCR.SetEnabled(false);
    } else if (CopyMode(mode)) {
        CopyRebarToMember();
    }
}

void PlanMouseUp(ZovMain& w, int button, int shift, float x, float y) {
    (void)shift;
    if (DesignRunInProgress()) return;
    const int32_t mode = PlanView.PlanPickMode;
    // The copy modes keep their own pointer, so only the other modes go back to the default one
    // here.
    if (CopyMode(mode)) {
        if (button == RightButton) {
            UnloadCopyForm();
            return;
        }
    } else if (w.SCR.MousePointer() != gui::vbDefault) {
        w.SCR.SetMousePointer(gui::vbDefault);
    }
    // No pan was under way, so this is a plain click. The right button opens the finder unless an
    // edge wall mode is on.
    if (MainEvents.PanDragState < 1) {
        if (common::MemberLabels.EdgeWallMode > 0) return;
        gui::DoEvents();
        if (button == RightButton) ShowMemberFinder(w, x, y);
        return;
    }
    MainEvents.PanDragState = 0;
    w.LineMOVE1.SetVisible(false);
    const double scale = PlanScale();
    // The scale divides the drag distance, so a view without a positive scale is only redrawn.
    if (scale > 0) {
        const double dx = (x - MainEvents.PanStartX) / scale, dy = (y - MainEvents.PanStartY) / scale;
        // The view window moves by the distance dragged; the scale stays.
        const double minX = -PlanOffsetX() - dx, minY = -PlanOffsetY() - dy;
        SetPlanView(scale, -minX, -minY);
    }
    // Below storey 1 the foundation plan is in view, and there the check box switches to the soil
    // stresses.
    if (w.Check1.Value() != 0 && Model.CurrentStorey < 1) {
        DrawSoilStressPlan();
    } else {
        DrawStoreyPlan(Model.CurrentStorey);
    }
}

// With 0 the wheel no longer zooms the plan, until the next move over it sets 1 again.
void PlanLostFocus() { MainState.ActiveSurface = 0; }

// Derives the labels from the three option flags on every call and stores nothing, so PlanKeyPress
// only has to flip a flag before asking for them.
CopyOptionLabels CurrentCopyOptionLabels() {
    CopyOptionLabels l;
    if (MainEvents.CopyMirrorLR != 0) {
        l.Left = "R";
        l.Right = "L";
    }
    // The flag is 0 or 1, which selects cursor image 3 or 4.
    l.Cursor = MainEvents.CopyMirrorLR + 3;
    if (MainEvents.CopySwapX != 0) {
        l.X1 = "X2";
        l.X2 = "X1";
    }
    if (MainEvents.CopySwapY != 0) {
        l.Y1 = "Y2";
        l.Y2 = "Y1";
    }
    return l;
}

void PlanKeyPress(int keyAscii) {
    // The option keys count only once a source member has been chosen.
    if (MainEvents.CopySourceNumber <= 0) return;
    CopyForm* copy = OpenCopyForm();
    if (PlanView.PlanPickMode == 5) {
        // Subtracting from 1 flips the flag, so pressing the key twice restores the first side.
        if (keyAscii == 'd' || keyAscii == 'D') MainEvents.CopyMirrorLR = 1 - MainEvents.CopyMirrorLR;
        // After any key the copy window and the plan's pointer show the side.
        if (copy) copy->ShowMirrorLabels();
        if (ZovMain* w = MainWindow()) ShowCopyCursor(w->SCR, CurrentCopyOptionLabels().Cursor);
    } else if (PlanView.PlanPickMode == 7) {
        const bool x = keyAscii == 'x' || keyAscii == 'X', y = keyAscii == 'y' || keyAscii == 'Y';
        if (x) MainEvents.CopySwapX = 1 - MainEvents.CopySwapX;
        if (y) MainEvents.CopySwapY = 1 - MainEvents.CopySwapY;
        if ((x || y) && copy) copy->ShowMirrorLabels();
    }
}

// The last digit, 1 to 4, names the pressed side, and the side opposite is disabled. Code 13 has
// digit 3, so index 2 (top) is pressed and (2 + 2) % 4 = 0 (bottom) is disabled. Codes of zero or
// less and other digits add nothing, and two codes for opposite sides leave both pressed and
// disabled.
EdgeButtons EdgeButtonsOfCodes(int32_t code1, int32_t code2) {
    EdgeButtons b;
    for (const int32_t code : {code1, code2}) {
        if (code <= 0) continue;
        const int32_t digit = code % 10;
        if (digit < 1 || digit > 4) continue;
        const int k = digit - 1;
        b.Pressed[k] = true;
        b.Disabled[(k + 2) % 4] = true;  // bottom with top, right with left
    }
    return b;
}

}  // namespace virmon
