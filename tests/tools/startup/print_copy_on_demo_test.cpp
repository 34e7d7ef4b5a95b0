// The print copy of a result sheet on the demo: printer output (69 from the
// sheet menu, 59 from the frame-drawing menu) copies the sheet onto the
// spare result picture in print colours with the report list drawn onto it;
// the print-copy menu's "main menu" (70) goes back to the sheet and the
// opener's menu. Leaving the edge-wall mode records the marks in the
// edge-wall file.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "common/helpers/member_labels.h"
#include "common/ui/result_surface.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "startup_fixture.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/print_copy.h"
#include "virmon/mainwindow/status_handlers.h"

namespace virmon::test {
namespace {

class PrintCopyOnDemo : public StartupFixture {};

// The share of dark pixels in a picture.
double DarkShare(const QImage& image) {
    long dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (QColor(image.pixel(x, y)).lightness() < 60) ++dark;
    return 4.0 * static_cast<double>(dark) / (static_cast<double>(image.width()) * image.height());
}

TEST_F(PrintCopyOnDemo, TheSheetMenusPrinterOutputCopiesTheSheetInPrintColoursAndTheMainMenuGoesBack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    // A click on a member draws its sheet on the general result picture.
    OpenMember(3, 1);
    ASSERT_EQ(MainState.CurrentSheet, 0);
    const QImage sheet = w.EKR[0].Surface().Image();
    ASSERT_FALSE(sheet.isNull());
    // The result pictures are black on the screen.
    const double darkOnScreen = DarkShare(sheet);
    ASSERT_GT(darkOnScreen, 0.5);
    w.ZovList1.SetVisible(true);
    w.Frame[11].SetVisible(true);

    RunCommand(69);
    EXPECT_EQ(PrintCopy.Opener, 69);
    EXPECT_EQ(PrintCopy.SavedSheet, 0);
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_EQ(MainState.PreviousSheet, 0);
    EXPECT_FALSE(w.Frame[11].Visible());
    EXPECT_TRUE(w.Frame[13].Visible());
    EXPECT_EQ(w.Frame[13].Left(), w.Frame[0].Left());
    EXPECT_EQ(w.Frame[13].Top(), w.Frame[0].Top());
    EXPECT_TRUE(w.EKR[4].Visible());
    // The report list went onto the copy.
    EXPECT_EQ(MainState.ReportListWasShown, 1);
    EXPECT_FALSE(w.ZovList1.Visible());
    // The copy is the sheet made printable: its dark screen colours light.
    const QImage copy = w.EKR[4].Surface().Image();
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.size(), sheet.size());
    EXPECT_LT(DarkShare(copy), darkOnScreen / 4);

    RunCommand(70);
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_EQ(MainState.PreviousSheet, -1);
    EXPECT_TRUE(w.EKR[0].Visible());
    EXPECT_FALSE(w.EKR[4].Visible());
    EXPECT_FALSE(w.EKR[4].AutoRedraw());
    EXPECT_FALSE(w.Frame[13].Visible());
    EXPECT_TRUE(w.Frame[11].Visible());
    EXPECT_TRUE(w.ZovList1.Visible());
    EXPECT_TRUE(w.Command[5].Enabled());
    // The sheet itself is as it was.
    EXPECT_EQ(w.EKR[0].Surface().Image(), sheet);
}

TEST_F(PrintCopyOnDemo, ACopyFromTheFrameMenuGivesThatMenuBackAndACopyOfTheFourthPictureUsesTheThird) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    OpenMember(2, 1);
    ASSERT_EQ(MainState.CurrentSheet, 0);
    w.ZovList1.SetVisible(false);
    w.Frame[9].SetVisible(true);
    RunCommand(59);
    EXPECT_FALSE(w.Frame[9].Visible());
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_EQ(MainState.ReportListWasShown, 0);
    RunCommand(70);
    EXPECT_TRUE(w.Frame[9].Visible());
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(w.ZovList1.Visible());

    // A sheet on picture 4 is copied onto picture 3; with no sheet to go
    // back to, the saved one is shown.
    MainState.CurrentSheet = 4;
    RunCommand(69);
    EXPECT_EQ(MainState.CurrentSheet, 3);
    EXPECT_EQ(MainState.PreviousSheet, 4);
    MainState.PreviousSheet = -1;
    RunCommand(70);
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_TRUE(w.EKR[4].Visible());
}

TEST_F(PrintCopyOnDemo, LeavingTheEdgeWallModeWritesTheEdgeWallFile) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string file = Paths.ProjectBasePath + ".KenPer";
    rt::Kill(file);
    ASSERT_FALSE(rt::FileExists(file));
    common::SetEdgeWallMode(0);  // on
    common::SetEdgeWallMode(1);  // off
    ASSERT_TRUE(rt::FileExists(file));
}

TEST_F(PrintCopyOnDemo, AfterTheBackColourLabelMadeTheSheetsWhiteTheCopyKeepsTheirColours) {
    gui::DialogResponder responder;
    common::ResultSurfaces = common::ResultSurfaceState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    ZovMain& w = *window;
    // "BACK COLOR": the sheets go white (black at start), the plan is on a
    // light background, so the print copy is not inverted.
    SheetColourLabelClick(w);
    ASSERT_EQ(w.EKR[0].BackColor(), gui::RGB(255, 255, 255));
    OpenMember(3, 1);
    ASSERT_EQ(MainState.CurrentSheet, 0);
    const QImage sheet = w.EKR[0].Surface().Image();
    ASSERT_FALSE(sheet.isNull());
    const double darkOnScreen = DarkShare(sheet);
    ASSERT_LT(darkOnScreen, 0.5);
    w.ZovList1.SetVisible(false);  // nothing is drawn onto the copy
    RunCommand(69);
    ASSERT_EQ(MainState.CurrentSheet, 4);
    // The copy is the sheet as it is on the screen.
    const QImage copy = w.EKR[4].Surface().Image();
    ASSERT_EQ(copy.size(), sheet.size());
    EXPECT_EQ(DarkShare(copy), darkOnScreen);
    EXPECT_EQ(copy.convertToFormat(QImage::Format_RGB32), sheet.convertToFormat(QImage::Format_RGB32));
    RunCommand(70);
    common::ResultSurfaces = common::ResultSurfaceState{};
}

}  // namespace
}  // namespace virmon::test
