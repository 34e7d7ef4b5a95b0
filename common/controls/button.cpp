#include "common/controls/button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <cmath>

#include "common/controls/button_access_key.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"
#include "platform/rt/strings.h"

namespace common {

Button::Button(gui::Container& container) : DrawnControl(container) {
    Widget()->setFocusPolicy(Qt::StrongFocus);
    refreshOn_ = true;
    // The hover timer runs from creation: its first tick paints the normal face.
    overTimer_.SetInterval(3);
    overTimer_.OnTimer = [this] { OverTimerTick(); };
    overTimer_.SetEnabled(true);
    SyncSize();
}

Button::~Button() {
    overTimer_.SetEnabled(false);
    refreshOn_ = false;
    delete accessShortcut_;
}

// ---- Life cycle ---------------------------------------------------------------

void Button::InitProperties() {
    enabled_ = true;
    useMaskColor_ = true;
    caption_ = Name();
    gui::Control::SetFont(ContainerOf()->AmbientFont());
    style_ = 3;
    colorScheme_ = 1;
    RecalcColors();
    backColor_ = backOver_ = colours_.FaceColor;
    foreColor_ = foreOver_ = colours_.CaptionColor;
    maskColor_ = 0xC0C0C0;
    RecalcColors();
    LayoutCaption();
    handPointer_ = true;
    SetAccessKey();
}

void Button::ReadProperties(const PropertyStore& bag) {
    style_ = bag.Read<std::int32_t>("btype", 2);
    caption_ = bag.Read<std::string>("tx", "");
    enabled_ = bag.Read<bool>("enab", true);
    gui::Control::SetFont(bag.Read<gui::FontSpec>("font", Font()));
    colorScheme_ = bag.Read<std::int32_t>("coltype", 1);
    backColor_ = bag.Read<std::int32_t>("bcol", gui::vbButtonFace);
    backOver_ = bag.Read<std::int32_t>("bcolo", backColor_);
    foreColor_ = bag.Read<std::int32_t>("fcol", gui::vbButtonText);
    foreOver_ = bag.Read<std::int32_t>("fcolo", foreColor_);
    maskColor_ = bag.Read<std::int32_t>("mcol", 0xC0C0C0);
    gui::Control::SetMousePointer(static_cast<std::int16_t>(bag.Read<std::int32_t>("mptr", 0)));
    mouseIcon_ = bag.Read<QImage>("micon", QImage());
    gui::Control::SetMouseIcon(mouseIcon_);
    picture_ = bag.Read<QImage>("picn", QImage());
    pictureOver_ = bag.Read<QImage>("pich", QImage());
    useMaskColor_ = bag.Read<bool>("umcol", true);
    picturePosition_ = bag.Read<std::int32_t>("picpos", 0);
    useGreyscale_ = bag.Read<bool>("ngrey", false);
    specialEffect_ = bag.Read<std::int32_t>("fx", 0);
    SetHandPointer(bag.Read<bool>("hand", true));
    checkBoxBehaviour_ = bag.Read<bool>("check", false);
    value_ = bag.Read<bool>("value", false);
    barType_ = static_cast<std::uint8_t>(bag.Read<std::int32_t>("bartype", 1));
    RecalcColors();
    gui::Control::SetEnabled(enabled_);
    MeasurePicture();
    LayoutCaption();
    SetAccessKey();
}

void Button::WriteProperties(PropertyStore& bag) const {
    bag.Write("btype", style_);
    bag.Write("tx", caption_);
    bag.Write("enab", enabled_);
    bag.Write("font", Font());
    bag.Write("coltype", colorScheme_);
    bag.Write("bcol", backColor_);
    bag.Write("bcolo", backOver_);
    bag.Write("fcol", foreColor_);
    bag.Write("fcolo", foreOver_);
    bag.Write("mcol", maskColor_);
    bag.Write("mptr", static_cast<std::int32_t>(gui::Control::MousePointer()));
    bag.Write("micon", mouseIcon_);
    bag.Write("picn", picture_);
    bag.Write("pich", pictureOver_);
    bag.Write("umcol", useMaskColor_);
    bag.Write("picpos", picturePosition_);
    bag.Write("ngrey", useGreyscale_);
    bag.Write("fx", specialEffect_);
    bag.Write("hand", handPointer_);
    bag.Write("check", checkBoxBehaviour_);
    bag.Write("value", value_);
    bag.Write("bartype", static_cast<std::int32_t>(barType_));
}

void Button::AmbientChanged() {
    RecalcColors();
    PaintButton(lastState_, true);
}

bool Button::event(QEvent* e) {
    if (e->type() != gui::Form::AmbientChangeEvent()) return DrawnControl::event(e);
    AmbientChanged();
    return true;
}

void Button::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void Button::ResizeEvent() {
    if (inCapture_) return;
    faceWidth_ = Widget()->width();
    faceHeight_ = Widget()->height();
    LayoutCaption();
    BuildButtonRegion();
    if (faceRegion_.isEmpty()) {
        Widget()->clearMask();
    } else {
        Widget()->setMask(faceRegion_);
    }
    if (faceHeight_ != 0) PaintButton(0, true);
}

void Button::ShowEvent() {
    refreshOn_ = true;
    RecalcColors();
    if (style_ == 8) CaptureBackground();
    PaintButton(0, true);
}

void Button::Refresh() {
    RecalcColors();
    LayoutCaption();
    refreshOn_ = true;
    if (style_ == 8) CaptureBackground();
    PaintButton(lastState_, true);
}

// ---- Properties -------------------------------------------------------------------

void Button::SetBackColor(Color c) {
    backColor_ = c;
    if (designMode_) backOver_ = c;
    Notify("bcol");
    RecalcColors();
    PaintButton(lastState_, true);
}

void Button::SetBackOver(Color c) {
    backOver_ = c;
    Notify("bcolo");
    RecalcColors();
    PaintButton(lastState_, true);
}

void Button::SetForeColor(Color c) {
    foreColor_ = c;
    if (designMode_) foreOver_ = c;
    Notify("fcol");
    RecalcColors();
    PaintButton(lastState_, true);
}

void Button::SetForeOver(Color c) {
    foreOver_ = c;
    Notify("fcolo");
    RecalcColors();
    PaintButton(lastState_, true);
}

void Button::SetMaskColor(Color c) {
    maskColor_ = c;
    Notify("mcol");
    RecalcColors();
    PaintButton(lastState_, true);
}

void Button::SetStyle(std::int32_t style) {
    style_ = style;
    Notify("btype");
    if (style == 10 || style == 11) {
        if (barType_ == 4) {
            backOver_ = 0xFFE0D0;
            backColor_ = 0xFFCAA2;
        } else {
            backOver_ = 0xC0E0FF;
            backColor_ = 0xFFC0C0;
        }
        colorScheme_ = 2;
    } else if (style == 12) {
        backOver_ = 0xFFE0D0;
        backColor_ = 0xFFC0C0;
        colorScheme_ = 2;
    } else if (style == 13) {
        backOver_ = 0xE7E1CE;
        backColor_ = 0xFCF6E0;
        colorScheme_ = 2;
    }
    RecalcColors();
    SyncSize();
    ResizeEvent();
}

void Button::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("tx");
    SetAccessKey();
    LayoutCaption();
    PaintButton(0, true);
}

