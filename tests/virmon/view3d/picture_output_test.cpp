// The picture and option dialogs of the 3D view. Pictures: the folder of
// the bitmap handed to the picture program, the desktop picture (whole, on
// the view's own background), the main window's output picture, the windows
// kept out of the picture, and the picture dialog's buttons. Options: the
// architectural set, the save button, the label text colours and the wall
// button of the view at close.

#include <gtest/gtest.h>

#include <cstdlib>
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
        setenv("ZOV_SETTINGS_DIR", folder.Path().c_str(), 1);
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
