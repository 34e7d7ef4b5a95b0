#pragma once
// donsec, the rebar selection window of command 1, as far as the column
// tie options need it: its column frame with the button that opens them and
// the column bar-arrangement switch, which, ticked when OK is pressed,
// re-designs the columns and walls. The bar diameter choices, the mesh side
// and the further option dialogs of this window are not here.

#include <cstdint>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class donsec : public gui::Form {
public:
    donsec();
    ~donsec() override;

    common::ZovForm ZovForm1;
    gui::Frame Frame1;                             // columns and walls
    gui::CommandButton Button1;                    // the column tie options
    gui::ControlArray<gui::CheckBox> DonDuzChk;    // 2: arrange the column bars again

    void OkClick();

protected:
    void Form_Load() override;
};

// Command 1: shows the window (modeless, over the main window).
void ShowRebarOptionsWindow(std::int32_t argument = 0);
donsec* CurrentRebarSelectionWindow();
void CloseRebarSelectionWindow();

}  // namespace virmon
