#include "common/controls/sliders.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/gui/form.h"
#include "platform/rt/convert.h"

namespace common {

namespace {

constexpr int kTwipsPerPixel = 15;

int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

// A picture of uniform rows.
QImage Rows(int w, std::initializer_list<gui::Color> rows) {
    QImage img(w, static_cast<int>(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (gui::Color c : rows) {
        for (int x = 0; x < w; ++x) img.setPixel(x, y, gui::ToQRgb(c));
        ++y;
    }
    return img;
}

// The plain slider's thumb: an upward-pointing pentagon, near-white with a
// grey outline, its point edges and bottom band green (orange when lit).
QImage PentagonThumb(bool lit) {
    QImage img(11, 19, QImage::Format_RGB32);
    img.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&img);
    const QColor edge = lit ? QColor(0xFF, 0x99, 0x33) : QColor(0x3C, 0xB3, 0x4A);
    const QPoint shape[5] = {QPoint(5, 0), QPoint(10, 5), QPoint(10, 18), QPoint(0, 18), QPoint(0, 5)};
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(QColor(0xFA, 0xFA, 0xFA));
    p.drawPolygon(shape, 5);
    p.setPen(edge);
    p.drawLine(1, 5, 5, 1);
    p.drawLine(5, 1, 9, 5);
    p.fillRect(1, 15, 9, 3, edge);
    return img;
}

// The spacing slider's thumb: a small grey pointer over a rounded blue bar.
QImage BarThumb(bool lit) {
    QImage img(22, 18, QImage::Format_RGB32);
    img.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&img);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    const QPoint pointer[3] = {QPoint(11, 0), QPoint(15, 6), QPoint(7, 6)};
    p.drawPolygon(pointer, 3);
    p.setPen(QColor(0x1E, 0x4E, 0x9E));
    p.setBrush(lit ? QColor(0x8C, 0xC4, 0xFF) : QColor(0x3C, 0x7C, 0xDC));
    p.drawRoundedRect(1, 7, 19, 9, 3, 3);
    return img;
}

const QImage& FillStrip() {
    static const QImage img = Rows(67, {0x9D8E80, 0xFFC584, 0xCD410F, 0xFF966E});
    return img;
}

}  // namespace

// ---- Common to both sliders ----------------------------------------------------------

SliderBase::SliderBase(gui::Container& container, int thumbWidth, int thumbHeight)
    : DrawnControl(container), thumbWidth_(thumbWidth), thumbHeight_(thumbHeight) {
    timer_.SetEnabled(false);
    timer_.SetInterval(20);
    timer_.OnTimer = [this] { TimerTick(); };
    Widget()->setFocusPolicy(Qt::ClickFocus);
}

SliderBase::~SliderBase() { timer_.SetEnabled(false); }

void SliderBase::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<std::int32_t>(bag, "Min", min_, 0);
    ReadStoredField<std::int32_t>(bag, "Max", max_, defaultMax_);
    ReadStoredField<std::int32_t>(bag, "Value", value_, 0);
    ReadStoredField<std::int32_t>(bag, "SmallValue", small_, defaultSmall_);
    ReadStoredField<std::int32_t>(bag, "LargeValue", large_, defaultLarge_);
    UpdatePosition();
}

void SliderBase::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<std::int32_t>(bag, "Min", min_, 0);
    WriteStoredField<std::int32_t>(bag, "Max", max_, defaultMax_);
    WriteStoredField<std::int32_t>(bag, "Value", value_, 0);
    WriteStoredField<std::int32_t>(bag, "SmallValue", small_, defaultSmall_);
    WriteStoredField<std::int32_t>(bag, "LargeValue", large_, defaultLarge_);
}

void SliderBase::SetMin(std::int32_t v) {
    min_ = std::max(v, 0);
    if (value_ > max_) value_ = max_;
    if (value_ < min_) value_ = min_;
    Notify("Min");
    UpdatePosition();
}

void SliderBase::SetMax(std::int32_t v) {
    max_ = std::max(v, 0);
    if (min_ > max_) min_ = max_;
    if (value_ > max_) value_ = max_;
    if (value_ < min_) value_ = min_;
    Notify("Max");
    UpdatePosition();
}

