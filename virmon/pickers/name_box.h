#pragma once
// BILGI, the one-line entry box: a member name to find (mode 1), an axis name
// for the frame diagram (mode 2) or a percentage (mode 4). The main window
// is disabled while the box is open and enabled again when it closes.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/controls/prog_bar.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// Finds the member the entry names ("K105", "105": a member letter of the
// language or none, then the member number) and opens its sheet. Returns 1
// when found; `status` is the text of the box's status bar.
int32_t FindMemberByName(std::string_view entry, std::string& status);

// Reads an axis entry ("3X", "12y"): family 1 for X, 2 for Y, the number at
// the start of the text ("X3" gives 0). False only when it names no family
// (an empty entry included).
bool ReadAxisEntry(std::string_view entry, int32_t& family, int32_t& number);

// A percentage entry: the number at the start, rounded, within 0..100.
int32_t ReadPercentEntry(std::string_view entry);

class NameBox : public gui::Form {
public:
    NameBox();
    ~NameBox() override;

    // The caption bar: the caller's caption, its OK button runs the OK of
    // the box, its close button unloads it.
    common::ZovForm ZovForm1;
    gui::TextBox Text1;
    gui::StatusBar StatusBar1;
    // Mode 4: the countdown bar, the "%" beside the entry and its clock.
    common::ProgBar ProgBar1;
    gui::Label Label1;
    gui::Timer Timer1;

    // The OK of the box: true when it closed.
    bool Ok();
    // One tick of the mode-4 countdown: the bar shows the share of the ten
    // seconds since the last edit; past them the box closes, the percentage
    // untouched.
    void CountdownTick();

    // Mode 4: the percentage OK stored (0 nothing to change) and the time of
    // the last edit (seconds since midnight).
    int32_t RebarIncrementPercent = 0;
    double EditTime = 0;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// The box for commands 50 (mode 1) and 53 (mode 2): placed, captioned,
// emptied, shown modeless over the disabled main window.
void ShowNameBox(int32_t mode);

// Mode 4, for the beam design run's deflection pass: the box at 1200, 1200
// twips with the caller's caption, status text and proposed percentage,
// shown modal over the main window. Returns the percentage OK gave (0..100),
// 0 when the box was closed or its ten seconds ran out.
int32_t AskRebarIncrementPercent(const std::string& caption, const std::string& status, const std::string& proposed);

// Destroys the box (the main window's end).
void CloseNameBox();

// The open box, nullptr when none is open.
NameBox* OpenNameBox();

}  // namespace virmon
