// A window that comes on screen is exposed once: the server's expose of the
// same map is left out, and an expose that comes later (a window over it
// taken away) still reaches it. These tests run alone: on the suite's shared
// X server another test's window would expose these ones again.

#include "platform/gui/map_expose_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/gui/gui_events.h"

namespace gui {
namespace {

// Counts the expose events its window gets.
class ExposeCount : public QObject {
public:
    int exposes = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose) ++exposes;
        return false;
    }
};

// Runs the window events until `done` or two seconds have passed.
template <typename F>
void RunEventsUntil(F done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000 && !done()) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(MapExposeFilter, AWindowShownIsExposedOnceAndAgainWhenAWindowOverItGoes) {
    LeaveOutExposesOfTheMap();
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.winId();
    ExposeCount count;
    window.windowHandle()->installEventFilter(&count);
    testing::ShowExposed(&window);
    // A second window over a part of the first: the server's events come in
    // order, so when this one is exposed every event of the first one's map
    // has been handled.
    QWidget cover;
    cover.setGeometry(150, 150, 100, 80);
    testing::ShowExposed(&cover);
    EXPECT_EQ(count.exposes, 1);
    // The cover taken away: the part it hid is exposed.
    cover.hide();
    RunEventsUntil([&] { return count.exposes >= 2; });
    EXPECT_EQ(count.exposes, 2);
    QWidget beside;
    beside.setGeometry(600, 100, 100, 80);
    testing::ShowExposed(&beside);
    EXPECT_EQ(count.exposes, 2);
}

}  // namespace
}  // namespace gui
