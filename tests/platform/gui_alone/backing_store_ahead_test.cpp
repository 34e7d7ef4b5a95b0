// A window's backing store made ahead of its first paint. These tests run
// alone: they read the screen of the suite's shared X server, where another
// test's window could stand over theirs.

#include "platform/gui/backing_store_ahead.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace gui {
namespace {

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// What the X server shows of the window's inside.
QImage OnScreen(QWidget& w) {
    return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A window with a drawn picture box across most of it.
struct DrawnWindow {
    Form f;
    PictureBox pb{f};
    DrawnWindow() {
        f.SetScaleMode(vbPixels);
        f.Move(0, 0, 420 * 15, 300 * 15);
        pb.SetBorderStyle(0);
        pb.Move(10, 10, 380, 260);
        pb.SetScaleMode(vbPixels);
        pb.SetBackColor(RGB(255, 255, 255));
        for (int i = 0; i < 40; ++i) pb.Surface().Line(5 + 9 * i, 5, 370 - 7 * i, 250, RGB(6 * i, 0, 255 - 6 * i));
    }
};

TEST(BackingStoreAhead, MakesTheStoreAtTheWindowsSizeWithoutShowingIt) {
    DrawnWindow d;
    {
        const BackingStoreAhead ahead(d.f);
        ASSERT_NE(d.f.backingStore(), nullptr);
        EXPECT_EQ(d.f.backingStore()->size(), d.f.size());
        // The store holds the whole window's pixels.
        EXPECT_GE(ahead.Bytes(), static_cast<std::size_t>(d.f.width()) * static_cast<std::size_t>(d.f.height()) * 4);
        EXPECT_FALSE(d.f.isVisible());
    }
    EXPECT_FALSE(d.f.isVisible());
    d.f.Show();
    Pump(50);
    // The first paint into the store made ahead shows the window as it is drawn.
    const QImage screen = OnScreen(d.f);
    const QImage drawn = d.f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), drawn.size());
    EXPECT_TRUE(screen == drawn);
    EXPECT_EQ(screen.pixel(10 + 5, 10 + 5), qRgb(0, 0, 255));
    d.f.Unload();
}

TEST(BackingStoreAhead, LeavesAControlInsideAWindowAlone) {
    DrawnWindow d;
    const BackingStoreAhead ahead(*d.pb.Widget());
    EXPECT_EQ(ahead.Bytes(), 0u);
    EXPECT_FALSE(d.f.testAttribute(Qt::WA_WState_Created));
}

}  // namespace
}  // namespace gui
