// The picture and option dialogs of the 3D view. Pictures: the folder of
// the bitmap handed to the picture program, the desktop picture (whole, on
// the view's own background), the main window's output picture, the windows
// kept out of the picture, and the picture dialog's buttons. Options: the
// architectural set, the save button, the label text colours and the wall
// button of the view at close.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/wallpaper.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/view_options_window.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/colors.h"
#include "common/helpers/number_text.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

void Pump(int ms = 60) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One bay of one storey: columns on X axes 0 and 6, Y axes 0 and 5.
void OneBay() {
    model::ResetProjectModel();
    Model.StoreyCount = 1;
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    Model.StoreyTable[1].Level = 3;
    ViewMembers = ViewMemberTables{};
    ViewMembers.StoreyLevels[1] = 3;
    for (int i = 0; i < 2; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 6.0f * i;
    for (int j = 0; j < 2; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = 5.0f * j;
    Model.CurrentStorey = 1;
    int node = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            ++node;
            Model.NodeTable[node].XAxisId = 1001 + i;
            Model.NodeTable[node].YAxisId = 2001 + j;
            model::ColumnEntry& c = Model.ColumnTable[node];
            c.Number = 100 + node;
            c.SizeX = c.SizeY = 50;
        }
    Model.ColumnCount = Model.ColumnTotal = node;
}

// A stand-in for the desktop's picture call: it answers `takes` and keeps
// the path it was given and whether that file was a picture then.
struct DesktopTakesIt {
    explicit DesktopTakesIt(bool takes) {
        gui::SetDesktopPictureCall([this, takes](const std::string& path) {
            ++calls;
            given = path;
            readable = !QImage(QString::fromStdString(path)).isNull();
            return takes;
        });
    }
    ~DesktopTakesIt() { gui::SetDesktopPictureCall(nullptr); }
    int calls = 0;
    std::string given;
    bool readable = false;
};

// The places and sizes (twips) the 3D window takes while a capture runs.
class PlaceRecorder : public QObject {
public:
    explicit PlaceRecorder(VIEW3D* w) : w_(w) { w_->installEventFilter(this); }
    ~PlaceRecorder() override { w_->removeEventFilter(this); }
    struct Place {
        double left, top, width, height;
    };
    std::vector<Place> places;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) places.push_back({w_->Left(), w_->Top(), w_->Width(), w_->Height()});
        return false;
    }

private:
    VIEW3D* w_;
};

// Counts the hide events of one window.
class HideCounter : public QObject {
public:
    int hides = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};

class PictureOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        OneBay();
        Scene = Scene3DState{};
        View3D = View3DState{};
        ResultSheetCalls = ResultSheetCallState{};
        PictureOutput = PictureOutputState{};
        MainState.ScreenWidthPx = 1024;
        MainState.ScreenHeightPx = 768;
        MainState.PlanScreenTop = 600;
        LoadGlColours();
        View3D.InsufficientMode = false;
        View3D.SizeWidth = 640 * 15;
        View3D.SizeHeight = 480 * 15;
        model::Paths.ProjectBasePath = folder.File("DEMO");
        model::Paths.DataFolder = folder.Path();
        model::Paths.ProgramFolder = folder.Path();
        Command8Press();
        ASSERT_NE(View3DWindow(), nullptr);
        host = View3DWindow()->glxCtl1;
        for (int i = 0; i < 50 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        ASSERT_TRUE(Driver());
        host->RequestRedraw();
        Pump(150);
    }
    void TearDown() override { CloseView3D(); }
    CXXX* Driver() const { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }

    testing_support::TempFolder folder;
    gl::HostView* host = nullptr;
};

