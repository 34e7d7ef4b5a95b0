#include "platform/print/print_text.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui/symbol_font.h"
#include "support/pdf_creation_time.h"
#include "support/temp_folder.h"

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

// The fonts as a PrintFont makes them, for drawing a text the painter's way.
QFont PainterFont(const gui::FontSpec& spec, int dotsPerInch) {
    QFont q = gui::MakeQFont(spec);
    q.setPixelSize(static_cast<int>(std::lround(spec.size * dotsPerInch / 72.0)));
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferDefault);
    q.setKerning(false);
    return q;
}

const char* const Faces[] = {"Arial", "Courier ZOV"};
// Plain, the code page's Turkish letters, the report face's box lines.
const char* const Texts[] = {"Report line 12.50 t", "\xC7\xD0\xDD\xD6\xDE\xDC \xE7\xF0\xFD\xF6\xFE\xFC",
                             "\xC4\xC4 Mx=-3.25 \xB3"};

// Each face's texts one under the other, by the font or by the painter.
void DrawAll(QPainter& painter, int dotsPerInch, bool byFont) {
    double y = 20;
    for (const char* face : Faces) {
        const gui::FontSpec spec = Font(face, 12);
        const print::PrintFont font(spec, dotsPerInch);
        const QFont q = PainterFont(spec, dotsPerInch);
        for (int twice = 0; twice < 2; ++twice) {
            for (const char* text : Texts) {
                if (byFont) {
                    font.Draw(painter, {12.5, y}, text, Qt::black);
                } else {
                    painter.save();
                    painter.setFont(q);
                    painter.setPen(Qt::black);
                    painter.drawText(QPointF(12.5, y + QFontMetricsF(q).ascent()),
                                     gui::DisplayText(text, gui::FaceKindOf(face)));
                    painter.restore();
                }
                y += 1.5 * font.Extent(text).height();
            }
        }
    }
}

TEST(PrintFont, APictureTakesTheTextAsThePainterDrawsIt) {
    QImage byFont(400, 300, QImage::Format_RGB32), byPainter(400, 300, QImage::Format_RGB32);
    byFont.fill(Qt::white);
    byPainter.fill(Qt::white);
    {
        QPainter a(&byFont), b(&byPainter);
        DrawAll(a, 96, true);
        DrawAll(b, 96, false);
    }
    EXPECT_FALSE(Ink(byFont).isNull());
    EXPECT_TRUE(byFont == byPainter);
}

// On a PDF page the texts are drawn from their glyphs, laid out once: the
// page must read and look as the painter's own text would, the first time a
// text is drawn and from the memo after.
TEST(PrintFont, APdfPageLooksAndReadsAsThePainterDrawsTheText) {
    testing_support::TempFolder dir;
    const std::string pdf[2] = {dir.Path() + "/font.pdf", dir.Path() + "/painter.pdf"};
    for (int k = 0; k < 2; ++k) {
        QPdfWriter writer(QString::fromStdString(pdf[k]));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&writer);
        DrawAll(painter, 300, k == 0);
    }
    std::string page[2], text[2];
    for (int k = 0; k < 2; ++k) {
        const std::string png = dir.Path() + "/page" + std::to_string(k);
        ASSERT_EQ(std::system(("pdftoppm -r 150 -gray -png -singlefile '" + pdf[k] + "' '" + png + "'").c_str()), 0);
        page[k] = testing_support::ReadFile(png + ".png");
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf[k] + "' '" + png + ".txt'").c_str()), 0);
        text[k] = testing_support::ReadFile(png + ".txt");
    }
    ASSERT_FALSE(page[0].empty());
    EXPECT_TRUE(page[0] == page[1]) << "the pages look different";
    EXPECT_EQ(text[0], text[1]);
    EXPECT_NE(text[0].find("Report line 12.50 t"), std::string::npos) << text[0];
    // The Turkish letters as poppler writes them, in UTF-8.
    EXPECT_NE(text[0].find("\xC3\x87\xC4\x9E\xC4\xB0\xC3\x96\xC5\x9E\xC3\x9C \xC3\xA7\xC4\x9F\xC4\xB1\xC3\xB6\xC5\x9F\xC3\xBC"),
              std::string::npos)
        << text[0];
}

// A space draws nothing: a PDF page takes the glyphs between, each at the
// place the spaces before it give it.
TEST(PrintFont, APdfTextTakesNoGlyphForItsSpaces) {
    const print::PrintFont font(Font("Courier ZOV", 10), 600);
    const std::shared_ptr<const print::LaidOutText> text = font.LaidOut("  A   B ");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->indexes.size(), 2);
    ASSERT_EQ(text->positions.size(), 2);
    const double pitch = font.Extent("A").width();
    EXPECT_NEAR(text->positions[0].x(), 2 * pitch, 1e-6);
    EXPECT_NEAR(text->positions[1].x(), 6 * pitch, 1e-6);
    const std::shared_ptr<const print::LaidOutText> blank = font.LaidOut("     ");
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->indexes.isEmpty());
    EXPECT_EQ(font.LaidOut("  A   B ").get(), text.get()) << "a text is laid out once";
    EXPECT_EQ(print::PrintFont(Font("ZOV Light", 10), 600).LaidOut("AB"), nullptr) << "a symbol text is drawn where it is laid out";
}

// The texts laid out on one thread and drawn on another make the file the
// font makes drawing them itself, byte for byte (but the creation time).
TEST(PrintFont, TextsLaidOutOnAnotherThreadMakeTheSameFile) {
    testing_support::TempFolder dir;
    const std::string pdf[2] = {dir.Path() + "/direct.pdf", dir.Path() + "/laid-out.pdf"};
    for (int k = 0; k < 2; ++k) {
        QPdfWriter writer(QString::fromStdString(pdf[k]));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&writer);
        double y = 20;
        for (const char* face : Faces) {
            const gui::FontSpec spec = Font(face, 12);
            const print::PrintFont drawing(spec, 300);
            std::vector<std::shared_ptr<const print::LaidOutText>> laidOut;
            if (k == 1) {
                std::thread([&] {
                    const print::PrintFont other(spec, 300);
                    for (const char* text : Texts) laidOut.push_back(other.LaidOut(text));
                }).join();
            }
            for (std::size_t t = 0; t < std::size(Texts); ++t) {
                if (k == 0) {
                    drawing.Draw(painter, {12.5, y}, Texts[t], Qt::black);
                } else if (laidOut[t]) {
                    drawing.DrawLaidOut(painter, {12.5, y}, *laidOut[t], Qt::black);
                } else {
                    drawing.Draw(painter, {12.5, y}, Texts[t], Qt::black);
                }
                y += 1.5 * drawing.Extent(Texts[t]).height();
            }
            if (k == 1) {
                EXPECT_NE(laidOut[0], nullptr) << face << ": a plain text travels laid out";
            }
        }
    }
    const std::string a = testing_support::WithoutPdfCreationTime(testing_support::ReadFile(pdf[0]));
    const std::string b = testing_support::WithoutPdfCreationTime(testing_support::ReadFile(pdf[1]));
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << a.size() << " against " << b.size() << " bytes";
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
