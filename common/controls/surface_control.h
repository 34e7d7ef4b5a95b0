#pragma once
// SurfaceControl: the base of the viewer's own controls that draw themselves in
// pixels on a surface that keeps its drawing (the button frame, the top tab
// bar, the frame strip, the large check box, the sliders, the progress bar).
// The window repaints the control from that surface. Controls of the host
// window may be placed inside it, in twips.
//
// Mouse input on the control's own surface (not on the controls placed
// inside it) goes to the SurfaceMouse... handlers in pixels; each control
// raises its own events from there. The handlers are public so that a host
// window and the tests can drive a control the way the pointer does.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/gui/controls_base.h"
#include "platform/gui/picture.h"

namespace common {

class SurfaceControlWidget;

class SurfaceControl : public gui::Control, public gui::Container {
    Q_OBJECT
public:
    ~SurfaceControl() override;

    // The drawing surface, in pixels, at the control's size.
    gui::Picture& Surface();
    const gui::Picture& Surface() const;
    // The surface's size in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Size in pixels (the control's own size; Width and Height are twips).
    void SetPixelSize(int widthPx, int heightPx);
    void SetPixelWidth(int widthPx);
    void SetPixelHeight(int heightPx);
    // Twips setters of the control; a new size reaches SurfaceResized at once.
    void SetWidth(double twips) override;
    void SetHeight(double twips) override;

    // ---- Container: controls placed inside, in twips ------------------------
    QWidget* ClientWidget() const override { return Widget(); }
    gui::Form* HostForm() const override { return Control::HostForm(); }
    gui::FontSpec AmbientFont() const override { return Font(); }
    // The controls placed inside this one, in the order they were made.
    std::vector<gui::Control*> Children() const;

    // Whether the window under the screen pointer is this control's own
    // surface (false over a control placed inside it). Tests replace the
    // answer with PointerProbe.
    bool PointerOnSelf() const;
    std::function<bool()> PointerProbe;

    // ---- Pointer on the surface (pixels) -----------------------------------
    virtual void SurfaceMouseDown(int button, int shift, float x, float y);
    virtual void SurfaceMouseMove(int button, int shift, float x, float y);
    virtual void SurfaceMouseUp(int button, int shift, float x, float y);

    // Property change notice to the host (the property's name).
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    explicit SurfaceControl(gui::Container& container);

    // The surface took a new size (the control was resized).
    virtual void SurfaceResized() {}
    // The window is about to repaint the control from its surface.
    virtual void SurfacePaint() {}
    // The pointer left the control's window (Qt's leave notice).
    virtual void SurfaceLeave() {}
    // The control lost the keyboard focus.
    virtual void SurfaceFocusOut() {}

    void MarkChanged(const std::string& property);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyColors() override {}

private:
    friend class SurfaceControlWidget;
    void Synchronise() const;
    void CheckResize();
    void Paint(QWidget* w);

    SurfaceControlWidget* surfaceWidget_ = nullptr;
    mutable gui::Picture surface_;
    bool inPaint_ = false;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
};

}  // namespace common
