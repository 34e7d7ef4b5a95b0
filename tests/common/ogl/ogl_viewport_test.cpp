#include "common/ogl/ogl.h"

#include <gtest/gtest.h>

#include <cmath>

#include <GL/gl.h>

#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace {

using common::Ogl;

class OglViewportTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientSize(160 * 15, 120 * 15);
        box = std::make_unique<gui::PictureBox>(form);
        box->SetScaleMode(3);
        box->SetAutoRedraw(true);
        box->SetBorderStyle(0);
        box->Move(0, 0, 160 * 15, 120 * 15);
        ogl.Init(*box, true);
        // A fixed clock: every read moves on by 0.1 s, so animations end.
        ogl.Clock = [this] { return clock += 0.1; };
        ogl.PumpEvents = [] {};
    }

    // The quad z = 0 from -1..1, drawn in the owner's DrawWorld.
    void DrawQuad() {
        ogl.DrawWorld = [this] {
            ++worlds;
            glDisable(GL_LIGHTING);
            glColor3f(1, 0, 0);
            glBegin(GL_QUADS);
            glVertex3f(-1, -1, 0);
            glVertex3f(1, -1, 0);
            glVertex3f(1, 1, 0);
            glVertex3f(-1, 1, 0);
            glEnd();
        };
    }

    gui::Form form;
    std::unique_ptr<gui::PictureBox> box;
    Ogl ogl;
    double clock = 0;
    int worlds = 0;
};

TEST_F(OglViewportTest, BindsInBitmapModeAtThePictureSize) {
    EXPECT_TRUE(ogl.BitmapDraw());
    EXPECT_EQ(ogl.Width(), 160);
    EXPECT_EQ(ogl.Height(), 120);
}

TEST_F(OglViewportTest, EyeOnTheDiagonalWithZVertical) {
    ogl.SetMelvoraCoordinates(false);
    EXPECT_EQ(ogl.m_ViewZdirops, 1);
    ogl.SetProjectEye(1, 1, 1, 0, 0, 0, 10);
    const common::Vec3 eye = ogl.Eye();
    EXPECT_NEAR(eye.x, 25.98, 0.005);
    EXPECT_NEAR(eye.y, 25.98, 0.005);
    EXPECT_NEAR(eye.z, 25.98, 0.005);
    const common::Vec3 up = ogl.Up();
    EXPECT_GT(up.z, 0);
    EXPECT_NEAR(up.x * 1 + up.y * 1 + up.z * 1, 0, 1e-5);  // square to the view
    EXPECT_NEAR(ogl.NearPlane(), 34, 1e-4);
    EXPECT_NEAR(ogl.FarPlane(), 56, 1e-4);
    // Looking straight down takes (0, 1, 0) as the up hint.
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 10);
    EXPECT_NEAR(ogl.Up().y, 1, 1e-6);
}

TEST_F(OglViewportTest, TargetSitsAtThePictureCentreAndWindowPointsRoundTrip) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    float x, y, d;
    ogl.Model2VB(0, 0, 0, x, y, d);
    EXPECT_NEAR(x, 80, 1e-3);
    EXPECT_NEAR(y, 60, 1e-3);
    for (const auto& p : {std::pair{10.0f, 20.0f}, std::pair{150.0f, 100.0f}, std::pair{80.0f, 7.0f}}) {
        float mx, my, mz, bx, by;
        ogl.VB2Model(p.first, p.second, mx, my, mz);
        ogl.Model2VB(mx, my, mz, bx, by, d);
        EXPECT_NEAR(bx, p.first, 1e-2);
        EXPECT_NEAR(by, p.second, 1e-2);
    }
}

