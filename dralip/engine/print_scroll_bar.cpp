#include "dralip/engine/print_scroll_bar.h"

#include <QPainter>

#include "platform/rt/convert.h"

namespace dralip {

namespace {

constexpr int BarColours[16][3][3] = {
    {{151, 151, 151}, {60, 127, 177}, {37, 117, 211}},   {{245, 245, 245}, {253, 254, 255}, {230, 244, 255}},
    {{245, 245, 245}, {232, 246, 253}, {209, 236, 255}}, {{243, 243, 243}, {225, 242, 252}, {202, 232, 255}},
    {{240, 240, 241}, {220, 240, 251}, {197, 230, 255}}, {{238, 238, 239}, {220, 240, 251}, {197, 230, 255}},
    {{236, 236, 237}, {220, 240, 251}, {197, 230, 255}}, {{221, 221, 224}, {181, 224, 247}, {158, 214, 255}},
    {{217, 217, 220}, {181, 224, 247}, {158, 214, 255}}, {{214, 215, 217}, {181, 224, 247}, {158, 214, 255}},
    {{211, 211, 214}, {181, 224, 247}, {158, 214, 255}}, {{200, 201, 204}, {168, 218, 245}, {145, 208, 255}},
    {{193, 193, 197}, {159, 206, 232}, {136, 196, 255}}, {{208, 208, 210}, {223, 225, 227}, {200, 215, 255}},
    {{149, 150, 149}, {53, 111, 155}, {30, 101, 189}},   {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

QImage Arrow(bool up, int state, bool enabled) {
    QImage image(15, 16, QImage::Format_RGB32);
    const int shade = enabled ? 240 - 25 * state : 235;
    image.fill(QColor(shade, shade, shade + (state > 0 ? 15 : 0) > 255 ? 255 : shade + (state > 0 ? 15 : 0)));
    QPainter p(&image);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(0, 0, 14, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(60, 60, 60) : QColor(170, 170, 170));
    const QPoint tip(7, up ? 5 : 10);
    const QPoint pts[3] = {tip, QPoint(3, up ? 10 : 5), QPoint(11, up ? 10 : 5)};
    p.drawPolygon(pts, 3);
    return image;
}

QImage Grip(int state) {
    QImage image(9, 10, QImage::Format_RGB32);
    image.fill(gui::ToQColor(VScroll::BarColor(state, 7)));
    QPainter p(&image);
    p.setPen(gui::ToQColor(VScroll::BarColor(state, 14)));
    for (int y = 1; y < 10; y += 3) p.drawLine(1, y, 7, y);
    return image;
}

}  // namespace

const gui::Color VScroll::TrackHighlight = gui::RGB(214, 214, 218);

gui::Color VScroll::BarColor(int state, int line) {
    const int* c = BarColours[line][state];
    return gui::RGB(c[0], c[1], c[2]);
}

VScroll::VScroll(gui::Container& container) : gui::PictureBox(container), timer1_(), timer2_() {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    SetScaleMode(gui::vbPixels);
    for (int s = 0; s <= 2; ++s) grips_[static_cast<std::size_t>(s + 1)] = Grip(s);
    timer1_.SetInterval(5);
    timer2_.SetInterval(100);
    timer1_.SetEnabled(true);
    timer2_.SetEnabled(true);
    timer1_.OnTimer = [this] {
        if (mouseDown_ || Widget()->underMouse()) return;
        if (hoverPart_ == 1) DrawUpArrow(0);
        else if (hoverPart_ == 2) DrawThumb(0);
        else if (hoverPart_ == 3) DrawDownArrow(0);
        hoverPart_ = 0;
        Refresh();
        timer1_.SetEnabled(false);
    };
    timer2_.OnTimer = [this] { RepeatTick(); };
    OnMouseDown = [this](int& button, int&, float&, float& y) { MouseDown(button, y); };
    OnMouseMove = [this](int& button, int&, float&, float& y) { MouseMove(button, y); };
    OnMouseUp = [this](int&, int&, float&, float&) { MouseUp(); };
    OnResize = [this] { LayOut(); };
    Widget()->setFocusPolicy(Qt::ClickFocus);
    OnGotFocus = [this] {
        if (Focused) Focused();
    };
    SetWidth(255);
    LayOut();
}

void VScroll::InitProperties() {
    largeChange_ = 10;
    max_ = 255;
    smallChange_ = 1;
    SetWidth(255);
    LayOut();
}

void VScroll::ReadProperties(const common::PropertyStore& bag) {
    SetEnabled(bag.Read<bool>("Enabled", true));
    SetLargeChange(bag.Read<std::int32_t>("LargeChange", 10));
    SetMax(bag.Read<std::int32_t>("Max", 255));
    SetMin(bag.Read<std::int32_t>("Min", 0));
    SetSmallChange(bag.Read<std::int32_t>("SmallChange", 1));
    SetValue(bag.Read<std::int32_t>("Value", 0));
    LayOut();
}

void VScroll::WriteProperties(common::PropertyStore& bag) {
    const auto write = [&bag](const char* key, std::int32_t v, std::int32_t standard) {
        if (v != standard) bag.Write(key, v);
        else bag.Remove(key);
    };
    if (!Enabled()) bag.Write("Enabled", false);
    else bag.Remove("Enabled");
    write("LargeChange", static_cast<std::int32_t>(largeChange_), 10);
    write("Max", static_cast<std::int32_t>(max_), 255);
    write("Min", static_cast<std::int32_t>(min_), 0);
    write("SmallChange", static_cast<std::int32_t>(smallChange_), 1);
    write("Value", static_cast<std::int32_t>(value_), 0);
    LayOut();
}

VScroll::~VScroll() {
    timer1_.SetEnabled(false);
    timer2_.SetEnabled(false);
}

void VScroll::SetMin(long v) {
    min_ = v;
    if (value_ < min_) SetValue(min_);
}

void VScroll::SetMax(long v) {
    max_ = v;
    if (value_ > max_) SetValue(max_);
    LayOut();
}

void VScroll::SetLargeChange(long v) {
    largeChange_ = v;
    LayOut();
}

void VScroll::SetValue(long v) {
    if (v == value_) return;
    value_ = std::max(min_, std::min(max_, v));
    gui::Picture& p = Surface();
    p.Line(0, 17, 16, ScaleHeight() - 17, gui::RGB(238, 238, 238), gui::BoxMode::Filled);
    PlaceThumb();
    DrawThumb(hoverPart_ == 2 ? 2 : 0);
    // The track part last under the pointer keeps its highlight.
    if (!dragging_) {
        const int bottom = static_cast<int>(ScaleHeight()) - 18;
        if (hoverPart_ == 4 && thumbTop_ > 17) p.Line(0, 17, 16, thumbTop_ - 1, TrackHighlight, gui::BoxMode::Filled);
        if (hoverPart_ == 5 && thumbTop_ + thumbHeight_ <= bottom)
            p.Line(0, thumbTop_ + thumbHeight_, 16, bottom, TrackHighlight, gui::BoxMode::Filled);
    }
    Refresh();
    if (Change) Change();
}

void VScroll::LayOut() {
    if (Width() != 255) SetWidth(255);
    if (Height() < 510) SetHeight(510);
    const double h = ScaleHeight();
    if (Height() > 510 && largeChange_ > 0 && max_ > 0) {
        const double track = h - 34;
        const double size = max_ < largeChange_ ? (1 - static_cast<double>(max_) / (largeChange_ + max_)) * track
                                                 : static_cast<double>(largeChange_) / (largeChange_ + max_) * track;
        thumbHeight_ = std::max(10, static_cast<int>(rt::CLng(size)));
        trackLength_ = rt::CLng(h - 34 - thumbHeight_);
    }
    RedrawBar();
}

void VScroll::PlaceThumb() {
    const double h = ScaleHeight();
    thumbTop_ = value_ <= 0 || max_ == 0 ? 17 : rt::CLng((h - 34 - thumbHeight_) / max_ * value_ + 17);
}

void VScroll::RedrawBar() {
    gui::Picture& p = Surface();
    p.Line(0, 0, 16, ScaleHeight(), gui::RGB(238, 238, 238), gui::BoxMode::Filled);
    DrawUpArrow(0);
    DrawDownArrow(0);
    PlaceThumb();
    DrawThumb(0);
    Refresh();
}

void VScroll::DrawUpArrow(int state) {
    Surface().PaintPicture(Arrow(true, state, Enabled()), 1, 0, 15, 16);
    drawnState_ = state * 5 + 1;
}

void VScroll::DrawDownArrow(int state) {
    Surface().PaintPicture(Arrow(false, state, Enabled()), 1, ScaleHeight() - 16, 15, 16);
    drawnState_ = state * 5 + 3;
}

void VScroll::DrawThumb(int state) {
    if (Enabled() && Height() > 705) {
        PlaceThumb();
        gui::Picture& p = Surface();
        for (int x = 1; x <= 15; ++x) p.Line(x, thumbTop_ + 2, x, thumbTop_ + thumbHeight_ - 2, BarColor(state, x - 1));
        if (thumbHeight_ > 15)
            p.PaintPicture(grips_[static_cast<std::size_t>(state + 1)], 4, rt::CLng(thumbHeight_ / 2.0 - 5 + thumbTop_), 9, 10);
        p.Line(1, thumbTop_, 15, thumbTop_ + 1, BarColor(state, 0), gui::BoxMode::Filled);
        p.Line(1, thumbTop_ + thumbHeight_ - 3, 15, thumbTop_ + thumbHeight_ - 1, BarColor(state, 14), gui::BoxMode::Filled);
    }
    drawnState_ = state * 5 + 2;
}

int VScroll::PartAt(double y) const {
    if (y <= 17) return 1;
    if (y >= thumbTop_ && y <= thumbTop_ + thumbHeight_) return 2;
    if (y >= ScaleHeight() - 17) return 3;
    return y < thumbTop_ ? 4 : 5;
}

void VScroll::MouseDown(int button, double y) {
    const int part = PartAt(y);
    if ((part == 1 && drawnState_ == 11) || (part == 2 && drawnState_ == 12) || (part == 3 && drawnState_ == 13)) return;
    pressedPart_ = part;
    if (part == 4) SetValue(std::max(min_, value_ - largeChange_));
    if (part == 5) SetValue(std::min(max_, value_ + largeChange_));
    if (button != 1) return;
    if (part == 1) DrawUpArrow(2);
    if (part == 3) DrawDownArrow(2);
    if (part == 2) {
        DrawThumb(2);
        dragging_ = true;
    }
    Refresh();
    mouseDown_ = true;
    lastY_ = y;
    valueAtPress_ = value_;
    if (part != 2 && !repeating_ && !dragging_) {
        timer2_.SetInterval(part == 1 || part == 3 ? 100 : 200);
        timer2_.SetEnabled(true);
        repeating_ = true;
    }
}

void VScroll::MouseMove(int button, double y) {
    if (!mouseDown_) {
        const int part = PartAt(y);
        if (part != hoverPart_) {
            if (hoverPart_ == 1) DrawUpArrow(0);
            else if (hoverPart_ == 2) DrawThumb(0);
            else if (hoverPart_ == 3) DrawDownArrow(0);
            if (part == 1) DrawUpArrow(1);
            else if (part == 2) DrawThumb(1);
            else if (part == 3) DrawDownArrow(1);
            hoverPart_ = part;
            Refresh();
            if (!timer1_.Enabled()) timer1_.SetEnabled(true);
        }
        return;
    }
    if (button != 1) return;
    if (dragging_ && trackLength_ > 0) {
        SetValue(std::max(min_, std::min(max_, valueAtPress_ + static_cast<long>(rt::CLng((y - lastY_) / trackLength_ * max_)))));
    } else if (pressedPart_ == 4 || pressedPart_ == 5) {
        lastY_ = y;
    }
    if (Scroll) Scroll();
}

void VScroll::MouseUp() {
    mouseDown_ = false;
    RedrawBar();
    dragging_ = false;
}

void VScroll::Step(int part) {
    switch (part) {
        case 1: SetValue(value_ - 1 < min_ ? min_ : value_ - smallChange_); break;
        case 3: SetValue(value_ + 1 > max_ ? max_ : value_ + smallChange_); break;
        case 4: SetValue(std::max(min_, value_ - largeChange_)); break;
        case 5: SetValue(std::min(max_, value_ + largeChange_)); break;
        default: break;
    }
}

void VScroll::RepeatTick() {
    if (mouseDown_ && !dragging_) {
        Step(pressedPart_);
        if (Change) Change();
    }
    const bool onThumb = lastY_ >= thumbTop_ && lastY_ <= thumbTop_ + thumbHeight_;
    if ((mouseDown_ && !onThumb) || !repeating_) return;
    DrawThumb(0);
    Refresh();
    repeating_ = false;
    timer2_.SetEnabled(false);
}

}  // namespace dralip
