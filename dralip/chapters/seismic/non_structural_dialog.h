#pragma once
// NONSTRUT: the non-structural members dialog. Ten grid rows of storey,
// member name, Be, Re and mass show the member table from a scroll offset;
// the list beside them offers the storeys or the member kinds of the box in
// focus. Opening reads the project's ".NonStr", closing writes it (or
// deletes it without members); the print button prints the chapter in the
// output chosen in the print selection dialog and closes the dialog.
//
// StorySelFrm: the storey selection of the stair chapter, a check-box list
// of the storeys whose ticks become the stair storey flags on closing.

#include "dralip/engine/print_scroll_bar.h"
#include "dralip/engine/row_background.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip::seismic {

class NONSTRUT : public gui::Form {
public:
    NONSTRUT();

    // The header band under the column heads and the banded background of
    // the row numbers, made before the labels that lie on them.
    ZOVbanner ZOVbanner1;
    LabBack LabBack1;
    gui::ControlArray<gui::TextBox> tex1, tex2, tex3, tex4, tex5;  // 0..9
    gui::ControlArray<gui::Label> Lab;                             // 0..9
    gui::ControlArray<gui::Label> LABEL;                           // column heads
    VScroll VScroll1;
    gui::ListBox List1;
    gui::CommandButton Command, Button1;

    enum ListMode { NoList, StoreyList, KindList };
    int Offset() const { return offset_; }
    int CurrentRow() const { return row_; }
    ListMode Mode() const { return mode_; }

    // The grid from the table at the offset, and back.
    void GETKAT();
    void SETKAT();
    // A key in box `column` (1 storey .. 5 mass) of grid row `row`.
    void BoxKeyDown(int column, int row, int& keyCode);
    // A pick of list item i (from 0).
    void ListClick(int i);
    // A wheel turn: the bar moves 3 rows down for a negative rotation.
    void Wheel(int rotation);
    // "Delete all": every row cleared.
    void DeleteAll();
    // The print button.
    void PrintClick();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    gui::TextBox& Box(int column, int row);
    void Focus(int column, int row);
    void GotFocus(int column, int row);
    void ScrollTo(int offset);
    int offset_ = 0, row_ = 0;
    ListMode mode_ = NoList;
    bool filling_ = false;
};

// The dialog (made on first use), opened over the print selection dialog.
NONSTRUT& NonStructuralDialog();
void ShowNonStructuralDialog();

class StorySelFrm : public gui::Form {
public:
    StorySelFrm();
    gui::ListBox List1;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

StorySelFrm& StairStoreyDialog();
void ShowStairStoreyDialog();

// Wires the two dialogs to the buttons of the print selection dialog.
void RegisterSeismicDialogs();

}  // namespace dralip::seismic
