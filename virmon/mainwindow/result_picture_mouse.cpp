/*
 * Turns mouse and wheel events on the result pictures into sheet changes, frame diagram drags and
 * zooms, and hover notes. SheetMouse carries what the handlers share: clickable areas, notes, the
 * drag and the diagram's origin and scale, while MainState says which sheet, member and surface
 * are current. A press starts a drag or works a toggle or area, moves stretch the drag line or
 * track the hover, and the release shifts the diagram or, for the right button, steps back through
 * GoBack. MainWheel relies on the pointer position and active surface left by the last move. Hits
 * go through InSheetArea, so areas and notes must be registered before the pointer can find them.
 */
#include "virmon/mainwindow/result_picture_mouse.h"

#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/case_notes.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/th_form.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/mainwindow/beam_sheet_return.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/mainwindow_services.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

SheetMouseState SheetMouse;

namespace {

// Separate bits, but the handlers compare for equality: a move with left and right both held gives
// 3 and counts as neither button.
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;

// With flags of 0 or 1 this is "capacity results, or capacity view of an existing building": 0 + 1
// * 1 = 1 passes, 0 + 1 * 0 = 0 does not.
bool TogglesWork() {
    const SheetMouseState& s = SheetMouse;
    return s.CapacityResultsFlag + s.CapacityViewFlag * s.ExistingBuildingFlag >= 1;
}

// Area i has its left and top edges at 11 + i and its right and bottom edges at 22 + i, so area 3
// reads slots 14 and 25 of both tables.
bool InArea(double x, double y, int i) {
    const auto& a = SheetMouse.SheetAreasX;
    const auto& b = SheetMouse.SheetAreasY;
    return InSheetArea(x, y, static_cast<float>(a[11 + i]), static_cast<float>(a[22 + i]),
                       static_cast<float>(b[11 + i]), static_cast<float>(b[22 + i]));
}

// The box is drawn one pixel outside the edges, so an area from 10 to 50 is outlined from 9 to 51
// and its content is not overdrawn. It is drawn on picture 0 whatever sheet is current.
void AreaBox(ZovMain& w, int i, gui::Color colour) {
    const auto& a = SheetMouse.SheetAreasX;
    const auto& b = SheetMouse.SheetAreasY;
    w.EKR[0].Surface().Line(a[11 + i] - 1, b[11 + i] - 1, a[22 + i] + 1, b[22 + i] + 1, colour, gui::BoxMode::Box);
    w.EKR[0].Refresh();
}

// Any kind other than 2 is drawn as a column, so callers check for kind 2 or 3 first.
void RedrawMemberSheet() {
    if (MainState.CurrentMemberKind == 2) BeamResults(MainState.CurrentMemberNumber, 1);
    else ColumnResults(MainState.CurrentMemberNumber, 1);
}

void RedrawFrame(ZovMain&) {
    RedrawFrameCurrentView();
}

// A result picture put away: hidden, and its kept drawing dropped.
void DropSheetPicture(ZovMain& w, int sheet) {
    gui::PictureBox& e = w.EKR[sheet];
    e.SetVisible(false);
    e.SetAutoRedraw(false);
    e.Surface().Cls();
}

// The right click: one sheet back, or back to the member frame, the frame
// drawing or the plan.
void GoBack(ZovMain& w) {
    if (MainState.CurrentSheet > 0 && MainState.OglViewMode > 0) w.OglScr.SetVisible(true);
    if (MainState.JointHoverArmed == 1) {
        MainState.JointHoverArmed = 0;
        w.Label2.SetVisible(false);
        w.Shape2.SetVisible(false);
    }
    if (MainState.HelpTopic > 0) {
        MainState.HelpTopic = 0;
        w.Command[0].SetVisible(false);
    }
    // Running animation and the frame diagram end before the sheet is chosen. With
    // FrameDiagramShown at 0, presses no longer start a drag and the wheel no longer zooms the
    // diagram.
    w.Timer1.SetEnabled(false);
    MainState.AnimationKind = 0;
    SheetMouse.FrameDiagramShown = 0;
    if (MainState.CurrentSheet == 0 && MainState.JointLabelOn == 1) {
        w.Label2.SetVisible(false);
        w.Shape2.SetVisible(false);
    }
    // Code 16 is the construction stage display, which StageWindow may be stepping on its timer.
    // SequenceStopped = 1 then makes a pick in its list redraw the current frame view instead of
    // the stage shape.
    if (MainState.CombinationCode == 16) {
        if (StageWindow* s = CurrentStageWindow()) {
            s->Check1.SetValue(0);
            s->Timer1.SetEnabled(false);
        }
        MainState.SequenceStopped = 1;
    }
    // NoteCount = 0 and NoteSheet = -1 together disarm the hover notes, so a later move cannot
    // bring the label back until ArmHoverNotes runs again.
    if (MainState.NoteCount > 0) {
        w.ZOVref.SetVisible(false);
        MainState.NoteShown = 0;
        MainState.NoteCount = 0;
        SheetMouse.NoteSheet = -1;
    }
    if (MainState.TimeHistoryPlaying == 1) {
        if (THform* th = CurrentTimeHistoryWindow()) {
            if (th->Check1.Exists(2)) th->Check1[2].SetValue(false);
            th->Timer1.SetEnabled(false);
        }
    }
    // A negative PreviousSheet means there is no sheet to step back to, so this branch leaves the
    // sheets altogether and returns. The swap below needs an index of 0 or more.
    if (MainState.PreviousSheet < 0) {
        if (w.List1.Visible()) {
            w.List1.SetVisible(false);
            // A beam's list is only hidden and keeps its lines; for other member kinds it is
            // emptied too.
            if (MainState.CurrentMemberKind != 2) w.List1.Clear();
        }
        if (w.ZovList1.Visible()) {
            w.ZovList1.SetVisible(false);
            w.Command[5].SetEnabled(false);
            w.ZovList1.Closed();
            w.ZovListButton.SetVisible(false);
        }
        // The column's windows that its sheet put away.
        if (MainState.CurrentMemberKind == 3) {
            if (MainState.Tool1HiddenBySheet == 1.0) ShowToolWindow(ToolWindowId::Tool1);
            if (MainState.KoldHiddenBySheet == 1.0) ShowToolWindow(ToolWindowId::Kold);
        }
        if (w.Frame[11].Visible() && MainState.CurrentMemberKind == 1) return;
        // CurrentSheet goes back to 0 before the beam's windows are restored. The column branch
        // does the same for sheet 1, and the remaining cases leave either the plan's tool views or
        // the frame drawing.
        if (MainState.CurrentMemberKind == 2 && MainState.CurrentSheet == 2) {
            MainState.CurrentSheet = 0;
            DropSheetPicture(w, 2);
            // The beam's frames and windows come back beside it.
            RestoreBeamSheetWindows(w);
        } else if (MainState.CurrentMemberKind == 3 && MainState.CurrentSheet == 1) {
            MainState.CurrentSheet = 0;
            DropSheetPicture(w, 1);
            w.Frame[3].SetVisible(true);
            w.Frame[6].SetVisible(true);
            w.Frame[11].SetVisible(false);
            MinEccentricityText();
        } else if (MainState.FrameDrawingOn == 0) {
            CloseToolViews(1);
            CloseReportLists(w);
        } else {
            w.EKR[0].SetVisible(false);
            w.Frame[8].SetVisible(true);
            w.Frame[9].SetVisible(false);
            if (w.StatusBar1.PanelCount() >= 6)
                w.StatusBar1.Panels(6).SetText(common::LangText("Aks secin", "select axis"));
            HideOverviewZoomWindow();
            CloseDisplacementView();
        }
        return;
    }
    // From sheet 4 a right click does nothing more when the sheet before it was not 0.
    if (MainState.PreviousSheet > 0 && MainState.CurrentSheet == 4) return;
    w.EKR[MainState.CurrentSheet].Surface().Cls();
    // After the swap PreviousSheet names the sheet being left, which is why the drop below uses
    // it. From current 1 and previous 0, picture 0 is shown and picture 1 dropped. The new picture
    // is made visible before the old one is hidden.
    std::swap(MainState.CurrentSheet, MainState.PreviousSheet);
    w.EKR[MainState.CurrentSheet].SetVisible(true);
    DropSheetPicture(w, MainState.PreviousSheet);
    if (PlanView.PlanPickMode == 3) {
        w.Frame[13].SetVisible(false);
        w.Frame[9].SetVisible(true);
    }
    // Only one step is remembered, so the next right click takes the branch for a negative
    // PreviousSheet.
    MainState.PreviousSheet = -1;
    if (MainState.ReportListWasShown == 1) {
        w.ZovList1.SetVisible(true);
        w.Command[5].SetEnabled(true);
    }
}

}  // namespace