TEST(PaintHandOffFolder, ALongDrivePathIsCutBeforeItsFirstBackslashFromTheFifthCharacter) {
    struct Case {
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"/abc/defghijklmnopqr", "/abc/defghijklmnopqr"},  // 20 characters: whole
        {"/abc/defghijklmnopqrs", "/abc/defghijklmnopqrs"},  // 21: a "/" path is taken whole
        {"/abcdefghijklmnopqrst", "/abcdefghijklmnopqrst"},  // 21, no separator from the fifth on
        {"C:\\ZOV4\\ZOV4DATA\\PRJ1", "C:\\ZOV4"},          // 21: the "\" at the eighth
        {"C:\\abcdefghijklmnopqr", "C:\\abcdefghijklmnopqr"},  // 21, its only "\" is the third
        {"/tmp/zovtest-abc", "/tmp/zovtest-abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(PaintHandOffFolder(c.folder), c.expected) << c.folder;
}

TEST_F(PictureOutputTest, ThePaintBitmapGoesToTheDataFolderAndTheMainWindowKeepsTheOutputPicture) {
    ZovMain main;
    // A data folder of at most 20 characters is used whole (here one in the
    // test's folder, named from there).
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    std::filesystem::create_directory("ZOV4DATA");
    model::Paths.DataFolder = "ZOV4DATA";
    const bool captured = Capture3DView(1);
    std::filesystem::current_path(before);
    ASSERT_TRUE(captured);
    EXPECT_EQ(PictureOutput.LastHandOffPath, "ZOV4DATA/ZOV4TMP.BMP");
    const QImage bitmap(QString::fromStdString(folder.File("ZOV4DATA/ZOV4TMP.BMP")));
    ASSERT_FALSE(bitmap.isNull());
    // The output picture holds the cropped picture, the one handed over.
    const QImage& kept = main.SCRimg.Image();
    EXPECT_EQ(kept.size(), bitmap.size());
    EXPECT_LT(bitmap.width(), host->HostPixelWidth() - 8);  // cropped to the building
    EXPECT_FALSE(folder.Exists("DEMO.SGL"));
}

TEST_F(PictureOutputTest, TheDesktopPictureIsTheWholeViewOnItsOwnBackground) {
    VIEW3D* w = View3DWindow();
    const double width = w->Width(), height = w->Height();
    DesktopTakesIt desktop(true);
    ASSERT_TRUE(Capture3DView(2));
    const QImage picture(QString::fromStdString(folder.File("desktop.bmp")));
    ASSERT_FALSE(picture.isNull());
    // The screen-size rule: the view filled the screen for the picture,
    // which is not cropped (8 pixels narrower than the view).
    EXPECT_GE(picture.width(), static_cast<int>(0.9 * gui::Application::ScreenWidthTwips() / 15) - 8);
    // The view's background (0.8, 0.95, 1) = (204, 242, 255), not white,
    // along the top line and in the far corner.
    for (const QPoint p : {QPoint(5, 0), QPoint(picture.width() - 3, picture.height() - 3)}) {
        const QColor c = picture.pixelColor(p);
        EXPECT_EQ(c.red(), 204) << p.x();
        EXPECT_EQ(c.green(), 242) << p.x();
        EXPECT_EQ(c.blue(), 255) << p.x();
    }
    // "Melvora" in light red (255, 0, 0) from 100 pixels before the right edge.
    int red = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = picture.width() - 100; x < picture.width() - 30; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() == 255 && c.green() == 0 && c.blue() == 0) ++red;
        }
    EXPECT_GT(red, 5);
    // Put back at its size, 90 twips higher as the view opens.
    EXPECT_NEAR(w->Width(), width, 15);
    EXPECT_NEAR(w->Height(), height + 90, 15);
    EXPECT_EQ(host->HostBackColor(), 0xCCF2FFu);
}

TEST_F(PictureOutputTest, TheReportWindowIsHiddenForThePictureAndShownAgain) {
    ReportWindow& report = LoadedReportWindow();
    report.Show();
    Pump(50);
    HideCounter counter;
    report.installEventFilter(&counter);
    ASSERT_TRUE(Capture3DView(0));
    report.removeEventFilter(&counter);
    EXPECT_GE(counter.hides, 1);
    EXPECT_TRUE(report.Visible());
    CloseReportWindow();
}