void Button::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify("enab");
    PaintButton(0, true);
    gui::Control::SetEnabled(enabled);
}

void Button::ApplyFont() {
    gui::Control::ApplyFont();
    Surface().SetFont(Font());
    Notify("font");
    LayoutCaption();
    PaintButton(0, true);
}

std::int16_t Button::FontSizeWhole() const { return static_cast<std::int16_t>(std::nearbyint(Font().size)); }

void Button::SetBarType(std::uint8_t type) {
    barType_ = type;
    Notify("bartype");
    LayoutCaption();
    PaintButton(0, true);
}

void Button::SetColorScheme(std::int32_t scheme) {
    colorScheme_ = scheme;
    Notify("coltype");
    RecalcColors();
    PaintButton(0, true);
}

void Button::SetMouseIcon(const QImage& icon) {
    mouseIcon_ = icon;
    gui::Control::SetMouseIcon(icon);
    Notify("micon");
}

void Button::SetMousePointer(std::int16_t pointer) {
    gui::Control::SetMousePointer(pointer);
    Notify("mptr");
}

void Button::SetHandPointer(bool hand) {
    handPointer_ = hand;
    ApplyHandPointer();
    Notify("hand");
}

void Button::ApplyHandPointer() {
    if (handPointer_) {
        mouseIcon_ = gui::HandCursor().pixmap().toImage();
        gui::Control::SetMousePointer(gui::vbCustom);
        Widget()->setCursor(gui::HandCursor());
    } else {
        mouseIcon_ = QImage();
        gui::Control::SetMouseIcon(QImage());
        gui::Control::SetMousePointer(gui::vbArrow);
    }
}

