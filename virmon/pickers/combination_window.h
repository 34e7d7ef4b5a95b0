#pragma once
// KOMBINE: the tool window in which the engineer picks what the force and
// displacement displays show (the frame drawing, a numbered combination,
// a wall-analysis or capacity-moment case, a mode, the time history or a
// mixed combination of the project). The choices themselves are in
// combination_picker.h; this is the window around them.

#include "common/controls/but_frm.h"
#include "common/controls/left_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class CombinationWindow : public gui::Form {
public:
    CombinationWindow();
    ~CombinationWindow() override;

    common::LeftForm LeftForm1;
    common::ButFrm Frame1;                        // the group box around every option
    gui::ControlArray<gui::OptionButton> Option;  // codes 0..40
    gui::OptionButton Option2;                    // time history (50)
    gui::OptionButton Option3;                    // mixed combination
    gui::ComboBox Combo1;
    gui::Label Label1;                            // "MODAL ANALIZ"
    gui::ControlArray<gui::CheckBox> Check2;      // 0 linear, 1 nonlinear analysis
    gui::CheckBox Check1;                         // "Hinge": the pushover hinge display of a seismic case
    common::ButFrm Frame2;                        // the capacity moments shown by the frame drawing
    gui::ControlArray<gui::OptionButton> Option1; // 0 "Mr ", 1 "Mr-Mg-Mq "

    void OptionClick(int code);
    void TimeHistoryClick();
    void MixedClick();
    void MomentDisplayClick(int index);
    void AnalysisBoxClick();
    void Apply();  // the OK of the caption strip

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Mark(int code);
    void SetAnalysisBoxes(int code);
    void PlaceHingeBox(int code);
    void LayOut(int heightTwips, bool wallRows, bool capacityRows, bool timeHistoryRow);
    bool settingBoxes_ = false;
};

// The caption of option k (0..40), Turkish and English.
const char* CombinationOptionCaption(int code, bool english);

// Command 54: the picker loaded and shown beside the plan.
void ShowCombinationPicker();
void CloseCombinationWindow();
CombinationWindow* CurrentCombinationWindow();

}  // namespace virmon
