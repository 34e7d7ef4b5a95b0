/*
 * Builds bitmap and outline glyph lists from a Qt font, draws bytes with them into an off-screen
 * picture, and judges them by the pixels set and by how far the drawing position moved. The
 * fixture first creates the target, whose context the GL calls need, and sets a projection of one
 * unit to a pixel. A test then builds lists from a base number, draws through DrawText and counts
 * through Measure. The last test stands outside the fixture because it needs no context to be
 * current.
 */
#include "platform/gl/glyph_lists.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QOpenGLContext>

#include <GL/gl.h>

#include "platform/gl/offscreen_target.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 80;
// The list of a byte is the base plus its code, so 'A' (65) is list 1065. A second set can start
// 256 higher without overlap.
constexpr unsigned kBase = 1000;

// Set pixels of the picture and their extent (OpenGL rows, bottom = 0).
struct Ink {
    int count = 0;
    // The limits start reversed, so the first set pixel replaces all four. A picture without ink
    // keeps count 0 and a minX above its maxX.
    int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
};

class GlyphListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.Create(kWidth, kHeight));
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The depth of 100 either way leaves room for glyphs scaled by 40 and turned edge-on.
        glOrtho(0, kWidth, 0, kHeight, -100, 100);  // pixel co-ordinates
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
        font = QFont("DejaVu Sans");
        // A size in pixels keeps the expected heights independent of the screen's resolution.
        font.setPixelSize(24);
    }

    static void Clear() {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    static void DrawText(unsigned base, const std::string& bytes) {
        glListBase(base);
        // Each byte is added to the list base by itself, so text must be in the code page of the
        // lists; a UTF-8 letter of two bytes would call two lists.
        glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
    }

    Ink Measure() {
        glFinish();
        QImage image = target.ToImage();
        Ink ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The tests draw in white on black, so red alone tells ink; the faint edge pixels
                // of a smoothed glyph do not count.
                if (qRed(image.pixel(x, y)) > 127) {
                    // Image rows count from the top and OpenGL rows from the bottom: in a picture
                    // 80 high, image row 0 is row 79 here.
                    const int glY = image.height() - 1 - y;
                    ++ink.count;
                    ink.minX = std::min(ink.minX, x);
                    ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, glY);
                    ink.maxY = std::max(ink.maxY, glY);
                }
            }
        }
        return ink;
    }

    static float RasterX() {
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        return position[0];
    }

    gl::OffscreenTarget target;
    QFont font;
};

TEST_F(GlyphListsTest, BitmapGlyphStandsOnTheBaselineAndAdvancesTheRasterPosition) {
    gl::GlyphAdvances advances{};
    ASSERT_TRUE(gl::BuildBitmapGlyphLists(font, kBase, rt::CodePage::Turkish, &advances));
    EXPECT_GT(advances['A'], 10.0f);

    glColor3f(1, 1, 1);
    glRasterPos2i(20, 30);
    DrawText(kBase, "A");
    Ink ink = Measure();
    EXPECT_GT(ink.count, 30);
    EXPECT_EQ(ink.minY, 30);                 // no descender: the glyph sits on the baseline row
    EXPECT_GE(ink.maxY, 30 + 14);            // about the cap height of a 24-pixel font
    EXPECT_GE(ink.minX, 19);
    EXPECT_LE(ink.maxX, 20 + static_cast<int>(advances['A']) + 1);
    EXPECT_FLOAT_EQ(RasterX(), 20 + advances['A']);

    DrawText(kBase, "Bg");
    // The raster position runs on from one call to the next, so the advance of the earlier "A" is
    // part of the sum.
    EXPECT_FLOAT_EQ(RasterX(), 20 + advances['A'] + advances['B'] + advances['g']);
    EXPECT_LT(Measure().minY, 30);           // the descender of "g" goes below the baseline
}

TEST_F(GlyphListsTest, ControlCodesDrawNothingAndDoNotMove) {
    ASSERT_TRUE(gl::BuildBitmapGlyphLists(font, kBase));
    glColor3f(1, 1, 1);
    glRasterPos2i(20, 30);
    // The length is given because the zero byte would otherwise end the string.
    DrawText(kBase, std::string("\x0A\x09\x00", 3));
    EXPECT_EQ(Measure().count, 0);
    EXPECT_FLOAT_EQ(RasterX(), 20.0f);
}

