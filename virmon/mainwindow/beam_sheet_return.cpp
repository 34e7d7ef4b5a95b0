/*
 * Switches the main window's frames and then reopens the tool windows that the shared state marks
 * as in use, with the beam tool taking precedence over tool2.
 */
#include "virmon/mainwindow/beam_sheet_return.h"

#include <cstdint>

#include "model/project/project_model.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"

using namespace model;

namespace virmon {

void RestoreBeamSheetWindows(ZovMain& w) {
    w.Frame[3].SetVisible(true);
    w.Frame[5].SetVisible(true);
    w.Frame[11].SetVisible(false);
    if (MainState.WideTool1 == 1.0 && MainState.ScreenWidthPx > 980) ShowToolWindow(ToolWindowId::Tool1);
    const int32_t beam = MainState.CurrentMemberNumber;
    // The range test comes first so that the table is not read for a number outside it; such a
    // number counts as a plain beam.
    const bool panel = beam >= 1 && beam <= Model.BeamTotal && Model.BeamTable[beam].V15 != 0;
    if (!panel && ToolWindows.ToolKir != 0) ShowToolWindow(ToolWindowId::ToolKir);
    else if (MainState.Tool2Shown == 1.0) ShowToolWindow(ToolWindowId::Tool2);
    if (ToolWindows.Kold == 2) ShowToolWindow(ToolWindowId::Kold);
}

}  // namespace virmon
