#pragma once
// The foundation punching window (Tool6) and the foundation check window
// (TemRpr). The punching check and the general foundation check fill them;
// the windows keep their caption bars in place, the shared states current,
// and the check window folds to its caption bar when the pointer leaves it.
// Tests reset the state with `FoundationWindows = FoundationWindowState{}`.

#include <cstdint>

#include "common/controls/button.h"
#include "common/controls/left_form.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// The windows' load states are the tool-window states of the main window
// (`ToolWindows.Tool6`: 0 not loaded, 2 loaded; `ToolWindows.TemRprFlag`:
// 0 not loaded, 1 shown, 2 hidden), which show, hide and unload them.
struct FoundationWindowState {
    // 1 unfolded and watching the pointer, 2 folded, 3 unfolding, 0 no folding.
    std::uint8_t CheckWindowFold = 0;
    // The check window's full height (twips; 0 until its first activation)
    // and its fold counter 0..20.
    double CheckWindowFullHeight = 0;
    std::int32_t FoldCounter = 0;
};

extern FoundationWindowState FoundationWindows;

// One fold step of the check window: the new height in twips, or a value
// below 0 when the height stays. `inside` is the pointer strictly inside
// the window's rectangle.
double FoldStepHeight(bool inside);

// Whether the screen pixel (x, y) lies strictly inside the window placed at
// left, top with width and height (all twips).
bool PointerInsideWindow(double left, double top, double width, double height, int x, int y);

class PunchingWindow : public gui::Form {
public:
    PunchingWindow();
    ~PunchingWindow() override;

    gui::PictureBox SCR;
    gui::ListBox List1;
    common::LeftForm LeftForm1;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
};

class FoundationCheckWindow : public gui::Form {
public:
    FoundationCheckWindow();
    ~FoundationCheckWindow() override;

    gui::Timer Timer1;
    common::ZovForm ZovForm1;
    common::Button Button1;
    // The raft analysis base path the button passes to the raft program
    // (the reinforcement tool window's Tag; empty until the raft results
    // were found).
    std::string RaftBasePath;

    void FoldTick();
    // At each activation: the full height kept at the first one, the fold
    // timer started.
    void StartFolding();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
};

// The one instance of each, made on first use.
PunchingWindow& ThePunchingWindow();
FoundationCheckWindow& TheFoundationCheckWindow();
// The loaded window, or null.
PunchingWindow* OpenPunchingWindow();
FoundationCheckWindow* OpenFoundationCheckWindow();
void ClosePunchingWindow();
void CloseFoundationCheckWindow();

}  // namespace virmon
