#include "platform/gui/desktop.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace gui {
namespace {

TEST(Pointers, CursorOfEachPointerValue) {
    struct Case {
        int pointer;
        Qt::CursorShape shape;
    };
    for (const Case& c : {Case{1, Qt::ArrowCursor}, Case{2, Qt::CrossCursor}, Case{3, Qt::IBeamCursor},
                          Case{5, Qt::SizeAllCursor}, Case{7, Qt::SizeVerCursor}, Case{9, Qt::SizeHorCursor},
                          Case{11, Qt::WaitCursor}, Case{13, Qt::BusyCursor}, Case{15, Qt::SizeAllCursor},
                          Case{99, Qt::ArrowCursor}}) {
        EXPECT_EQ(PointerCursor(c.pointer).shape(), c.shape) << c.pointer;
    }
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    const QCursor custom = PointerCursor(99, icon, 2, 3);
    EXPECT_EQ(custom.shape(), Qt::BitmapCursor);
    EXPECT_EQ(custom.hotSpot(), QPoint(2, 3));
    EXPECT_EQ(HandCursor().shape(), Qt::PointingHandCursor);
}

TEST(Pointers, ScreenPointerKeepsOneOverrideLevel) {
    SetScreenMousePointer(11);
    SetScreenMousePointer(13);
    SetScreenMousePointer(11);
    EXPECT_EQ(ScreenMousePointer(), 11);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenMousePointer(0);
    EXPECT_EQ(ScreenMousePointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Pumps events until `done` holds or two seconds have passed: the display
// server is shared by the window tests that run at the same time, so a new
// window may be mapped, and come to the top, a little later.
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

TEST(Clipboard, TextInTheCodePageAndPictures) {
    ClipboardSetText("ÖNEMLİ UYARI");
    EXPECT_TRUE(ClipboardHasText());
    EXPECT_EQ(ClipboardGetText(), "ÖNEMLİ UYARI");
    QImage pic(10, 6, QImage::Format_RGB32);
    pic.fill(QColor(10, 20, 30));
    ClipboardSetImage(pic);
    EXPECT_TRUE(ClipboardHasImage());
    const QImage back = ClipboardGetImage();
    EXPECT_EQ(back.size(), pic.size());
    EXPECT_EQ(back.pixelColor(3, 3), QColor(10, 20, 30));
    ClipboardClear();
    EXPECT_FALSE(ClipboardHasImage());
}

TEST(Sound, AMissingWaveFilePlaysNothingAtOnce) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PlayWave("/nonexistent/LIB/CRASHING.WAV"));
    EXPECT_LT(clock.elapsed(), 500);
}

}  // namespace
}  // namespace gui
