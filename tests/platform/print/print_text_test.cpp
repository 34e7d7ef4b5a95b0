#include "platform/print/print_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gui/symbol_font.h"

namespace {

gui::FontSpec Font(const char* name, double size) {
    gui::FontSpec f;
    f.name = name;
    f.size = size;
    return f;
}

// Rows and columns of the image that hold dark pixels.
QRect Ink(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

QImage Drawn(const print::PrintFont& font, std::string_view bytes, QPointF at) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    font.Draw(painter, at, bytes, Qt::black);
    return image;
}

TEST(PrintFont, MeasuresScaleWithTheResolution) {
    const print::PrintFont at600(Font("Arial", 10), 600);
    const print::PrintFont at1200(Font("Arial", 10), 1200);
    const QSizeF a = at600.Extent("Report line");
    const QSizeF b = at1200.Extent("Report line");
    EXPECT_NEAR(b.width(), 2 * a.width(), 0.02 * a.width());
    EXPECT_NEAR(b.height(), 2 * a.height(), 0.02 * a.height());
    // A 10-point cell at 600 dots per inch: the em is 83 dots, the cell a little more.
    EXPECT_GT(a.height(), 83);
    EXPECT_LT(a.height(), 120);
    EXPECT_DOUBLE_EQ(at600.Extent("").width(), 0);
}

TEST(PrintFont, TextSitsInsideItsCell) {
    const print::PrintFont font(Font("Arial", 20), 96);
    const QSizeF cell = font.Extent("Hg");
    const QRect ink = Ink(Drawn(font, "Hg", {30, 40}));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.top(), 40);
    EXPECT_LE(ink.bottom(), 40 + cell.height());
    EXPECT_GE(ink.left(), 29);
    EXPECT_LE(ink.right(), 30 + cell.width() + 1);
}

TEST(PrintFont, ReportFaceShowsItsBoxLines) {
    // In the report face the code of "Ä" is a horizontal box line that runs
    // across the whole cell, so that a row of them makes one rule.
    const print::PrintFont font(Font("Courier ZOV", 20), 96);
    const QSizeF cell = font.Extent("\xC4\xC4\xC4");
    EXPECT_NEAR(cell.width(), 3 * font.Extent("A").width(), 0.01);
    const QRect ink = Ink(Drawn(font, "\xC4\xC4\xC4", {10, 10}));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(ink.left(), 11);
    EXPECT_GE(ink.right(), 10 + cell.width() - 2);
    EXPECT_LE(ink.height(), 4);  // a line, not a letter
}

TEST(PrintFont, SymbolFaceUsesTheSymbolGlyphs) {
    const print::PrintFont font(Font("ZOV Light", 10), 600);
    const double em = 10 * 600 / 72.0;
    const QSizeF extent = font.Extent("AB1");
    EXPECT_NEAR(extent.width(), gui::SymbolTextWidth("AB1", em), 1e-9);
    EXPECT_NEAR(extent.height(), gui::SymbolCellHeight(em), 1e-9);
    EXPECT_FALSE(Ink(Drawn(print::PrintFont(Font("ZOV Light", 20), 96), "AB", {5, 5})).isNull());
}

}  // namespace
