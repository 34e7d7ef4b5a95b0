#pragma once
// Colour values as the drawing code holds them: 0x00BBGGRR (red in the low
// byte), the 16 standard colours, and the system colours (0x80000000 + index)
// mapped to a fixed desktop scheme.

#include <cstdint>

#include <QColor>
#include <QRgb>

namespace gui {

// A colour value: red + 256 * green + 65536 * blue, or a system colour
// 0x80000000 + index. Held as a signed 32-bit value like the stored colours.
using Color = std::int32_t;

// RGB(r, g, b): each part clamped to 0..255.
constexpr Color RGB(int r, int g, int b) {
    auto c = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return static_cast<Color>(c(r) | (c(g) << 8) | (c(b) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// The 16 standard colours (0 black, 1 dark blue, ... 15 white). Raises error 5
// for a number outside 0..15.
Color QBColor(int n);

// System colour indexes (GetSysColor) and their colour values (0x80000000 + index).
enum SysColorIndex : int {
    SysScrollBar = 0, SysBackground = 1, SysActiveCaption = 2, SysInactiveCaption = 3,
    SysMenu = 4, SysWindow = 5, SysWindowFrame = 6, SysMenuText = 7, SysWindowText = 8,
    SysCaptionText = 9, SysActiveBorder = 10, SysInactiveBorder = 11, SysAppWorkspace = 12,
    SysHighlight = 13, SysHighlightText = 14, SysButtonFace = 15, SysButtonShadow = 16,
    SysGrayText = 17, SysButtonText = 18, SysInactiveCaptionText = 19, SysButtonHighlight = 20,
    Sys3DDarkShadow = 21, Sys3DLight = 22, SysInfoText = 23, SysInfoBackground = 24,
    SysHotLight = 26, SysGradientActiveCaption = 27, SysGradientInactiveCaption = 28,
    SysMenuHighlight = 29, SysMenuBar = 30,
};
constexpr Color SystemColor(int index) { return static_cast<Color>(0x80000000u | static_cast<unsigned>(index)); }
inline constexpr Color vbButtonFace = SystemColor(SysButtonFace);        // 0x8000000F
inline constexpr Color vbButtonShadow = SystemColor(SysButtonShadow);    // 0x80000010
inline constexpr Color vbButtonText = SystemColor(SysButtonText);
inline constexpr Color vb3DHighlight = SystemColor(SysButtonHighlight);  // 0x80000014
inline constexpr Color vb3DDKShadow = SystemColor(Sys3DDarkShadow);
inline constexpr Color vb3DLight = SystemColor(Sys3DLight);
inline constexpr Color vbHighlight = SystemColor(SysHighlight);
inline constexpr Color vbHighlightText = SystemColor(SysHighlightText);
inline constexpr Color vbWindowBackground = SystemColor(SysWindow);
inline constexpr Color vbWindowText = SystemColor(SysWindowText);
inline constexpr Color vbGrayText = SystemColor(SysGrayText);

// The fixed colour value of a system colour index (GetSysColor); 0 for an
// unknown index.
Color GetSysColor(int index);

// OleTranslateColor without a palette: a plain colour stays, a system colour
// becomes its value. Returns false (and 0 in `out`) for a value that cannot be
// translated.
bool OleTranslateColor(Color colour, Color& out);
// The same, 0 when the value cannot be translated.
Color TranslateColor(Color colour);

// Qt conversions (system colours are translated first).
QRgb ToQRgb(Color colour);          // 0xFFRRGGBB
Color FromQRgb(QRgb rgb);           // alpha ignored
QColor ToQColor(Color colour);
Color FromQColor(const QColor& c);

}  // namespace gui
