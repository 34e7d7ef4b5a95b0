/*
 * Paints a two-state check box onto its own surface and keeps the picture in step with the value,
 * the enabled flag and the pointer. Setters, pointer events and the timer change a field and then
 * call RefreshCheck, which derives the picture index, caption colour and tooltip and ends in
 * Render. The timer covers the case where the pointer leaves without a last move event. A host
 * write through SetValue raises OnChange, while a user's release writes value_ directly and raises
 * OnClick.
 */
#include "common/controls/large_chk.h"

#include <algorithm>

#include <QPainter>

#include "platform/rt/convert.h"

namespace common {

namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
constexpr int kTwipsPerPixel = 15;

QImage CheckPicture(bool on, bool hovered) {
    QImage img(27, 27, QImage::Format_RGB32);
    img.fill(QColor(0xF4, 0xF7, 0xFC));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(hovered ? QPen(QColor(0xFF, 0x8C, 0x1A), 2) : QPen(QColor(0x9C, 0xB4, 0xD8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(hovered ? QRect(1, 1, 24, 24) : QRect(1, 1, 25, 25));
    if (on) {
        // The tick keeps one colour, so hover shows on it by the frame alone; the cross below also
        // darkens.
        p.setPen(QPen(QColor(0x1A, 0x4C, 0xC8), 3));
        p.drawLine(6, 13, 11, 19);
        p.drawLine(11, 19, 21, 7);
    } else {
        p.setPen(QPen(hovered ? QColor(0x3C, 0x6E, 0xD8) : QColor(0x98, 0xB8, 0xEC), 3));
        p.drawLine(8, 8, 18, 18);
        p.drawLine(18, 8, 8, 18);
    }
    return img;
}

}  // namespace

const std::array<QImage, 4>& LargeCheckPictures() {
    // Built at the first call and then shared by every control. The index is 2 for on plus 1 for
    // hovered, so on and hovered gives 3; RefreshCheck relies on this order.
    static const std::array<QImage, 4> pictures = {CheckPicture(false, false), CheckPicture(false, true),
                                                    CheckPicture(true, false), CheckPicture(true, true)};
    return pictures;
}

LargeChk::LargeChk(gui::Container& container) : DrawnControl(container) {
    foreColor_ = 0x800000;
    backColor_ = gui::vbButtonFace;
    timer_.SetEnabled(false);
    timer_.SetInterval(100);
    timer_.OnTimer = [this] { TimerTick(); };
    gui::FontSpec f;
    f.name = "Verdana";
    f.size = 8;
    gui::Control::SetFont(f);
    Widget()->setCursor(Qt::PointingHandCursor);
}

// Stopping the timer first means no tick can reach a control that is being torn down.
LargeChk::~LargeChk() { timer_.SetEnabled(false); }

void LargeChk::InitProperties() {
    caption_ = "LargeChk";
    foreColor_ = 0x800000;
    overColor_ = 0xFF8080;
    onColor_ = 0x80;
    backColor_ = gui::vbButtonFace;
    value_ = false;
    enabled_ = true;
    gui::FontSpec f;
    f.name = "Verdana";
    f.size = 8;
    gui::Control::SetFont(f);
    RefreshCheck();
}

// Fields are written directly, not through the setters, so loading raises neither
// OnPropertyChanged nor OnChange. The fallback caption is empty, unlike the one InitProperties
// gives a new control.
void LargeChk::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<std::string>(bag, "Caption", caption_, std::string());
    if (bag.Has("Font")) gui::Control::SetFont(bag.Read<gui::FontSpec>("Font", Font()));
    ReadStoredField<std::int32_t>(bag, "ForeColor", foreColor_, 0x800000);
    ReadStoredField<std::int32_t>(bag, "OverColor", overColor_, 0xFF8080);
    ReadStoredField<std::int32_t>(bag, "OnColor", onColor_, 0x80);
    ReadStoredField<std::int32_t>(bag, "BackColor", backColor_, static_cast<std::int32_t>(gui::vbButtonFace));
    ReadStoredField<bool>(bag, "Value", value_, false);
    ReadStoredField<bool>(bag, "Enabled", enabled_, true);
    gui::Control::SetEnabled(enabled_);
    RefreshCheck();
}

// Each default repeats the one ReadProperties passes for the same key, so the two must be changed
// together.
void LargeChk::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<std::string>(bag, "Caption", caption_, "");
    bag.Write("Font", Font());
    WriteStoredField<std::int32_t>(bag, "ForeColor", foreColor_, 0x800000);
    WriteStoredField<std::int32_t>(bag, "OverColor", overColor_, 0xFF8080);
    WriteStoredField<std::int32_t>(bag, "OnColor", onColor_, 0x80);
    WriteStoredField<std::int32_t>(bag, "BackColor", backColor_, static_cast<std::int32_t>(gui::vbButtonFace));
    WriteStoredField<bool>(bag, "Value", value_, false);
    bag.Write("Enabled", enabled_);
}

// ---- Properties -----------------------------------------------------------------

void LargeChk::Notify(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

void LargeChk::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    RefreshCheck();
}

void LargeChk::ApplyFont() {
    gui::Control::ApplyFont();
    Notify("Font");
    RefreshCheck();
}

void LargeChk::SetForeColor(gui::Color c) {
    foreColor_ = c;
    captionColour_ = c;
    Notify("ForeColor");
    RefreshCheck();
}

void LargeChk::SetOverColor(gui::Color c) {
    overColor_ = c;
    captionColour_ = c;
    Notify("OverColor");
    RefreshCheck();
}

void LargeChk::SetOnColor(gui::Color c) {
    onColor_ = c;
    captionColour_ = c;
    Notify("OnColor");
    RefreshCheck();
}

void LargeChk::SetBackColor(gui::Color c) {
    backColor_ = c;
    Notify("BackColor");
    RefreshCheck();
}

// Notifies and raises OnChange even when v equals the current value. The event comes last, so a
// handler finds the control already redrawn.
void LargeChk::SetValue(bool v) {
    value_ = v;
    Notify("Value");
    RefreshCheck();
    Fire(OnChange);
}

void LargeChk::SetEnabled(bool v) {
    enabled_ = v;
    // The base class must be named: a plain SetEnabled would call this method again without end.
    gui::Control::SetEnabled(v);
    Notify("Enabled");
    RefreshCheck();
    Fire(OnChange);
}

// ---- Drawing ----------------------------------------------------------------------

void LargeChk::RefreshCheck() {
    // Drops a call that arrives while a refresh is under way, so nothing reached from the tooltip
    // or drawing calls can recurse into it.
    if (checkBusy_) return;
    checkBusy_ = true;
    const bool h = PointerOverCheck();
    if (value_) {
        checkPicture_ = h ? 3 : 2;
        captionColour_ = onColor_;
    } else {
        checkPicture_ = h ? 1 : 0;
        captionColour_ = h ? overColor_ : foreColor_;
    }
    // Comes after the value and hover choice so that grey wins for a disabled control; the picture
    // still follows both.
    if (!enabled_) captionColour_ = 0x808080;
    // Same limit as in Render, so the caption is either drawn or given as tooltip: 31 pixels gives
    // the tooltip, 32 the drawn text.
    if (PixelWidth() > 31) {
        SetToolTipText("");
    } else {
        SetToolTipText(caption_);
    }
    Render();
    checkBusy_ = false;
}

void LargeChk::Render() {
    gui::Picture& p = Surface();
    const int W = PixelWidth();
    const int H = PixelHeight();
    p.SetBackColor(backColor_);
    p.Cls();
    const QImage& picture = LargeCheckPictures()[std::clamp(checkPicture_, 0, 3)];
    // Centred vertically by whole-pixel halves: a height of 40 gives 20 - 13 = 7, and the minimum
    // height of 28 gives 1.
    pictureBox_ = QRect(0, H / 2 - picture.height() / 2, picture.width(), picture.height());
    p.BitBlt(pictureBox_.left(), pictureBox_.top(), picture.width(), picture.height(), picture, 0, 0, gui::SRCCOPY);
    captionShown_ = W > 31;
    // Cleared before the early return, so a control made narrow does not report the box of an
    // earlier drawing.
    captionBox_ = QRect();
    if (!captionShown_) return;
    p.SetFont(Font());
    p.SetForeColor(captionColour_);
    // The caption's height is fitted to the wrapped text at its width; one
    // taller than the control is cut to the control's height.
    gui::RectApi measure{30, 0, W, 0};
    // DT_CALCRECT only measures; the drawing below uses a fresh rectangle. DT_NOPREFIX keeps an
    // ampersand in the caption as a plain character.
    const int textHeight = p.DrawText(caption_, measure, gui::DT_WORDBREAK | gui::DT_CALCRECT | gui::DT_NOPREFIX);
    int top = 0;
    int height = textHeight;
    // With H = 40, text 26 high starts at (40 - 26) / 2 = 7, while text 50 high starts at 0 and is
    // held to 40.
    if (textHeight > H) height = H;
    else top = (H - textHeight) / 2;
    gui::RectApi r{30, top, W, top + height};
    p.DrawText(caption_, r, gui::DT_WORDBREAK | gui::DT_NOPREFIX);
    captionBox_ = QRect(30, top, W - 30, height);
}

void LargeChk::ResizeEvent() {
    if (Width() < 28 * kTwipsPerPixel) SetWidth(28 * kTwipsPerPixel);
    if (Height() < 28 * kTwipsPerPixel) SetHeight(28 * kTwipsPerPixel);
    // Runs after the minimum is enforced, so the drawing works with the final size.
    SyncSize();
    checkPicture_ = value_ ? 2 : 0;
    captionColour_ = value_ ? onColor_ : foreColor_;
    RefreshCheck();
}

// ---- Pointer -------------------------------------------------------------------------

void LargeChk::MouseMoveEvent(int button, int shift, float x, float y) {
    const float W = static_cast<float>(PixelWidth());
    const float H = static_cast<float>(PixelHeight());
    // The borders count as outside: x = 0 takes this branch.
    if (x <= 0 || x >= W || y <= 0 || y >= H) {
        timer_.SetEnabled(false);
        checkPicture_ = 0;
        RefreshCheck();
    } else {
        timer_.SetEnabled(true);
        // Redraws only while the plain picture is still up, so further moves inside the control
        // cost nothing. RefreshCheck makes the final choice from PointerOverCheck, not from x and
        // y.
        if (checkPicture_ == 0 && !value_) {
            checkPicture_ = 1;
            RefreshCheck();
        } else if (checkPicture_ == 2 && value_) {
            checkPicture_ = 3;
            RefreshCheck();
        }
    }
    Fire(OnMouseMove, button, shift, x, y);
}

// A left release anywhere on the control toggles Value once.
void LargeChk::MouseUpEvent(int button, int shift, float x, float y) {
    if (button != gui::vbLeftButton) return;
    if (value_) {
        value_ = false;
        checkPicture_ = 1;
    } else {
        value_ = true;
        checkPicture_ = 3;
    }
    RefreshCheck();
    // A false result ends the handling here, with no member used and no OnMouseUp raised.
    if (!Fire(OnClick)) return;
    Fire(OnMouseUp, button, shift, x, y);
}

void LargeChk::TimerTick() {
    // The timer keeps running while the pointer is over the control. The first tick after it has
    // left redraws the plain look and stops the timer until the next move inside.
    if (PointerOverCheck()) return;
    RefreshCheck();
    if (!value_) {
        checkPicture_ = 0;
        RefreshCheck();
    }
    timer_.SetEnabled(false);
}

}  // namespace common
