/*
 * Keeps one shared record of which tool windows are open and passes show, hide and unload requests
 * on to the windows themselves. Each request first updates the record and then acts on the window
 * behind the id, if there is one, so the record changes even when no window exists. Seven ids
 * share a byte with the values 0, 1 and 2, reached through StateByte; the others use separate
 * fields or none in these calls. Code such as the slide of Tool2C reads the record directly to
 * decide what to hide.
 */
#include "virmon/toolwindows/toolwindow_services.h"

#include "virmon/design/construction_stages_window.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/fea/fea_window.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

ToolWindowState ToolWindows;

namespace {

// Returns null for ids without such a byte (Force, Wallfrm, Kombine, THform, TemRpr and Fea3D), so
// callers must test the result before writing. A new id falls into that group until it gets a case
// here.
uint8_t* StateByte(ToolWindowId window) {
    ToolWindowState& t = ToolWindows;
    switch (window) {
        case ToolWindowId::Tool1: return &t.Tool1;
        case ToolWindowId::Tool2: return &t.Tool2;
        case ToolWindowId::Tool3: return &t.Tool3;
        case ToolWindowId::Kold: return &t.Kold;
        case ToolWindowId::Tool5: return &t.Tool5;
        case ToolWindowId::Tool6: return &t.Tool6;
        case ToolWindowId::ToolKir: return &t.ToolKir;
        default: return nullptr;
    }
}

}  // namespace

void ShowToolWindow(ToolWindowId window) {
    if (uint8_t* b = StateByte(window)) *b = 2;
    if (window == ToolWindowId::Kombine) ToolWindows.KombineShown = 1;
    if (window == ToolWindowId::THform) ToolWindows.THformShown = 1;
    // The pointer is null for any other id as well as for a window that is not loaded, so one test
    // covers both. The same pattern is used for the windows below.
    if (BeamToolWindow* w = window == ToolWindowId::ToolKir ? OpenBeamToolWindowIfLoaded() : nullptr) {
        w->SetVisible(true);
        w->Activate();
    }
    if (FoundationCheckWindow* w = window == ToolWindowId::TemRpr ? OpenFoundationCheckWindow() : nullptr)
        w->SetVisible(true);
    // The finite-element window can be made without being loaded, hence the second test before it
    // is shown.
    if (Fea3D* w = window == ToolWindowId::Fea3D ? FeaWindowIfMade() : nullptr)
        if (w->Loaded()) w->SetVisible(true);
}

void HideToolWindow(ToolWindowId window) {
    // The old value is not looked at, so a caller that needs to know whether the window was shown
    // must test for 2 first, as SlideTool2CIn does.
    if (uint8_t* b = StateByte(window)) *b = 1;
    if (BeamToolWindow* w = window == ToolWindowId::ToolKir ? OpenBeamToolWindowIfLoaded() : nullptr) w->Hide();
    if (window == ToolWindowId::Tool1) HideMemberToolWindow();
    if (SizeToolWindow* w = window == ToolWindowId::Tool3 ? OpenSizeToolWindow() : nullptr) w->Hide();
    if (ConstructionStagesWindow* w = window == ToolWindowId::Tool5 ? OpenStagesWindow() : nullptr) w->Hide();
    if (FoundationCheckWindow* w = window == ToolWindowId::TemRpr ? OpenFoundationCheckWindow() : nullptr) w->Hide();
    if (Fea3D* w = window == ToolWindowId::Fea3D ? FeaWindowIfMade() : nullptr) w->Hide();
}

void UnloadToolWindow(ToolWindowId window) {
    if (uint8_t* b = StateByte(window)) *b = 0;
    if (window == ToolWindowId::ToolKir) UnloadBeamTool();
    if (window == ToolWindowId::Tool3) CloseSizeToolWindow();
    if (window == ToolWindowId::Tool5) CloseStagesWindow();
    // Tool6 stands for two windows, the copy form and the punching window, and an unload closes
    // both.
    if (window == ToolWindowId::Tool6 && OpenCopyForm()) UnloadCopyForm();  // the copy dialog of the copy modes
    if (window == ToolWindowId::Tool6) ClosePunchingWindow();
    if (window == ToolWindowId::TemRpr) CloseFoundationCheckWindow();
    if (window == ToolWindowId::Fea3D) UnloadFeaWindow();
    if (window == ToolWindowId::Wallfrm) UnloadInfillWallWindow();
    // These ids have no state byte, so their own fields are reset here.
    switch (window) {
        case ToolWindowId::Force: ToolWindows.Force = 0; break;
        case ToolWindowId::Wallfrm: ToolWindows.Wallfrm = 0; break;
        case ToolWindowId::Kombine: ToolWindows.KombineShown = 0; break;
        case ToolWindowId::THform: ToolWindows.THformShown = 0; break;
        case ToolWindowId::TemRpr: ToolWindows.TemRprFlag = 0; break;
        default: break;
    }
}

// Only stores the placement in the record, in twips; no window is moved by this call.
void PlaceKombine(double left, double top, bool moveLock) {
    ToolWindows.KombineLeft = left;
    ToolWindows.KombineTop = top;
    ToolWindows.KombineMoveLock = moveLock;
}

}  // namespace virmon
