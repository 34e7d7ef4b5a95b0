#include "platform/gl/offscreen_target.h"

#include <gtest/gtest.h>

#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/gl/read_back.h"

namespace {

// A 64 x 48 target with an orthographic camera over -1..1 in x and y, and z
// depths from -1 (eye side) to 1.
class OffscreenTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.Create(64, 48));
        LoadCamera();
    }

    static void LoadCamera() {
        glViewport(0, 0, 64, 48);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    static void ClearTo(float r, float g, float b) {
        glClearColor(r, g, b, 0);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // A quad over the middle half of the picture at eye depth z.
    static void Quad(float z) {
        glBegin(GL_QUADS);
        glVertex3f(-0.5f, -0.5f, z);
        glVertex3f(0.5f, -0.5f, z);
        glVertex3f(0.5f, 0.5f, z);
        glVertex3f(-0.5f, 0.5f, z);
        glEnd();
    }

    gl::OffscreenTarget target;
};

TEST_F(OffscreenTargetTest, HasATwentyFourBitDepthBuffer) {
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);
    EXPECT_EQ(target.Width(), 64);
    EXPECT_EQ(target.Height(), 48);
}

TEST_F(OffscreenTargetTest, ColouredQuadReadsBackWithItsColourAndDepth) {
    ClearTo(0.0f, 0.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glColor3f(1, 0, 0);
    Quad(-0.5f);  // eye z -0.5 maps to window depth 0.75 with this camera
    glFinish();

    EXPECT_EQ(gl::ReadPixel(32, 24), 0xFF0000u);
    EXPECT_NEAR(gl::ReadDepth(32, 24), 0.75f, 1e-4f);
    EXPECT_EQ(gl::ReadPixel(1, 1), 0x0000FFu);
    EXPECT_FLOAT_EQ(gl::ReadDepth(1, 1), 1.0f);

    // The image is opaque although the clear alpha was 0, and its first row is the top.
    QImage image = target.ToImage();
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.pixel(32, 24), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);
}

TEST_F(OffscreenTargetTest, ImageRowsRunFromTheTop) {
    ClearTo(0, 0, 0);
    glColor3f(0, 1, 0);
    glBegin(GL_QUADS);  // the top quarter of the picture
    glVertex2f(-1, 0.5f);
    glVertex2f(1, 0.5f);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    glFinish();
    QImage image = target.ToImage();
    EXPECT_EQ(image.pixel(10, 2) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(image.pixel(10, 45) & 0xFFFFFF, 0x000000u);
}

TEST_F(OffscreenTargetTest, DisplayListsSurviveAResize) {
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3f(1, 1, 0);
    Quad(0);
    glEndList();

    ASSERT_TRUE(target.Resize(20, 10));
    EXPECT_EQ(target.ToImage().size(), QSize(20, 10));
    glViewport(0, 0, 20, 10);
    ClearTo(0, 0, 0);
    glCallList(list);
    glFinish();
    EXPECT_EQ(gl::ReadPixel(10, 5), 0xFFFF00u);
}

TEST_F(OffscreenTargetTest, SelectionModePicksTheNamedObjectUnderThePoint) {
    GLuint buffer[64] = {};
    auto pickAt = [&](double x, double y) {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        glSelectBuffer(64, buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPickMatrix(x, y, 3, 3, viewport);
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadName(7);
        Quad(-0.5f);
        return glRenderMode(GL_RENDER);
    };

    ASSERT_EQ(pickAt(32, 24), 1);
    EXPECT_EQ(buffer[0], 1u);  // one name in the record
    EXPECT_EQ(buffer[3], 7u);  // the object's name
    // Minimum depth of the hit: 0.75 scaled to the full unsigned range.
    EXPECT_NEAR(buffer[1] / 4294967295.0, 0.75, 1e-3);

    EXPECT_EQ(pickAt(2, 2), 0);  // outside the quad: no hit
}

TEST(OffscreenTarget, EmptyTargetRefusesWork) {
    gl::OffscreenTarget target;
    EXPECT_FALSE(target.IsValid());
    EXPECT_FALSE(target.MakeCurrent());
    EXPECT_FALSE(target.Resize(10, 10));
    EXPECT_TRUE(target.ToImage().isNull());
}

TEST(OffscreenTarget, ReleaseLeavesNoContextCurrent) {
    gl::OffscreenTarget target;
    ASSERT_TRUE(target.Create(0, 0));  // sizes below 1 count as 1
    EXPECT_EQ(target.Width(), 1);
    EXPECT_EQ(QOpenGLContext::currentContext(), target.Context());
    target.Release();
    target.Release();
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

}  // namespace