// All four comparisons are strict: a point on an edge is outside, and an area still at its default
// of four zeros is never hit. The order is left, right, top, bottom, not left, top, right, bottom.
bool InSheetArea(double x, double y, double left, double right, double top, double bottom) {
    return left < x && x < right && top < y && y < bottom;
}

// Returns a reference so that a caller can flip the main window's own flag. Any k other than 1 or
// 2 yields the third toggle.
uint8_t& ResultModeToggle(int k) {
    if (k == 1) return MainState.ShowCapacityCases;
    if (k == 2) return MainState.ResultSheetToggle3;
    return MainState.ShowNonlinearCases;
}

// Only stores the note; nothing reacts to it until ArmHoverNotes sets the count and the picture.
// Numbers outside 1 to 10 are ignored. The edges use the same slots as the sheet areas, so note 2
// fills 13 and 24.
void SetHoverNote(int i, const std::string& caption, const std::string& text, int x1, int x2, int y1, int y2) {
    if (i < 1 || i > 10) return;
    SheetMouseState& s = SheetMouse;
    s.NoteCaptions[i] = caption;
    s.NoteTexts[i] = text;
    s.NoteAreasX[11 + i] = x1;
    s.NoteAreasX[22 + i] = x2;
    s.NoteAreasY[11 + i] = y1;
    s.NoteAreasY[22 + i] = y2;
}

