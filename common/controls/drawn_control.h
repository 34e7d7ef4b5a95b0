#pragma once
// DrawnControl: the base of the controls that draw themselves. The control's
// window shows a gui::Picture in pixels (its persistent drawing, kept at the
// window's size) and hands the window's pointer, key, focus and size events
// to virtual handlers in pixels. The same entry points (MouseDownAt ...)
// take simulated input, so a control behaves the same under a test as under
// the mouse. The control is also a container: parts that are controls of
// their own (a scroll bar inside a list) are placed in it in twips.

#include <functional>
#include <memory>
#include <optional>

#include <QPoint>
#include <QWidget>

#include "platform/gui/controls_base.h"
#include "platform/gui/picture.h"


namespace common {

class DrawnControl : public gui::Control, public gui::Container {
    Q_OBJECT
public:
    explicit DrawnControl(gui::Container& container);
    ~DrawnControl() override;

    // The drawing, kept at the window's size.
    gui::Picture& Surface() { return surface_; }
    const gui::Picture& Surface() const { return surface_; }
    int PixelWidth() const { return surface_.PixelWidth(); }
    int PixelHeight() const { return surface_.PixelHeight(); }
    // Size of the window in pixels.
    void SetPixelSize(int widthPx, int heightPx);
    // Takes the window's size for the drawing when it changed (a hidden
    // window gets its resize event only when shown) and runs ResizeEvent;
    // true when it did.
    bool SyncSize();
    // Shows the drawing on the window now.
    void Present();

    // ---- Input in pixels of the control (the window's events and tests) ----
    // Press and release also give the click: a release over the control after
    // a press over it raises ClickEvent with the button of the press.
    void MouseDownAt(int button, int shift, float x, float y);
    void MouseMoveAt(int buttons, int shift, float x, float y);
    void MouseUpAt(int button, int shift, float x, float y);
    void DblClickAt(int button, int shift, float x, float y);
    // A key pressed: KeyDown with its code, then KeyPress with the character
    // it types (a key that types none raises no KeyPress). Its release
    // raises KeyUp as for every control.
    void KeyDownAt(int keyCode, int shift);
    void KeyPressAt(int keyAscii);
    // Whether the pointer is over this control's window (the hover and leave
    // test of the controls; tests replace it with SetPointerProbe), and where
    // it is in pixels of the control when it is.
    bool PointerOver() const;
    std::optional<QPoint> PointerPos() const;

    // Container: parts placed in twips.
    QWidget* ClientWidget() const override { return Widget(); }
    gui::Form* HostForm() const override { return gui::Control::HostForm(); }

protected:
    virtual void MouseDownEvent(int button, int shift, float x, float y);
    virtual void MouseMoveEvent(int buttons, int shift, float x, float y);
    virtual void MouseUpEvent(int button, int shift, float x, float y);
    virtual void DblClickEvent(int button, int shift, float x, float y);
    virtual void ClickEvent(int button);
    virtual void KeyDownEvent(int keyCode, int shift);
    virtual void KeyPressEvent(int keyAscii);
    virtual void ResizeEvent() {}
    virtual void ShowEvent() {}
    virtual void HideEvent() {}
    virtual void FocusEvent(bool gained) { (void)gained; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyColors() override {}

    // False once the control was destroyed (a handler unloaded its host).
    std::shared_ptr<bool> Life() const { return life_; }

private:
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    gui::Picture surface_;
    bool sized_ = false;
    bool pressedInside_ = false;
    int pressButton_ = 0;
};

// Replaces the pointer test of every drawn control: the probe answers the
// pointer's position in pixels of the window when the pointer is over it
// (nullptr: the real test, which asks for the window under the screen
// pointer).
void SetPointerProbe(std::function<std::optional<QPoint>(const QWidget*)> probe);

}  // namespace common