void Button::SetPicture(const QImage& picture) {
    picture_ = picture;
    Notify("picn");
    MeasurePicture();
    LayoutCaption();
    PaintButton(lastState_, true);
}

void Button::SetPictureOver(const QImage& picture) {
    pictureOver_ = picture;
    Notify("pich");
    if (isHovering_) PaintButton(lastState_, true);
}

void Button::SetPicturePosition(std::int32_t position) {
    picturePosition_ = position;
    Notify("picpos");
    LayoutCaption();
    PaintButton(lastState_, true);
}

void Button::SetUseMaskColor(bool v) {
    useMaskColor_ = v;
    Notify("umcol");
    if (!picture_.isNull()) PaintButton(lastState_, true);
}

void Button::SetUseGreyscale(bool v) {
    useGreyscale_ = v;
    Notify("ngrey");
    if (!picture_.isNull()) PaintButton(lastState_, true);
}

void Button::SetSpecialEffect(std::int32_t effect) {
    specialEffect_ = effect;
    Notify("fx");
    PaintButton(lastState_, true);
}

void Button::SetCheckBoxBehaviour(bool v) {
    checkBoxBehaviour_ = v;
    Notify("check");
    PaintButton(lastState_, true);
}

void Button::SetValue(bool v) {
    value_ = v;
    Notify("value");
    if (checkBoxBehaviour_) PaintButton(0, true);
}

// ---- Access key ---------------------------------------------------------------------

void Button::SetAccessKey() {
    accessKey_ = CaptionAccessKey(caption_);
    BindAccessKey(accessShortcut_, Widget(), this, accessKey_, [this] { PressAccessKey(); });
}

void Button::PressAccessKey() {
    lastMouseButton_ = gui::vbLeftButton;
    ClickStep();
}

// ---- Pointer and keys ---------------------------------------------------------------

void Button::MouseDownEvent(int button, int shift, float x, float y) {
    if (!Fire(OnMouseDown, button, shift, x, y)) return;
    lastMouseButton_ = button;
    if (button != gui::vbRightButton) PaintButton(2, false);
}

void Button::MouseMoveEvent(int buttons, int shift, float x, float y) {
    if (!Fire(OnMouseMove, buttons, shift, x, y)) return;
    if (buttons >= 2) return;
    const bool over = PointerOver();
    if (!over) {
        PaintButton(0, false);
    } else if (buttons == 0 && !isHovering_) {
        overTimer_.SetEnabled(true);
        isHovering_ = true;
        PaintButton(0, true);
    } else if (buttons == gui::vbLeftButton) {
        isHovering_ = true;
        PaintButton(2, false);
        isHovering_ = false;
    }
}

void Button::MouseUpEvent(int button, int shift, float x, float y) {
    if (button == gui::vbLeftButton && checkBoxBehaviour_) value_ = !value_;
    if (!Fire(OnMouseUp, button, shift, x, y)) return;
    if (button != gui::vbRightButton) PaintButton(0, false);
}

void Button::ClickEvent(int) { ClickStep(); }

void Button::ClickStep() {
    if (lastMouseButton_ != gui::vbLeftButton || !enabled_) return;
    PaintButton(0, true);
    Present();
    Fire(OnClick);
}

void Button::DblClickEvent(int button, int, float, float) {
    if (lastMouseButton_ != gui::vbLeftButton || button != gui::vbLeftButton) return;
    auto token = Life();
    MouseDownEvent(gui::vbLeftButton, 0, 0, 0);
    if (!*token) return;
    if (Widget()->isVisible()) Widget()->grabMouse();
}

void Button::KeyDownEvent(int keyCode, int shift) {
    if (!Fire(OnKeyDown, keyCode, shift)) return;
    auto sendTab = [this](bool back) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = Widget();
        QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(target, &tab);
    };
    switch (keyCode) {
        case gui::vbKeySpace: PaintButton(2, false); break;
        case gui::vbKeyLeft:
        case gui::vbKeyUp: sendTab(true); break;
        case gui::vbKeyRight:
        case gui::vbKeyDown: sendTab(false); break;
        default: break;
    }
}

void Button::FocusEvent(bool gained) {
    hasFocus_ = gained;
    PaintButton(lastState_, true);
}

void Button::OverTimerTick() {
    if (PointerOver()) return;
    overTimer_.SetEnabled(false);
    isHovering_ = false;
    PaintButton(0, true);
}

}  // namespace common
