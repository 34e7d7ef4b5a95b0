#pragma once
// The plan symbol face "ZOV Light": its glyphs are drawn by this code, not by
// an installed font. Each of the 256 codes has a glyph: an outline in em units
// (y down, origin on the baseline at the glyph's left edge) and an advance.
// Printable code-page letters start as the letters of a plain sans face;
// codes without a letter show a placeholder box. A glyph can be replaced.

#include <cstdint>
#include <string_view>

#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace gui {

struct SymbolGlyph {
    QPainterPath outline;   // em units: 1.0 = em height, baseline at y = 0, y down
    double advance = 0.6;   // em units
};

// Line metrics of the face, in em units.
inline constexpr double SymbolAscent = 0.93;
inline constexpr double SymbolDescent = 0.24;

const SymbolGlyph& GetSymbolGlyph(unsigned char code);
void SetSymbolGlyph(unsigned char code, const SymbolGlyph& glyph);
// Goes up with every glyph replaced: what was made from the glyphs before is stale.
std::uint64_t SymbolGlyphsVersion();

// Width in pixels of a text at an em height of `emPx` pixels.
double SymbolTextWidth(std::string_view bytes, double emPx);
// Cell height (ascent + descent) in pixels at an em height.
int SymbolCellHeight(double emPx);

// The outline of a text, placed with its cell's top-left corner at (0, 0),
// unrotated, in pixels. The caller's painter transform rotates and places it.
QPainterPath SymbolTextPath(std::string_view bytes, double emPx, bool bold = false);

}  // namespace gui