TEST_F(OglViewportTest, RotateNinetyPixelsTurnsNinetyDegreesAboutTheCentre) {
    ogl.SetMelvoraCoordinates(false);
    ogl.SetProjectEye(0, -1, 0.5f, 0, 0, 0, 5);
    ogl.DonmeMerkAyar(1, 1, 0);
    float cx0, cy0, d;
    ogl.Model2VB(1, 1, 0, cx0, cy0, d);
    ogl.AsgnMsDwnPnts(50, 50);
    ogl.DisplayRotate(140, 50);
    EXPECT_FLOAT_EQ(ogl.AngleA1(), 90);
    // The model turned about z: (1, 0, 0) goes where (0, 1, 0) was drawn before... measured
    // through the model-view matrix.
    const common::Vec4 v = common::MatTransform(
        common::MatMultiply(common::MatTranslate(0, 0, 0), ogl.ModelViewMatrix()), common::Vec4{1, 0, 0, 0});
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(std::fabs(v.y), 1, 1e-5);
    float cx1, cy1;
    ogl.Model2VB(1, 1, 0, cx1, cy1, d);
    EXPECT_NEAR(cx1, cx0, 0.05);
    EXPECT_NEAR(cy1, cy0, 0.05);
}

TEST_F(OglViewportTest, MovingHalfTheWidthMovesThePictureHalfItsWidthAtAnyZoom) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    for (float wheel : {0.0f, -120.0f}) {
        if (wheel != 0) ogl.WheelZoom(wheel);
        float x0, y0, d;
        ogl.Model2VB(0, 0, 0, x0, y0, d);
        ogl.AsgnMsDwnPnts(10, 10);
        ogl.DisplayMove(10 + 80, 10, true);
        float x1, y1;
        ogl.Model2VB(0, 0, 0, x1, y1, d);
        EXPECT_NEAR(x1 - x0, 80, 1e-2);
        EXPECT_NEAR(y1 - y0, 0, 1e-2);
    }
}

TEST_F(OglViewportTest, WheelZoomsAboutThePointUnderTheMouse) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    ogl.MouseMove(40, 30);
    float mx, my, mz, d;
    ogl.VB2Model(40, 30, mx, my, mz);
    ogl.WheelZoom(120);
    EXPECT_NEAR(ogl.Zoom(), 1 / 1.12, 1e-9);
    float x, y;
    ogl.Model2VB(mx, my, mz, x, y, d);
    EXPECT_NEAR(x, 40, 1e-2);
    EXPECT_NEAR(y, 30, 1e-2);
    ogl.WheelZoom(-120);
    EXPECT_NEAR(ogl.Zoom(), 1 / 1.12 / 0.88, 1e-9);
}

TEST_F(OglViewportTest, ZoomWinOnAHalfByQuarterRectangleDoublesTheZoom) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    ogl.ZoomWin(20, 20, 100, 50);
    EXPECT_NEAR(ogl.Zoom(), 2, 1e-9);
}

TEST_F(OglViewportTest, ZoomAllTakesTheShortWayBackAndEndsOnTheTargets) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    ogl.AsgnMsDwnPnts(0, 0);
    ogl.DisplayRotate(350, 10);
    ogl.WheelZoom(-300);
    ogl.ZoomAll(true);
    EXPECT_DOUBLE_EQ(ogl.Zoom(), 1.0);
    EXPECT_EQ(ogl.Pan().x, 0);
    // 350 goes up to 360 and 10 down to 0: the matrix is the unturned one.
    const common::Vec4 v = common::MatTransform(ogl.ModelViewMatrix(), common::Vec4{1, 0, 0, 0});
    EXPECT_NEAR(v.x, 1, 1e-5);
}

TEST_F(OglViewportTest, ResizeToNothingWritesOneBack) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 5);
    std::int32_t w = 0, h = 0;
    ogl.Resize(w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(ogl.Width(), 1);
    EXPECT_EQ(ogl.Height(), 1);
}