TEST_F(PictureOutputTest, TheDialogHasTheDesktopButtonAboveTheSizeChoice) {
    OpenPictureWindow();
    VIEWprn* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<VIEWprn*>(widget)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Command1[2].Caption(), "DESKTOP IMAGE");
    EXPECT_NEAR(dialog->Command1[2].Top(), 2550, 15);
    EXPECT_NEAR(dialog->Command1[3].Top(), 1710, 15);
    EXPECT_NEAR(dialog->ButFrm1.Top(), 3390, 15);
    EXPECT_NEAR(dialog->Check1.Top(), 4260, 15);
    dialog->Hide();
}

TEST_F(PictureOutputTest, TheDesktopPictureIsHandedToTheDesktopAndOnlyItsAcceptanceCounts) {
    VIEW3D* w = View3DWindow();
    const double width = w->Width(), height = w->Height();
    for (const bool takes : {true, false}) {
        std::filesystem::remove(folder.File("desktop.bmp"));
        DesktopTakesIt desktop(takes);
        // Written to the program folder first, then that file is given to the
        // desktop.
        EXPECT_EQ(Capture3DView(2), takes) << takes;
        EXPECT_EQ(desktop.calls, 1) << takes;
        EXPECT_EQ(desktop.given, model::Paths.ProgramFolder + "/desktop.bmp") << takes;
        EXPECT_TRUE(desktop.readable) << takes;
        // Either way the view is put back.
        EXPECT_NEAR(w->Width(), width, 15) << takes;
        EXPECT_NEAR(w->Height(), height + 90, 15) << takes;
        EXPECT_EQ(host->HostBackColor(), 0xCCF2FFu) << takes;
        w->Move(w->Left(), w->Top(), width, height);
        Pump(50);
    }
}

TEST(DesktopPicture, WithoutADesktopPortalTheCallFails) {
    // No session bus to ask (as on a test display): the desktop picture is
    // not set, and the call says so.
    testing_support::TempFolder folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.File("desktop.bmp")), "BMP"));
    testing_support::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.File("no-bus")).c_str());
    EXPECT_FALSE(gui::SetDesktopPictureByPortal(folder.File("desktop.bmp")));
    EXPECT_FALSE(gui::SetDesktopPicture(folder.File("desktop.bmp")));
    // Nor for a file that is not there.
    EXPECT_FALSE(gui::SetDesktopPictureByPortal(folder.File("none.bmp")));
}

TEST_F(PictureOutputTest, TheAutomaticPictureWidensTheViewTo800PixelsAtTheScreensRight) {
    VIEW3D* w = View3DWindow();
    w->Move(3000, 1500, 600 * 15, 500 * 15);
    Pump(100);
    const double twips = gui::TwipsPerPixelX();
    const double sw = gui::Application::ScreenWidthTwips() / twips, sh = gui::Application::ScreenHeightTwips() / twips;
    ASSERT_GE(sh - 40, 800);  // the 1920 x 1080 test screen
    PlaceRecorder places(w);
    EXPECT_TRUE(Capture3DView(10));
    // 600 -> 800 wide; 500 -> min(800, 1080 - 40) = 800 high; top 0, left
    // 1920 - 800 = 1120 pixels.
    ASSERT_FALSE(places.places.empty());
    const PlaceRecorder::Place p = places.places.front();
    EXPECT_NEAR(p.width, 800 * twips, 15);
    EXPECT_NEAR(p.height, 800 * twips, 15);
    EXPECT_NEAR(p.top, 0, 15);
    EXPECT_NEAR(p.left, (sw - 800) * twips, 15);
    // Put back where it was, 90 twips higher.
    EXPECT_NEAR(w->Left(), 3000, 15);
    EXPECT_NEAR(w->Width(), 600 * 15, 15);
    EXPECT_NEAR(w->Height(), 500 * 15 + 90, 15);
}

