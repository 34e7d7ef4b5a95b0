#pragma once
// tool2, the reinforcement edit window: the surface the member edit screens
// draw on. The screens clear it, caption it, place its two buttons and
// register their clickable items and grid cells (virmon/rebar_edit/
// screen_frame.h); the window hit-tests them, shows hover and press
// feedback, and sends every click to the routine of the screen open for
// the current member kind (edit_window_routes.h). Command(0) applies the
// edit, Command(1) discards it and closes the window.

#include <cstdint>

#include "common/controls/sliders.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "virmon/rebar_edit/screen_frame.h"

namespace virmon {

class RebarEditWindow : public gui::Form {
public:
    RebarEditWindow();
    ~RebarEditWindow() override;

    gui::ControlArray<gui::CommandButton> Command;  // 0 apply, 1 discard and close
    gui::ControlArray<gui::Frame> Frame;            // 0 montage bar options
    gui::CheckBox Check2;                           // montage bars arranged over the neighbours
    gui::ControlArray<gui::CheckBox> Check3;        // 0 left, 1 right neighbour montage length L/4
    gui::Frame Frame2;                              // straight bar options of the neighbours
    gui::ControlArray<gui::CheckBox> Check1;        // 0 left, 1 right neighbour straight bar length L/4
    gui::ListBox List1;                             // welded-mesh list
    common::Xspace Xspace1;                         // bar spacing slider

    // What the frame's drawers need of this window.
    RebarWindow Screen();

    // The pointer for the cell under it (RebarScreen.HotItem, HotCell).
    void ShowHoverPointer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;

private:
    bool busy_ = false;  // a click is being handled
};

// The window, made and loaded on first use; nullptr from EditWindowIfLoaded
// while it is not loaded.
RebarEditWindow& EditWindow();
RebarEditWindow* EditWindowIfLoaded();
void CloseEditWindow();

// Shows tool2 docked over the bottom of the main window from `topTwips`
// (screen twips; below 0 it keeps its place, the main window's top at
// first), its mesh list hidden, and marks it as the open edit screen's
// window.
void ShowEditWindow(double topTwips);

// Shows tool2 as the beam result sheet places it: a band over the bottom
// 358 pixels of the main window.
void ShowEditWindowOverSheet();

// The surface and list of tool2 for the drawers (an empty surface while
// it is not loaded).
RebarWindow EditWindowScreen();

// Clears tool2 for a new screen: back colour button face, caption, the two
// buttons at their places, the option frames, list and slider hidden.
void ClearEditWindow(std::string_view caption);

// The handlers of tool2, callable without the window (tests and the
// headless runs): a mouse-down at (x, y), the buttons, the list and the
// slider.
void EditWindowMouseDown(double x, double y);
void EditWindowApply();
void EditWindowDiscard();
void EditWindowListClick(std::int32_t row);
void EditWindowSliderChange(std::int32_t value);

}  // namespace virmon
