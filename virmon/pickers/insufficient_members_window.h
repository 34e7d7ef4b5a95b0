#pragma once
// GERKONT: the window of the whole-building member check. A grid of the
// names of the members that fail a check (the list of
// virmon/building/insufficient_list.h, drawn by ListInsufficientSections)
// with a coloured mark per failure and the legend of the marks. Pointing at
// a name raises its cell, a click opens that member (its plan, zoomed onto
// it when "Auto Zoom" is ticked, then its result sheet). When shear walls
// whose earthquake force the diaphragm cannot take are found, the window
// offers to reduce their earthquake stiffness: the flags are set, the
// project is saved and the analysis program is started.
//
// The window is opened by OpenInsufficientMembersWindow; the main window is
// disabled and its check button shows pressed while it is open.

#include <cstdint>

#include "common/controls/yscroll.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// Cell (column 0..5, row 1..22) of the grid and where it is drawn (pixels of
// the grid picture): its text starts at (80 column + 40, 15 row - 5); its hit
// rectangle runs from x = 80 column + 10 to 80 column + 88 and from
// y = 15 row - 5 to 15 row + 10, both ends excluded.
struct InsufficientCell {
    int Column = 0;
    int Row = 0;
    int32_t Entry = 0;  // list entry shown in the cell; 0 none
};

// The cell under (x, y) when it shows an entry of a list of `count` entries
// scrolled by `offset`; Entry 0 when the point is on no such cell.
InsufficientCell InsufficientCellAt(float x, float y, int32_t offset, int32_t count);

class InsufficientMembersWindow : public gui::Form {
public:
    InsufficientMembersWindow();
    ~InsufficientMembersWindow() override;

    common::ZovForm ZovForm1;
    gui::PictureBox PCR;
    common::Yscroll Vscroll1;
    gui::CheckBox Check1;                      // "Auto Zoom"
    gui::CommandButton Command1;               // stiffness reduction, shown when walls qualify
    gui::Frame Frame1;                         // separator above the legend
    gui::ControlArray<gui::Shape> Shape1;      // 0..9, colours of the marks
    gui::ControlArray<gui::Label> Label1;      // 0..10, legend texts; 4 the retrofit note

    // The highlighted cell (Entry 0 none) and the count made at load.
    InsufficientCell Hover;
    int32_t ReducibleWalls = 0;

    // The grid's pointer events, in pixels of PCR.
    void GridMouseMove(float x, float y);
    void GridMouseDown(int button, float x, float y);
    void GridMouseUp(int button);
    void ScrollChanged();
    void AutoZoomClick();
    // Asks, sets the flags, saves and hands over to the analysis program.
    // Returns true when the program started (the viewer then ends).
    bool ReduceWallStiffness();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseUp(int& Button, int& Shift, float& X, float& Y) override;

private:
    void DrawCellFrame(const InsufficientCell& cell, bool sunken);
    bool loading_ = false;
};

// The open window, nullptr when none is open.
InsufficientMembersWindow* OpenInsufficientWindow();
// Made on first use.
InsufficientMembersWindow& InsufficientWindow();
// Closes the window (it stays made; safe from its own event handlers).
void UnloadInsufficientWindow();
// Unloads and destroys the window (the main window's end).
void CloseInsufficientWindow();

}  // namespace virmon
