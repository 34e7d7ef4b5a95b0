#include "common/controls/prog_bar.h"

#include <algorithm>
#include <cmath>

#include <QImage>

#include "platform/rt/convert.h"

namespace common {

namespace {

int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

constexpr gui::Color kSchemes[6][12] = {
    {0xCDFFCD, 0xCDFFCD, 0xC9FAC5, 0xB8F4AD, 0xAFEFA2, 0xACEE9C, 0x28D300, 0x28D300, 0x29D504, 0x2BD909, 0x2DDD0F, 0x32E11B},
    {0xFFFFB9, 0xFFFFB9, 0xFFFAB1, 0xFFF499, 0xFFEF8E, 0xFFEE88, 0xFFD300, 0xFFD300, 0xFFD500, 0xFFD900, 0xFFDD01, 0xFFE108},
    {0xD9D9D9, 0xE1E1E1, 0xD5D5D5, 0xCCCCCC, 0xC5C5C5, 0xC2C2C2, 0xB3B3B3, 0xB5B5B5, 0xB7B7B7, 0xBABABA, 0xBEBEBE, 0xD1D1D1},
    {0xF39F00, 0xFCA800, 0xEF9B00, 0xE59100, 0xDD8900, 0xDA8600, 0xC97500, 0xCB7700, 0xCD7900, 0xD17D00, 0xD58100, 0xEA9600},
    {0xDCD8C1, 0xE5E1CA, 0xD8D4BD, 0xCECAB3, 0xC6C2AB, 0xC3BFA8, 0xB2AE97, 0xB4B099, 0xB6B29B, 0xBAB69F, 0xBEBAA3, 0xD3CFB8},
    {0xCEE9F3, 0xD7F2FC, 0xCAE5EF, 0xC0DBE5, 0xB8D3DD, 0xB5D0DA, 0xA4BFC9, 0xA6C1CB, 0xA8C3CD, 0xACC7D1, 0xB0CBD5, 0xC5E0EA},
};

constexpr gui::Color kTroughRows[14] = {0xB2B2B2, 0xF3F3F3, 0xFCFCFC, 0xEFEFEF, 0xE5E5E5, 0xDDDDDD, 0xDADADA,
                                        0xC9C9C9, 0xCBCBCB, 0xCDCDCD, 0xD1D1D1, 0xD5D5D5, 0xEAEAEA, 0x8C8C8C};

// A trough piece: the middle rows, with a bevelled outer column on the caps
// (-1 the left cap, 1 the right cap).
QImage TroughPiece(int w, int cap) {
    QImage img(w, 14, QImage::Format_RGB32);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < w; ++x) img.setPixel(x, y, gui::ToQRgb(kTroughRows[y]));
    }
    const int edge = cap < 0 ? 0 : w - 1;
    if (cap != 0) {
        for (int y = 0; y < 14; ++y) img.setPixel(edge, y, gui::ToQRgb(cap < 0 ? 0xA0A0A0 : 0x8C8C8C));
    }
    return img;
}

}  // namespace

gui::Color ProgBar::SchemeColour(int scheme, int row) {
    return kSchemes[std::clamp(scheme, 0, 5)][std::clamp(row, 1, 12) - 1];
}

ProgBar::ProgBar(gui::Container& container) : DrawnControl(container) {
    value_ = 0;
    SetPixelSize(PixelWidth(), 14);
}

void ProgBar::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<double>(bag, "Value", value_, 0.0);
    ReadStoredField<std::int32_t>(bag, "ColorNo", colorNo_, 0);
    ReadStoredField<std::int32_t>(bag, "ThinTyp", thinTyp_, 0);
    DrawBar();
}

void ProgBar::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<double>(bag, "Value", value_, 0.0);
    WriteStoredField<std::int32_t>(bag, "ColorNo", colorNo_, 0);
    WriteStoredField<std::int32_t>(bag, "ThinTyp", thinTyp_, 0);
}