void ArmHoverNotes(int sheet, int count, int32_t memberKind, int32_t memberNumber) {
    SheetMouse.NoteSheet = sheet;
    SheetMouse.NoteMemberKind = memberKind;
    SheetMouse.NoteMemberNumber = memberNumber;
    // Forgetting the shown note makes the next hit write the label again, even when it has the
    // same number as before but a new text.
    MainState.NoteShown = 0;
    MainState.NoteCount = count;
}

void ResultPictureMouseDown(ZovMain& w, int index, int button, int, float x, float y) {
    (void)index;
    SheetMouseState& s = SheetMouse;
    // The frame diagram takes left and middle presses before anything else, so no area beneath it
    // reacts. A second button pressed during a drag is ignored and the start point stays.
    if (s.FrameDiagramShown != 0 && MainState.CurrentSheet == 0 && (button == LeftButton || button == MiddleButton)) {
        if (s.DragState != 0) return;
        s.DragStartX = x;
        s.DragStartY = y;
        s.DragState = 1;
        // The line starts with no length at the press point. Moves shift only its second end, and
        // the diagram itself is redrawn once, on release.
        w.LineMOVE.SetPoints(x, y, x, y);
        w.LineMOVE.SetVisible(true);
        return;
    }
    if (button != LeftButton) return;
    const int32_t kind = MainState.CurrentMemberKind;
    if (TogglesWork() && MainState.CurrentSheet == 0 && (kind == 2 || kind == 3)) {
        for (int k = 1; k <= 3; ++k) {
            const SheetArea& a = s.ToggleAreas[k];
            if (!InSheetArea(x, y, a.Left, a.Right, a.Top, a.Bottom)) continue;
            uint8_t& toggle = ResultModeToggle(k);
            // Any nonzero value becomes 0. The sheet is redrawn at once because its content
            // depends on the toggle.
            toggle = toggle == 0 ? 1 : 0;
            RedrawMemberSheet();
        }
    }
    // The sheet areas take clicks only under the project's analysis option.
    if (s.SheetAreaCount == 0 || model::NamedSettingWhole("AnalysisOptionFlag") == 0) return;
    const int count = static_cast<int>(rt::RoundEven(s.SheetAreaCount));
    if (kind == 3) {
        // The column sheets have one cell beyond the count. With a count of 6, areas 1 to 6 pick a
        // combination on sheet 0, while area 7 on sheet 1 switches the moment mode.
        for (int i = 1; i <= count + 1 && i <= 10; ++i) {
            if (!InArea(x, y, i)) continue;
            // Handled before the design method is looked at, so this switch works under either
            // method.
            if (i == 7 && MainState.CurrentSheet == 0) {
                // The cell that switches the section between the new design and the existing bars.
                DrawCellFrame3D(7);
                // Flips between 0 and 1: |0 - 1| = 1 and |1 - 1| = 0.
                s.ExistingRebarView = std::fabs(s.ExistingRebarView - 1);
                if (gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex])
                    p->SetForeColor(common::ColorCode(4));
                TextOutFont(s.ExistingRebarView == 1 ? common::LangText("MEVCUT DONATI", "EXISTING REBAR")
                                                     : common::LangText("YENI TASARIM", "NEW DESIGN  "),
                            115, 29, 0);
                DrawColumnSection(static_cast<int32_t>(s.ExistingRebarView));
                return;
            }
            // The combination analysis belongs to the ultimate-strength design.
            if (common::Materials.DesignMethod == 0) continue;
            if (i <= count && MainState.CurrentSheet == 0) {
                // The choice is remembered in the X table because the mode switch on sheet 1 needs
                // it later. The code passed on is area times ten plus mode: area 4 gives 43, and
                // switching the mode then gives 44.
                s.SheetAreasX[21] = i;
                s.SheetAreasX[32] = 3;
                ColumnCombinationMoments(i * 10 + 3);
            } else if (i == count + 1 && MainState.CurrentSheet == 1) {
                s.SheetAreasX[32] = s.SheetAreasX[32] == 3 ? 4 : 3;
                ColumnCombinationMoments(static_cast<int32_t>(s.SheetAreasX[21]) * 10 +
                                         static_cast<int32_t>(s.SheetAreasX[32]));
            }
        }
    } else if (kind == 2) {
        for (int i = 1; i <= count && i <= 10; ++i) {
            if (!InArea(x, y, i)) continue;
            // For beams the area's value is a member number, so the click moves to that beam and
            // it becomes the current member before its sheet is drawn.
            MainState.CurrentMemberNumber = static_cast<int32_t>(rt::RoundEven(s.SheetAreasX[i]));
            BeamResults(MainState.CurrentMemberNumber, 0);
            return;
        }
    }
}