void SliderBase::SetSmallValue(std::int32_t v) {
    small_ = std::clamp(v, min_, std::max(min_, max_));
    Notify("SmallValue");
    UpdatePosition();
}

void SliderBase::SetLargeValue(std::int32_t v) {
    large_ = std::clamp(v, min_, std::max(min_, max_));
    Notify("LargeValue");
    UpdatePosition();
}

void SliderBase::SetEnabled(bool v) {
    gui::Control::SetEnabled(v);
    Notify("Enabled");
    Render();
}

void SliderBase::Measure() {
    travelPx_ = Nearest(PixelWidth() - 2 - thumbWidth_);
    valueRange_ = max_ - min_;
    if (travelPx_ != 0) valuePerPixel_ = static_cast<float>(valueRange_) / static_cast<float>(travelPx_);
}

int SliderBase::ThumbLeftFor(std::int32_t value) const {
    if (valueRange_ <= 0) return 1;
    return Nearest(static_cast<double>(value - min_) / valueRange_ * travelPx_ + 1);
}

int SliderBase::ClickPlace(float x) const { return Nearest(x - 10 - thumbWidth_ / 2.0); }
int SliderBase::ClickSpan() const { return Nearest(PixelWidth() - 20.0 - thumbWidth_); }

void SliderBase::Notify(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

void SliderBase::Notify(std::function<void()>& event) {
    Notify("Value");
    Fire(event);
}

void SliderBase::ResetHighlight() {
    if (!hoverIdle_) {
        hoverIdle_ = true;
        timer_.SetEnabled(false);
    }
}

void SliderBase::FocusEvent(bool gained) {
    if (gained || hoverIdle_ || dragging_) return;
    ResetHighlight();
    Render();
}

void SliderBase::ThumbDown() {}
void SliderBase::DragEnded() {}

void SliderBase::MouseDownEvent(int /*button*/, int /*shift*/, float x, float y) {
    if (!thumb_.contains(static_cast<int>(x), static_cast<int>(y))) return;
    dragging_ = true;
    grabX_ = Nearest((x - thumb_.left()) * kTwipsPerPixel);
    Widget()->setCursor(Qt::SizeHorCursor);
    hoverIdle_ = false;
    ThumbDown();
    Render();
}

void SliderBase::MouseMoveEvent(int /*button*/, int /*shift*/, float x, float y) {
    if (dragging_) {
        // The thumb keeps the point where it was grabbed under the pointer.
        const double insideTwips = (x - thumb_.left()) * kTwipsPerPixel;
        int offset = Nearest((insideTwips - grabX_) / kTwipsPerPixel + thumb_.left() - 1);
        if (offset < DragFloor()) offset = DragFloor();
        if (offset > travelPx_) offset = travelPx_;
        DragTo(offset);
        Notify("Value");
        Fire(OnScroll);
        return;
    }
    if (thumb_.contains(static_cast<int>(x), static_cast<int>(y))) {
        if (hoverIdle_) {
            hoverIdle_ = false;
            timer_.SetEnabled(true);
            Render();
        }
    } else if (!hoverIdle_) {
        ResetHighlight();
        Render();
    }
}

void SliderBase::MouseUpEvent(int /*button*/, int /*shift*/, float x, float y) {
    if (dragging_) {
        ResetHighlight();
        dragging_ = false;
        DragEnded();
        UpdatePosition();
        Widget()->unsetCursor();
        Notify(OnChange);
        return;
    }
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    if (thumb_.contains(p)) return;
    if (track_.contains(p) && !fill_.contains(p)) TrackClick(x);
    else BackgroundClick(x);
}

void SliderBase::TimerTick() {
    if (PointerOver()) return;
    if (!hoverIdle_ && !dragging_) {
        hoverIdle_ = true;
        Render();
    }
    timer_.SetEnabled(false);
}

// ---- Xslider -----------------------------------------------------------------------------

Xslider::Xslider(gui::Container& container) : SliderBase(container, 11, 19) {
    defaultMax_ = 100;
    defaultSmall_ = 1;
    defaultLarge_ = 10;
    SetPixelSize(PixelWidth(), 20);
}

void Xslider::InitProperties() {
    min_ = 0;
    max_ = 1000;
    value_ = 0;
    small_ = 100;
    large_ = 100;
    hoverIdle_ = true;
    dragging_ = false;
    UpdatePosition();
}

void Xslider::SetValue(std::int32_t v) {
    value_ = std::clamp(v, min_, std::max(min_, max_));
    Notify("Value");
    UpdatePosition();
}

void Xslider::ResizeEvent() {
    if (PixelWidth() < 40) SetPixelSize(40, PixelHeight());
    if (PixelHeight() != 20) SetPixelSize(PixelWidth(), 20);
    UpdatePosition();
}

void Xslider::UpdatePosition() {
    Measure();
    const int left = ThumbLeftFor(value_);
    thumb_ = QRect(left, 2, thumbWidth_, thumbHeight_);
    track_ = QRect(1, 14, std::max(PixelWidth() - 2, 0), 4);
    fill_ = QRect(1, 15, std::max(left - 1, 0), 4);
    Render();
}

void Xslider::TrackClick(float x) {
    std::int32_t step = 0;
    if (x < thumb_.left()) step = -large_;
    else if (x <= thumb_.left() + thumbWidth_) step = 0;
    else step = large_;
    const std::int32_t n = std::clamp(value_ + step, min_, std::max(min_, max_));
    value_ = std::clamp(Nearest(n / static_cast<double>(ClickStep)) * ClickStep, min_, std::max(min_, max_));
    UpdatePosition();
    Notify(OnChange);
}

// The click's place along the span in tenths of a percent, in steps of ten,
// whatever Min and Max are; then kept within them.
void Xslider::BackgroundClick(float x) {
    const int a = ClickPlace(x);
    const int b = ClickSpan();
    if (b != 0)
        value_ = std::clamp(Nearest(a * 100.0 / b) * ClickStep, min_, std::max(min_, max_));
    UpdatePosition();
    Notify(OnChange);
}

void Xslider::DragTo(int offset) {
    value_ = Nearest(min_ + static_cast<double>(valuePerPixel_) * offset);
    UpdatePosition();
}

void Xslider::Render() {
    gui::Picture& p = Surface();
    const int SW = PixelWidth();
    gui::Form* f = HostForm();
    p.SetBackColor(f ? f->BackColor() : gui::vbButtonFace);
    p.Cls();
    p.Line(0, 0, SW - 1, 17, 0xF2F2F2, gui::BoxMode::Filled);
    for (int i = 0; i <= 10; ++i) {
        const int x = Nearest(i * (SW - 2.0 - thumbWidth_) / 10 + thumbWidth_ / 2.0 + 1);
        const int L = (i == 0 || i == 10) ? 12 : 8;
        p.Line(x, 2, x, L, 0x808080);
        p.Line(x - 1, 2, x - 1, L, 0xFFFFFF);
    }
    p.Line(0, 0, 0, 34, 0x7F7F7F);
    p.Line(0, 0, SW - 1, 0, 0x7F7F7F);
    p.Line(SW - 1, 0, SW - 1, 34, 0xFFFFFF);
    static const QImage track = Rows(303, {0x9D8E80, 0xEAD1B9, 0xEAD1B9, 0xBFAB9A});
    static const QImage normal = PentagonThumb(false);
    static const QImage lit = PentagonThumb(true);
    if (track_.width() > 0)
        p.StretchBlt(track_.left(), track_.top(), track_.width(), track_.height(), track, 0, 0, track.width(),
                     track.height(), gui::SRCCOPY);
    if (fill_.width() > 0)
        p.StretchBlt(fill_.left(), fill_.top(), fill_.width(), fill_.height(), FillStrip(), 0, 0, FillStrip().width(),
                     FillStrip().height(), gui::SRCCOPY);
    const QImage& thumb = hoverIdle_ ? normal : lit;
    p.BitBlt(thumb_.left(), thumb_.top(), thumb.width(), thumb.height(), thumb, 0, 0, gui::SRCCOPY);
}

// ---- Xspace --------------------------------------------------------------------------------

Xspace::Xspace(gui::Container& container) : SliderBase(container, 22, 18) {
    defaultMax_ = 30;
    defaultSmall_ = 10;
    defaultLarge_ = 25;
    max_ = 30;
    small_ = 10;
    large_ = 25;
    gui::FontSpec f;
    f.name = "Tahoma";
    f.size = 8;
    f.bold = true;
    f.charset = 162;
    gui::Control::SetFont(f);
    SetPixelSize(PixelWidth(), 29);
    timer_.SetEnabled(true);
}

void Xspace::InitProperties() {
    min_ = 0;
    max_ = 30;
    value_ = 0;
    small_ = 10;
    large_ = 25;
    hoverIdle_ = true;
    dragging_ = false;
    UpdatePosition();
}

void Xspace::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<std::string>(bag, "Caption", caption_, std::string());
    SliderBase::ReadProperties(bag);
    ResizeEvent();
}

