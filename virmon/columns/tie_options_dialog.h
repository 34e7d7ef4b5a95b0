#pragma once
// Kol2etrFrm, the column tie options: the second inner tie of columns and
// its two aspect-ratio limits, the middle zone of column ties from the lap
// splice of the bars (TBDY2018) and its least length, the least tie
// spacing of the confinement zone for 8 and 10 mm ties, the end-zone tie
// condition of walls in the critical height, and welded mesh in polygon
// walls. OK stores the nine values in the settings store (section
// "VIRMON") and in the model; a change that alters the column bar
// arrangement ticks the rebar selection window's arrangement switch. The
// rebar selection window opens it, modeless, at its own left and top.

#include <cstdint>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// The least end-zone bar diameter (mm) of walls for tie spacing s (cm):
// 2 x RoundUp(s / 1.2), raised to the least column bar of 14 mm or more.
std::int32_t LeastEndZoneBarDiameter(double spacing);

class Kol2etrFrm : public gui::Form {
public:
    Kol2etrFrm();
    ~Kol2etrFrm() override;

    common::ZovForm ZovForm1;
    gui::Frame Frame1, Frame2;
    gui::CheckBox Check1, Check2, Check3, Check4;
    gui::ControlArray<gui::TextBox> Text1;       // 0, 1 the limits, 2 the end-zone spacing, 3 the middle zone
    gui::CommandButton Command1;                 // Default
    gui::ControlArray<gui::Label> Label1;        // 0 confined zone, 1 ø10, 2 ø8, 3 least spacing
    gui::ControlArray<gui::ComboBox> minCom;     // 0 ø8, 1 ø10 spacing
    gui::Label Label2, Label3, Label4, Label5, Label6;
    gui::PictureBox Image1, Image2;

    void OkClick();
    void DefaultClick();
    void EndZoneSpacingChange();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// Opens the dialog, modeless, owned by the rebar selection window at its
// left and top; with `focusSpacing8` the focus goes to the ø8 spacing list.
void ShowColumnTieOptions(bool focusSpacing8 = false);
Kol2etrFrm* CurrentColumnTieOptions();
void CloseColumnTieOptions();

}  // namespace virmon
