#pragma once
// Button: the owner-drawn push button of the viewer's forms. It draws its
// face in one of thirteen looks (Style 1 to 13) and four colour schemes,
// shows hover and pressed faces, can act as a check button (Value stays
// pressed), carries a picture with a hover picture, and raises Click,
// MouseDown, MouseMove, MouseUp and KeyDown (the Control event members) to
// its form. The mouse and key events are raised before the button reacts,
// with their arguments by reference: a MouseDown handler that sets Button to
// 2 keeps the face from going pressed.
//
// Face painting is in button_faces.cpp, caption layout and picture
// compositing in button_picture.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QImage>
#include <QRegion>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

class QShortcut;

namespace common {

using gui::Color;

// The colours a face is drawn with, derived by RecalcColors.
struct ButtonColours {
    Color FaceColor = 0;
    Color CaptionColor = 0;
    Color CaptionOverColor = 0;
    Color LightColor = 0;
    Color HighlightColor = 0;
    Color ShadowColor = 0;
    Color DarkShadowColor = 0;
    Color HotColor = 0;
    Color HotLightColor = 0;
    Color MaskRgb = 0;
    Color BarBaseColor = 0;
};

class Button : public DrawnControl {
    Q_OBJECT
public:
    explicit Button(gui::Container& container);
    ~Button() override;

    // ---- Life cycle ----------------------------------------------------------
    // A new instance placed on a form (no stored data).
    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;
    // The form's ambient font or colours changed.
    void AmbientChanged();
    // At design time BackColor also sets BackOver and ForeColor ForeOver.
    void SetDesignMode(bool design) { designMode_ = design; }

    // ---- Properties ----------------------------------------------------------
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
    std::int32_t Style() const { return style_; }
    void SetStyle(std::int32_t style);
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    bool ButtonEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) override;
    std::uint8_t BarType() const { return barType_; }
    void SetBarType(std::uint8_t type);
    // FontSize reads the size rounded to whole points (halves to even).
    std::int16_t FontSizeWhole() const;
    std::int32_t ColorScheme() const { return colorScheme_; }
    void SetColorScheme(std::int32_t scheme);
    const QImage& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QImage& icon);
    void SetMousePointer(std::int16_t pointer);
    bool HandPointer() const { return handPointer_; }
    void SetHandPointer(bool hand);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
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
    QWidget* hWnd() const { return Widget(); }

    // ---- Methods ---------------------------------------------------------------
    void DisableRefresh() { refreshOn_ = false; }
    void Refresh() override;

    // The key of a property that was set ("btype", "tx" ...), for saving.
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ------------------------------------------------------
    const ButtonColours& Colours() const { return colours_; }
    bool IsHovering() const { return isHovering_; }
    int LastState() const { return lastState_; }
    int LastCaptionState() const { return lastCaptionState_; }
    char AccessKey() const { return accessKey_; }
    const gui::RectApi& CaptionRect() const { return captionRect_; }
    const gui::RectApi& TextRect() const { return textRect_; }
    const gui::RectApi& EmbossRect() const { return embossRect_; }
    int PictureLeft() const { return pictureLeft_; }
    int PictureTop() const { return pictureTop_; }
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    // The window shape of style 2 (empty: the whole rectangle).
    const QRegion& FaceRegion() const { return faceRegion_; }
    // Runs the access key as the form would on Alt+letter.
    void PressAccessKey();
    // One tick of the hover timer.
    void OverTimerTick();
    bool OverTimerRunning() const { return overTimer_.Enabled(); }

    // Paints state (0 normal, 2 pressed) when forced, or when the state or
    // the caption differs from what the face shows.
    void PaintButton(int state, bool force);
    void RecalcColors();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void DblClickEvent(int button, int shift, float x, float y) override;
    void ClickEvent(int button) override;
    void KeyDownEvent(int keyCode, int shift) override;
    void ResizeEvent() override;
    void ShowEvent() override;
    void HideEvent() override { refreshOn_ = false; }
    void FocusEvent(bool gained) override;
    void ApplyFont() override;
    // The form's AmbientChangeEvent runs AmbientChanged.
    bool event(QEvent* e) override;

private:
    void Notify(const char* key);
    void SetAccessKey();
    void ApplyHandPointer();
    void ClickStep();

    // Face painting (button_faces.cpp).
    void FillOrFrameRect(int x, int y, int width, int height, Color colour, bool frameOnly = false);
    void DrawCaption(int state);
    void DrawCaptionEffect(const gui::RectApi& rect);
    void DrawCaptionText(const gui::RectApi& rect, Color colour);
    // The look of the style, by the shared face painter.
    void DrawLook(int state);
    void BuildButtonRegion();
    void CaptureBackground();

    // Caption layout and picture compositing (button_picture.cpp).
    void LayoutCaption();
    void PlacePicture();
    void MeasurePicture();
    void DrawButtonPicture(int pictureState);
    void DrawPictureEffect(int offset, const QImage& picture);
    void BlendPicture(int x, int y, int width, int height, const QImage& picture, Color maskRgb, Color recolour,
                      bool darkOnly, bool greyscale);

    gui::Timer overTimer_;
    QShortcut* accessShortcut_ = nullptr;
    QImage background_;

    // Properties.
    Color backColor_ = gui::vbButtonFace;
    Color backOver_ = gui::vbButtonFace;
    Color foreColor_ = gui::vbButtonText;
    Color foreOver_ = gui::vbButtonText;
    Color maskColor_ = 0xC0C0C0;
    std::int32_t style_ = 3;
    std::string caption_;
    bool enabled_ = true;
    std::uint8_t barType_ = 0;
    std::int32_t colorScheme_ = 1;
    QImage mouseIcon_;
    bool handPointer_ = true;
    QImage picture_;
    QImage pictureOver_;
    std::int32_t picturePosition_ = 0;
    bool useMaskColor_ = true;
    bool useGreyscale_ = false;
    std::int32_t specialEffect_ = 0;
    bool checkBoxBehaviour_ = false;
    bool value_ = false;
    bool designMode_ = false;

    // State.
    int faceWidth_ = 0;
    int faceHeight_ = 0;
    bool isHovering_ = false;
    int lastState_ = 0;
    std::string lastCaption_;
    int lastCaptionState_ = 0;
    bool refreshOn_ = true;
    bool inCapture_ = false;
    int lastMouseButton_ = 0;
    bool hasFocus_ = false;
    char accessKey_ = 0;
    ButtonColours colours_;
    QRegion faceRegion_;
    gui::RectApi layoutArea_{1, 1, 1, 1};
    gui::RectApi captionRect_;
    gui::RectApi textRect_;
    gui::RectApi embossRect_;
    int pictureLeft_ = 0;
    int pictureTop_ = 0;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
};

}  // namespace common
