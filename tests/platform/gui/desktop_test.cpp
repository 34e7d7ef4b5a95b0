/*
 * Checks the services shared by the whole desktop: mouse pointers, the clipboard and wave
 * playback. The screen pointer and the clipboard are global state, so their tests reset or clear
 * them at the end.
 */
#include "platform/gui/desktop.h"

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
    // Pointer 99 takes its shape from the icon and its hot spot from the last two arguments;
    // without an icon it falls back to the arrow, as in the table above.
    const QCursor custom = PointerCursor(99, icon, 2, 3);
    EXPECT_EQ(custom.shape(), Qt::BitmapCursor);
    EXPECT_EQ(custom.hotSpot(), QPoint(2, 3));
    EXPECT_EQ(HandCursor().shape(), Qt::PointingHandCursor);
}

// Qt stacks override cursors, and each one needs its own restore. Three settings followed by a
// single 0 must leave no override, so a new pointer has to replace the old one instead of piling
// up.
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
    // The time limit, in milliseconds, catches a call that blocks before reporting failure.
    EXPECT_LT(clock.elapsed(), 500);
}

}  // namespace
}  // namespace gui
