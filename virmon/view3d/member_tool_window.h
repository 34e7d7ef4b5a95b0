#pragma once
// tool1: the side window in which the result sheets of a selected beam or
// column draw their pictures. Beside its picture SCR it hosts the viewport
// OglTool1 for the finite-element stress view of a beam or shear-wall panel
// (load-case and component lists on top) and the 3D interaction view of a
// column (daytime/night light, spinning with the middle mouse button).

#include <cstdint>
#include <memory>

#include "common/controls/left_form.h"
#include "common/ogl/ogl.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/controls_lists.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// State of the member tool window that the result sheets read and set.
// Tests reset it with `MemberTool = MemberToolState{}`.
struct MemberToolState {
    std::int32_t SelectedKind = 0;    // 2 beam, 3 column (the member selected on the plan)
    std::int32_t SelectedRow = 0;
    std::int32_t ToolViewKind = 0;    // 0 no viewport, 1 stress view, 2 interaction view
    std::uint8_t ToolWindowReady = 0; // 2 loaded or activated, 0 closed
    std::int32_t ToolWindowState = 1; // 1 normal size, 0 full screen
    std::int16_t SpinState = 0;       // 0 idle, 1 stopped, 2 gesture started, 3 spinning
    std::int32_t SpinSpeed = 0;
    std::int32_t SpinRowY = 0;
    std::int32_t SpinPosition = 0;
    bool ToolLight[2] = {false, false};  // daytime light; column diagram in 3D
    std::int16_t FeaLoadCase = 1;
    std::int32_t FeaComponent = 0;
    double ToolWindowTop = 0;         // the tool windows' top position, twips
    double ToolWindowLeft = 0;        // the tool windows' left position, twips
};

extern MemberToolState MemberTool;

// The place (twips) of the column view at its normal size on a screen of
// sw x sh pixels of `twips` twips each, beside a main window whose corner is
// at (mainLeft, mainTop); screens of 981 pixels and wider only.
struct ToolWindowPlace {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
ToolWindowPlace ColumnViewPlace(double sw, double sh, double twips, double mainLeft, double mainTop);

// The component code of position `position` of the component list.
std::int32_t FeaComponentCode(int position);

class tool1 : public gui::Form {
    Q_OBJECT
public:
    tool1();
    ~tool1() override;

    common::LeftForm LeftForm1;  // the caption strip; its maximise button raises MaxBut
    gui::CheckBox LightBut;
    gui::CheckBox Button1;
    gui::Timer Timer1;
    gui::PictureBox SCR;
    gui::ComboBox Combo1;
    gui::ComboBox Combo2;
    gui::CommandButton Command1;
    std::unique_ptr<common::Ogl> OglTool1;

    // Makes a viewport bound to SCR for a result sheet (bitmap mode); the
    // previous one is released.
    common::Ogl& NewViewport(std::int32_t viewKind);
    void ReleaseViewport();

    void Combo1_Click();
    void Combo2_Click();
    void SCR_MouseDown(int Button, float X, float Y);
    void SCR_MouseMove(int Button, float X, float Y);
    void SCR_MouseUp(int Button, float X, float Y);
    void SCR_Wheel(int Delta);
    void Timer1_Timer();
    void LightBut_Click();
    void Button1_Click();
    void Command1_Click();
    void MaxBut(int Case);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    void ListChanged(bool components);
    bool loading_ = false;
};

// The member tool window (made when first asked for).
tool1& MemberToolWindow();
// Hides the member tool window when it has been made.
void HideMemberToolWindow();

}  // namespace virmon
