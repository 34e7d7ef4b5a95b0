/*
 * Checks a picture box as a drawing surface, a source of mouse events and a container for
 * controls, each time inside a real form. Drawing goes through Surface(), while input and child
 * controls use ClientWidget(), the area inside the border. The form and the box each have their
 * own scale, so each test sets the ones its numbers depend on.
 */
#include "platform/gui/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/gui/gui_events.h"

namespace gui {
namespace {

TEST(PictureBoxControl, ShowsItsDrawingInsideTheBorder) {
    Form f;
    f.SetScaleMode(vbPixels);
    PictureBox pb(f);
    pb.Move(0, 0, 104, 64);   // 2-pixel border around 100 x 60
    pb.SetScaleMode(vbPixels);
    EXPECT_DOUBLE_EQ(pb.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(pb.ScaleHeight(), 60);
    EXPECT_EQ(pb.Surface().PixelWidth(), 100);
    pb.SetBackColor(RGB(0, 0, 0));
    pb.Surface().Line(10, 20, 50, 20, RGB(255, 255, 0));
    f.Show();
    QApplication::processEvents();
    const QImage shot = pb.Widget()->grab().toImage();
    // The grab includes the border, so drawing coordinates move by its 2 pixels: (30, 20) on the
    // line is (32, 22) in the shot.
    EXPECT_EQ(shot.pixelColor(2 + 30, 2 + 20), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(2 + 30, 2 + 30), QColor(0, 0, 0));

    // Without a border the inside is the whole control.
    pb.SetBorderStyle(0);
    QApplication::processEvents();
    EXPECT_EQ(pb.Surface().PixelWidth(), 104);
    f.Unload();
}

TEST(PictureBoxControl, MouseEventsInThePicturesScale) {
    Form f;
    f.SetScaleMode(vbPixels);
    PictureBox pb(f);
    pb.SetBorderStyle(0);
    pb.Move(0, 0, 200, 100);
    // A user scale: 0..20 across, 10 at the top down to 0 at the bottom.
    pb.Surface().Scale(0, 10, 20, 0);
    // Starts at -1, outside the expected results, so a handler that never ran cannot pass.
    float gotX = -1, gotY = -1;
    int gotButton = 0;
    pb.OnMouseDown = [&](int& b, int&, float& x, float& y) {
        gotButton = b;
        gotX = x;
        gotY = y;
    };
    int clicks = 0;
    pb.OnClick = [&] { ++clicks; };
    f.Show();
    QWidget* canvas = pb.ClientWidget();
    testing::Click(canvas, QPoint(50, 25));
    EXPECT_EQ(gotButton, vbLeftButton);
    // x is 50 * 20 / 200 = 5. The vertical scale runs downward from 10 to 0, so y is 10 - 25 * 10
    // / 100 = 7.5.
    EXPECT_FLOAT_EQ(gotX, 5.0f);
    EXPECT_FLOAT_EQ(gotY, 7.5f);
    EXPECT_EQ(clicks, 1);
    f.Unload();
}

TEST(PictureBoxControl, HoldsControlsInItsScaleAndRepaintsOnDemand) {
    Form f;
    PictureBox pb(f);
    pb.SetBorderStyle(0);
    pb.Move(0, 0, 3000, 1500);
    pb.SetScaleMode(vbPixels);
    Label inside(pb);
    // The box's pixel scale applies here although the form is still in twips.
    inside.Move(10, 20, 50, 15);
    EXPECT_EQ(inside.Widget()->parentWidget(), pb.ClientWidget());
    EXPECT_EQ(inside.Widget()->geometry(), QRect(10, 20, 50, 15));
    EXPECT_EQ(inside.HostForm(), &f);

    int paints = 0;
    pb.OnPaint = [&] { ++paints; };
    int resizes = 0;
    pb.OnResize = [&] { ++resizes; };
    f.Show();
    testing::ShowExposed(&f);
    pb.Refresh();
    // A lower bound, because showing the window may cause paints besides the one from Refresh.
    EXPECT_GE(paints, 1);
    pb.SetAutoRedraw(true);
    const int before = paints;
    pb.Refresh();
    EXPECT_EQ(paints, before);   // with AutoRedraw the drawing is only shown
    pb.SetWidth(3300);
    EXPECT_GE(resizes, 1);
    // The new width is in the form's twips: 3300 / 15 = 220 pixels, with no border to take off.
    EXPECT_EQ(pb.Surface().PixelWidth(), 220);
    f.Unload();
}

TEST(PictureBoxControl, AutoSizeTakesThePicturesSize) {
    Form f;
    f.SetScaleMode(vbPixels);
    PictureBox pb(f);
    pb.SetAutoSize(true);
    QImage pic(30, 20, QImage::Format_RGB32);
    pic.fill(Qt::green);
    pb.SetPicture(pic);
    // The default border adds 2 pixels on each side: 30 + 4 = 34 and 20 + 4 = 24.
    EXPECT_DOUBLE_EQ(pb.Width(), 34);
    EXPECT_DOUBLE_EQ(pb.Height(), 24);
    EXPECT_EQ(pb.Image().pixelColor(5, 5), QColor(Qt::green));
}

}  // namespace
}  // namespace gui
