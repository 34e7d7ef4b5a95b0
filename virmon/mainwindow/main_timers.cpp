#include "virmon/mainwindow/main_timers.h"

#include <cmath>
#include <functional>

#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "virmon/mainwindow/top_bar_pages.h"
#include "virmon/mainwindow/window_close.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_services.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

// A step of the general timer: a failure skips the step, not the tick.
void Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::VbError&) {
    }
}

// Step 3: the beam tool 0.5 s after browsing to a beam.
void BeamToolStep(double now) {
    if (MainEvents.BeamToolRequestTime <= 0 || now - MainEvents.BeamToolRequestTime <= 0.5) return;
    const int32_t n = MainState.CurrentMemberNumber;
    if (n > Model.BeamCount) {
        ModifySlabBeam(n);
    } else if (MainState.CurrentMemberKind == 2 && n >= 1 && Model.BeamTable[n].V15 == 0 &&
               MainState.ScreenHeightPx > 860) {
        if (MainEvents.DockBeamTool == 1) {
            ShowBeamTool(n);
            ToolWindows.ToolKir = 2;
        } else {
            ModifyBeam(n);
        }
    }
    gui::DoEvents();
    // tool2 and the edit screen's bar choice grid are on again. The request
    // is the beam editors' to clear when they open: one that opens nothing
    // (a panel, a small screen) stays and is looked at again next tick.
    ToolWindows.Tool2 = 2;
    RebarScreen.RebarToolMode = 2;
}

// Step 4: the workshop viewer has ended (or never published its window).
void WorkshopStep(ZovMain& w, double now) {
    if (MainEvents.WorkshopHidden <= 0) return;
    // Its process tells whether it still runs; a viewer that has not come
    // up within 6 s of its start counts as ended.
    int64_t handle = WorkshopRunning() ? 1 : 0;
    if (now - MainEvents.WorkshopStartTime < 6 && handle == 0) handle = 1;
    MainEvents.WorkshopWindow = handle;
    if (handle != 0) return;
    if ((MainEvents.WorkshopHidden & 1) != 0 && ToolWindows.Fea3DShown != 0) ShowToolWindow(ToolWindowId::Fea3D);
    if ((MainEvents.WorkshopHidden & 2) != 0 && PlanView.ToolDockState > 0) ShowView3D();
    MainEvents.WorkshopHidden = 0;
    w.SetWorkshopPressed(false);
}

void PopupStep(ZovMain& w, double now, const PointerProbe& probe) {
    if (common::MemberLabels.PickListOpen != 1) return;
    if (probe.OverPopup) {
        common::MemberLabels.PickListValue = 0;
        return;
    }
    if (common::MemberLabels.PickListValue == 0) {
        common::MemberLabels.PickListValue = now;
        return;
    }
    if (now - common::MemberLabels.PickListValue > 1) {
        common::MemberLabels.PickListValue = 0;
        common::MemberLabels.PickListOpen = 0;
        w.FramePop.SetVisible(false);
        gui::DoEvents();
    }
}

void MacroMenuStep(ZovMain& w, const PointerProbe& probe) {
    if (MainState.TopMenuOpen != 1) return;
    const double listHeight = w.PopMenu1.Height();
    if (!probe.OverTopMenu) {
        const double step = rt::RoundEven(listHeight / 4);
        if (w.TopMenu.Height() - step > 23) {
            w.TopMenu.SetHeight(w.TopMenu.Height() - step);
        } else {
            MainState.TopMenuOpen = 0;
            w.TopMenu.SetHeight(23);
        }
    } else if (listHeight + 23 > w.TopMenu.Height()) {
        w.TopMenu.SetHeight(listHeight + 23);
    }
}

}  // namespace

PointerProbe ProbePointer(ZovMain& w) {
    PointerProbe p;
    p.OverPopup = w.FramePop.Visible() && gui::IsPointerOver(w.FramePop.Widget());
    p.OverTopMenu = gui::IsPointerOver(w.TopMenu.Widget());
    p.OverRefWindow = gui::IsPointerOver(w.EKR[MainState.CurrentSheet].Widget());
    return p;
}

