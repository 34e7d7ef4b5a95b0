// The picture dialog's fonts and colours, the size the view's drawing takes
// in a window resized for a capture, and the content test of the copied
// frame in the work picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "support/temp_folder.h"
#include "virmon/view3d/picture_output.h"
#include "support/environment.h"

namespace {

using namespace virmon;

VIEWprn* OpenDialog() {
    OpenPictureWindow();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<VIEWprn*>(widget)) return d;
    return nullptr;
}

// Buttons Arial 6.75 bold; the frame's caption and the options Tahoma 6.75
// bold, the options dark blue (QBColor 1: 0x800000 as 0x00BBGGRR); the
// check box Arial 8.25 bold, dark red (QBColor 4: 0x000080).
TEST(PictureDialogLook, TheButtonsFrameOptionsAndBoxTakeTheirFontsAndColours) {
    testing_support::TempFolder folder;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
    VIEWprn* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(dialog->Command1[i].FontName(), "Arial") << i;
        EXPECT_DOUBLE_EQ(dialog->Command1[i].FontSize(), 6.75) << i;
        EXPECT_TRUE(dialog->Command1[i].FontBold()) << i;
    }
    EXPECT_EQ(dialog->ButFrm1.FontName(), "Tahoma");
    EXPECT_DOUBLE_EQ(dialog->ButFrm1.FontSize(), 6.75);
    EXPECT_TRUE(dialog->ButFrm1.FontBold());
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(dialog->Option1[i].FontName(), "Tahoma") << i;
        EXPECT_DOUBLE_EQ(dialog->Option1[i].FontSize(), 6.75) << i;
        EXPECT_TRUE(dialog->Option1[i].FontBold()) << i;
        EXPECT_EQ(dialog->Option1[i].ForeColor(), gui::Color(0x800000)) << i;
    }
    EXPECT_EQ(dialog->Check1.FontName(), "Arial");
    EXPECT_DOUBLE_EQ(dialog->Check1.FontSize(), 8.25);
    EXPECT_TRUE(dialog->Check1.FontBold());
    EXPECT_EQ(dialog->Check1.ForeColor(), gui::Color(0x000080));
    QApplication::processEvents();
    // A look at the dialog when asked for.
    if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
        dialog->grab().save(QString::fromStdString(std::string(d) + "/picture_dialog.png"));
    dialog->Hide();
}

// At 15 twips a pixel (s = 1): below the 59-pixel strip, the inner width
// 1920 and height 1000 - 59 = 941. An inner width of 5.6 (5 whole pixels,
// below 10) takes the outer 28800 / 15 = 1920; an inner height of 65 leaves
// 6, below 10, so the outer 15600 / 15 * 1 = 1040. At 12 twips a pixel
// (s = 1.25): top 59 * 1.25 = 73.75, width 1000 (of 1000.7), height
// 800 - 73.75 = 726.25; with an inner height of 80 (6.25 left) the outer
// 12000 / 12 * 1.25 = 1250.
TEST(PictureHostSize, TheDrawingTakesTheInnerSizeOrTheOuterOneWhenThatIsBelowTenPixels) {
    struct Case {
        double innerW, innerH, outerW, outerH, twips;
        double top, width, height;
    };
    const Case cases[] = {
        {1920, 1000, 28800, 15600, 15, 59, 1920, 941},
        {5.6, 1000, 28800, 15600, 15, 59, 1920, 941},
        {1920, 65, 28800, 15600, 15, 59, 1920, 1040},
        {1000.7, 800, 12000, 12000, 12, 73.75, 1000, 726.25},
        {1000.7, 80, 12000, 12000, 12, 73.75, 1000, 1250},
    };
    for (const Case& c : cases) {
        const CaptureHostSize s = HostSizeForCapture(c.innerW, c.innerH, c.outerW, c.outerH, c.twips);
        EXPECT_DOUBLE_EQ(s.Top, c.top) << c.innerW << " " << c.innerH;
        EXPECT_DOUBLE_EQ(s.Width, c.width) << c.innerW << " " << c.innerH;
        EXPECT_DOUBLE_EQ(s.Height, c.height) << c.innerW << " " << c.innerH;
    }
}

// A 100 x 80 frame goes into a 92 x 72 work picture, scanned at x 10..82,
// y 10..62. Marks at (88, 10..60) and along y = 5 lie in the frame's own
// scan range (x up to 90) but not in the work picture's: no content. A mark
// at (82, 62) is content; one at (83, 40) or (40, 63) is not.
TEST(PictureContent, TheCopiedFrameIsScannedInTheSmallerWorkPicture) {
    struct Case {
        int x1, y1, x2, y2;
        bool content;
    };
    const Case cases[] = {
        {88, 10, 88, 60, false}, {20, 5, 88, 5, false}, {82, 62, 82, 62, true},
        {83, 40, 83, 40, false}, {40, 63, 40, 63, false}, {10, 10, 10, 10, true},
    };
    for (const Case& c : cases) {
        QImage frame(100, 80, QImage::Format_RGB32);
        frame.fill(Qt::white);
        for (int x = c.x1; x <= c.x2; ++x)
            for (int y = c.y1; y <= c.y2; ++y) frame.setPixel(x, y, qRgb(0, 0, 0));
        gui::Picture work;
        EXPECT_EQ(CopyFrameToWorkPicture(frame, work), c.content) << c.x1 << "," << c.y1;
        EXPECT_EQ(work.Image().width(), 92);
        EXPECT_EQ(work.Image().height(), 72);
    }
    // The L of the two far marks together: still nothing the scan sees.
    QImage frame(100, 80, QImage::Format_RGB32);
    frame.fill(Qt::white);
    for (int y = 10; y <= 60; ++y) frame.setPixel(88, y, qRgb(0, 0, 0));
    for (int x = 20; x <= 88; ++x) frame.setPixel(x, 5, qRgb(0, 0, 0));
    gui::Picture work;
    EXPECT_FALSE(CopyFrameToWorkPicture(frame, work));
}

}  // namespace
