#pragma once
// ToolKir: the beam reinforcement window docked along the bottom of the
// main window. It shows the bar groups of the beam in work and of the two
// beams that continue it in twenty boxes around a picture of the beam,
// steps to the previous or next beam of the line, toggles the L/4 marks,
// opens the bar choice panel of a box, and its OK writes the bars back.

#include <array>
#include <cstdint>
#include <memory>

#include "common/controls/sliders.h"
#include "common/controls/zov_form.h"
#include "common/controls/but_frm.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/toolwindows/beam_tool_picture.h"

namespace virmon {

class BeamToolWindow : public gui::Form {
public:
    BeamToolWindow();

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::CommandButton> Button2;
    gui::CheckBox LockMon;
    gui::ComboBox Combo1;
    gui::CheckBox Check1, Check2;
    gui::ControlArray<gui::CommandButton> Arrow;
    gui::ControlArray<common::ButFrm> ButFrm1;
    std::array<std::unique_ptr<gui::TextBox>, BeamToolBoxCount> Text1;
    gui::TextBox TextOFF;
    gui::PictureBox FrmBar;
    common::Xspace Xspace1, Xspace2;
    gui::ControlArray<gui::Label> Label1;
    gui::ControlArray<gui::Label> CM2;

    // Loads the current beam when it changed and sets the caption.
    void Activate();
    // Redraws the picture and sets the controls from BeamTool.
    void DrawBeamTool();
    // Opens the bar choice panel of box i.
    void OpenPanel(int box);
    void ClosePanel();
    // Steps to the previous (-1) or next (+1) beam of the line.
    void StepBeam(int direction);
    void ArrowClick(int i);
    void PanelMouseMove(float x, float y);
    void PanelMouseDown(int button);
    void Apply();

    const BeamToolLayout& Layout() const { return layout_; }
    std::int32_t LastLoadedBeam() const { return lastLoaded_; }
    // 1 once the keys reach the window; a pointer move then leaves the focus.
    bool KeyFocusMark() const { return keyFocus_; }
    // The next activation loads the current beam again.
    void ForgetLoadedBeam() { lastLoaded_ = 0; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize() override;
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;

private:
    void KeyDown(int key);
    // Builds the bar panel of the box in work again, with its size and sliders.
    void RebuildPanel();
    // The main window's first result surface takes the keys when it is shown.
    void FocusResultSurface();
    BeamToolLayout layout_;
    std::int32_t lastLoaded_ = 0;
    int hover_ = 0;
    bool keyFocus_ = false;  // the keys reach the window (arrows step, Enter applies)
};

// The window, made on first use.
BeamToolWindow& BeamToolWindowInstance();
BeamToolWindow* OpenBeamToolWindowIfLoaded();
// Docks the window under the main window and shows it for `beam`.
void ShowBeamTool(std::int32_t beam);
void UnloadBeamTool(std::int32_t argument = 0);
// The main window's height allows the docked window (at least 861 pixels).
bool BeamToolFits(double mainHeightPx);

}  // namespace virmon