void ResultPictureMouseMove(ZovMain& w, int index, int button, int, float x, float y) {
    SheetMouseState& s = SheetMouse;
    // Kept for MainWheel, which receives no coordinates and zooms about this point.
    MainState.LastMouseX = x;
    MainState.LastMouseY = y;
    // Entering picture 0 makes it the active surface, which sends the wheel to the frame diagram.
    // The test on ActiveSurface keeps later moves from taking the focus again.
    if (index == 0 && MainState.CurrentSheet == 0 && MainState.ActiveSurface != 2 && w.EKR[0].Enabled()) {
        MainState.ActiveSurface = 2;
        if (w.Visible()) w.EKR[0].SetFocus();
    }
    if (s.FrameDiagramShown != 0 && MainState.CurrentSheet == 0) {
        // Needs a press already recorded here; a button that was held down elsewhere and moved
        // onto the picture does not start a drag.
        if ((button == LeftButton || button == MiddleButton) && s.DragState >= 1) {
            s.DragState = 2;
            w.LineMOVE.SetX2(x);
            w.LineMOVE.SetY2(y);
            return;
        }
        // A move with no button held ends a drag whose release never arrived, and leaves the
        // diagram's origin as it was.
        if (button == 0) {
            w.LineMOVE.SetVisible(false);
            s.DragState = 0;
        }
    }
    // Notes belong to the member whose sheet armed them, so they stay silent over another member's
    // sheet on the same picture. Kind 0 lifts that condition.
    const bool noteOwner = s.NoteMemberKind == 0 || (s.NoteMemberKind == MainState.CurrentMemberKind &&
                                                      s.NoteMemberNumber == MainState.CurrentMemberNumber);
    if (s.NoteSheet == MainState.CurrentSheet && MainState.NoteCount >= 1 && noteOwner) {
        int found = 0;
        for (int i = 1; i <= MainState.NoteCount && i <= 10; ++i) {
            if (InSheetArea(x, y, s.NoteAreasX[11 + i], s.NoteAreasX[22 + i], s.NoteAreasY[11 + i],
                            s.NoteAreasY[22 + i])) {
                found = i;
                break;
            }
        }
        if (found > 0) {
            // The label follows the pointer on each move within the note's box, but its text is
            // written only when the note changes. The picture's position is added because x and y
            // are relative to the picture.
            w.ZOVref.Move(w.EKR[MainState.CurrentSheet].Left() + x + 60, w.EKR[MainState.CurrentSheet].Top() + y + 60);
            if (MainState.NoteShown != found) {
                std::string text = s.NoteTexts[found];
                for (char& c : text)
                    if (c == '\r') c = '\n';
                w.SetNote(s.NoteCaptions[found], text);
                w.ZOVref.SetVisible(true);
                w.ZOVref.ZOrder(0);
                s.NoteShownTime = MainClock();
                MainEvents.RefLabelTime = s.NoteShownTime;
                MainEvents.RefLabelShown = 1;
                MainState.NoteShown = found;
            }
        } else if (MainState.NoteShown != 0) {
            w.ZOVref.SetVisible(false);
            MainState.NoteShown = 0;
        }
    }
    if (s.SheetAreaCount > 0 && MainState.CurrentSheet == 0) {
        const int count = static_cast<int>(rt::RoundEven(s.SheetAreaCount));
        for (int i = 1; i <= count && i <= 10; ++i) {
            if (!InArea(x, y, i)) continue;
            const int previous = s.HoveredArea;
            s.HoveredArea = i;
            AreaBox(w, i, gui::RGB(255, 224, 192));
            w.EKR[0].SetMousePointer(gui::vbCustom);  // its hand
            // The area left behind gets its black outline back when the pointer passes straight
            // from one area to the next.
            if (previous >= 1 && previous != i) AreaBox(w, previous, gui::RGB(0, 0, 0));
            return;
        }
        if (s.HoveredArea >= 1) {
            AreaBox(w, s.HoveredArea, gui::RGB(0, 0, 0));
            w.EKR[MainState.CurrentSheet].SetMousePointer(gui::vbDefault);
        }
    }
    const int32_t kind = MainState.CurrentMemberKind;
    if (TogglesWork() && MainState.CurrentSheet == 0 && (kind == 2 || kind == 3) &&
        MainState.CurrentMemberNumber >= 1) {
        static const char* const tips[3][2][2] = {
            {{"RUZGAR SONUCLARI", "WIND RESULTS    "}, {"LINEER KAPASITE SONUCLARI", "LINEAR CAPACITY RESULTS  "}},
            {{"LINEER ANALIZ SONUCLARI", "LINEER ANALYSIS RESULTS"}, {"PLASTIK ANALIZ SONUCLARI", "PLASTIC ANALYSIS RESULTS"}},
            {{"LINEER DEPREM SONUCLARI", "LINEER SEISMIC RESULTS "},
             {"NONLINEER ANALIZ DEPREM SONUCLARI", "NONLINEAR SEISMIC RESULTS        "}}};
        for (int k = 1; k <= 3; ++k) {
            const SheetArea& a = s.ToggleAreas[k];
            if (!InSheetArea(x, y, a.Left, a.Right, a.Top, a.Bottom)) continue;
            // Indexed by toggle, state and language: area 2 with its toggle at 0 gives tips[1][0],
            // the linear analysis pair.
            const auto& t = tips[k - 1][ResultModeToggle(k) == 0 ? 0 : 1];
            w.EKR[0].SetMousePointer(gui::vbCustom);  // its hand
            w.EKR[0].SetToolTipText(common::LangText(t[0], t[1]));
            return;
        }
        w.EKR[0].SetToolTipText("");
        w.EKR[0].SetMousePointer(gui::vbDefault);
    }
}

