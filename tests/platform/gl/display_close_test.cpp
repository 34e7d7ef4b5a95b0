// The end of a program that leaves frames to the software renderer: the
// display closes only when the renderer has finished them. The program-exit
// test starts these tests many times under load (a program that hangs at its
// end passes on its own; it is the start and end that shows it).

#include "platform/gl/display_close.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <GL/gl.h>

#include "platform/gl/host_view.h"
#include "platform/gl/offscreen_target.h"

namespace {

// Frames of a few quads each, handed to the renderer without waiting for them.
void HandOverFrames(int frames) {
    for (int k = 0; k < frames; ++k) {
        glClearColor(0.1f * static_cast<float>(k % 10), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_QUADS);
        for (int q = 0; q < 20; ++q) {
            const float x = -1.0f + 0.1f * static_cast<float>(q);
            glVertex3f(x, -1, 0);
            glVertex3f(x + 0.08f, -1, 0);
            glVertex3f(x + 0.08f, 1, 0);
            glVertex3f(x, 1, 0);
        }
        glEnd();
        glFlush();
    }
}

gl::OffscreenTarget* LastTarget = nullptr;

// Runs as the application ends: the last frames reach the renderer right
// before the display closes, as those of a GL widget whose window goes with
// the application.
void DrawAsTheApplicationEnds() {
    if (LastTarget && LastTarget->MakeCurrent()) HandOverFrames(40);
}

// A GL window that stays open to the end (as the viewer's 3D view does) and
// an off-screen target drawing until the application's last moment.
TEST(DisplayCloseTest, TheProgramEndsWithFramesLeftToTheRenderer) {
    auto* view = new gl::HostView;   // goes with the application's windows
    view->resize(320, 240);
    view->OnDraw = [] { HandOverFrames(1); };
    view->show();
    ASSERT_FALSE(view->HostImage().isNull());
    view->RequestRedraw();

    LastTarget = new gl::OffscreenTarget;   // kept to the end
    ASSERT_TRUE(LastTarget->Create(256, 256));
    HandOverFrames(20);
    // Registered after the targets: end routines run last first, so this one
    // runs before the wait the GL layer registered with its first context.
    qAddPostRoutine(DrawAsTheApplicationEnds);
}

// Finishing waits for the frames in hand: what was drawn reads back whole.
TEST(DisplayCloseTest, FinishingLeavesNothingInTheRenderersHands) {
    gl::OffscreenTarget target;
    ASSERT_TRUE(target.Create(64, 64));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    gl::FinishRendering();
    // The target's context is current again after the finish.
    const QImage image = target.ToImage();
    ASSERT_EQ(image.width(), 64);
    EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFFu, 0x00FF00u);
}

}  // namespace
