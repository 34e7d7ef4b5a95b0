/*
 * Checks the symbol glyphs, whose outlines are in em units with the baseline at y = 0 and the ink
 * above it negative, and the text functions that scale them to pixels. The glyph table is shared,
 * so a test that replaces a glyph puts the old one back.
 */
#include "platform/gui/symbol_font.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gui {
namespace {

TEST(SymbolFont, EveryCodeHasAGlyph) {
    // An int counter, since an unsigned char would wrap before reaching 256.
    for (int code = 33; code < 256; ++code) {
        const SymbolGlyph& g = GetSymbolGlyph(static_cast<unsigned char>(code));
        EXPECT_GT(g.advance, 0) << code;
        // 0xA0, the no-break space, may be blank but still needs an advance.
        if (code != 0xA0) {
            EXPECT_FALSE(g.outline.isEmpty()) << code;
        }
    }
    // Codes without a letter show the placeholder box.
    EXPECT_FALSE(GetSymbolGlyph(0x01).outline.isEmpty());
    EXPECT_TRUE(GetSymbolGlyph(' ').outline.isEmpty());
    // Glyphs sit on the baseline within the em.
    const QRectF k = GetSymbolGlyph('K').outline.boundingRect();
    EXPECT_NEAR(k.bottom(), 0, 0.02);
    EXPECT_GT(k.top(), -SymbolAscent);
}

TEST(SymbolFont, WidthsAndPaths) {
    const double a = GetSymbolGlyph('S').advance, b = GetSymbolGlyph('1').advance;
    EXPECT_NEAR(SymbolTextWidth("S1", 20), 20 * (a + b), 1e-9);
    // Each part is rounded before adding: 14.4 and 3.4 would give 17, not 18.
    EXPECT_EQ(SymbolCellHeight(20), static_cast<int>(std::lround(20 * SymbolAscent)) +
                                        static_cast<int>(std::lround(20 * SymbolDescent)));
    const QPainterPath p = SymbolTextPath("S1", 20);
    const QRectF r = p.boundingRect();
    EXPECT_GE(r.left(), 0);
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.right(), SymbolTextWidth("S1", 20) + 1);
    EXPECT_LE(r.bottom(), std::lround(20 * SymbolAscent) + 0.5);
}

TEST(SymbolFont, AGlyphCanBeReplaced) {
    // A copy, not a reference, so that it outlives the replacement.
    const SymbolGlyph old = GetSymbolGlyph(0x7E);
    SymbolGlyph g;
    g.outline.addRect(QRectF(0, -0.5, 1.0, 0.5));
    g.advance = 1.25;
    SetSymbolGlyph(0x7E, g);
    EXPECT_DOUBLE_EQ(SymbolTextWidth("~~", 10), 25);
    // The half-em box stands on the baseline, so at 10 pixels its top is 5 above it.
    EXPECT_EQ(SymbolTextPath("~", 10).boundingRect(), QRectF(0, std::lround(10 * SymbolAscent) - 5, 10, 5));
    SetSymbolGlyph(0x7E, old);
}

TEST(SymbolFont, TheWrapMarkIsARingWithABand) {
    const SymbolGlyph& g = GetSymbolGlyph('@');
    const QRectF r = g.outline.boundingRect();
    // On the baseline, within the em, about as wide as high.
    EXPECT_NEAR(r.bottom(), 0, 0.05);
    EXPECT_GT(r.top(), -SymbolAscent);
    EXPECT_NEAR(r.width(), r.height(), 0.05);
    // The ring is hollow but the band crosses its middle; the ring's sides are ink.
    const QPointF centre = r.center();
    EXPECT_TRUE(g.outline.contains(centre));
    // About 0.17 em from the centre: short of the ring and off the band.
    EXPECT_FALSE(g.outline.contains(centre + QPointF(0.12, 0.12)));
    EXPECT_TRUE(g.outline.contains(centre + QPointF(-0.25, 0)));
    EXPECT_TRUE(g.outline.contains(centre + QPointF(0.25, 0)));
    // The next character starts clear of the ring.
    EXPECT_GE(g.advance, r.right());
}

}  // namespace
}  // namespace gui
