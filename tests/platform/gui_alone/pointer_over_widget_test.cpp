// Whether the pointer is over a window. These tests run alone: on the
// suite's shared X server another test's window mapped over this one, at
// the pointer, takes the pointer from it.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <QWindow>

#include "platform/gui/desktop.h"

namespace gui {
namespace {

// Pumps events until `done` holds or two seconds have passed: a new window
// may be mapped, and come to the top, a little later.
template <typename F>
bool SettleUntil(F done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(Pointers, PointerOverAWidget) {
    QWidget w;
    w.setGeometry(100, 100, 80, 60);
    w.show();
    SettleUntil([&] { return w.windowHandle() && w.windowHandle()->isExposed(); });
    const QPoint inside = w.mapToGlobal(QPoint(40, 30));
    QCursor::setPos(inside);
    if (!SettleUntil([&] { return CursorPosPx() == inside; })) GTEST_SKIP() << "the display does not move the pointer";
    SettleUntil([&] {
        w.raise();
        return WidgetAtPx(inside) == &w;
    });
    EXPECT_EQ(WidgetAtPx(CursorPosPx()), &w);
    EXPECT_TRUE(IsPointerOver(&w));
    const QPoint outside = w.mapToGlobal(QPoint(200, 200));
    QCursor::setPos(outside);
    SettleUntil([&] { return CursorPosPx() == outside; });
    EXPECT_FALSE(IsPointerOver(&w));
    w.hide();
    EXPECT_FALSE(IsPointerOver(&w));
}

}  // namespace
}  // namespace gui
