// The start-up's main window on the screen: its store made at its size ahead
// of the first paint, the plan the screen shows is the plan as drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "tools/startup/view3d_steps.h"

namespace virmon::test {
namespace {

class FirstPlanScreenTest : public StartupFixture {};

TEST_F(FirstPlanScreenTest, TheScreenShowsThePlanAsDrawn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    ASSERT_NE(w.backingStore(), nullptr);
    EXPECT_EQ(w.backingStore()->size(), w.size());
    QApplication::processEvents();

    // The largest part of the plan's inside on the screen that no other
    // window stands over (the docked 3D view, the tool windows).
    QWidget* canvas = w.SCR.ClientWidget();
    QRect inside(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QRect over = top->frameGeometry();
        if (top == &w || !top->isVisible() || !over.intersects(inside)) continue;
        const QRect parts[4] = {QRect(inside.topLeft(), QPoint(over.left() - 1, inside.bottom())),
                                QRect(QPoint(over.right() + 1, inside.top()), inside.bottomRight()),
                                QRect(inside.topLeft(), QPoint(inside.right(), over.top() - 1)),
                                QRect(QPoint(inside.left(), over.bottom() + 1), inside.bottomRight())};
        const auto area = [](const QRect& r) { return r.isValid() ? r.width() * r.height() : 0; };
        inside = *std::max_element(std::begin(parts), std::end(parts),
                                   [&](const QRect& x, const QRect& y) { return area(x) < area(y); });
    }
    ASSERT_GT(inside.width(), 200);
    ASSERT_GT(inside.height(), 200);
    const QPoint at = inside.topLeft() - w.mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(w.winId(), at.x(), at.y(), inside.width(), inside.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QPoint from = inside.topLeft() - canvas->mapToGlobal(QPoint(0, 0));
    const QImage drawn =
        w.SCR.Image().copy(QRect(from, inside.size())).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(screen, drawn), 0);
}

}  // namespace
}  // namespace virmon::test
