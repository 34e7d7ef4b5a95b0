#include "dralip/engine/row_background.h"

#include <QPainter>

#include "platform/gui/colors.h"

namespace dralip {

namespace {

constexpr double U = 15;   // twips in a pixel

void Schemes(long scheme, gui::Color& back, gui::Color& dark, gui::Color& light) {
    if (scheme == 0) {
        back = gui::vbButtonFace;
        dark = 0xC3C3C3;
        light = 0xFFFFFF;
    } else if (scheme == 1) {
        back = 0xEDEAE0;
        dark = 0xCBC1A5;
        light = 0xFFFFFF;
    } else {
        back = 0xC56A31;
        dark = 0xA0411B;
        light = 0xDA8D2F;
    }
}

void RightClickOnly(gui::PictureBox& box, std::function<void(int, int, float, float)>& handler) {
    box.OnMouseUp = [&handler](int& button, int& shift, float& x, float& y) {
        if (button == 2 && handler) handler(button, shift, x, y);
    };
}

QImage BandPart(int width, QColor top, QColor bottom) {
    QImage image(width, 45, QImage::Format_RGB32);
    for (int y = 0; y < 45; ++y) {
        const double t = y / 44.0;
        const QColor c(static_cast<int>(top.red() + (bottom.red() - top.red()) * t),
                       static_cast<int>(top.green() + (bottom.green() - top.green()) * t),
                       static_cast<int>(top.blue() + (bottom.blue() - top.blue()) * t));
        for (int x = 0; x < width; ++x) image.setPixelColor(x, y, c);
    }
    return image;
}

}  // namespace

LabBack::LabBack(gui::Container& container) : gui::PictureBox(container) {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    SetScaleMode(gui::vbTwips);
    RightClickOnly(*this, MouseUp);
    OnResize = [this] { Redraw(); };
    Redraw();
}

void LabBack::SetLHeight(long v) {
    lHeight_ = v;
    if (OnPropertyChanged) OnPropertyChanged("LHeight");
    Redraw();
}

void LabBack::SetY_Bay(long v) {
    yBay_ = v;
    if (OnPropertyChanged) OnPropertyChanged("Y_Bay");
    Redraw();
}

void LabBack::SetColor(long v) {
    color_ = v;
    if (OnPropertyChanged) OnPropertyChanged("Color");
    Redraw();
}

void LabBack::ReadProperties(const common::PropertyStore& bag) {
    lHeight_ = bag.Read<std::int32_t>("LHeight", 24);
    yBay_ = bag.Read<std::int32_t>("Y_Bay", 1);
    color_ = bag.Read<std::int32_t>("Color", 0);
    Redraw();
}

void LabBack::WriteProperties(common::PropertyStore& bag) const {
    bag.Write("LHeight", static_cast<std::int32_t>(lHeight_));
    bag.Write("Y_bay", static_cast<std::int32_t>(yBay_));
    bag.Write("Color", static_cast<std::int32_t>(color_));
}

void LabBack::Redraw() {
    if (drawing_) return;
    drawing_ = true;
    gui::Color back, dark, light;
    Schemes(color_, back, dark, light);
    SetBackColor(back);
    Cls();
    const double b = lHeight_ * yBay_ * U;
    SetHeight(b + U);
    const double w = ScaleWidth();
    gui::Picture& p = Surface();
    p.Line(0, 0, w - U, b, dark, gui::BoxMode::Box);
    p.Line(U, U, U, b, light);
    for (long i = 1; i <= yBay_; ++i) {
        const double top = lHeight_ * (U * i - U) + U;
        p.Line(2 * U, top, w - U, top, light);
        p.Line(0, U * i * lHeight_, w, U * i * lHeight_, dark);
    }
    Refresh();
    drawing_ = false;
}

ZOVbanner::ZOVbanner(gui::Container& container) : gui::PictureBox(container) {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    SetScaleMode(gui::vbPixels);
    parts_[0] = BandPart(4, QColor(90, 130, 200), QColor(30, 60, 130));
    parts_[1] = BandPart(53, QColor(110, 150, 220), QColor(40, 80, 160));
    parts_[2] = BandPart(5, QColor(90, 130, 200), QColor(30, 60, 130));
    RightClickOnly(*this, MouseUp);
    OnResize = [this] { LayOut(); };
    LayOut();
}

QRect ZOVbanner::PartRect(int part) const { return rects_[part]; }

void ZOVbanner::LayOut() {
    const int w = static_cast<int>(ScaleWidth());
    const int h = static_cast<int>(ScaleHeight());
    rects_[0] = QRect(0, 0, parts_[0].width(), h);
    rects_[1] = QRect(2, 0, std::max(0, w - 4), h);
    rects_[2] = QRect(w - 3, 0, parts_[2].width(), h);
    gui::Picture& p = Surface();
    for (int i : {1, 0, 2}) p.PaintPicture(parts_[i], rects_[i].x(), rects_[i].y(), rects_[i].width(), rects_[i].height());
    Refresh();
}

}  // namespace dralip
