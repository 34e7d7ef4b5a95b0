#pragma once
// Display lists of a font's glyphs, one list per character code 0..255 of a
// single-byte code page: list `listBase + code` draws that character. Texts
// are then drawn with glListBase(listBase) and glCallLists over their bytes.

#include <array>

#include <QFont>

#include "platform/rt/codepage.h"

namespace gl {

using GlyphAdvances = std::array<float, 256>;

// Bitmap glyphs at the font's pixel size, drawn with glBitmap: each list draws
// its glyph with the baseline's left end at the current raster position and
// moves the raster position right by the glyph's advance. Glyphs are drawn
// without antialiasing, in the current raster colour. Codes that stand for
// control characters draw nothing and do not move. When `advances` is given it
// receives the advances in pixels. Needs a current OpenGL context; false
// without one.
bool BuildBitmapGlyphLists(const QFont& font, unsigned listBase,
                           rt::CodePage codePage = rt::SystemCodePage(),
                           GlyphAdvances* advances = nullptr);

// Outline glyphs as polygons, measured in ems (1.0 is the font's em height)
// with the baseline's left end at the origin, x to the right and y upward;
// curves are flattened so that no chord strays more than `deviation` ems from
// the outline (0 or less: a very fine 1/1024 em). With `extrusion` above 0
// each glyph is a solid from z = 0 back to z = -extrusion (front, back and
// side faces, with normals); otherwise a flat face at z = 0 facing +z. Every
// list ends by translating x by the glyph's advance, so a text's lists draw
// one glyph after another. `advances` receives the advances in ems. Needs a
// current OpenGL context; false without one or when the tessellator fails.
bool BuildOutlineGlyphLists(const QFont& font, unsigned listBase, float deviation, float extrusion,
                            GlyphAdvances& advances,
                            rt::CodePage codePage = rt::SystemCodePage());

}  // namespace gl
