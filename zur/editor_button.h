#pragma once
// The editor's push button: an owner-drawn, skinnable button that draws its
// face, caption and picture in pixels on a surface of its own. Faces by
// ButtonType: 1 raised 3D, 2 rounded gradient, 3 bevelled, 4 flat with a thin
// border, 5 thin border on hover, 6 flat highlight on hover, 7 flat highlight
// on hover with a thin border otherwise, 8 captured background, 9 to 11 no
// face, 12 raised border on hover. States: normal, hovered, pressed,
// disabled.
//
// Events (raised to the window before the button acts; the button acts on
// what the handler leaves in the by-reference arguments): Click
// (Control::OnClick), MouseDown, MouseMove, MouseUp and KeyDown (the
// Control event members of the same names).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/gui/controls_base.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/picture.h"
#include "zur/button_colours.h"
#include "zur/property_bag.h"

class QShortcut;

namespace zur {

class ButtonSurfaceWidget;

class Button : public gui::Control {
    Q_OBJECT
public:
    // A created control: shown, but with no properties yet; the window then
    // calls InitProperties (placed new) or ReadProperties (stored values).
    explicit Button(gui::Container& container);
    ~Button() override;

    // ---- Host notifications ------------------------------------------------
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    // The container's colours or font changed.
    void AmbientChanged();
    // While designing, BackColor also sets BackOver and ForeColor ForeOver.
    void SetDesignMode(bool design) { designMode_ = design; }

    // ---- Properties --------------------------------------------------------
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c) override;
    Color BackOver() const { return backOver_; }
    void SetBackOver(Color c);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c) override;
    Color ForeOver() const { return foreOver_; }
    void SetForeOver(Color c);
    Color MaskColor() const { return maskColor_; }
    void SetMaskColor(Color c);
    std::int32_t ButtonType() const { return buttonType_; }
    void SetButtonType(std::int32_t type);
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    bool ButtonEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) override;
    // Font, FontBold ... are Control's; a change lays the caption out again.
    std::int32_t ColorScheme() const { return colorScheme_; }
    void SetColorScheme(std::int32_t scheme);
    // A 16-bit value; one outside that range raises error 6.
    void SetMousePointer(std::int32_t pointer);
    int MousePointer() const { return gui::Control::MousePointer(); }
    const QImage& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QImage& icon);
    bool HandPointer() const { return handPointer_; }
    void SetHandPointer(bool hand);
    QWidget* Hwnd() const { return Widget(); }
    const QImage& PictureNormal() const { return pictureNormal_; }
    void SetPictureNormal(const QImage& picture);
    const QImage& PictureOver() const { return pictureOver_; }
    void SetPictureOver(const QImage& picture);
    std::int32_t PicturePosition() const { return picturePosition_; }
    void SetPicturePosition(std::int32_t position);
    bool UseMaskColor() const { return useMaskColor_; }
    void SetUseMaskColor(bool v);
    bool UseGreyscale() const { return useGreyscale_; }
    void SetUseGreyscale(bool v);
    std::int32_t SpecialEffect() const { return specialEffect_; }
    void SetSpecialEffect(std::int32_t effect);
    bool CheckBoxBehaviour() const { return checkBoxBehaviour_; }
    void SetCheckBoxBehaviour(bool v);
    bool Value() const { return value_; }
    void SetValue(bool v);

    // ---- Methods -----------------------------------------------------------
    void Refresh() override;
    void DisableRefresh() { shown_ = false; }

    // The key of a property that was set ("BTYPE", "TX" ...).
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for the window and for tests -------------------------------
    const gui::Picture& Surface() const { return surface_; }
    gui::Picture& Surface() { return surface_; }
    const ButtonColours& Colours() const { return colours_; }
    bool Hovered() const { return hovered_; }
    int LastState() const { return lastState_; }
    int LastCaptionState() const { return lastCaptionState_; }
    char AccessKey() const { return accessKey_; }
    const gui::RectApi& CaptionRect() const { return textRect_; }
    QPoint PicturePlace() const { return QPoint(px_, py_); }
    bool HasCaptureSurface() const { return !capture_.isNull(); }

    // Redraws state s (0 normal, 2 pressed) when forced, or when the state or
    // the caption changed.
    void RedrawButton(int state, bool force);

protected:
    // Whether the pointer is over the button (the hover test, polled).
    virtual bool IsPointerOver() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyFont() override;
    void ApplyColors() override {}

private:
    friend class ButtonSurfaceWidget;

    void Notify(const char* key);
    void Recalc();
    void Resized();
    void Shown();
    void LayoutCaption();
    void PlacePicture();
    void MeasurePicture();
    void BuildButtonRegion();
    void SetAccessKeyFromCaption();
    void CaptureBackground();
    void ApplyPointer();

    // Pointer and keys.
    // Each returns false when a handler of the window destroyed the button.
    bool MouseDownHandling(int button, int shift, float x, float y);
    void MouseMoveHandling(int button, int shift, float x, float y);
    bool MouseUpHandling(int button, int shift, float x, float y);
    void ClickHandling();
    void KeyDownHandling(int keyCode, int shift);
    void OverTimerTick();

    // Drawing (editor_button_faces.cpp).
    // The face of the ButtonType, pressed or not, by the shared face painter.
    void DrawFace(bool pressed);
    void DrawButtonState(int captionState);
    void DrawButtonPicture(int pictureState);
    void DrawCaptionEffect(const gui::RectApi& r);
    void DrawPictureEffect(int offset, const QImage& picture);
    void RenderPicture(int x, int y, const QImage& picture, Color silhouette, bool darkOnly, bool grey);
    void DrawCaptionText(const gui::RectApi& r, Color colour);
    void Fill(int x, int y, int w, int h, Color c);

    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    ButtonSurfaceWidget* surfaceWidget_ = nullptr;
    gui::Picture surface_;
    QImage capture_;
    gui::Timer overTimer_;
    QShortcut* accessShortcut_ = nullptr;

    // Properties (BackColor and ForeColor are Control's colours).
    Color backOver_ = gui::vbButtonFace;
    Color foreOver_ = gui::vbButtonText;
    Color maskColor_ = 0xC0C0C0;
    std::int32_t buttonType_ = 1;
    std::string caption_;
    bool enabled_ = true;
    std::int32_t colorScheme_ = 1;
    QImage mouseIcon_;
    bool handPointer_ = true;
    QImage pictureNormal_;
    QImage pictureOver_;
    std::int32_t picturePosition_ = 0;
    bool useMaskColor_ = true;
    bool useGreyscale_ = false;
    std::int32_t specialEffect_ = 0;
    bool checkBoxBehaviour_ = false;
    bool value_ = false;
    bool designMode_ = false;

    // State.
    int lastState_ = 0;
    std::string lastCaption_;
    int lastCaptionState_ = 0;
    bool hovered_ = false;
    bool shown_ = true;
    bool capturing_ = false;
    bool hasFocus_ = false;
    int lastMouseButton_ = 0;
    bool pressedInside_ = false;
    bool afterDoubleClick_ = false;
    bool sendingTab_ = false;
    char accessKey_ = 0;
    int W_ = 0;
    int H_ = 0;
    gui::RectApi centred_;     // C
    gui::RectApi pressed_;     // P
    gui::RectApi textRect_;    // T
    int tw_ = 0;
    int th_ = 0;
    int pw_ = 0;
    int ph_ = 0;
    int px_ = 0;
    int py_ = 0;
    gui::RectApi start_{1, 1, 1, 1};
    ButtonColours colours_;
};

}  // namespace zur