TEST_F(PictureOutputTest, AViewOfNinetyPercentOfTheScreenIsNotResizedForTheScreenSize) {
    VIEW3D* w = View3DWindow();
    const double twips = gui::TwipsPerPixelX();
    const double sw = gui::Application::ScreenWidthTwips() / twips, sh = gui::Application::ScreenHeightTwips() / twips;
    // 0.9 x 1920 = 1728 and 0.9 x 1080 = 972 pixels: a window of exactly
    // that size stays; one pixel lower is enlarged to the screen.
    struct Case {
        double width, height;
        bool resized;
    };
    const Case cases[] = {{std::ceil(0.9 * sw), std::ceil(0.9 * sh), false},
                          {std::ceil(0.9 * sw), std::ceil(0.9 * sh) - 1, true}};
    PictureOutput.ScreenSizePicture = 1;
    for (const Case& c : cases) {
        w->Move(300, 150, c.width * twips, c.height * twips);
        Pump(100);
        const double width = w->Width(), height = w->Height();
        PlaceRecorder places(w);
        EXPECT_TRUE(Capture3DView(0)) << c.height;
        EXPECT_EQ(!places.places.empty(), c.resized) << c.height;
        if (c.resized) {
            EXPECT_NEAR(places.places.front().width, sw * twips, 15);
            EXPECT_NEAR(places.places.front().height, sh * twips, 15);
            EXPECT_NEAR(w->Height(), height + 90, 15);  // the restore's height
        } else {
            // Only a redraw: the window keeps its size (no 90 twips more).
            EXPECT_NEAR(w->Width(), width, 1) << c.height;
            EXPECT_NEAR(w->Height(), height, 1) << c.height;
        }
    }
}

TEST_F(PictureOutputTest, TheDialogsBoxKeepsTheSwitchAndItsButtonsChooseTheSizeAndTheOutput) {
    OpenPictureWindow();
    VIEWprn* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<VIEWprn*>(widget)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Check1.Value(), gui::vbChecked);  // "ImageFoto" read with "1"
    dialog->Unload();
    // An unfinished automatic capture: the box loads unticked, and that
    // load does not write "0" over the "-1".
    rt::SaveSetting(model::SettingsApp, "VIRMON", "ImageFoto", "-1");
    OpenPictureWindow();
    EXPECT_EQ(dialog->Check1.Value(), gui::vbUnchecked);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "ImageFoto", ""), "-1");
    EXPECT_EQ(PictureOutput.AutoPicture3D, -1);
    // Ticked and unticked by the engineer: "1" and "0", without a blank.
    dialog->Check1.SetValue(gui::vbChecked);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "ImageFoto", ""), "1");
    EXPECT_EQ(PictureOutput.AutoPicture3D, 1);
    dialog->Check1.SetValue(gui::vbUnchecked);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "ImageFoto", ""), "0");
    EXPECT_EQ(PictureOutput.AutoPicture3D, 0);
    // The DXF button with the screen size chosen: the choice is kept, the
    // dialog leaves the screen and closes, and the DXF file is written
    // instead of a picture.
    dialog->Option1[1].SetValue(true);
    const int runs = View3D.StoreyPictureRuns;
    dialog->Command1_Click(3);
    EXPECT_EQ(PictureOutput.ScreenSizePicture, 1);
    EXPECT_GE(dialog->Left(), gui::Application::ScreenWidthTwips() + 60 - 15);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(folder.Exists("DEMO.DXF"));
    EXPECT_EQ(View3D.StoreyPictureRuns, runs);
    EXPECT_FALSE(folder.Exists("DEMO.SGL"));
    // The output button with the current size: a picture, into DEMO.SGL.
    OpenPictureWindow();
    EXPECT_TRUE(dialog->Option1[1].Value());  // the choice of the run
    dialog->Option1[0].SetValue(true);
    dialog->Command1_Click(0);
    EXPECT_EQ(PictureOutput.ScreenSizePicture, 0);
    EXPECT_EQ(View3D.StoreyPictureRuns, runs + 1);
    EXPECT_TRUE(folder.Exists("DEMO.SGL"));
}

