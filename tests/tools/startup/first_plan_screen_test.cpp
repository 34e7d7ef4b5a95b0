// The start-up's main window: its store made at its size ahead of the first
// paint, the window's pixels show the plan as drawn.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>

#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "tools/startup/view3d_steps.h"

namespace virmon::test {
namespace {

class FirstPlanScreenTest : public StartupFixture {};

TEST_F(FirstPlanScreenTest, TheWindowsPixelsShowThePlanAsDrawn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    // The plan's last drawing painted in.
    QApplication::processEvents();
    QBackingStore* store = w.backingStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), w.size());
    QPaintDevice* device = store->paintDevice();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& pixels = *static_cast<const QImage*>(device);
    ASSERT_EQ(pixels.size(), w.size());

    // The plan's inside, where the window shows it.
    QWidget* canvas = w.SCR.ClientWidget();
    const QRect inside(canvas->mapTo(&w, QPoint(0, 0)), canvas->size());
    ASSERT_GT(inside.width(), 200);
    ASSERT_GT(inside.height(), 200);
    ASSERT_TRUE(pixels.rect().contains(inside));
    const QImage shown = pixels.copy(inside).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = w.SCR.Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(shown, drawn), 0);
}

}  // namespace
}  // namespace virmon::test
