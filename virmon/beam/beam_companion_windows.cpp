// The member tool window docked beside the beam sheet.

#include "virmon/beam/beam_companion_windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "common/helpers/materials_state.h"
#include "virmon/commands/command_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/beam_tool_window.h"

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/form.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/beam/beam_steel_profile.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

DockedToolPlace DockedToolPlaceOf(double S, double H, double fea, bool existingCase, bool leftLock) {
    double W = 0, h = 0, X = 0;
    // First guess by screen width. At 1600 pixels W is 0.4 × 1600 - 100 = 540, and 1.15 × 540 =
    // 621 is cut to a height of 470.
    if (S >= 1600) {
        W = 0.4 * S - 100;
        h = std::min(1.15 * W, 470.0);
    } else if (S >= 1400) {
        W = 384;
        h = 470;
    } else {
        W = 384;
        h = existingCase ? 410 : 435;
    }
    // A low screen overrides whichever height was chosen above.
    if (H < 770) h = 388;
    // With a finite-element model the window fills what remains right of X: a 1920 pixel screen
    // gives X = 1100 and W = 790, hence a final width of 820 and a left edge at 1100.
    if (fea == 1.0) {
        X = S > 1900 ? 1100 : 770;
        W = S - X - 30;
    }
    if (W < 400) W = 400;
    if (fea == 0) {
        // Without a finite-element model the guess decides which start fits. At 1600 pixels, 540 +
        // 1100 exceeds the screen, so W becomes 870; at 1920, 668 + 1100 fits and W becomes 800.
        // Where 400 or less would remain, the earlier width stays.
        if (W + 1100 >= S) {
            X = 730;
            if (S - 730 > 400) W = S - 730;
        } else {
            X = 1120;
            W = S - 1120;
        }
    }
    if (fea == 1.0 && X + W >= S && W > 900) W = 900;
    if (W > 1900) W = 1900;
    DockedToolPlace p;
    p.Width = W + 30;
    p.Height = h;
    // The window is placed from the right edge of the screen, after all width limits. On very wide
    // screens the width limit would push it far right, so its left edge is held at 1100 unless the
    // lock keeps it at the screen edge.
    p.Left = S - (W + 30);
    if (p.Left > 1100 && !leftLock) p.Left = 1100;
    return p;
}

void OpenBeamToolWindow(std::int32_t member, std::int16_t mode) {
    const double S = MainState.ScreenWidthPx, H = MainState.ScreenHeightPx;
    const double fea = model::ResultFiles.FeaResultsFlag;
    if (!(S > 980 && H > 720) || mode != 0) return;
    // Slab strips get no member tool window while finite-element results are in force.
    if (member > model::Model.BeamCount && fea != 0) return;
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    // Either a retrofit of a member with its own material, or a performance check with existing
    // bars, calls for the lower window.
    const bool existing = (model::Model.BeamTable[member].MaterialNumber > 0 && f.RetrofitMode == 1) ||
                          (f.ExistingRebarFlag == 1.0 && f.PerformanceMode >= 1);
    const bool lock = (model::Settings.LftFrmLock & 4) != 0;
    const DockedToolPlace p = DockedToolPlaceOf(S, H, fea, existing, lock);
    BeamSheet.SheetToolWindowFlag = 1;
    // The finite-element pictures of tool1 and of the results window show
    // component 9 for a beam sheet.
    MemberTool.FeaComponent = 9;
    FeaViewCalls.Component = 9;
    tool1& t = MemberToolWindow();
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = member;
    ZovMain* w = MainWindow();
    const double tw = gui::TwipsPerPixelX(), th = gui::TwipsPerPixelY();
    // Form positions are in twips, while the computed place and the top of SCR are in pixels and
    // need converting. Without a main window the screen origin serves as reference.
    const double left = (w ? w->Left() : 0) + p.Left * tw;
    const double top = (w ? w->Top() + w->SCR.Top() * th : 0);
    t.Move(left, top, p.Width * tw, p.Height * th);
    ShowToolWindow(ToolWindowId::Tool1);
    t.Show(gui::vbModeless, w);
    if (lock) t.LeftForm1.SetMoveLockOps(true);
    BeamAnalysisResults(member);
    BeamSheet.AnalysisWindowFlag = 1;
}

void DrawBeamLowerPicture(std::int32_t member) {
    if (!(MainState.ScreenWidthPx > 980 && MainState.ScreenHeightPx > 720)) return;
    if (!model::Model.BeamTable.InRange(member)) return;
    ZovMain* w = MainWindow();
    // The steel section is drawn even when there is no main window; the detail picture below needs
    // one.
    if (model::Model.BeamTable[member].ProfileNumber != 0) {
        // The section goes on the sheet itself: the last member's detail picture would cover it.
        if (w && w->EKR[1].Visible()) w->EKR[1].SetVisible(false);
        DrawSteelBeamProfile(member);
        return;
    }
    if (!w) return;
    gui::PictureBox& upper = w->EKR[0];
    gui::PictureBox& lower = w->EKR[1];
    // The lower picture starts at 544 and ends 3 pixels above the bottom of the upper one: with
    // the upper at 0 and 900 high, it is 353 high and ends at 897.
    lower.Move(upper.Left(), 544, upper.Width(), upper.Top() + upper.Height() - 547);
    lower.SetVisible(true);
    lower.SetAutoRedraw(true);
    lower.Cls();
    // The index directs the detail to the second picture and must return to 0 afterwards, or later
    // sheet drawing would still be aimed at the lower picture.
    SheetHost.ResultPictureIndex = 1;
    DrawBeamRebarDetail(member, 0);
    SheetHost.ResultPictureIndex = 0;
}