using ViewOptionsTest = PictureOutputTest;

TEST_F(ViewOptionsTest, TheArchitecturalSetAlwaysRestartsWithTopFacesOffAndPanesOn) {
    // Boxes from 1 + 4 + 8 + 32 = 45; the set clears boxes 2 and 3 and ticks
    // box 7: the word at close is 1 + 32 + 256 = 289, never 35.
    Scene.View3DOptions = 45;
    const GlColour item13 = Scene.GlColourTable[13];
    OpenViewOptionsWindow();
    VIEWops* w = ViewOptionsWindow();
    ASSERT_NE(w, nullptr);
    const std::int32_t drivers = View3D.DriverCount;
    w->Command3_Click();
    EXPECT_EQ(Scene.View3DOptions, 289);
    EXPECT_GT(View3D.DriverCount, drivers);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[2].Red, 0.85f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[12].Green, 0.6f);
    EXPECT_FLOAT_EQ(Scene.GlColourTable[13].Red, item13.Red);  // item 13 keeps its colour
}

TEST_F(ViewOptionsTest, SaveStoresTheBoxesWordAndTheColoursAndTheWindowStaysOpen) {
    Scene.View3DOptions = 1 | 32;
    OpenViewOptionsWindow();
    VIEWops* w = ViewOptionsWindow();
    ASSERT_NE(w, nullptr);
    w->Check1[1].SetValue(gui::vbChecked);  // value 2
    w->Command1_Click();
    EXPECT_EQ(Scene.View3DOptions, 35);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "Color", "OutViewOptions"), "35");
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "Color", "Beam_R"), common::StrDot(Scene.GlColourTable[2].Red));
    EXPECT_NE(ViewOptionsWindow(), nullptr);
    w->Unload();
}

TEST_F(ViewOptionsTest, LabelTextIsWhiteOnlyWhenEveryComponentIsBelowOneHalf) {
    OpenViewOptionsWindow();
    VIEWops* w = ViewOptionsWindow();
    ASSERT_NE(w, nullptr);
    w->Label1_Click(1);
    struct Case {
        int r, g, b;  // slider positions (component x 20)
        gui::Color text;
    };
    // 9/20 = 0.45 each: white; 10/20 = 0.5 in one component: black.
    for (const Case c : {Case{9, 9, 9, gui::QBColor(15)}, Case{10, 9, 9, gui::QBColor(0)}, Case{9, 9, 10, gui::QBColor(0)}}) {
        w->Slider1[0].SetValue(c.r);
        w->Slider1[1].SetValue(c.g);
        w->Slider1[2].SetValue(c.b);
        EXPECT_EQ(w->Label1[1].ForeColor(), c.text) << c.r << " " << c.b;
    }
    w->Unload();
}

TEST_F(ViewOptionsTest, TheViewsWallButtonFollowsTheBrickBoxAtClose) {
    // Twice: the box ticked against the button's state, then the other way.
    for (int k = 0; k < 2; ++k) {
        const bool shown = View3DWindow()->Command1[4].Value() == gui::vbChecked;
        const bool brick = !shown;
        Scene.View3DOptions = shown ? 2 : 0;
        OpenViewOptionsWindow();
        VIEWops* w = ViewOptionsWindow();
        ASSERT_NE(w, nullptr);
        w->Check1[1].SetValue(brick ? gui::vbChecked : gui::vbUnchecked);
        w->Unload();
        EXPECT_EQ(View3DWindow()->Command1[4].Value(), brick ? gui::vbChecked : gui::vbUnchecked) << brick;
        EXPECT_EQ((Scene.View3DOptions & 2) != 0, brick);
    }
}

}  // namespace