void GeneralTimerTick(ZovMain& w, double now, const PointerProbe& probe) {
    Step([&] {
        double& designRun = common::MemberLabels.RefreshClock;
        if (designRun > 0 && now - designRun > 5) {
            designRun = now;
            w.Refresh();
            gui::DoEvents();
        }
    });
    Step([&] {
        if (PlanView.PlanDrawMode == 2 && now - PlanWheel.PlanWheelTime > 0.1) {
            // The foundation plan's finish is the wheel timer's.
            if (Model.CurrentStorey > 0) {
                if (PlanScale() > 10) DrawMemberMarks(Model.CurrentStorey);
                DrawPerformanceLegend();
                PlanView.PlanDrawMode = 0;
            }
            if (w.SCR.Enabled() && w.Visible()) w.SCR.SetFocus();
        }
    });
    Step([&] { BeamToolStep(now); });
    Step([&] { WorkshopStep(w, now); });
    bool ended = false;
    Step([&] {
        const bool wasWaiting = common::MemberLabels.PickListOpen == 1 && !probe.OverPopup && common::MemberLabels.PickListValue == 0;
        PopupStep(w, now, probe);
        ended = wasWaiting;  // the first tick outside the pop-up ends here
    });
    if (ended) return;
    Step([&] {
        // The note of a sheet with hover notes, 2 s after it was shown, once
        // the mouse has left the sheet; the next hover shows it again.
        if (MainState.NoteCount > 0 && now - MainEvents.RefLabelTime > 2 && MainEvents.RefLabelShown >= 1 &&
            !probe.OverRefWindow) {
            w.ZOVref.SetVisible(false);
            MainEvents.RefLabelShown = 0;
            MainState.NoteShown = 0;
        }
    });
    Step([&] {
        if (MainEvents.PendingMemberOpen <= 0) return;
        MainState.CurrentMemberNumber = MainEvents.PendingMemberOpen;
        MainEvents.OpenedFromTool = 1;
        const int32_t member = MainEvents.PendingMemberOpen;
        MainEvents.PendingMemberOpen = 0;
        if (MainState.CurrentMemberKind == 2) {
            BeamResults(member, 0);
            return;
        }
        MainEvents.ColumnEditReturn = 1;
        // A column: the column-table command's focus handler shows its sheet,
        // reopens the size window and puts the focus back into its box. When
        // the focus cannot reach the command now, its handler runs here.
        common::Button& command = w.Command[32];
        if (w.Visible() && w.Enabled() && command.Visible() && command.Enabled()) command.SetFocus();
        if (MainEvents.ColumnEditReturn == 1) CommandGotFocus(w, 32);
    });
    Step([&] { MacroMenuStep(w, probe); });
    Step([&] {
        // The foundation report window while it is loaded and no member view
        // has put it aside (state 2, brought back by the return to the plan):
        // shown again once the macro menu has rolled up, put aside while the
        // menu is open.
        if (ToolWindows.TemRprFlag != 1) return;
        const FoundationCheckWindow* t = OpenFoundationCheckWindow();
        if (!t) return;
        if (!t->Visible() && MainState.TopMenuOpen == 0 && w.Check1.Value() == 0) ShowToolWindow(ToolWindowId::TemRpr);
        if (t->Visible() && MainState.TopMenuOpen == 1) HideToolWindow(ToolWindowId::TemRpr);
    });
    Step([&] {
        if (PlanView.HighlightLineCount >= 1 && common::MemberLabels.EdgeWallStorey == Model.CurrentStorey &&
            common::MemberLabels.EdgeWallMode == 1)
            DrawHighlightLines();
    });
}

void WheelFinishTick(ZovMain& w, double now) {
    if (MainState.ActiveSurface == 1) {
        if (PlanWheelTick(now)) {
            w.Timer3.SetEnabled(false);
            if (w.Enabled() && w.SCR.Enabled() && w.Visible()) {
                w.SCR.SetFocus();
                gui::DoEvents();
            }
        }
    } else if (MainState.ActiveSurface == 2) {
        if (now - MainEvents.FrameWheelTime > 0.1 && MainEvents.FrameWheelState == 2) {
            DrawFrameTexts();
            MainEvents.FrameWheelState = 0;
            w.Timer3.SetEnabled(false);
        }
    }
}

void SlideTick(ZovMain& w, double now) {
    const double left = rt::RoundEven(w.SCRimg.Left() + MainEvents.SlideStep);
    if (left < PlanPicWidth() - 80) {
        w.SCRimg.SetLeft(left);
        gui::DoEvents();
        MainEvents.SlideStep += 5;
        return;
    }
    w.Timer4.SetEnabled(false);
    w.SCRimg.SetVisible(false);
    w.SCR.SetEnabled(true);
    MainEvents.SlideStart = now - MainEvents.SlideStart;
}


}  // namespace virmon