void Xspace::WriteProperties(PropertyStore& bag) const {
    SliderBase::WriteProperties(bag);
    WriteStoredField<std::string>(bag, "Caption", caption_, "");
}

// The height follows the caption band at once.
void Xspace::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    ResizeEvent();
}

void Xspace::SetValue(std::int32_t v) {
    value_ = std::clamp(v, small_, std::max(small_, large_));
    Notify("Value");
    UpdatePosition();
}

void Xspace::ResizeEvent() {
    if (PixelWidth() < 40) SetPixelSize(40, PixelHeight());
    const int h = caption_.empty() ? 29 : 41;
    if (PixelHeight() != h) SetPixelSize(PixelWidth(), h);
    UpdatePosition();
}

void Xspace::UpdatePosition() {
    if (value_ < small_) value_ = small_;
    else if (value_ > large_) value_ = large_;
    Measure();
    const int t = CaptionBand();
    const int left = ThumbLeftFor(value_);
    thumb_ = QRect(left, t + 10, thumbWidth_, thumbHeight_);
    track_ = QRect(1, t + 22, std::max(PixelWidth() - 2, 0), 5);
    int a = 0, b = 0;
    if (valueRange_ != 0) {
        a = Nearest(thumbWidth_ / 2.0 + static_cast<double>(small_ - min_) / valueRange_ * travelPx_);
        b = Nearest(static_cast<double>(large_ - small_) / valueRange_ * travelPx_);
    }
    band_ = small_ != 0 ? QRect(a, t + 23, std::max(b, 0), 4) : QRect(0, t + 23, std::max(a + b, 0), 4);
    fill_ = band_;
    if (dragging_) {
        bubbleText_ = std::to_string(value_);
        const int bl = value_ >= 16 ? Nearest(left - 30.0) + 12 : Nearest(left + 13.0) + 12;
        bubble_ = QRect(bl, t + 2, 17, 16);
    }
    Render();
}

