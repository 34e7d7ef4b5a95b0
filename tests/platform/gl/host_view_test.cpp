/*
 * Drives a HostView without a user: frames are taken with HostImage, Qt events are sent straight
 * to the widget, and the callbacks, pixels and GL state that result are checked. The fixture's
 * OnInitGL compiles display list 1, a quad, and its OnDraw calls that list, so a correct picture
 * depends on the init events having run first. The camera stands 10 units from the quad with a 40
 * degree field, which gives the pixel tests their numbers. Tests replace single callbacks where
 * they need to observe something else.
 */
#include "platform/gl/host_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

#include <GL/gl.h>

namespace {

// Lets queued events, such as those that follow showing a window, be handled for at least the
// given time. A single processEvents call could return before they have arrived.
void Pump(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class HostViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(120, 90);
        view.OnInit = [this] { events.push_back("init"); };
        // The list is compiled here and not in SetUp because GL calls need a current context, and
        // the view has none until its first frame.
        view.OnInitGL = [this] {
            events.push_back("initgl");
            // A display list built in the init events: a unit quad at the origin.
            glNewList(1, GL_COMPILE);
            glBegin(GL_QUADS);
            glVertex3f(-1, -1, 0);
            glVertex3f(1, -1, 0);
            glVertex3f(1, 1, 0);
            glVertex3f(-1, 1, 0);
            glEnd();
            glEndList();
        };
        view.OnReshape = [this](int w, int h) {
            events.push_back("reshape " + std::to_string(w) + "x" + std::to_string(h));
            return true;
        };
        view.OnDraw = [this] {
            events.push_back("draw");
            glColor3f(1, 0, 0);
            glCallList(1);
        };
        view.Camera().SetPosition(0, 0, 10);
        view.Camera().SetTarget(0, 0, 0);
        view.Camera().SetFieldOfView(40);
        view.Camera().SetNearPlane(0.5);
        view.Camera().SetFarPlane(100);
    }

    // As in Qt, button is the one that caused the event and buttons are those held down after it.
    // sendEvent returns when the view has handled the event, so results can be checked at once.
    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, buttons, mods);
        QApplication::sendEvent(&view, &e);
    }

    gl::HostView view;
    std::vector<std::string> events;
};

TEST_F(HostViewTest, FirstFrameRaisesTheInitEventsBeforeDrawing) {
    view.ResetContext();  // no context yet: the events wait for it
    EXPECT_TRUE(events.empty());
    QImage image = view.HostImage();
    ASSERT_FALSE(image.isNull());
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "init");
    EXPECT_EQ(events[1], "initgl");
    // Only the first two places and the last are fixed, since reshape events may come between
    // them.
    EXPECT_EQ(events.back(), "draw");
    EXPECT_EQ(std::count(events.begin(), events.end(), "init"), 1);  // once, not again for the pending reset
    EXPECT_FALSE(view.HostStatusText().empty());
}