TEST_F(GlyphListsTest, CodePageLettersGetTheirOwnGlyphs) {
    ASSERT_TRUE(gl::BuildBitmapGlyphLists(font, kBase, rt::CodePage::Turkish));
    glColor3f(1, 1, 1);
    glRasterPos2i(20, 20);
    DrawText(kBase, "I");
    const Ink plain = Measure();
    Clear();
    glRasterPos2i(20, 20);
    DrawText(kBase, "\xDD");  // capital I with a dot above in the Turkish code page
    const Ink dotted = Measure();
    EXPECT_GT(dotted.count, plain.count);
    EXPECT_GT(dotted.maxY, plain.maxY);
}

TEST_F(GlyphListsTest, OutlineGlyphsAreMeasuredInEmsAndAdvanceTheModelView) {
    gl::GlyphAdvances advances{};
    ASSERT_TRUE(gl::BuildOutlineGlyphLists(font, kBase, 0.01f, 0.0f, advances));
    QFont reference(font);
    // At 1000 pixels to the em and without hinting, the width divided by 1000 is the advance in
    // ems, nearly free of rounding to pixels.
    reference.setPixelSize(1000);
    reference.setHintingPreference(QFont::PreferNoHinting);
    EXPECT_NEAR(advances['W'], QFontMetricsF(reference).horizontalAdvance("W") / 1000.0, 0.01);
    EXPECT_GT(advances['W'], advances['i']);
    EXPECT_GT(advances['i'], 0.0f);
    EXPECT_FLOAT_EQ(advances[10], 0.0f);

    glColor3f(1, 1, 1);
    glTranslatef(10, 20, 0);
    // Scaling after the move keeps the start at pixel (10, 20). Element 12 of the matrix is its x
    // shift, so an advance of 1 em would take it from 10 to 50.
    glScalef(40, 40, 1);  // 40 pixels to the em
    DrawText(kBase, "W");
    GLdouble modelView[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    EXPECT_NEAR(modelView[12], 10 + 40 * advances['W'], 1e-3);

    Ink ink = Measure();
    EXPECT_GT(ink.count, 100);
    EXPECT_NEAR(ink.minY, 20, 1);                                  // on the baseline
    EXPECT_NEAR(ink.maxY, 20 + 40 * 0.73, 3);                      // cap height of the face
    EXPECT_LE(ink.maxX, 10 + static_cast<int>(40 * advances['W']) + 1);
}

TEST_F(GlyphListsTest, ExtrudedOutlinesHaveDepthAndFlatOnesDoNot) {
    gl::GlyphAdvances advances{};
    ASSERT_TRUE(gl::BuildOutlineGlyphLists(font, kBase, 0.01f, 0.0f, advances));
    ASSERT_TRUE(gl::BuildOutlineGlyphLists(font, kBase + 256, 0.01f, 0.5f, advances));

    // Seen edge-on (turned a quarter about the vertical axis) a flat glyph
    // shows nothing and an extruded one shows its sides.
    auto edgeOn = [&](unsigned base) {
        Clear();
        // Outline glyphs leave the model-view matrix moved, so each view starts from the identity.
        glLoadIdentity();
        glTranslatef(80, 20, 0);
        glRotatef(90, 0, 1, 0);
        // Depth is scaled as well, unlike in the test above: an extrusion of 0.5 becomes 20 pixels
        // wide when seen from the side. Over a letter some 29 pixels high that is far more than
        // the 300 asked for.
        glScalef(40, 40, 40);
        glColor3f(1, 1, 1);
        DrawText(base, "H");
        return Measure().count;
    };
    EXPECT_LT(edgeOn(kBase), 40);
    EXPECT_GT(edgeOn(kBase + 256), 300);
}

TEST(GlyphLists, NeedACurrentContext) {
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    gl::GlyphAdvances advances{};
    // Filled with ones so that the zero below proves that the failed build cleared the advances.
    advances.fill(1);
    EXPECT_FALSE(gl::BuildBitmapGlyphLists(QFont(), 1));
    EXPECT_FALSE(gl::BuildOutlineGlyphLists(QFont(), 1, 0.01f, 0, advances));
    EXPECT_FLOAT_EQ(advances['A'], 0.0f);
}

}  // namespace
