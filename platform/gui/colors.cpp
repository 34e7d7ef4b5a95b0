#include "platform/gui/colors.h"

#include "platform/rt/errors.h"

namespace gui {

namespace {

constexpr Color kStandard[16] = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
};

// The fixed desktop scheme behind the system colours.
constexpr Color kSystem[31] = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(0, 0, 0),        // 1 desktop
    RGB(153, 180, 209),  // 2 active caption
    RGB(191, 205, 219),  // 3 inactive caption
    RGB(240, 240, 240),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(100, 100, 100),  // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(0, 0, 0),        // 9 caption text
    RGB(180, 180, 180),  // 10 active border
    RGB(244, 247, 252),  // 11 inactive border
    RGB(171, 171, 171),  // 12 application workspace
    RGB(51, 153, 255),   // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(240, 240, 240),  // 15 button face
    RGB(160, 160, 160),  // 16 button shadow
    RGB(109, 109, 109),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(67, 78, 84),     // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight (3D highlight)
    RGB(105, 105, 105),  // 21 3D dark shadow
    RGB(227, 227, 227),  // 22 3D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
    RGB(0, 0, 0),        // 25 (unused)
    RGB(0, 102, 204),    // 26 hot-tracked item
    RGB(185, 209, 234),  // 27 gradient of the active caption
    RGB(215, 228, 242),  // 28 gradient of the inactive caption
    RGB(51, 153, 255),   // 29 menu highlight
    RGB(240, 240, 240),  // 30 menu bar
};

}  // namespace

Color QBColor(int n) {
    if (n < 0 || n > 15) rt::Raise(rt::ErrInvalidCall);
    return kStandard[n];
}

Color GetSysColor(int index) {
    if (index < 0 || index > 30) return 0;
    return kSystem[index];
}

bool OleTranslateColor(Color colour, Color& out) {
    const auto v = static_cast<std::uint32_t>(colour);
    const std::uint32_t kind = v >> 24;
    if (kind == 0x00 || kind == 0x02) {  // plain colour, or palette-relative without a palette
        out = static_cast<Color>(v & 0x00FFFFFFu);
        return true;
    }
    if (kind == 0x80 && (v & 0x00FFFFFFu) <= 30u) {
        out = kSystem[v & 0xFFu];
        return true;
    }
    out = 0;
    return false;
}

Color TranslateColor(Color colour) {
    Color out = 0;
    OleTranslateColor(colour, out);
    return out;
}

QRgb ToQRgb(Color colour) {
    const Color c = TranslateColor(colour);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

Color FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QColor ToQColor(Color colour) { return QColor::fromRgb(ToQRgb(colour)); }

Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace gui