TEST_F(HostViewTest, FrameUsesTheCameraAndTheBackColour) {
    view.SetHostBackColor(0x0000FF);  // blue, red in the high byte
    QImage image = view.HostImage();
    // The size is compared in device pixels, which on a scaled screen differ from the 120 by 90
    // the widget was given.
    ASSERT_EQ(image.size(), QSize(view.HostPixelWidth(), view.HostPixelHeight()));
    const int cx = image.width() / 2, cy = image.height() / 2;
    // The quad of half-size 1 at the target, seen from 10 away with a 40
    // degree field, reaches 1 / (10 tan 20) = 27% of the half-height.
    EXPECT_EQ(image.pixel(cx, cy) & 0xFFFFFF, 0xFF0000u);
    // The offsets are parts of the whole height, of which the quad covers 27% / 2, or about 13.7%,
    // above the centre. So 0.11 is still inside it and 0.17 already outside.
    EXPECT_EQ(image.pixel(cx, cy - static_cast<int>(image.height() * 0.11)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(cx, cy - static_cast<int>(image.height() * 0.17)) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);

    // Moving the eye sideways moves the quad off the centre.
    view.Camera().SetPosition(5, 0, 10);
    // The target moves along with the eye, so the direction of view stays the same and the quad
    // lies 4 to 6 units to one side of the middle.
    view.Camera().SetTarget(5, 0, 0);
    image = view.HostImage();
    EXPECT_EQ(image.pixel(cx, cy) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(HostViewTest, NearerFacesHideFartherOnesDrawnAfterThem) {
    view.OnDraw = [] {
        glColor3f(1, 0, 0);
        glCallList(1);  // near: at the target, 10 from the eye
        glPushMatrix();
        // This puts the second quad 15 from the eye with a half-size of 3. It reaches 3 / (15 tan
        // 20) = 55% of the half-height, or 27% of the whole, so at 0.22 it shows past the near
        // quad's 13.7%.
        glTranslatef(0, 0, -5);
        glScalef(3, 3, 1);
        glColor3f(0, 1, 0);
        glCallList(1);  // far and larger, drawn last
        glPopMatrix();
    };
    const QImage image = view.HostImage();
    const int cx = image.width() / 2, cy = image.height() / 2;
    // Without a depth test the green quad, drawn last, would cover the red one here.
    EXPECT_EQ(image.pixel(cx, cy) & 0xFFFFFF, 0xFF0000u);
    // Beside the near quad the far one shows.
    EXPECT_EQ(image.pixel(cx, cy - static_cast<int>(image.height() * 0.22)) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(HostViewTest, LightZeroIsSetForTheFrame) {
    view.Light().SetAmbient(0.1f, 0.2f, 0.3f, 1);
    view.Light().SetDiffuse(0.5f, 0.6f, 0.7f, 1);
    view.Light().SetPosition(90, 90, 150);
    GLfloat diffuse[4] = {};
    // Both start at the opposite of what is expected, so a draw callback that did not run would
    // fail the checks.
    GLboolean enabledInFrame = GL_FALSE, enabledAfterSwitch = GL_TRUE;
    view.OnDraw = [&] {
        glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        enabledInFrame = glIsEnabled(GL_LIGHT0);
        view.Light().SetEnabled(false);  // the owner switches it off for a part of its scene
        enabledAfterSwitch = glIsEnabled(GL_LIGHT0);
    };
    view.HostImage();
    EXPECT_FLOAT_EQ(diffuse[1], 0.6f);
    EXPECT_TRUE(enabledInFrame);
    EXPECT_FALSE(enabledAfterSwitch);
    EXPECT_FALSE(view.Light().Enabled());
}

TEST_F(HostViewTest, ResetContextRunsTheInitEventsAtOnceOnceTheViewHasAContext) {
    view.HostImage();
    events.clear();
    view.ResetContext();
    // Exactly two events: a reset neither reshapes nor draws.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "init");
    EXPECT_EQ(events[1], "initgl");
    EXPECT_EQ(QOpenGLContext::currentContext(), view.context());
    // Letting go of the context does not destroy it, so SelectContext can make the same one
    // current again.
    view.ReleaseContext();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_TRUE(view.SelectContext());
    EXPECT_EQ(QOpenGLContext::currentContext(), view.context());
}

TEST_F(HostViewTest, SelectContextFailsWithoutAContext) {
    EXPECT_FALSE(view.SelectContext());
}

TEST_F(HostViewTest, MouseEventsGiveButtonShiftAndPosition) {
    std::vector<std::string> mouse;
    // Makes a handler that writes its label and its four arguments as one line, so the calls and
    // their order can be compared in one step.
    auto log = [&](const char* what) {
        return [&mouse, what](int b, int s, int x, int y) {
            mouse.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                            std::to_string(x) + " " + std::to_string(y));
        };
    };
    view.OnMouseDown = log("down");
    view.OnMouseMove = log("move");
    view.OnMouseUp = log("up");
    int doubleClicks = 0;
    view.OnDblClick = [&] { ++doubleClicks; };

    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 20}, Qt::ShiftModifier);
    Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {11, 21});
    Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {12, 22}, Qt::ControlModifier);
    Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {13, 23});
    Send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {13, 23});
    // Left is 1 and right is 2; Shift is 1 and Control is 2. A move reports the sum of the buttons
    // held (1 + 2 = 3), while a release reports the button let go, though the left one is still
    // down. The double click adds no "down" line.
    const std::vector<std::string> expected = {"down 1 1 10 20", "move 3 0 11 21", "up 2 2 12 22", "move 0 0 13 23"};
    EXPECT_EQ(mouse, expected);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(HostViewTest, KeysAndWheelReachTheOwner) {
    std::vector<int> down, press;
    // Key and shift state are packed into one number: Escape is 27 * 10 + 0 = 270 and Shift with A
    // is 65 * 10 + 1 = 651. The 27 also shows that the owner gets a key code other than Qt's own,
    // which is far larger for Escape.
    view.OnKeyDown = [&](int& key, int& shift) { down.push_back(key * 10 + shift); };
    view.OnKeyPress = [&](int& ascii) { press.push_back(ascii); };
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&view, &escape);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(&view, &a);
    EXPECT_EQ(down, (std::vector<int>{270, 651}));
    EXPECT_EQ(press, (std::vector<int>{27, 'A'}));

    int amount = 0, keyState = -1;
    view.OnWheel = [&](int d, int k, int, int) {
        amount = d;
        keyState = k;
    };
    QWheelEvent wheel(QPointF(5, 5), view.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_EQ(amount, -120);
    // The wheel handler reports Shift as 4, while the mouse and key handlers report it as 1.
    EXPECT_EQ(keyState, 4);
}

TEST_F(HostViewTest, CursorShapesAndPlacement) {
    view.SetCursorShape(5);
    EXPECT_EQ(view.CursorShape(), 5);
    EXPECT_EQ(view.cursor().shape(), Qt::SizeAllCursor);
    // A number without a shape of its own falls back to the arrow.
    view.SetCursorShape(12345);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    view.Move(3, 4, 50, 40);
    EXPECT_EQ(view.geometry(), QRect(3, 4, 50, 40));
    EXPECT_EQ(view.HostPixelWidth(), 50);
}

TEST_F(HostViewTest, ShownAgainRaisesRepaintAndLosingFocusIsReported) {
    int repaints = 0, lost = 0;
    view.OnRepaint = [&] { ++repaints; };
    view.LostFocus = [&] { ++lost; };
    view.show();
    Pump();
    // The first showing does not count as a repaint; only showing the view again after it was
    // hidden does.
    EXPECT_EQ(repaints, 0);
    view.hide();
    view.show();
    Pump();
    EXPECT_EQ(repaints, 1);
    // Sent directly, so the test does not depend on the window system giving the view the focus
    // and taking it away.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&view, &out);
    EXPECT_EQ(lost, 1);
}

}  // namespace
