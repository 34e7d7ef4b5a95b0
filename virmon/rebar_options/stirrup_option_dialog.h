#pragma once
// Kir2etrFrm, the beam stirrup option dialog of the rebar selection dialog:
// for stirrups of 8, 10 and 12 mm the smallest spacing e of one stirrup and
// whether a second stirrup may stand in below it, the narrowest beam for a
// second stirrup, 5 cm spacing steps, and the confinement zone over the
// whole span of beams that carry a secondary beam. OK stores the values
// (settings store, be into the options) and switches the beams'
// rearrangement on when one changed; it is the only way to close it.

#include <array>
#include <vector>
#include <string>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// What the dialog's boxes hold at OK.
struct StirrupOptionInput {
    std::array<std::string, 3> Spacing;  // Text1(0..2) as typed
    std::array<int, 3> Second{};         // Check1(0..2)
    std::string Width;                   // Text1(3), be
    int Steps5 = 0;                      // Check2
    int SecondaryBeam = 0;               // Check3
};

// The boxes as the stored values fill them.
StirrupOptionInput StirrupOptionsShown();
// OK: stores the values; true when one of them changed.
bool ConfirmStirrupOptions(const StirrupOptionInput& in);
// The second-stirrup switches after box i changed to `ticked`: they stay a
// run that ends at 12 mm.
std::array<int, 3> SecondStirrupRun(std::array<int, 3> boxes, int i);
// The code's confinement spacing rule shown under the boxes.
std::string ConfinementRuleText();

class Kir2etrFrm : public gui::Form {
public:
    Kir2etrFrm();
    ~Kir2etrFrm() override;

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::TextBox> Text1;   // 0..2 e, 3 be
    gui::ControlArray<gui::CheckBox> Check1; // 0..2 second stirrup
    gui::CheckBox Check2, Check3;
    gui::ControlArray<gui::Label> Label1;    // heads, rows and the rule (6)
    gui::PictureBox Picture1;                // the beam section with its two stirrups

    void Confirm();
    StirrupOptionInput Input();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void SecondClick(int i);
    void DrawSection();
    bool filling_ = false;
};

// Shown modeless over the rebar selection dialog at (left, top), twips.
void ShowStirrupOptionDialog(double left, double top);
Kir2etrFrm* CurrentStirrupOptionDialog();
void CloseStirrupOptionDialog();

}  // namespace virmon