void ProgBar::Notify(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

double ProgBar::Value() {
    if (std::isnan(value_) || value_ < 0) value_ = 0;
    else if (value_ > 1) value_ = 1;
    return value_;
}

std::pair<int, int> ProgBar::Shown(double v) const {
    if (!(v > 0)) return {-1, -1};
    v = std::min(v, 1.0);
    return {Nearest((PixelWidth() - 2) * v + 1), Nearest(v * 100)};
}

void ProgBar::SetValue(double v) {
    if (v == value_) return;
    // A run that moves the bar once a member mostly leaves it as drawn.
    const bool redraw = Shown(v) != Shown(value_);
    value_ = v;
    if (redraw) DrawBar();
    Notify("Value");
}

std::int32_t ProgBar::ColorNo() {
    colorNo_ = std::clamp(colorNo_, 0, 5);
    return colorNo_;
}

void ProgBar::SetColorNo(std::int32_t scheme) {
    if (scheme == colorNo_) return;
    colorNo_ = scheme;
    DrawBar();
    Notify("ColorNo");
}

std::int32_t ProgBar::ThinTyp() {
    if (thinTyp_ > 1) thinTyp_ = 1;
    labelVisible_ = thinTyp_ == 0;
    return thinTyp_;
}

void ProgBar::SetThinTyp(std::int32_t thin) {
    if (thin == thinTyp_) return;
    thinTyp_ = thin;
    DrawBar();
    Notify("ThinTyp");
}

void ProgBar::ResizeEvent() {
    const int h = thinTyp_ >= 1 ? 8 : 14;
    if (PixelHeight() != h) SetPixelSize(PixelWidth(), h);
    if (PixelWidth() < 50) SetPixelSize(50, PixelHeight());
    if (PixelWidth() == 0) return;
    DrawBar();
}

void ProgBar::DrawBar() {
    const int SW = PixelWidth();
    if (SW == 0) return;
    const bool thin = thinTyp_ >= 1;
    const int h = thin ? 8 : 14;
    if (PixelHeight() != h) SetPixelSize(PixelWidth(), h);
    gui::Picture& p = Surface();
    if (thin) label_.clear();
    if (trough_.width() == SW && trough_.height() == h) {
        // A run moves the bar once a member: the trough is copied, not scaled again.
        p.BitBlt(0, 0, SW, h, trough_, 0, 0, gui::SRCCOPY);
    } else {
        static const QImage left = TroughPiece(4, -1);
        static const QImage middle = TroughPiece(5, 0);
        static const QImage right = TroughPiece(3, 1);
        p.StretchBlt(0, 0, 3, h, left, 0, 0, left.width(), left.height(), gui::SRCCOPY);
        p.StretchBlt(3, 0, std::max(SW - 6, 0), h, middle, 0, 0, middle.width(), middle.height(), gui::SRCCOPY);
        p.StretchBlt(SW - 3, 0, 3, h, right, 0, 0, right.width(), right.height(), gui::SRCCOPY);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{0, h - 1}, std::pair{SW - 1, 0}, std::pair{SW - 1, h - 1}})
            p.SetPixel(x, y, 0x783C28);
        trough_ = p.Image().copy(0, 0, SW, h);
    }
    const int scheme = std::clamp(colorNo_, 0, 5);
    labelColour_ = scheme == 3 ? 0xFFFFFF : 0x800000;
    if (!(value_ > 0)) {
        label_.clear();
        return;
    }
    if (value_ > 1) value_ = 1;
    if (!thin) label_ = "%" + std::to_string(Nearest(value_ * 100));
    const int e = Nearest((SW - 2) * value_ + 1);
    int n = 0;
    for (int k = 1; k <= 12; ++k) {
        if (thin && k % 2 == 0) continue;
        ++n;
        p.Line(1, n, e, n, SchemeColour(scheme, k));
    }
    if (!label_.empty()) {
        gui::FontSpec f;
        f.name = "Tahoma";
        f.size = 6.75;
        f.bold = true;
        p.SetFont(f);
        p.SetForeColor(labelColour_);
        p.SetCurrentX(SW / 2 - 10);
        p.SetCurrentY(2);
        p.PrintInline(label_);
    }
}

}  // namespace common
