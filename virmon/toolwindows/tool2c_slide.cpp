// The slide of the column and panel tool window and the windows it covers.

#include "virmon/toolwindows/tool2c_slide.h"

#include <cmath>
#include <string>

#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/settings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// At 15 twips to the pixel this is 40 pixels, so a wide screen needs more steps and a longer
// slide.
constexpr double SlideStep = 600;  // twips per step

// A 1920 pixel wide screen gives 28800 twips.
double ScreenTwips() { return std::round(static_cast<double>(MainState.ScreenWidthPx) * 15.0); }

double MainLeft() {
    ZovMain* main = MainWindow();
    return main ? main->Left() : 0;
}

}  // namespace

std::int32_t Tool2CAnimation() { return model::Settings.Tool2C_Lock; }

// For 28800 twips the list is 28800, 28200 ... 0, that is 49 steps. With the animation off the
// loop starts at 0 and yields that one offset.
std::vector<double> SlideInOffsets(double screenTwips, std::int32_t animation) {
    std::vector<double> steps;
    const double w = animation == 1 ? screenTwips : 0;
    for (double o = w; o >= 0; o -= SlideStep) steps.push_back(o);
    return steps;
}

std::vector<double> SlideOutOffsets(double screenTwips, std::int32_t animation) {
    std::vector<double> steps;
    // Unlike the way in, no animation gives an empty list, and the caller's final move does the
    // whole jump.
    if (animation != 1) return steps;
    for (double o = 0; o <= screenTwips; o += SlideStep) steps.push_back(o);
    return steps;
}

// The slide waits 10 ms before each step, so 49 steps take about half a second or more.
void SlideTool2CIn(bool column) {
    if (!Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    const double left = MainLeft();
    for (const double o : SlideInOffsets(ScreenTwips(), Tool2CAnimation())) {
        gui::WaitMs(10);
        w.SetLeft(left + o);
    }
    // The last step need not be 0: 20490 twips ends at an offset of 90. This move puts the edge
    // exactly on the main window's left.
    w.SetLeft(left);
    // The windows it covers, with the main window's marks to show them again.
    if (ToolWindows.Tool1 == 2) {
        HideToolWindow(ToolWindowId::Tool1);
        MainState.Tool1HiddenBySheet = 1.0;
    }
    if (!column) return;
    if (ToolWindows.Kold == 2) {
        HideToolWindow(ToolWindowId::Kold);
        MainState.KoldHiddenBySheet = 1.0;
    }
}

// Tool2Shown is cleared before the loaded test, so the mark goes even when there is no window to
// move.
void SlideTool2COut() {
    MainState.Tool2Shown = 0;
    if (!Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    const double screen = ScreenTwips();
    for (const double o : SlideOutOffsets(screen, Tool2CAnimation())) {
        gui::WaitMs(10);
        w.SetLeft(o);
    }
    w.SetLeft(screen + 30);
}

// Kind 2 is a panel and kind 3 a column; other kinds bring nothing back. A panel goes by
// Tool1SheetMark, not by the marks that SlideTool2CIn sets.
void ReshowCoveredWindows(std::int32_t kind) {
    if (kind == 2) {
        // A panel: tool1 comes back when a result sheet hid it.
        if (MainState.Tool1SheetMark == 1) ShowToolWindow(ToolWindowId::Tool1);
        return;
    }
    if (kind != 3) return;
    if (MainState.Tool1HiddenBySheet == 1.0) ShowToolWindow(ToolWindowId::Tool1);
    if (MainState.KoldHiddenBySheet == 1.0) ShowToolWindow(ToolWindowId::Kold);
}

void Tool2CLockMoveClicked(bool pressed) {
    model::Settings.Tool2C_Lock = pressed ? 1 : 0;
    rt::SaveSetting(model::SettingsApp, "VIRMON", "Tool2C_Lock", pressed ? "1" : "0");
}

}  // namespace virmon
