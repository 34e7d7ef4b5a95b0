#pragma once
// PictureBox: a control that shows a gui::Picture (its persistent drawing,
// kept at the size of the control's inside) and holds controls of its own,
// placed in the picture's scale. Mouse events report co-ordinates in that
// scale. Drawing goes to Surface(); the control repaints from it.

#include "platform/gui/controls_base.h"
#include "platform/gui/picture.h"

#include <QImage>

#include <functional>

namespace gui {

class PictureBox : public Control, public Container {
    Q_OBJECT
public:
    explicit PictureBox(Container& container);
    ~PictureBox() override;

    // The drawing surface (Line, Print, Cls ... and the device calls).
    Picture& Surface() { return const_cast<Picture&>(Synced()); }
    const Picture& Surface() const { return Synced(); }
    // The image the control shows (the persistent drawing).
    const QImage& Image() const { return Synced().Image(); }

    // The Picture property: an image under the drawing (Cls shows it again);
    // with AutoSize the control takes the image's size.
    void SetPicture(const QImage& picture);
    const QImage& PictureImage() const { return surface_.PictureImage(); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    // AutoRedraw: the drawing is always kept; with AutoRedraw off OnPaint
    // runs before each repaint, as the window asks for it.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);   // 0 none, 1 fixed single (sunken, 2 pixels)

    // Scale of the drawing and of the controls inside.
    int ScaleMode() const { return surface_.ScaleMode(); }
    void SetScaleMode(int mode) { surface_.SetScaleMode(mode); }
    double ScaleWidth() const { return Synced().ScaleWidth(); }
    double ScaleHeight() const { return Synced().ScaleHeight(); }
    double ScaleLeft() const { return Synced().ScaleLeft(); }
    double ScaleTop() const { return Synced().ScaleTop(); }
    void SetScaleWidth(double v) { Surface().SetScaleWidth(v); }
    void SetScaleHeight(double v) { Surface().SetScaleHeight(v); }
    void SetScaleLeft(double v) { Surface().SetScaleLeft(v); }
    void SetScaleTop(double v) { Surface().SetScaleTop(v); }
    void Cls() { Surface().Cls(); }

    void SetForeColor(Color c) override;
    void SetBackColor(Color c) override;   // erases the drawing, as Cls does
    // Repaints the control from the drawing now.
    void Refresh() override;

    // Container.
    QWidget* ClientWidget() const override;
    double UnitsPerPixelX() const override;
    double UnitsPerPixelY() const override;
    double ScaleLeftUnits() const override { return Synced().ScaleLeft(); }
    double ScaleTopUnits() const override { return Synced().ScaleTop(); }
    Form* HostForm() const override { return Control::HostForm(); }
    FontSpec AmbientFont() const override { return Font(); }
    const QImage* BackgroundImage() const override { return &Synced().Image(); }

    // Paint: the window asks for a repaint (AutoRedraw off); Resize: the
    // inside changed size.
    std::function<void()> OnPaint;
    std::function<void()> OnResize;

    void CopyDesignFrom(const Control& other) override;

protected:
    double MouseXUnits(double px) const override;
    double MouseYUnits(double py) const override;
    void ApplyFont() override;
    void ApplyColors() override {}

private:
    friend class PictureCanvas;
    // The canvas and the surface at the control's current inside (a hidden
    // window gets no resize events until it is shown).
    const Picture& Synced() const;
    void CanvasResized();
    void CanvasPaint(QWidget* canvas);
    mutable Picture surface_;
    QWidget* canvas_ = nullptr;
    bool autoSize_ = false;
    bool autoRedraw_ = false;
    int borderStyle_ = 1;
    bool inPaint_ = false;
};

}  // namespace gui
