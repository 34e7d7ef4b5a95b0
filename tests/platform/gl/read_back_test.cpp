#include "platform/gl/read_back.h"

#include <gtest/gtest.h>

#include <QOpenGLContext>

#include <GL/gl.h>

#include "platform/gl/offscreen_target.h"

namespace {

// An 8 x 6 picture: black, with the bottom-left 4 x 2 block red at eye depth
// -0.5 (window depth 0.75) and the rest of the depth buffer clear (1).
class ReadBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.Create(8, 6));
        glViewport(0, 0, 8, 6);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 8, 0, 6, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 0);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glColor3f(1, 0, 0);
        glBegin(GL_QUADS);
        glVertex3f(0, 0, -0.5f);
        glVertex3f(4, 0, -0.5f);
        glVertex3f(4, 2, -0.5f);
        glVertex3f(0, 2, -0.5f);
        glEnd();
        glFinish();
    }

    gl::OffscreenTarget target;
};

TEST_F(ReadBackTest, DepthBlockRunsFromTheBottomRow) {
    std::vector<float> depths = gl::ReadDepthBlock(0, 0, 8, 6);
    ASSERT_EQ(depths.size(), 48u);
    EXPECT_NEAR(depths[0], 0.75f, 1e-4f);          // bottom-left
    EXPECT_NEAR(depths[1 * 8 + 3], 0.75f, 1e-4f);  // second row, fourth column
    EXPECT_FLOAT_EQ(depths[2 * 8 + 0], 1.0f);      // third row: clear
    EXPECT_FLOAT_EQ(depths[4], 1.0f);              // bottom row, fifth column: clear
    EXPECT_NEAR(gl::ReadDepth(3, 1), 0.75f, 1e-4f);
}

TEST_F(ReadBackTest, ColourBlockRunsFromTheTopRow) {
    QImage block = gl::ReadColour(2, 0, 4, 3);  // columns 2..5, rows 0..2
    ASSERT_EQ(block.size(), QSize(4, 3));
    EXPECT_EQ(block.pixel(0, 0), 0xFF000000u);  // top-left: row 2, black
    EXPECT_EQ(block.pixel(0, 2), 0xFFFF0000u);  // bottom-left: row 0, red
    EXPECT_EQ(block.pixel(3, 2), 0xFF000000u);  // column 5: black
    EXPECT_EQ(gl::ReadPixel(0, 0), 0xFF0000u);
    EXPECT_TRUE(gl::ReadColour(0, 0, 0, 3).isNull());
}

TEST_F(ReadBackTest, CallersPixelStoreStateIsKept) {
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ROW_LENGTH, 3);
    EXPECT_EQ(gl::ReadColour(0, 0, 3, 3).pixel(0, 2), 0xFFFF0000u);  // an odd width reads right
    GLint alignment = 0, rowLength = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, 3);
}

TEST(ReadBack, WithoutAContextGivesTheDefaults) {
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_EQ(gl::ReadPixel(0, 0), 0u);
    EXPECT_FLOAT_EQ(gl::ReadDepth(0, 0), 1.0f);
    EXPECT_TRUE(gl::ReadDepthBlock(0, 0, 2, 2).empty());
    EXPECT_TRUE(gl::ReadColour(0, 0, 2, 2).isNull());
}

}  // namespace