// The click's place along the span mapped onto 0..Max, kept to the band.
void Xspace::BackgroundClick(float x) {
    const int a = ClickPlace(x);
    const int b = ClickSpan();
    if (b != 0) value_ = std::clamp(Nearest(static_cast<double>(a) * max_ / b), small_, std::max(small_, large_));
    UpdatePosition();
    Notify(OnChange);
}

void Xspace::ThumbDown() {
    bubbleShown_ = true;
    timer_.SetEnabled(true);
    UpdatePosition();
}

void Xspace::DragTo(int offset) {
    value_ = std::clamp(Nearest(min_ + static_cast<double>(valuePerPixel_) * offset), small_, std::max(small_, large_));
    UpdatePosition();
}

void Xspace::DragEnded() { bubbleShown_ = false; }

void Xspace::DrawScale() {
    gui::Picture& p = Surface();
    const int SW = PixelWidth();
    const int SH = PixelHeight();
    const bool captioned = !caption_.empty();
    gui::Form* f = HostForm();
    p.SetBackColor(f ? f->BackColor() : gui::vbButtonFace);
    p.Cls();
    p.Line(0, 0, SW - 1, captioned ? 29 : 17, 0xF2F2F2, gui::BoxMode::Filled);
    gui::FontSpec font = Font();
    p.SetFont(font);
    if (captioned) {
        p.Line(0, 0, SW, 12, 0xBE5A41, gui::BoxMode::Filled);
        p.Line(0, 12, SW, 12, gui::vbButtonShadow);
        p.Line(0, 0, SW, SH - 1, gui::vbButtonShadow, gui::BoxMode::Box);
        const int textWidth = Nearest(p.TextWidth(caption_));
        font.size = 7;
        p.SetFont(font);
        p.SetForeColor(0xFFFFFF);
        p.SetCurrentX(Nearest(SW - textWidth) / 2);
        p.SetCurrentY(1);
        p.PrintInline(caption_);
    }
    // Ticks: Max intervals (at most 50), every fifth labelled with its tick
    // index (the value only while Min is 0 and Max at most 50), printed as a
    // number is printed: a blank for the sign ahead of the digits.
    const int n = std::min<std::int32_t>(max_, 50);
    tickCount_ = n;
    tickLabels_.clear();
    font.size = 6;
    p.SetFont(font);
    for (int i = 0; i <= n && n > 0; ++i) {
        const int x = Nearest(thumbWidth_ / 2.0 + 1 + (SW - 2.0 - thumbWidth_) * i / n);
        const int length = (i % 5 == 0 || i == n) ? 12 : 8;
        const int y1 = captioned ? 14 : 2;
        const int y2 = captioned ? 12 + length : length;
        p.Line(x, y1, x, y2, 0x808080);
        p.Line(x - 1, y1, x - 1, y2, 0xFFFFFF);
        if (i % 5 == 0) {
            const std::string text = " " + std::to_string(i);
            const int left = i < 10 ? x - 8 : x - 6;
            tickLabels_.emplace_back(left, text);
            p.SetForeColor(0);
            p.SetCurrentX(left);
            p.SetCurrentY(captioned ? 22 : 10);
            p.PrintInline(text);
        }
    }
    p.Line(0, 0, 0, 34, 0x7F7F7F);
    p.Line(0, 0, SW - 1, 0, 0x7F7F7F);
    p.Line(SW - 1, 0, SW - 1, SH - 1, 0xFFFFFF);
    p.Line(0, SH - 1, SW - 1, SH - 1, 0xFFFFFF);
}

