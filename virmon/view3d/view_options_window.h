#pragma once
// VIEWops: the small dialog in which the engineer ticks what the 3D scene
// shows and edits the member colours with three sliders; it restarts the
// view when it closes after a change.

#include "common/controls/but_frm.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"

namespace virmon {

class VIEWops : public gui::Form {
    Q_OBJECT
public:
    VIEWops();

    common::ButFrm ButFrm2, ButFrm3, ButFrm1;
    gui::Frame Frame4;
    gui::ControlArray<gui::CheckBox> Check1;
    gui::ControlArray<gui::OptionButton> Option1;
    gui::ControlArray<gui::Label> Label1;
    gui::ControlArray<gui::VScrollBar> Slider1;
    gui::ControlArray<gui::Shape> Shape1;  // red, green and blue swatches above the sliders
    gui::Shape BALL;                       // marker beside the selected colour label
    gui::Label Picture1;
    gui::CheckBox Check2;
    gui::CommandButton Command1, Command2, Command3;

    void Label1_Click(int Index);
    void Slider1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The option word the boxes give.
    std::int32_t OptionWordFromBoxes();
    bool ColoursChanged() const { return coloursChanged_; }
    int SelectedItem() const { return selected_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void ColourLabel(int item);
    void SlidersFromItem(int item);
    void PreviewFromSliders();
    void MarkSelectedLabel(int item);
    int selected_ = 0;
    bool slidersLive_ = false;
    bool coloursChanged_ = false;
};

// Opens the options dialog beside the view.
void OpenViewOptionsWindow();
// The dialog while it is open (tests), else nullptr.
VIEWops* ViewOptionsWindow();

}  // namespace virmon
