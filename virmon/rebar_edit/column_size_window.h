#pragma once
// KOLD, the column size window: the columns of one plan position on every
// storey, top storey first, ten rows at a time, each with its section sizes
// in two boxes (one for a circular section), its reinforcement text and its
// As/Ac. A typed size or a size button changes the column and is carried
// through the stack; with the copy box ticked a click on a row's text copies
// the current column's reinforcement to that row; "vertical bar
// arrangement" makes every lower column carry at least the bars above it.
// In panel mode (command 86, a shear-wall panel beam) the rows are the
// panels of the wall over the storeys (PanelList) with their end-zone bars,
// without size boxes; copy and arrangement work on the panels' bars.
// Tests reset the state with `SizeWindow = ColumnSizeWindowState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "common/controls/left_form.h"
#include "common/controls/yscroll.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

struct ColumnSizeWindowState {
    std::vector<std::int32_t> List;   // column table rows, top storey first
    std::int32_t Top = 0;             // list position of row 0
    std::int32_t Row = 0;             // row of the size box that had the focus last
    std::int32_t Box = 1;             // 1 the Bx box, 2 the By box
    std::uint8_t State = 0;           // 2 while the window is active
    std::int32_t HoverLabel = -1;
    std::int32_t HoverRebar = -1;     // the DON label marked in copy mode
    std::int32_t SourceRow = -1;      // the current column's row when the copy mode was switched
    std::int32_t RequestedMember = 0; // the column the window was last opened for
    bool PanelMode = false;           // the rows are wall panels (PanelList)
    std::string LastMessage;          // the last message box text
};

extern ColumnSizeWindowState SizeWindow;

class ColumnSizeWindow : public gui::Form {
public:
    ColumnSizeWindow();
    ~ColumnSizeWindow() override;

    common::LeftForm LeftForm1;
    gui::CheckBox Check1;                        // copy mode
    gui::CommandButton Command1;                 // vertical bar arrangement
    gui::ControlArray<gui::CommandButton> Lab;   // 0..9 the member of each row
    gui::ControlArray<gui::Label> DON;           // 0..9 bars, 10..19 As/Ac
    gui::Frame Frame2;
    gui::ControlArray<gui::TextBox> tex1;        // Bx (or the diameter)
    gui::ControlArray<gui::TextBox> tex2;        // By
    gui::ControlArray<gui::Label> LABEL;         // 0 Bx, 2 By, 4 bars, 5 As/Ac, 6 row header
    gui::Frame Frame1;                           // "User key"
    gui::ControlArray<gui::CommandButton> key;   // 56 sizes 20..295 cm
    common::Yscroll VScroll1;
    gui::Timer Timer1;                           // 100 ms: the hover mark of a row button left

    // Shows the rows from SizeWindow.Top.
    void FillRows();
    // The typed sizes of the visible rows into the column table.
    void ReadRows();
    // Event handlers, callable without the mouse (tests).
    void SizeBoxGotFocus(int box, int row);
    void SizeBoxLostFocus(int box, int row);
    void SizeKeyClick(int index);
    void CopyModeClick();
    void RebarTextMouseDown(int row);
    void ArrangeClick();
    void ScrollChange();
    void RowButtonClick(int row);
    // The right button: the copy mode off, or, outside it, the window closed.
    void RightButton();
    // Enter and the arrow keys in a size box (box 1 Bx, 2 By); true when
    // the key moved the focus (the box's own editing is left alone).
    bool SizeBoxKeyDown(int box, int row, int keyCode);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseUp(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;

public:
    // The row button under the pointer turns light green; the one left
    // gets the button face again (-1: none under the pointer).
    void HoverRowButton(int row);
    // Timer1's tick: while the window is active, a marked row button the
    // pointer is no longer over gets the button face again.
    void HoverTimerTick(bool pointerOverMarkedButton);
};

// Opens KOLD for the column `column` (the stack of its plan position).
void ColumnRebarTable(std::int32_t column = 0);
// Opens KOLD in panel mode on the panel list that ShowPanelRebarEditor
// gathered (PanelList).
void PanelRebarTable();
ColumnSizeWindow* CurrentColumnSizeWindow();
// KOLD made and loaded when it is not, without showing it.
ColumnSizeWindow& LoadedColumnSizeWindow();
void CloseColumnSizeWindow();

// The reinforcement text and As/Ac text of a column of the stack as the
// rows show them (polygon sections from their bar lines).
struct SizeRowTexts {
    std::string Bars, Ratio;
};
SizeRowTexts ColumnSizeRowTexts(std::int32_t column);

}  // namespace virmon