bool DocksReinforcementTools(std::int16_t mode, std::int16_t profile, std::int32_t steelClass, double screenHeight,
                             double levelDifference) {
    // Both limits are strict: a screen of exactly 860 pixels or levels exactly 30 cm apart do not
    // dock.
    return mode == 0 && profile == 0 && steelClass != 7 && screenHeight > 860 && levelDifference < 30;
}

namespace {

double Now() {
    // A steady clock, so a change of the system time cannot distort a measured duration. Only
    // differences between two readings have a meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// tool2 docked along the bottom of the screen, `fromBottom` pixels high.
void DockModifyWindow(double fromBottom) {
    ZovMain* w = MainWindow();
    // On a 1080 pixel screen a height of 358 puts the top at 722; a screen lower than the window
    // gives 0 instead of a negative position.
    const double top = (w ? w->Top() : 0) + gui::PixelsToTwips(std::max(MainState.ScreenHeightPx - fromBottom, 0.0));
    ShowEditWindow(top);
}

// Over the sheet, for a slab strip of a finite-element model: the animated
// deformed shape in the main window's finite-element picture.
void AnimateSlabStrip(std::int32_t member, double upperHeight) {
    if (model::ResultFiles.FeaResultsFlag != 1.0f || member <= model::Model.BeamCount) return;
    ZovMain* w = MainWindow();
    if (w && FeaDisplay.FeaMainViewState == 0) {
        const gui::PictureBox& sheet = w->EKR[0];
        // The movie leaves the left 600 pixels of the sheet visible and takes only the height
        // above the lower picture. A sheet narrower than that gives width 0.
        w->OglScr.Move(sheet.Left() + 600, sheet.Top(), std::max(sheet.Width() - 600, 0.0), upperHeight);
        w->FeaSlabMovie.SetVisible(true);
        w->OglScr.SetVisible(true);
        gui::DoEvents();
    }
    AnimateFeaDeformedShape();
}

}  // namespace

void OpenReinforcementTools(std::int32_t member, std::int16_t mode) {
    if (!model::Model.BeamTable.InRange(member)) return;
    const model::BeamEntry& e = model::Model.BeamTable[member];
    const bool strip = member > model::Model.BeamCount;
    ZovMain* w = MainWindow();
    double upper = w ? w->EKR[0].Height() : 0;
    // A visible lower picture limits the free height to the distance between the two tops.
    if (w && w->EKR[1].Visible()) upper = w->EKR[1].Top() - w->EKR[0].Top();
    if (w) w->EKR[0].Refresh();
    const double levels = std::fabs(e.StartLevel - e.EndLevel);
    if (DocksReinforcementTools(mode, e.ProfileNumber, common::Materials.CurrentSteelClass, MainState.ScreenHeightPx,
                                levels)) {
        if (Commands.BeamToolMode < 0) return;  // the docked window is busy
        // Only real beams get the beam tool; a slab strip goes on to the modify screen below.
        if (!strip && e.V15 == 0 && Commands.BeamToolMode == 1) {
            // While the engineer browses the beams the pending events run
            // first; the window is docked either way.
            if (MainEvents.BeamToolRequestTime > 0) gui::DoEvents();
            ShowBeamTool(member);
            gui::DoEvents();
            return;
        }
        if (Commands.ModifyToolRequest == 0) return;
        double shownAt = 0;
        if (!strip) {
            // Timing starts only when edit mode is 0. A shownAt of 0 means not timed, so slab
            // strips never lose the request through slowness.
            if (Commands.Tool2EditMode == 0) shownAt = Now();
            DockModifyWindow(358);
            // While a beam tool request is pending, the window is docked but not filled with this
            // beam.
            if (MainEvents.BeamToolRequestTime > 0) {
                gui::DoEvents();
                return;
            }
            ModifyBeam(member);
        } else {
            DockModifyWindow(320);
            ModifySlabBeam(member);
        }
        gui::DoEvents();
        // A modify screen that took long to come up no longer follows the sheets.
        if (shownAt > 0 && Now() - shownAt > 1.5) Commands.ModifyToolRequest = 0;
    } else {
        // The modify screen follows the sheet while it is open; one that its
        // apply closed stays closed.
        RebarEditWindow* modify = Commands.Tool2EditMode == 2 ? EditWindowIfLoaded() : nullptr;
        // The beam tool comes before the modify screen and is only brought to the front, not
        // loaded with the new member.
        if (!strip && ToolWindows.ToolKir == 2 && Commands.BeamToolMode == 1) {
            if (BeamToolWindow* t = OpenBeamToolWindowIfLoaded()) t->Activate();
        } else if (modify) {
            if (strip) ModifySlabBeam(member);
            else ModifyBeam(member);
            modify->Refresh();
        }
    }
    // The exits above that follow docking concern real beams, for which the animation does nothing
    // anyway, so a docked strip still arrives here.
    AnimateSlabStrip(member, upper);
    gui::DoEvents();
}

}  // namespace virmon
