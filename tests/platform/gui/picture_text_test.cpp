// Symbol-face texts are stamped from a coverage filled once per text, size
// and turn: the pixels are those of the text's outline filled in place.

#include "platform/gui/picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <set>
#include <string>
#include <utility>

#include "platform/gui/fonts.h"
#include "platform/gui/symbol_font.h"

namespace gui {
namespace {

constexpr Color kWhite = RGB(255, 255, 255);

std::set<std::pair<int, int>> Ink(const Picture& p) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) != kWhite) s.insert({x, y});
    return s;
}

// The outline filled at (x, y) without smoothing, as the picture fills it.
std::set<std::pair<int, int>> Filled(const std::string& text, const LogFont& lf, int x, int y, int w, int h) {
    QImage img(w, h, QImage::Format_Alpha8);
    img.fill(0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QTransform t;
    t.translate(x, y);
    if (lf.escapement != 0) t.rotate(-lf.escapement / 10.0);
    p.setTransform(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(SymbolTextPath(text, EmPixels(lf), lf.weight >= 600));
    p.end();
    std::set<std::pair<int, int>> s;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (img.constScanLine(yy)[xx]) s.insert({xx, yy});
    return s;
}


std::set<std::pair<int, int>> Draw(const std::string& text, const LogFont& lf, int x, int y) {
    Picture p(120, 90);
    p.SetScaleMode(vbPixels);
    p.SetBackColor(kWhite);
    p.SetForeColor(RGB(0, 0, 0));
    p.SelectFont(lf);
    p.TextOut(x, y, text);
    return Ink(p);
}

TEST(SymbolText, StampedTextsAreTheirOutlinesFilledInPlace) {
    struct Case {
        const char* text;
        int height, escapement, weight;
    } cases[] = {{"K101", -11, 0, 400}, {"S12@", -14, 900, 400}, {"P7", -12, 300, 700}, {"K101", -11, 0, 400}};
    for (const Case& c : cases) {
        LogFont lf;
        lf.faceName = "ZOV Light";
        lf.height = c.height;
        lf.escapement = lf.orientation = c.escapement;
        lf.weight = c.weight;
        // Twice at each of two places: the second of each comes from the
        // kept coverage.
        for (const auto& at : {std::pair{30, 40}, std::pair{31, 47}, std::pair{30, 40}}) {
            const auto ink = Draw(c.text, lf, at.first, at.second);
            EXPECT_FALSE(ink.empty()) << c.text;
            EXPECT_EQ(ink, Filled(c.text, lf, at.first, at.second, 120, 90)) << c.text << " " << c.escapement;
        }
    }
}

TEST(SymbolText, ATextPartlyOffThePictureIsCutAtItsEdges) {
    LogFont lf;
    lf.faceName = "ZOV Light";
    lf.height = -14;
    EXPECT_EQ(Draw("K1234", lf, -9, 80), Filled("K1234", lf, -9, 80, 120, 90));
    EXPECT_EQ(Draw("K1234", lf, 100, -5), Filled("K1234", lf, 100, -5, 120, 90));
}

TEST(SymbolText, AReplacedGlyphIsDrawnAnew) {
    LogFont lf;
    lf.faceName = "ZOV Light";
    lf.height = -12;
    const auto before = Draw("~", lf, 10, 10);
    const SymbolGlyph old = GetSymbolGlyph(0x7E);
    SymbolGlyph g;
    g.outline.addRect(QRectF(0, -0.5, 1.0, 0.5));
    g.advance = 1.25;
    SetSymbolGlyph(0x7E, g);
    const auto after = Draw("~", lf, 10, 10);
    const auto box = Filled("~", lf, 10, 10, 120, 90);
    SetSymbolGlyph(0x7E, old);
    EXPECT_NE(before, after);
    EXPECT_EQ(after, box);
    EXPECT_EQ(Draw("~", lf, 10, 10), before);
}

// A current position scaled past the device range reaches the text cell as
// the largest int: plain, opaque and turned texts there leave the picture
// as it was (and their sums stay in range).
TEST(FarText, ATextBeyondTheDeviceRangeDrawsNothing) {
    for (const char* face : {"Arial", "ZOV Light"}) {
        for (int escapement : {0, 900}) {
            for (bool opaque : {false, true}) {
                Picture p(120, 90);
                p.SetScaleMode(vbPixels);
                p.SetBackColor(kWhite);
                p.Cls();
                p.SetForeColor(RGB(0, 0, 0));
                p.SetFontTransparent(!opaque);
                LogFont lf;
                lf.faceName = face;
                lf.height = -14;
                lf.escapement = escapement;
                p.SelectFont(lf);
                p.SetCurrentX(10);
                p.SetCurrentY(1e12);
                p.Print("K1234");
                p.SetCurrentX(-1e12);
                p.SetCurrentY(10);
                p.Print("K1234");
                EXPECT_TRUE(Ink(p).empty()) << face << " " << escapement << " " << opaque;
            }
        }
    }
}

}  // namespace
}  // namespace gui
