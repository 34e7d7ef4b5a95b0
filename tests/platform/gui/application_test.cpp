#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>

namespace gui {
namespace {

TEST(Twips, FifteenToThePixelRoundingHalvesToEven) {
    EXPECT_EQ(TwipsPerPixelX(), 15);
    EXPECT_EQ(TwipsPerPixelY(), 15);
    EXPECT_DOUBLE_EQ(PixelsToTwips(1), 15);
    EXPECT_DOUBLE_EQ(PixelsToTwips(1280), 19200);
    struct Case {
        double twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{15, 1}, Case{7, 0}, Case{8, 1}, Case{22.5, 2}, Case{37.5, 2},
                          Case{52.5, 4}, Case{-22.5, -2}, Case{10005, 667}, Case{4695, 313}}) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    }
}

TEST(Screen, MetricsInPixelsAndTwips) {
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Application::ScreenWidthPx(), primary.width());
    EXPECT_EQ(Application::ScreenHeightPx(), primary.height());
    EXPECT_EQ(Application::ScreenWidthTwips(), primary.width() * 15);
    EXPECT_EQ(Application::ScreenHeightTwips(), primary.height() * 15);
    EXPECT_GE(Application::MonitorCount(), 1);
    EXPECT_EQ(Application::ScreenPx(0), primary);
    EXPECT_TRUE(primary.contains(Application::WorkAreaPx(0)));
    EXPECT_TRUE(Application::VirtualScreenPx().contains(primary));
    EXPECT_TRUE(Application::ScreenPx(Application::MonitorCount()).isNull());
}

TEST(Screen, TaskBarFromTheWorkArea) {
    const TaskBarInfo bar = Application::TaskBar();
    if (Application::WorkAreaPx(0) == Application::ScreenPx(0)) {
        // No space kept for a panel: a panel that hides itself, nothing to cut off.
        EXPECT_EQ(bar.state, 1);
        EXPECT_TRUE(bar.rectPx.isEmpty());
    } else {
        EXPECT_EQ(bar.state, 2);
        EXPECT_FALSE(bar.rectPx.intersects(Application::WorkAreaPx(0)));
    }
}

TEST(Startup, GlWindowsGetACompatibilityProfile) {
    Application::Start();
    Application::Start();   // a second start changes nothing
    const QSurfaceFormat f = QSurfaceFormat::defaultFormat();
    EXPECT_EQ(f.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_GE(f.depthBufferSize(), 24);
}

TEST(Startup, TitleDefaultsToTheProgramsName) {
    EXPECT_FALSE(Application::Title().empty());
    Application::SetTitle("ZOV4");
    EXPECT_EQ(Application::Title(), "ZOV4");
    Application::SetTitle("");
}

TEST(EventPump, DoEventsRunsPendingEvents) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(DoEventsDepth(), 0);
}

TEST(EventPump, NestedDoEventsStaysBounded) {
    // A handler that pumps events while more of its own kind are queued:
    // without a limit every call would nest one level deeper.
    int deepest = 0;
    int runs = 0;
    std::function<void()> handler = [&] {
        ++runs;
        deepest = std::max(deepest, DoEventsDepth());
        if (runs < 100) {
            QTimer::singleShot(0, handler);
            DoEvents();
        }
    };
    QTimer::singleShot(0, handler);
    DoEvents();
    EXPECT_LE(deepest, 8);
    EXPECT_EQ(DoEventsDepth(), 0);
    // What the limit held back runs later.
    for (int i = 0; i < 200 && runs < 100; ++i) DoEvents();
    EXPECT_EQ(runs, 100);
}

TEST(EventPump, WaitMsWaitsAndLetsTimersRun) {
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    t.start(10);
    QElapsedTimer clock;
    clock.start();
    // Long beside the timer's period: a process that a busy machine leaves
    // without a turn for a while still sees the timer run again and again.
    WaitMs(300);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_GE(ticks, 3);
    t.stop();

    // No wait: one pass of the events (a busy machine may still hold it back a little).
    clock.restart();
    WaitMs(0);
    EXPECT_LT(clock.elapsed(), 250);
}

// A program's main window asks the application to end when it closes. A
// window test runs it without the program's loop: the request must not end
// the waits and modal loops of whatever runs after it in the same process.
TEST(EventPump, AQuitOutsideTheProgramsLoopLeavesLaterWaitsRunningTimers) {
    Application::Quit(0);
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    t.start(10);
    WaitMs(60);
    t.stop();
    EXPECT_GE(ticks, 1);  // none at all while the request ended every loop at once
    bool ran = false;
    QEventLoop loop;
    QTimer::singleShot(0, [&] { ran = true; });
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace gui

// A run-time error raised by an event's work reaches the program's error
// handler, or by default a message naming the error; the event then counts as
// not handled and nothing unwinds further.
TEST(EventGuard, ARunTimeErrorOfAnEventGoesToTheHandler) {
    int number = 0;
    std::string description;
    gui::Application::SetUnhandledErrorHandler([&](int n, const std::string& d) {
        number = n;
        description = d;
    });
    EXPECT_TRUE(gui::Application::DeliverGuarded([] { return true; }));
    EXPECT_FALSE(gui::Application::DeliverGuarded([]() -> bool { throw rt::VbError(53, "File not found"); }));
    EXPECT_EQ(number, 53);
    EXPECT_EQ(description, "File not found");

    gui::Application::SetUnhandledErrorHandler(nullptr);
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_FALSE(gui::Application::DeliverGuarded([]() -> bool { throw rt::VbError(75); }));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt.rfind("75: ", 0), 0u) << answers.Asked()[0].prompt;
}