void Xspace::Render() {
    DrawScale();
    gui::Picture& p = Surface();
    static const QImage track = Rows(303, {0x9D8E80, 0x277FFF, 0x277FFF, 0xBFAB9A, 0x9D8E80});
    static const QImage normal = BarThumb(false);
    static const QImage lit = BarThumb(true);
    if (track_.width() > 0)
        p.StretchBlt(track_.left(), track_.top(), track_.width(), track_.height(), track, 0, 0, track.width(),
                     track.height(), gui::SRCCOPY);
    if (band_.width() > 0)
        p.StretchBlt(band_.left(), band_.top(), band_.width(), band_.height(), FillStrip(), 0, 0, FillStrip().width(),
                     FillStrip().height(), gui::SRCCOPY);
    const QImage& thumb = hoverIdle_ ? normal : lit;
    p.BitBlt(thumb_.left(), thumb_.top(), thumb.width(), thumb.height(), thumb, 0, 0, gui::SRCCOPY);
    if (bubbleShown_) {
        p.Line(bubble_.left(), bubble_.top(), bubble_.right(), bubble_.bottom(), 0xE0FFFF, gui::BoxMode::Filled);
        p.Line(bubble_.left(), bubble_.top(), bubble_.right(), bubble_.bottom(), 0, gui::BoxMode::Box);
        gui::FontSpec f;
        f.name = "Arial";
        f.size = 8.25;
        p.SetFont(f);
        p.SetForeColor(0);
        p.SetCurrentX(bubble_.left() + (bubble_.width() - Nearest(p.TextWidth(bubbleText_))) / 2);
        p.SetCurrentY(bubble_.top() + 1);
        p.PrintInline(bubbleText_);
    }
}

}  // namespace common
