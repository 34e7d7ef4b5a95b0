#pragma once
// VIEW3D: the modeless window in which the engineer looks at the building in
// 3D. It lays out its tool strip, the light strip and the host view, routes
// the host's events to the view driver CXXX and keeps the view's flags.

#include <memory>
#include <string>

#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace gl {
class HostView;
}

namespace virmon {

class CXXX;

class VIEW3D : public gui::Form {
    Q_OBJECT
public:
    VIEW3D();
    ~VIEW3D() override;

    gl::HostView* glxCtl1 = nullptr;
    gui::Label ZovForm1;
    gui::Frame Frame1;
    gui::ControlArray<gui::CheckBox> Command1;
    gui::CheckBox Button1;
    gui::PictureBox LightTone;
    gui::Shape LightShp;
    gui::Label Label1;
    gui::Timer Timer1;

    // A new driver replaces the current one, the host rebuilds its context
    // (and so the scene) and takes the keyboard focus.
    // A new driver and scene; `inSlices`: the scene is built between the
    // window's events while the picture shown stays.
    void Restart(bool inSlices = false);
    // The driver, its scene completed first.
    CXXX* Driver() const;
    // Resize handling is left out while the window is being sized by code.
    bool SuppressResize = false;

    void Command1_Click(int Index);
    void Button1_Click();
    void LightTone_MouseMove(int Button, float X);
    void Timer1_Timer();
    void Wheel(int amount, int keyState);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Form_Activate() override;

private:
    void PlaceLightStrip();
    // Shows the main window's 3D button down (the view open) or up.
    void ShowMainButtonPressed(bool pressed);
    void WireHost();
    std::unique_ptr<CXXX> driver_;
    int dragFlag_ = 0;
    bool loadingButtons_ = false;
};

// The view window, nullptr while it has not been made.
VIEW3D* View3DWindow();
// Shows the member name in the hover label (Label1).
void SetPickLabel(const std::string& text, bool visible);
// Makes the view's GL context current again.
void SelectView3DContext();
// Opens the view window beside the plan (the main window's 3D button).
void OpenView3D();
// Restarts an open view (rebuilds its scene).
void RestartView3D();

}  // namespace virmon
