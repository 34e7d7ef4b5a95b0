// The command buttons of the main window's blue frames on the demo: the
// window's own skinned button, in the look the frames dress their buttons
// in, idle and under the pointer.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "common/controls/button.h"
#include "common/controls/control_probe.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"

namespace virmon::test {
namespace {

class MainFrameButtonsOnDemo : public StartupFixture {};

gui::Color GrabbedAt(QWidget* w, int x, int y) {
    const QImage image = w->grab().toImage();
    const QRgb c = image.pixel(x, y);
    return static_cast<gui::Color>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

TEST_F(MainFrameButtonsOnDemo, TheFrameButtonsAreSkinnedButtonsInTheFramesColours) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    // Column frames (menu side 1) dress their buttons in style 11, the row
    // at the top right (menu side 0) in style 10; both with the blue bar 4,
    // the face 0xFFCAA2 and the hover face 0xC0E0FF the last dressing leaves.
    struct Case {
        int index;
        int style;
    };
    const Case cases[] = {{3, 11}, {68, 11}, {40, 11}, {15, 11}, {24, 11}, {7, 10}, {8, 10}, {5, 10}, {6, 10}};
    for (const Case& c : cases) {
        common::Button* b = dynamic_cast<common::Button*>(&w.Command[c.index]);
        ASSERT_NE(b, nullptr) << c.index;
        EXPECT_EQ(b->Style(), c.style) << c.index;
        EXPECT_EQ(b->BarType(), 4) << c.index;
        // A button the start-up left pressed (a view it opened) shows the
        // pressed face until its view closes.
        const gui::Color back = w.ButtonPressed(c.index) ? gui::RGB(255, 192, 128) : gui::Color{0xFFCAA2};
        EXPECT_EQ(b->BackColor(), back) << c.index;
        EXPECT_EQ(b->BackOver(), 0xC0E0FF) << c.index;
        // Scheme 2: the face is the back colour itself.
        EXPECT_EQ(b->ColorScheme(), 2) << c.index;
        EXPECT_EQ(b->Colours().FaceColor, back) << c.index;
    }
    // Caption, tag and place are kept.
    common::Button& first = w.Command[3];
    EXPECT_EQ(first.Caption(), "BLD");
    EXPECT_EQ(first.Tag(), "building general data");
    EXPECT_EQ(first.Left(), 30);
    EXPECT_EQ(first.Top(), 75);

    // Idle the face is the skin picture of bar 4, not the hover face; under
    // the pointer (scheme 2) the face is filled with BackOver, 0xC0E0FF,
    // inside a one-pixel frame: pixel (3, 3) lies inside it, clear of the
    // centred caption.
    QWidget* face = first.Widget();
    ASSERT_TRUE(face->isVisible());
    const gui::Color idle = GrabbedAt(face, 3, 3);
    EXPECT_NE(idle, 0xC0E0FF);
    controls_test::PointerProbe probe;
    probe.Over(face, {3, 3});
    first.MouseMoveAt(0, 0, 3, 3);
    ASSERT_TRUE(first.IsHovering());
    EXPECT_EQ(GrabbedAt(face, 3, 3), 0xC0E0FF);
    probe.Away();
    first.OverTimerTick();
    EXPECT_FALSE(first.IsHovering());
    EXPECT_EQ(GrabbedAt(face, 3, 3), idle);
}

}  // namespace
}  // namespace virmon::test
