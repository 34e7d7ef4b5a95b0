#pragma once
// BILGI, the one-line entry box: a member name to find (mode 1), an axis name
// for the frame diagram (mode 2) or a percentage (mode 4). The main window
// is disabled while the box is open and enabled again when it closes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// Finds the member the entry names ("K105", "105": a member letter of the
// language or none, then the member number) and opens its sheet. Returns 1
// when found; `status` is the text of the box's status bar.
int32_t FindMemberByName(std::string_view entry, std::string& status);

// Reads an axis entry ("3X", "12y"): family 1 for X, 2 for Y, the number at
// the start of the text. False when it names no family or an axis the
// project does not have.
bool ReadAxisEntry(std::string_view entry, int32_t& family, int32_t& number);

// A percentage entry: the number at the start, rounded, within 0..100.
int32_t ReadPercentEntry(std::string_view entry);

class NameBox : public gui::Form {
public:
    NameBox();
    ~NameBox() override;

    gui::TextBox Text1;
    gui::CommandButton OkButton;
    gui::StatusBar StatusBar1;

    // The OK of the box: true when it closed.
    bool Ok();

protected:
    void Form_Unload(int& Cancel) override;
};

// The box for commands 50 (mode 1) and 53 (mode 2): placed, captioned,
// emptied, shown modeless over the disabled main window.
void ShowNameBox(int32_t mode);

// Destroys the box (the main window's end).
void CloseNameBox();

// The open box, nullptr when none is open.
NameBox* OpenNameBox();

}  // namespace virmon
