#pragma once
// The unit price window FIYAT: the fifteen unit prices and rates of the cost
// summary, the choice of the concrete, reinforcement and earthwork items, and
// "FIYAT.BIL" in the program folder written whole on confirm.

#include <cstdint>
#include <string>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class UnitPriceWindow : public gui::Form {
public:
    UnitPriceWindow();
    ~UnitPriceWindow() override;

    common::ZovForm ZovForm1;
    gui::Frame Frame1;
    gui::ControlArray<gui::Label> Label1;    // items 1..15 at 0..14
    gui::ControlArray<gui::TextBox> Text1;   // items 1..15 at 0..14

    void LabelClick(int index);
    void Confirm();  // the OK of the caption bar

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// Selects price item k (1..12) in its group (concrete 1..6, bars 9, 10,
// earthwork 11, 12), clearing the others of that group; 7 and 8 change no
// flag.
void SelectPriceItem(int k);
// The text of "FIYAT.BIL" for the fifteen prices (one plain decimal per line).
std::string UnitPriceFileText();
// Writes "FIYAT.BIL" whole in the program folder; false (the old file kept,
// the user told) when it cannot be written.
bool WriteUnitPriceFile();

// Command 66: the window, modeless over the disabled main window.
void ShowUnitPriceWindow(std::int32_t argument = 0);
UnitPriceWindow* CurrentUnitPriceWindow();
void CloseUnitPriceWindow();

}  // namespace virmon