void ResultPictureMouseUp(ZovMain& w, int index, int button, int, float x, float y) {
    (void)index;
    SheetMouseState& s = SheetMouse;
    if (s.FrameDiagramShown != 0 && MainState.CurrentSheet == 0 && s.DragState > 0) {
        // Any button's release ends the drag, so a right click during it does not go back. The
        // origin moves by the whole distance: pressed at x 100 and released at 130, it shifts by
        // 30. The texts are drawn after the frame.
        s.DragState = 0;
        w.LineMOVE.SetVisible(false);
        s.FrameDrawOriginX += x - s.DragStartX;
        s.FrameDrawOriginY += y - s.DragStartY;
        RedrawFrame(w);
        DrawFrameTexts();
        return;
    }
    if (button == RightButton) GoBack(w);
}

void ResultPictureLostFocus(ZovMain& w, int index) {
    if (SheetMouse.SheetAreaCount > 0 && index == 1) {
        w.List1.SetVisible(false);
        w.List1.Clear();
        w.Command[5].SetEnabled(false);
    }
    // With no active surface MainWheel changes nothing until a surface is made active again, for
    // picture 0 by the next move over it.
    MainState.ActiveSurface = 0;
}

void MainWheel(ZovMain& w, int& delta) {
    if (delta == 0) return;
    // delta is a reference, so the caller sees the reversed sign too.
    if (SheetMouse.WheelSign < 0) delta = -delta;
    SheetMouseState& s = SheetMouse;
    if (MainState.ActiveSurface == 2) {
        // A scale of 0 must stop here because the offsets below are divided by it.
        if (s.FrameDiagramShown == 0 || MainState.CurrentSheet != 0 || s.FrameDrawScale == 0) return;
        // Keeps the point under the pointer in place. With the origin at 100, the pointer at 300
        // and scale 2, dx is -100; zooming in makes the scale 3 and the origin -100 * 3 + 300 = 0.
        // The pointer is on drawing position 100 before and after: 200 / 2 and 300 / 3. Both
        // offsets must be taken with the old scale.
        const double dx = (s.FrameDrawOriginX - MainState.LastMouseX) / s.FrameDrawScale;
        const double dy = (s.FrameDrawOriginY - MainState.LastMouseY) / s.FrameDrawScale;
        const double scale = delta < 0 ? s.FrameDrawScale * 1.5 : s.FrameDrawScale / 1.5;
        s.FrameDrawScale = scale;
        s.FrameDrawOriginX = dx * scale + MainState.LastMouseX;
        s.FrameDrawOriginY = dy * scale + MainState.LastMouseY;
        // The state is 1 only while the frame is redrawn and 2 afterwards, with the time noted
        // before Timer3 is started.
        MainEvents.FrameWheelState = 1;
        RedrawFrame(w);
        MainEvents.FrameWheelState = 2;
        MainEvents.FrameWheelTime = MainClock();
        w.Timer3.SetEnabled(true);
        return;
    }
    if (MainState.ActiveSurface != 1) return;
    // With Check1 set and no storey chosen the wheel zooms the soil stress plan, which is redrawn
    // in full here without the timer.
    if (w.Check1.Value() != 0 && Model.CurrentStorey < 1) {
        ZoomPlanAbout(MainState.LastMouseX, MainState.LastMouseY, delta);
        DrawSoilStressPlan();
    } else if (PlanWheelNotch(delta)) {
        // The quick drawing on screen at once; texts and details follow on the timer.
        w.SCR.Refresh();
        gui::DoEvents();
        w.Timer3.SetEnabled(true);
    }
    if (w.Enabled() && w.SCR.Enabled() && w.SCR.Visible() && w.Visible()) w.SCR.SetFocus();
    gui::DoEvents();
}

}  // namespace virmon