TEST_F(OglViewportTest, BitmapModeRendersOnceThenOnlyCopiesAndRaisesPaint2D) {
    DrawQuad();
    int paints = 0;
    ogl.Paint2D = [&] { ++paints; };
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    worlds = 0;
    ogl.Display(0);
    ogl.Paint();
    ogl.Paint();
    EXPECT_EQ(worlds, 1);
    EXPECT_EQ(paints, 3);
    // The frame reached the picture box: red in the middle, the clear colour at a corner.
    const QImage& img = box->Image();
    EXPECT_EQ(img.pixel(80, 60) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(img.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(OglViewportTest, DepthWatchPointsAndVisibility) {
    DrawQuad();
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.Display(0);
    float x, y;
    std::int16_t re = 2;
    // In front of the quad, behind it, and on it (equal depth is not visible).
    EXPECT_TRUE(ogl.CheckVisible(0, 0, 0.5, x, y, re));
    EXPECT_EQ(re, 0);  // the depth buffer held the scene: read at once
    re = 0;
    EXPECT_FALSE(ogl.CheckVisible(0, 0, -0.5, x, y, re));
    // Points outside the picture count as not visible.
    re = 0;
    EXPECT_FALSE(ogl.CheckVisible(100, 100, 0, x, y, re));
    // The eleventh point grows the tables and keeps the earlier ones.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(ogl.AddDepthWatchPnt(0, 0, i == 1 ? 0.5f : -0.5f), i);
    ogl.Display(0);
    float a, b, c;
    EXPECT_TRUE(ogl.DepthWatchPntVisable(1, x, y, a, b, c));
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FALSE(ogl.DepthWatchPntVisable(11, x, y, a, b, c));
    EXPECT_FALSE(ogl.DepthWatchPntVisable(12, x, y, a, b, c));
}

TEST_F(OglViewportTest, TheAxisIconMakesAutomaticChecksRenderAgain) {
    DrawQuad();
    ogl.DrawUCS = true;
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.Display(0);
    float x, y;
    std::int16_t re = 2;
    worlds = 0;
    EXPECT_TRUE(ogl.CheckVisible(0, 0, 0.5, x, y, re));
    EXPECT_EQ(re, 1);
    EXPECT_EQ(worlds, 1);
}

// Looking down on a Z-vertical model the icon's X arrow (red) points right
// and its Y arrow (blue) up, in the 80-pixel square at the bottom-left; an
// owner light stays on after the icon has switched it off for itself.
TEST_F(OglViewportTest, TheAxisIconTurnsWithTheModelInTheBottomLeftCorner) {
    ogl.SetMelvoraCoordinates(false);
    ogl.DrawUCS = true;
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.SetLightPos(5, 1, 2, 3);
    ogl.Display(0);
    const QImage& img = box->Image();
    double redX = 0, blueY = 0;
    int reds = 0, blues = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const bool red = qRed(p) > 120 && qGreen(p) < 80 && qBlue(p) < 80;
            const bool blue = qBlue(p) > 120 && qRed(p) < 80 && qGreen(p) < 80;
            if (!red && !blue) continue;
            if (x >= 80 || y < img.height() - 80) ++outside;
            if (red) redX += x, ++reds;
            if (blue) blueY += y, ++blues;
        }
    ASSERT_GT(reds, 0);
    ASSERT_GT(blues, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(redX / reds, 40);                       // right of the ball
    EXPECT_LT(blueY / blues, img.height() - 40);      // above it
    ogl.MakeCurrent();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT5));
}

// The picking sequence of the owners: a pick square at the mouse, the scene
// drawn with names in selection mode, the camera matrices restored. A mouse
// y of 0 picks at the top edge of the picture.
TEST_F(OglViewportTest, APickSquareAtTheTopEdgeFindsWhatIsDrawnThere) {
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.Display(0);
    auto hits = [&](double mouseY) {
        ogl.MakeCurrent();
        GLuint buffer[64] = {};
        glSelectBuffer(64, buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        ogl.DoPickFrustum(80, mouseY, 3);
        glLoadName(7);
        glBegin(GL_QUADS);  // the upper half of the picture, and beyond
        glVertex3f(-10, 0.2f, 0);
        glVertex3f(10, 0.2f, 0);
        glVertex3f(10, 10, 0);
        glVertex3f(-10, 10, 0);
        glEnd();
        ogl.MatrixToGL(0);
        const GLint n = glRenderMode(GL_RENDER);
        return n > 0 ? static_cast<int>(buffer[3]) : 0;
    };
    EXPECT_EQ(hits(0), 7);
    EXPECT_EQ(hits(119), 0);
}

TEST_F(OglViewportTest, DepthScreenIsIndexedFromTheTopLeft) {
    ogl.DrawWorld = [] {
        // Only the top row of pixels is covered, near the eye.
        glDisable(GL_LIGHTING);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glBegin(GL_QUADS);
        glVertex3f(-1, 0.9f, -0.5f);
        glVertex3f(1, 0.9f, -0.5f);
        glVertex3f(1, 1, -0.5f);
        glVertex3f(-1, 1, -0.5f);
        glEnd();
    };
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.Display(0);
    std::int16_t re = 0;
    const auto depth = ogl.DebthScreen(re);
    ASSERT_EQ(depth.size(), 160u);
    ASSERT_EQ(depth[0].size(), 120u);
    EXPECT_NEAR(depth[0][0], 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(depth[0][119], 1.0f);
}

TEST_F(OglViewportTest, FontsTakeTwoHundredFiftySixListsEach) {
    ogl.EmptyList = 500;
    std::int16_t h = 0;
    EXPECT_EQ(ogl.FontNo("Tahoma ", false, 0, h), 1);
    EXPECT_EQ(ogl.FontNo("Tahoma", true, 0, h), 2);
    EXPECT_EQ(ogl.Fonts()[1].ListBase, 500);
    EXPECT_EQ(ogl.Fonts()[2].ListBase, 756);
    EXPECT_EQ(ogl.EmptyList, 1012);
    EXPECT_EQ(ogl.Fonts()[1].Name, "Tahoma");
    std::int16_t negative = -5;
    ogl.FontNo("Tahoma", false, 0, negative);
    EXPECT_EQ(negative, 0);
    // The width of an outline text is the sum of its glyph widths times the size.
    const auto& w = ogl.Fonts()[1].Widths;
    EXPECT_GT(w['A'], 0);
    EXPECT_FLOAT_EQ(ogl.glPrint2D("AB", 1, 10, 0, 0, 0, 1), 10 * (w['A'] + w['B']));
    // A bitmap font returns 0 whatever the size and angle.
    std::int16_t px = 12;
    const int bitmap = ogl.FontNo("Tahoma", false, 0, px);
    EXPECT_EQ(ogl.glPrint2D("AB", bitmap, 10, 5, 5, 30, 0), 0);
    // The eleventh font grows the table.
    for (int i = 0; i < 8; ++i) ogl.FontNo("Tahoma", false, 0, h);
    EXPECT_EQ(ogl.FontLstSa, 12);
    EXPECT_GE(ogl.Fonts().size(), 21u);
}

// A bitmap font's height is its cell height (ascent plus descent), not its
// em: "Tahoma" (drawn by DejaVu Sans, ascent 1901 + descent 483 of 2048 per
// em, 1.164) at 13 pixels has an em of round(13 / 1.164) = 11 pixels, and
// its capital H (1493 / 2048 = 0.729 em) stands 0.729 * 11 = 8 pixels high,
// not 0.729 * 13 = 9.5.
TEST_F(OglViewportTest, ABitmapFontIsAsTallAsItsCellHeight) {
    ogl.EmptyList = 500;
    std::int16_t px = 13;
    const int font = ogl.FontNo("Tahoma", false, 0, px);
    ogl.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    ogl.UsingOglOrtho2D = true;
    ogl.OglOrtho2D = [&] {
        glColor3f(0, 0, 0);
        ogl.glPrint2D("H", font, 1, 20, 20, 0, 0);
    };
    ogl.Display(0);
    const QImage& img = box->Image();
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0) {
                if (top < 0) top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_EQ(bottom - top + 1, 8);
    // The baseline at y = 20 from the bottom: the letter's foot on row 120 - 20 - 1.
    EXPECT_EQ(bottom, 99);
}

// In window mode the decorations drawn after a scene-only pass (a depth
// check that renders the scene anew) count a buffer that holds the picture,
// as a whole frame does: Display renders once (count 1), the check's scene
// and decorations make it 2, and the next Paint only swaps. Without the
// check the second Paint renders the second buffer and later ones swap.
TEST_F(OglViewportTest, WindowModeCountsTheBuffersThatHoldThePicture) {
    Ogl win;
    win.Clock = [this] { return clock += 0.1; };
    win.PumpEvents = [] {};
    win.Init(*box, false);
    ASSERT_FALSE(win.BitmapDraw());
    int drawn = 0;
    win.DrawWorld = [&] { ++drawn; };
    win.SetProjectEye(0, 0, 1, 0, 0, 0, 2);
    win.Display(0);
    EXPECT_EQ(drawn, 1);
    win.Paint();
    EXPECT_EQ(drawn, 2);
    win.Paint();
    EXPECT_EQ(drawn, 2);
    win.Display(0);
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(win.FrameCounter(), 1);
    float x, y;
    std::int16_t re = 1;
    win.CheckVisible(0, 0, 0, x, y, re);
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(win.FrameCounter(), 2);
    win.Paint();
    EXPECT_EQ(drawn, 4);
    win.Unload();
}

TEST_F(OglViewportTest, EmptyListUnsetStartsFontListsAtOneMillion) {
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    std::int16_t h = 0;
    ogl.FontNo("Tahoma", false, 0, h);
    EXPECT_EQ(ogl.Fonts()[1].ListBase, 1000000);
}

TEST_F(OglViewportTest, TextDirectionMatrices) {
    auto mapX = [](const std::array<double, 16>& m) { return std::array<double, 3>{m[0], m[1], m[2]}; };
    auto mapY = [](const std::array<double, 16>& m) { return std::array<double, 3>{m[4], m[5], m[6]}; };
    auto m = ogl.Text3DDirectionMatrix(1, 0, 0, 0, 0, 1, 1);
    EXPECT_NEAR(mapX(m)[0], 1, 1e-6);
    EXPECT_NEAR(mapY(m)[2], 1, 1e-6);
    m = ogl.Text3DDirectionMatrix(0, -1, 0, 0, 0, 1, 1);
    EXPECT_NEAR(mapX(m)[1], -1, 1e-6);
    m = ogl.Text3DDirectionMatrix(0.6f, 0, 0.8f, 0, 0, 1, 1);
    EXPECT_NEAR(mapX(m)[0], 0.6, 1e-6);
    EXPECT_NEAR(mapX(m)[2], 0.8, 1e-6);
    m = ogl.Text3DLocationMatrix(1, 2, 3, 1, 0, 0, 0, 0, 1, 2);
    EXPECT_NEAR(m[12], 1, 1e-6);
    EXPECT_NEAR(m[14], 3, 1e-6);
    EXPECT_NEAR(m[0], 2, 1e-6);
}

TEST_F(OglViewportTest, LightZeroOnlyGetsItsPosition) {
    ogl.SetLightPos(0, 1, 2, 3);
    EXPECT_EQ(ogl.HighestLight(), 0);
    ogl.SetLightPos(5, 1, 2, 3);
    EXPECT_EQ(ogl.HighestLight(), 5);
    ogl.MakeCurrent();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT5));
    // A spot light with values OpenGL refuses keeps the cut-off 180.
    ogl.SetSpotLightPos(2, 0, 0, 5, 0, 0, -1);
    GLfloat cutoff = 0;
    glGetLightfv(GL_LIGHT2, GL_SPOT_CUTOFF, &cutoff);
    EXPECT_FLOAT_EQ(cutoff, 180);
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace
