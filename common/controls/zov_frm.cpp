#include "common/controls/zov_frm.h"

#include <algorithm>

#include <QWidget>

#include "common/controls/control_art.h"
#include "platform/gui/desktop.h"

#include "platform/rt/convert.h"

namespace common {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kBarHeight = 18;

// The caption bar's picture: 9 x 29, a blue bar that darkens downwards.
QImage MakeBar() { return ShadedStrip(9, 29, qRgb(70, 110, 190), qRgb(42, 54, 106)); }

}  // namespace

ZovFrm::ZovFrm(gui::Container& container) : DrawnControl(container), bar_(MakeBar()) {
    gui::FontSpec f;
    f.name = "Tahoma";
    f.size = 8;
    f.bold = true;
    gui::Control::SetFont(f);
    if (PixelWidth() > 20) barWidth_ = PixelWidth() - 2;
}

void ZovFrm::InitProperties() {
    caption_.clear();
    DrawFrameStrip();
}

void ZovFrm::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<std::string>(bag, "Caption", caption_, std::string());
    DrawFrameStrip();
}

void ZovFrm::WriteProperties(PropertyStore& bag) const { WriteStoredField<std::string>(bag, "Caption", caption_, ""); }

void ZovFrm::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    if (OnPropertyChanged) OnPropertyChanged("Caption");
    DrawFrameStrip();
}

void ZovFrm::ApplyFont() {
    gui::Control::ApplyFont();
    DrawFrameStrip();
}

void ZovFrm::ResizeEvent() {
    if (PixelWidth() > 20) barWidth_ = PixelWidth() - 2;
    DrawFrameStrip();
}

void ZovFrm::DrawFrameStrip() {
    if (stripBusy_) return;
    stripBusy_ = true;
    // The minimum size comes first here, so that the drawing below fits it.
    // Measured in pixels of the widget: the host may work in twips or in pixels.
    if (gui::Container* host = ContainerOf(); host && Widget()) {
        if (Widget()->width() < 20) SetWidth(host->WidthFromPixels(20));
        if (Widget()->height() < 20) SetHeight(host->HeightFromPixels(20));
    }
    SyncSize();
    gui::Picture& p = Surface();
    p.SetBackColor(gui::vbButtonFace);
    p.Cls();
    const int W = PixelWidth();
    const int H = PixelHeight();
    captionShown_ = !caption_.empty();
    labelBox_ = QRect();
    if (captionShown_) {
        if (barWidth_ > 0)
            p.StretchBlt(1, 1, barWidth_, kBarHeight, bar_, 0, 0, bar_.width(), bar_.height(), gui::SRCCOPY);
        gui::FontSpec f = Font();
        f.size = 8.0 * kTwipsPerPixel / 15;
        p.SetFont(f);
        p.SetForeColor(0xFFFFFF);
        p.SetCurrentX(19);
        p.SetCurrentY(2);
        p.PrintInline(caption_);
        labelBox_ = QRect(19, 2, static_cast<int>(rt::RoundEven(p.TextWidth(caption_))),
                          static_cast<int>(rt::RoundEven(p.TextHeight(caption_))));
    }
    const gui::Color light = 0xFFFFFF;
    const gui::Color shadow = gui::vbButtonShadow;
    p.Line(0, 0, W - 1, 0, light);
    p.Line(1, 1, W - 2, 1, shadow);
    p.Line(0, 0, 0, H - 1, light);
    p.Line(1, 1, 1, H - 2, shadow);
    p.Line(1, H - 1, W - 1, H - 1, shadow);
    p.Line(1, H - 2, W - 2, H - 2, light);
    p.Line(W - 1, 0, W - 1, H - 1, shadow);
    p.Line(W - 2, 1, W - 2, H - 2, light);
    stripBusy_ = false;
}

// A press on the caption reports the caption's own co-ordinates.
void ZovFrm::MouseDownEvent(int button, int shift, float x, float y) {
    if (button != gui::vbLeftButton) return;
    if (OnCaptionLabel(x, y)) {
        x -= static_cast<float>(labelBox_.left());
        y -= static_cast<float>(labelBox_.top());
    }
    Fire(OnMouseDown, button, shift, x, y);
}

bool ZovFrm::OnCaptionLabel(float x, float y) const {
    return captionShown_ && labelBox_.contains(static_cast<int>(x), static_cast<int>(y));
}

// Moves and releases over the caption belong to the caption, which reports neither.
void ZovFrm::MouseMoveEvent(int button, int shift, float x, float y) {
    // The caption shows the hand pointer.
    const bool onLabel = OnCaptionLabel(x, y);
    const QCursor wanted = onLabel ? gui::HandCursor() : gui::PointerCursor(MousePointer());
    if (Widget()->cursor().shape() != wanted.shape()) Widget()->setCursor(wanted);
    if (onLabel) return;
    Fire(OnMouseMove, button, shift, x, y);
}

void ZovFrm::MouseUpEvent(int button, int shift, float x, float y) {
    if (button != gui::vbRightButton || OnCaptionLabel(x, y)) return;
    Fire(OnMouseUp, button, shift, x, y);
}

}  // namespace common
