// The finite-element window on the demo's finite-element model: off-screen
// rendering with the band colours, the lists and their mapping, the
// diaphragm page, and joint picking.

#include "virmon/fea/fea_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_basic.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/masonry_building.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/diaphragm_stress_report.h"
#include "virmon/startup/startup_state.h"
#include "virmon/seismic/fea_vector_file.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {
namespace {

class FeaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        FeaViews = FeaViewStateValues{};
        FeaDisplay = FeaDisplayState{};
        FeaWindow = FeaWindowValues{};
        ToolWindows = ToolWindowState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
        std::int32_t failed = 9;
        ReadFeaModel(failed);
        ASSERT_EQ(failed, 0);
        model::Settings.FeaDisplacement = 1;
    }
    void TearDown() override {
        UnloadFeaWindow();
        rt::Files.CloseAll();
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        FeaVectors = FeaVectorState{};
    }
    Fea3D& OpenWindow() {
        ShowFeaWindow();
        Fea3D& w = FeaWindowForm();
        w.Move(w.Left(), w.Top(), 640 * gui::TwipsPerPixelX(), 520 * gui::TwipsPerPixelY());
        gui::DoEvents();
        w.Activate();
        gui::DoEvents();
        return w;
    }
    // How many pixels of the picture have (about) the colour c.
    static int Count(const QImage& img, const std::array<std::int32_t, 3>& c, int tol = 14, int bottomLeftOut = 0) {
        int n = 0;
        for (int y = 0; y < img.height() - bottomLeftOut; ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c[0]) <= tol && std::abs(p.green() - c[1]) <= tol && std::abs(p.blue() - c[2]) <= tol)
                    ++n;
            }
        return n;
    }
    testing_support::TempFolder dir;
};

// The thermal case of the load-case list names the project's temperature
// change, as the demo variant writes it into the project text.
TEST(FeaWindowLists, TheThermalCaseNamesTheProjectsTemperatureChange) {
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
    FeaDisplay = FeaDisplayState{};
    FeaWindow = FeaWindowValues{};
    ToolWindows = ToolWindowState{};
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--beam-values", "thermal=25"}));
    EXPECT_FLOAT_EQ(model::Model.Setting7_2, 25);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    ShowFeaWindow();
    Fea3D& w = FeaWindowForm();
    w.Activate();
    gui::DoEvents();
    ASSERT_EQ(w.Combo2.ListCount(), 15);
    const std::string thermal = w.Combo2.List(14);
    const std::string change = " (25\xB0" "C)";
    ASSERT_GT(thermal.size(), change.size());
    EXPECT_EQ(thermal.substr(thermal.size() - change.size()), change) << thermal;
    UnloadFeaWindow();
    rt::Files.CloseAll();
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
}

// A masonry structure opens on the in-plane force N22 (the walls' stresses),
// a concrete building on M11.
TEST(FeaWindowLists, AMasonryStructureOpensOnN22) {
    struct Case {
        std::vector<std::string> Args;
        int MasonryClass, Component, ListIndex;
    };
    const Case cases[] = {
        {{"--fea-model"}, 0, 1, 1},
        {{"--fea-model", "--masonry-walls", "masonry"}, 2, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.back());
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        FeaDisplay = FeaDisplayState{};
        FeaWindow = FeaWindowValues{};
        ToolWindows = ToolWindowState{};
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, c.Args));
        // The start-up's member pass classes the building.
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        std::int32_t failed = 9;
        ReadFeaModel(failed);
        ASSERT_EQ(failed, 0);
        EXPECT_EQ(FeaMasonryBuildingFlags(), c.MasonryClass);
        ShowFeaWindow();
        Fea3D& w = FeaWindowForm();
        w.Activate();
        gui::DoEvents();
        EXPECT_EQ(FeaDisplay.FeaComponent, c.Component);
        EXPECT_EQ(w.Combo1.ListIndex(), c.ListIndex);
        UnloadFeaWindow();
        rt::Files.CloseAll();
    }
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
    model::BuildingClass = model::BuildingClassState{};
    model::ResultFiles = model::ResultFileState{};
}

TEST_F(FeaWindowTest, OpensOnTheCommandAndRendersThePlateBandsOffScreen) {
    Fea3D& w = OpenWindow();
    EXPECT_EQ(ToolWindows.Fea3DShown, 1);
    EXPECT_EQ(FeaWindow.FeaWindowOpen, 1);
    EXPECT_EQ(FeaWindow.FeaViewportLive, 1);
    EXPECT_EQ(w.InitState, 2);
    // The first picture: M11 under the dead load.
    EXPECT_EQ(FeaDisplay.FeaComponent, 1);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 1);
    EXPECT_EQ(w.Combo1.ListIndex(), 1);
    EXPECT_EQ(w.Combo2.ListCount(), 15);
    ASSERT_TRUE(w.OglX);
    // The scene: prelude list 1, the model in list 2; 30 pick lists after it.
    EXPECT_EQ(FeaDisplay.FeaSceneLastList, 2);
    EXPECT_EQ(w.OglX->m_OGLListSA, 32);
    EXPECT_GT(FeaDisplay.FeaDispScale, 0);
    const QImage img = w.SCR.Image();
    ASSERT_GT(img.width(), 100);
    // The legend boxes along the bottom in the band colours.
    int legend = 0;
    for (int b = 0; b <= 10; ++b)
        if (Count(img, FeaDisplay.FeaBandColour[b]) > 20) ++legend;
    EXPECT_GE(legend, 9);
    // Above the legend, the lit slabs in at least three of the band colours.
    int slabs = 0;
    for (int b = 0; b <= 10; ++b)
        if (Count(img, FeaDisplay.FeaBandColour[b], 40, 30) > 200) ++slabs;
    EXPECT_GE(slabs, 3);
    // The background keeps the window's colour where nothing is drawn.
    EXPECT_GT(Count(img, {0xCC, 0xF2, 0xFF}, 6), img.width() * img.height() / 10);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) img.save(QString::fromUtf8(d) + "/fea3d_window.png");
}

TEST_F(FeaWindowTest, AModeOnViewTakesEveryJointsVectorOfTheModeVectorFile) {
    Fea3D& w = OpenWindow();
    const model::FeaModelTables& t = model::FeaModel;
    ASSERT_GT(t.FeaModeCount, 1);
    const std::string bytes = testing_support::ReadFile(model::Paths.ProjectBasePath + ".FeaVec");
    ASSERT_GT(w.List1.ListCount(), 1);
    w.List1.SetListIndex(1);  // the second mode on view
    ASSERT_EQ(FeaDisplay.FeaMode, 2);
    // Joint j, component c, mode m is float ((j - 1) x 6 + c - 1) x N + m of the file.
    int moving = 0;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j)
        for (int c = 1; c <= 6; ++c) {
            float v = 0;
            const std::size_t at = 4 * ((static_cast<std::size_t>(j - 1) * 6 + static_cast<std::size_t>(c - 1)) * static_cast<std::size_t>(t.FeaModeCount) + 1);
            if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
            const float shown = t.FeaGdep[static_cast<std::size_t>(j)].Disp(20, c);
            if (v != 0) {
                EXPECT_EQ(shown, v) << j << " " << c;
                ++moving;
            }
        }
    EXPECT_GT(moving, 0);
}

// Mode shapes written by hand: every joint moves dx = 0.1·(its storey + 1)
// in mode 1, except a top-storey joint A and a base joint C with no shape.
// A takes the shape of the other end of its first kind-0 member; C keeps
// none. The largest weighted displacement, k = min(2, 3/s) (s = 1 at the
// base) times the shape, is storey 2's 1.5·0.3 = 0.45 (storey 0: 2·0.1,
// storey 1: 2·0.2, storey 3: 1·0.4).
TEST_F(FeaWindowTest, AJointWithoutAModeShapeTakesItsMembersOtherEndAndTheLargestIsWeighted) {
    Fea3D& w = OpenWindow();
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_EQ(model::Model.StoreyCount, 3);
    const std::int32_t M = t.FeaModeCount, NJ = t.FeaJointCount;
    ASSERT_GT(M, 0);
    auto storey = [&](std::int32_t j) { return static_cast<int>(t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey)); };
    // The demo's kind-0 members are one-joint supports: the first of them
    // is made to join a top-storey joint A to a storey-2 joint B.
    std::int32_t A = 0, B = 0, C = 0;
    for (std::int32_t j = 1; j <= NJ; ++j) {
        if (A == 0 && storey(j) == 3) A = j;
        if (B == 0 && storey(j) == 2) B = j;
        if (C == 0 && storey(j) == 0) C = j;
    }
    for (std::int32_t e = 1; e <= t.FeaMemberCount; ++e) {
        model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
        if (m.Get(model::FeaMemberRecord::Kind) != 0) continue;
        m.Set(model::FeaMemberRecord::I, A);
        m.Set(model::FeaMemberRecord::J, B);
        break;
    }
    ASSERT_GT(A, 0);
    ASSERT_GT(B, 0);
    ASSERT_GT(C, 0);
    std::string bytes(static_cast<std::size_t>(4 * NJ * 6 * M), '\0');
    for (std::int32_t j = 1; j <= NJ; ++j) {
        if (j == A || j == C) continue;
        const float dx = 0.1f * static_cast<float>(storey(j) + 1);
        std::memcpy(bytes.data() + 4 * (static_cast<std::size_t>(j - 1) * 6 * static_cast<std::size_t>(M)), &dx, 4);
    }
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".FeaVec", bytes);
    w.List1.SetListIndex(0);
    ASSERT_EQ(FeaDisplay.FeaMode, 1);
    EXPECT_FLOAT_EQ(t.FeaGdep[static_cast<std::size_t>(A)].Disp(20, 1), 0.3f);  // B's 0.1·(2 + 1)
    EXPECT_FLOAT_EQ(t.FeaGdep[static_cast<std::size_t>(C)].Disp(20, 1), 0.0f);
    // A at the top weighs 1: 1·0.3.
    EXPECT_NEAR(FeaDisplay.FeaModeDispMax, 0.45, 1e-6);
}

// The overlay's ten bands along the bottom of the view: with b = 635 - 50 =
// 585, band i runs from Rnd(58.5·(i - 1) + 5) to Rnd(58.5 + xi - 5), rows 1
// to 19; component 1 takes colours 0..9, N22 (5) colours 1..10.
TEST_F(FeaWindowTest, TheOverlayBandsStandAlongTheBottomInTheirColours) {
    Fea3D& w = OpenWindow();
    ASSERT_EQ(static_cast<int>(w.SCR.ScaleWidth()), 635);
    const int starts[11] = {0, 5, 64, 122, 180, 239, 298, 356, 414, 473, 532};
    for (int component : {1, 5}) {
        FeaDisplay.FeaComponent = component;
        FeaDisplay.FeaMode = 0;
        w.RedrawSequence();
        const QImage pic = w.SCR.Surface().Image();
        const int y = pic.height() - 1 - 10;
        for (int i = 1; i <= 10; ++i) {
            const int x = starts[i] + 25;
            const auto& c = FeaDisplay.FeaBandColour[component == 5 ? i : i - 1];
            const QColor p = pic.pixelColor(x, y);
            EXPECT_NEAR(p.red(), c[0] * 255 / 256, 3) << component << " " << i;
            EXPECT_NEAR(p.green(), c[1] * 255 / 256, 3) << component << " " << i;
            EXPECT_NEAR(p.blue(), c[2] * 255 / 256, 3) << component << " " << i;
        }
    }
}

TEST_F(FeaWindowTest, ComponentListMapsAroundTheSoilEntryAndFrameForcesDrawUndeformed) {
    Fea3D& w = OpenWindow();
    model::Model.SupportModel = 1;
    EXPECT_EQ(w.ComponentOfIndex(7), 8);
    EXPECT_EQ(w.ComponentIndex(8), 7);
    model::Model.SupportModel = 0;
    EXPECT_EQ(w.ComponentOfIndex(7), 7);
    w.Combo1.SetListIndex(8);  // Mx
    EXPECT_EQ(FeaDisplay.FeaComponent, 8);
    EXPECT_EQ(FeaDisplay.FeaDispScale, 0);
    w.Combo2.SetListIndex(8);  // X-Deprem+%5
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 9);
}

TEST_F(FeaWindowTest, FrameMomentsRenderAsTranslucentBandsAlongBeamsAndColumns) {
    Fea3D& w = OpenWindow();
    w.Combo1.SetListIndex(9);  // My: the bending moment of the beams in their vertical plane
    ASSERT_EQ(FeaDisplay.FeaComponent, 9);
    gui::DoEvents();
    const QImage img = w.SCR.Image();
    ASSERT_GT(img.width(), 100);
    // The fills blend onto the light background: the beams' blue
    // (0.3, 0.45, 1.0) and the columns' red (1.0, 0.4, 0.25), each added to
    // the background weighted by their own colour.
    EXPECT_GT(Count(img, {138, 224, 255}, 20), 200);
    // The axial forces: the columns' bands.
    w.Combo1.SetListIndex(12);
    ASSERT_EQ(FeaDisplay.FeaComponent, 12);
    gui::DoEvents();
    const QImage axial = w.SCR.Image();
    EXPECT_GT(Count(axial, {255, 199, 127}, 24), 200);
}

TEST_F(FeaWindowTest, DiaphragmPageChoosesTheStoreyOfTheLargestSpreadAndReturns) {
    Fea3D& w = OpenWindow();
    w.Combo1.SetListIndex(2);
    DiyaframFea3D();
    EXPECT_EQ(FeaDisplay.FeaComponent, 4);
    EXPECT_TRUE(FeaDisplay.FeaLoadCase == 9 || FeaDisplay.FeaLoadCase == 11);
    EXPECT_EQ(model::Settings.Fea3DOnlyStory, 1);
    EXPECT_GE(model::Model.CurrentStorey, 1);
    EXPECT_LE(model::Model.CurrentStorey, model::Model.StoreyCount);
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_EQ(w.ZovForm1.Caption(), "DIYAFRAM DUZENSIZLIGI");
    DiyaframFea3DReturn();
    EXPECT_EQ(FeaDisplay.FeaComponent, 2);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 1);
    EXPECT_EQ(model::Settings.Fea3DOnlyStory, 0);
    EXPECT_EQ(w.ZovForm1.Caption(), "FEA ANALIZ GERILME SONUCLARI");
}

// The diaphragm values set by hand (the resultant √(N11² + N22²) of cases 9
// and 11): one storey-2 joint N = (3, 4) gives 5, one storey-3 joint
// (0.6, 0.8) gives 1, every other joint 0; a base joint of 100 is never
// chosen. Storey 2 spreads 5 in X and 0 in Y: case 9. With the same joint
// at 5 under case 11 too, X and Y tie and Y (case 11) is shown.
TEST_F(FeaWindowTest, TheDiaphragmPageShowsTheStoreyAndCaseOfTheLargestSpread) {
    Fea3D& w = OpenWindow();
    model::FeaModelTables& t = model::FeaModel;
    auto storey = [&](std::int32_t j) { return static_cast<int>(t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey)); };
    std::int32_t base = 0, two = 0, three = 0;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        for (int c : {9, 11})
            for (int row = 1; row <= 12; ++row) t.FeaGdep[static_cast<std::size_t>(j)].SetStress(c, row, 0);
        if (base == 0 && storey(j) == 0) base = j;
        if (two == 0 && storey(j) == 2) two = j;
        if (three == 0 && storey(j) == 3) three = j;
    }
    ASSERT_GT(base, 0);
    ASSERT_GT(two, 0);
    ASSERT_GT(three, 0);
    auto set = [&](std::int32_t j, int c, float n1, float n2) {
        t.FeaGdep[static_cast<std::size_t>(j)].SetStress(c, 1, n1);
        t.FeaGdep[static_cast<std::size_t>(j)].SetStress(c, 2, n2);
    };
    for (int c : {9, 11}) set(base, c, 60, 80);
    set(two, 9, 3, 4);
    set(three, 9, 0.6f, 0.8f);
    model::Model.CurrentStorey = 1;
    DiyaframFea3D();
    EXPECT_EQ(model::Model.CurrentStorey, 2);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 9);
    EXPECT_EQ(w.Combo2.ListIndex(), 8);
    DiyaframFea3DReturn();
    set(two, 11, 3, 4);
    model::Model.CurrentStorey = 1;
    DiyaframFea3D();
    EXPECT_EQ(model::Model.CurrentStorey, 2);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 11);
    EXPECT_EQ(w.Combo2.ListIndex(), 10);
    DiyaframFea3DReturn();
    // No storey spreads at all: the storey stays and the case the
    // collection ended on, 11, is shown.
    for (std::int32_t j : {base, two, three})
        for (int c : {9, 11}) set(j, c, 0, 0);
    model::Model.CurrentStorey = 3;
    DiyaframFea3D();
    EXPECT_EQ(model::Model.CurrentStorey, 3);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 11);
    DiyaframFea3DReturn();
}

// A window closed on the diaphragm page opens again off it: its component
// list shown and its mode frame enabled.
TEST_F(FeaWindowTest, AWindowClosedOnTheDiaphragmPageOpensAgainOffIt) {
    Fea3D& w = OpenWindow();
    DiyaframFea3D();
    ASSERT_FALSE(w.Combo1.Visible());
    ASSERT_FALSE(w.ModFrm1.Enabled());
    UnloadFeaWindow();
    Fea3D& again = OpenWindow();
    EXPECT_TRUE(again.Combo1.Visible());
    EXPECT_TRUE(again.ModFrm1.Enabled());
    EXPECT_NE(again.ZovForm1.Caption(), "DIYAFRAM DUZENSIZLIGI");
    EXPECT_NO_THROW(again.Combo1.SetFocus());
}

// With the main window's storey list elsewhere, the diaphragm page sets it
// to the chosen storey: the list's click draws that plan and, the window
// showing only that storey, its picture once; with the list already there
// the window draws itself.
TEST_F(FeaWindowTest, TheDiaphragmPageTurnsTheMainWindowsStoreyListToItsStorey) {
    auto main = std::make_unique<ZovMain>();  // not shown: its start-up does not run
    PlanView.StoreyListGuard = 1;  // the list filled as the start-up fills it, without its clicks
    main->ListKAT.Clear();
    main->ListKAT.AddItem("0");
    for (int s = 1; s <= model::Model.StoreyCount; ++s) main->ListKAT.AddItem(std::to_string(s));
    PlanView.StoreyListGuard = 0;
    // The top storey's diaphragm forces spread under the +X earthquake.
    model::FeaModelTables& t = model::FeaModel;
    const int top = model::Model.StoreyCount;
    ASSERT_GE(top, 3);
    for (int j = 1; j <= t.FeaJointCount; ++j)
        if (t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey) == top)
            t.FeaGdep[static_cast<std::size_t>(j)].SetStress(9, 1, 0.1f * static_cast<float>(j % 7));
    Fea3D& w = OpenWindow();
    w.Timer3.SetEnabled(false);
    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere);
        const int chosen = top;
        PlanView.StoreyListGuard = 1;
        main->ListKAT.SetListIndex(elsewhere ? 1 : chosen);
        PlanView.StoreyListGuard = 0;
        model::Model.CurrentStorey = main->ListKAT.ListIndex();
        const int before = FeaViewCalls.ContourCalls;
        DiyaframFea3D();
        EXPECT_EQ(main->ListKAT.ListIndex(), chosen);
        EXPECT_EQ(model::Model.CurrentStorey, chosen);
        EXPECT_EQ(FeaViewCalls.ContourCalls, before + 1);
        EXPECT_EQ(FeaDisplay.FeaComponent, 4);
        DiyaframFea3DReturn();
    }
    // The top bar's diaphragm page, as the engineer chooses it, and the
    // window closed on it: the bar goes back to the first page.
    model::ResultFiles.FeaResultsFlag = 1;
    main->ZovTopBar1.SetTabPage(3);
    EXPECT_EQ(FeaDisplay.TopBarPage, 3);
    EXPECT_EQ(w.ZovForm1.Caption(), "DIYAFRAM DUZENSIZLIGI");
    UnloadFeaWindow();
    EXPECT_EQ(main->ZovTopBar1.TabPage(), 1);
    EXPECT_EQ(FeaDisplay.TopBarPage, 1);
    main.reset();
}

TEST_F(FeaWindowTest, MiddleButtonPicksTheDrawnJointUnderTheCursor) {
    Fea3D& w = OpenWindow();
    ASSERT_TRUE(w.OglX);
    const model::FeaModelTables& t = model::FeaModel;
    // The highest drawn joint: nothing stands between it and the eye above.
    std::int32_t target = 0;
    for (int j = 1; j <= t.FeaJointCount; ++j)
        if (FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] &&
            (target == 0 || t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Z) >
                                t.KoorG[static_cast<std::size_t>(target)].Get(model::FeaJointRecord::Z)))
            target = j;
    ASSERT_GT(target, 0);
    const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(target)];
    const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(target)];
    const float s = FeaDisplay.FeaDispScale;
    float px = 0, py = 0, depth = 0;
    w.OglX->Model2VB(k.Get(model::FeaJointRecord::X) + s * r.Disp(1, 1), k.Get(model::FeaJointRecord::Z) + s * r.Disp(1, 3),
                     k.Get(model::FeaJointRecord::Y) + s * r.Disp(1, 2), px, py, depth);
    w.SCR_MouseDown(4, px, py);
    ASSERT_GT(w.PickedJoint, 0);
    // The picked joint lies at the cursor: within the pick sphere of the target.
    const model::FeaJointRecord& p = t.KoorG[static_cast<std::size_t>(w.PickedJoint)];
    EXPECT_NEAR(p.Get(model::FeaJointRecord::X), k.Get(model::FeaJointRecord::X), 0.5);
    EXPECT_NEAR(p.Get(model::FeaJointRecord::Y), k.Get(model::FeaJointRecord::Y), 0.5);
    EXPECT_TRUE(w.ScrLabel.Visible());
    EXPECT_EQ(w.ScrLabel.Caption().rfind(" I= " + std::to_string(w.PickedJoint), 0), 0u);
    EXPECT_NE(w.ScrLabel.Caption().find(" mm"), std::string::npos);
    // A pick far off the model finds nothing and hides the label.
    w.SCR_MouseDown(4, 2, 2);
    EXPECT_EQ(w.PickedJoint, 0);
    EXPECT_FALSE(w.ScrLabel.Visible());
}

// Candidates nearest the ray first by pairwise exchange. (0.2, 0.2, 0.1):
// position 0 takes 2's 0.1 and gives its 0.2 to the end; 0.2 and 0.2 stay:
// 2, 1, 0. Twenty at 0.2 and a last one at 0.1: the last comes first, the
// first goes last, so the first twenty are 20, 1, 2 .. 19 and 0 is left out.
TEST(PickCandidateOrder, NearestTheRayFirstByPairwiseExchange) {
    EXPECT_EQ(PickCandidateOrder({0.2, 0.2, 0.1}), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_EQ(PickCandidateOrder({0.3, 0.1, 0.2}), (std::vector<std::size_t>{1, 2, 0}));
    std::vector<double> d(20, 0.2);
    d.push_back(0.1);
    const std::vector<std::size_t> order = PickCandidateOrder(d);
    ASSERT_EQ(order.size(), 21u);
    EXPECT_EQ(order[0], 20u);
    for (std::size_t i = 1; i < 20; ++i) EXPECT_EQ(order[i], i) << i;
    EXPECT_EQ(order[20], 0u);
}

// The label's lines: displacements in mm with up to seven decimals; on the
// diaphragm page the two diaphragm stresses with three. dx 2^-10 m = 0.9765625
// mm, dy -2^-9 m = -1.953125 mm, dz 0; Gx 1.25, Gy -0.375.
TEST_F(FeaWindowTest, ThePickedJointsLabelShowsItsDisplacementsOrItsDiaphragmStresses) {
    Fea3D& w = OpenWindow();
    ASSERT_TRUE(w.OglX);
    model::FeaModelTables& t = model::FeaModel;
    using FJ = model::FeaJointRecord;
    std::int32_t top = 0;
    for (int j = 1; j <= t.FeaJointCount; ++j)
        if (FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] &&
            (top == 0 || t.KoorG[static_cast<std::size_t>(j)].Get(FJ::Z) > t.KoorG[static_cast<std::size_t>(top)].Get(FJ::Z)))
            top = j;
    ASSERT_GT(top, 0);
    std::fill(FeaDisplay.FeaJointDrawn.begin(), FeaDisplay.FeaJointDrawn.end(), 0);
    FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(top)] = 1;
    FeaDisplay.FeaDispScale = 0;
    const int c = std::clamp(FeaDisplay.FeaLoadCase, 0, 20);
    model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(top)];
    r.SetDisp(c, 1, 0.0009765625f);
    r.SetDisp(c, 2, -0.001953125f);
    r.SetDisp(c, 3, 0);
    r.SetStress(c, 1, 1.25f);
    r.SetStress(c, 2, -0.375f);
    const FJ& k = t.KoorG[static_cast<std::size_t>(top)];
    float px = 0, py = 0, depth = 0;
    w.OglX->Model2VB(k.Get(FJ::X), k.Get(FJ::Z), k.Get(FJ::Y), px, py, depth);
    const std::string head = " I= " + std::to_string(top);
    w.SCR_MouseDown(4, px, py);
    ASSERT_EQ(w.PickedJoint, top);
    EXPECT_EQ(w.ScrLabel.Caption(), head + "\r dx=0.9765625 mm\r dy=-1.953125 mm\r dz=0 mm");
    FeaDisplay.TopBarPage = 3;
    w.SCR_MouseDown(4, px, py);
    ASSERT_EQ(w.PickedJoint, top);
    EXPECT_EQ(w.ScrLabel.Caption(), head + "\r Gx=1.250\r Gy=-0.375");
    FeaDisplay.TopBarPage = 1;
}

// A joint of the first storey seen through the slab above it: on the pick
// ray the slab is nearer the eye, so that joint is never picked (a joint of
// an upper storey near the ray may be).
TEST_F(FeaWindowTest, AJointBehindADrawnPlateIsNotPicked) {
    Fea3D& w = OpenWindow();
    ASSERT_TRUE(w.OglX);
    const model::FeaModelTables& t = model::FeaModel;
    using FJ = model::FeaJointRecord;
    // The drawn joints of storey 1 and the plan extents of the top storey's joints.
    std::int32_t top = 0;
    for (int j = 1; j <= t.FeaJointCount; ++j) top = std::max<std::int32_t>(top, t.KoorG[static_cast<std::size_t>(j)].Get(FJ::Storey));
    ASSERT_GE(top, 2);
    float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    for (int j = 1; j <= t.FeaJointCount; ++j) {
        const FJ& k = t.KoorG[static_cast<std::size_t>(j)];
        if (k.Get(FJ::Storey) != top) continue;
        xmin = std::min(xmin, k.Get(FJ::X)), xmax = std::max(xmax, k.Get(FJ::X));
        ymin = std::min(ymin, k.Get(FJ::Y)), ymax = std::max(ymax, k.Get(FJ::Y));
    }
    // An inner joint of storey 1: the slabs above cover it from every side.
    std::int32_t hidden = 0;
    for (int j = 1; j <= t.FeaJointCount && hidden == 0; ++j) {
        const FJ& k = t.KoorG[static_cast<std::size_t>(j)];
        if (k.Get(FJ::Storey) == 1 && FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] && k.Get(FJ::X) > xmin + 1 &&
            k.Get(FJ::X) < xmax - 1 && k.Get(FJ::Y) > ymin + 1 && k.Get(FJ::Y) < ymax - 1)
            hidden = j;
    }
    ASSERT_GT(hidden, 0);
    const FJ& k = t.KoorG[static_cast<std::size_t>(hidden)];
    const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(hidden)];
    const float s = FeaDisplay.FeaDispScale;
    float px = 0, py = 0, depth = 0;
    w.OglX->Model2VB(k.Get(FJ::X) + s * r.Disp(1, 1), k.Get(FJ::Z) + s * r.Disp(1, 3), k.Get(FJ::Y) + s * r.Disp(1, 2), px, py, depth);
    w.SCR_MouseDown(4, px, py);
    EXPECT_NE(w.PickedJoint, hidden);
    if (w.PickedJoint > 0) {
        EXPECT_GT(t.KoorG[static_cast<std::size_t>(w.PickedJoint)].Get(FJ::Storey), 1);
    }
}

TEST_F(FeaWindowTest, CommandSevenClosesTheOpenWindow) {
    OpenWindow();
    UnloadToolWindow(ToolWindowId::Fea3D);
    EXPECT_EQ(FeaWindow.FeaWindowOpen, 0);
    EXPECT_EQ(FeaWindow.FeaViewportLive, 0);
    FeaReDraw();  // no viewport: nothing happens
}

// The caption bar's OK closes the window and starts the open 3D view again
// with a new controller.
TEST_F(FeaWindowTest, TheCaptionBarsOkClosesTheWindowAndRestartsThe3DView) {
    MainState.ScreenWidthPx = 1024;
    MainState.ScreenHeightPx = 768;
    MainState.PlanScreenTop = 600;
    View3D.SizeWidth = 800 * 15;
    View3D.SizeHeight = 600 * 15;
    Command8Press();
    ASSERT_NE(View3DWindow(), nullptr);
    gui::DoEvents();
    ASSERT_NE(View3DWindow()->Driver(), nullptr);
    View3DWindow()->Driver()->SetInteractionMode(7);  // marks the controller before the window
    Fea3D& w = OpenWindow();
    ASSERT_EQ(FeaWindow.FeaWindowOpen, 1);
    EXPECT_TRUE(w.ZovForm1.ButtonOk());
    EXPECT_TRUE(w.ZovForm1.ButtonMax());
    w.ZovForm1.OnClick();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(FeaWindow.FeaWindowOpen, 0);
    EXPECT_EQ(FeaWindow.FeaViewportLive, 0);
    ASSERT_NE(View3DWindow(), nullptr);
    ASSERT_NE(View3DWindow()->Driver(), nullptr);
    EXPECT_EQ(View3DWindow()->Driver()->InteractionMode(), 0);
    CloseView3D();
}

// The tools frame hangs above the view with a strip showing: under the
// pointer (the frame, one of its boxes, or the caption bar within the
// frame's width) an open frame slides down 20 pixels a tick to 29; away from
// it, it slides up 10 a tick until it hangs again, and the tick that shuts
// it shows the view once more.
TEST_F(FeaWindowTest, TheToolsFrameSlidesDownUnderThePointerAndUpAway) {
    Fea3D& w = OpenWindow();
    w.Timer3.SetEnabled(false);
    common::ButFrm& f = w.ToolFrm1;
    w.LayoutTopBar();
    const double h = f.Height(), hung = 43 - h;
    ASSERT_GT(h, 60);
    EXPECT_EQ(f.Left(), 73);
    EXPECT_EQ(f.Top(), 14 - h);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(f.Widget()->isAncestorOf(w.Check1[static_cast<std::size_t>(i)]->Widget())) << i;
    // Nothing opens it but a move over the frame.
    EXPECT_FALSE(w.PanelTick(f.Widget(), 0, 0));
    EXPECT_EQ(f.Top(), hung);
    EXPECT_EQ(w.ToolsOpen, 0);
    int b = 0, sh = 0;
    float x = 5, y = 5;
    f.OnMouseMove(b, sh, x, y);
    ASSERT_EQ(w.ToolsOpen, 1);
    // Down 20 a tick while the pointer is over the frame, one of its boxes or
    // the caption bar strictly within the frame's width, at most to 29.
    const QWidget* box = w.Check1[3]->Widget();
    const QWidget* bar = w.ZovForm1.Widget();
    const QWidget* over[3] = {f.Widget(), box, bar};
    double top = hung;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(w.PanelTick(over[k % 3], f.Left() + 5, 0));
        top = std::min(top + 20, 29.0);
        EXPECT_EQ(f.Top(), top);
        EXPECT_EQ(w.ToolsOpen, 1);
    }
    ASSERT_EQ(f.Top(), 29);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        f.OnMenuClick();
        gui::DoEvents();
        w.grab().toImage().save(QString::fromUtf8(d) + "/fea3d_tools_open.png");
        f.OnMenuClick();
    }
    // On the caption bar at the frame's own left edge it is not over: up 10.
    EXPECT_FALSE(w.PanelTick(bar, f.Left(), 0));
    EXPECT_EQ(f.Top(), 19);
    // Away: up 10 a tick; the tick that hangs it again shows the view once.
    int shown = 0, ticks = 0;
    while (w.ToolsOpen == 1 && ticks < 100) {
        shown += w.PanelTick(nullptr, 0, 0) ? 1 : 0;
        ++ticks;
    }
    EXPECT_EQ(f.Top(), hung);
    EXPECT_EQ(ticks, static_cast<int>(std::floor((19 - hung) / 10)) + 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.PanelTick(nullptr, 0, 0));
    // The mouse help shows from the frame's menu and goes with the frame.
    w.ToolsOpen = 1;
    f.OnMenuClick();
    EXPECT_TRUE(w.MousePic.Visible());
    EXPECT_EQ(w.MousePic.Left(), 60);
    w.ToolsOpen = 0;
    w.PanelTick(nullptr, 0, 0);
    EXPECT_FALSE(w.MousePic.Visible());
}

// A drag in the view and the wheel shut an open frame at once.
TEST_F(FeaWindowTest, DraggingOrTheWheelShutsAnOpenFrameAtOnce) {
    Fea3D& w = OpenWindow();
    w.Timer3.SetEnabled(false);
    w.ToolsOpen = 1;
    w.ToolFrm1.SetTop(29);
    // The drawing surface takes the focus on a move, so the wheel zooms it.
    w.Combo1.SetFocus();
    ASSERT_EQ(w.ActiveControl(), &w.Combo1);
    w.SCR_MouseMove(0, 100, 100);
    EXPECT_EQ(w.ToolsOpen, 1);
    EXPECT_EQ(w.ActiveControl(), &w.SCR);
    w.SCR_MouseMove(1, 100, 100);
    EXPECT_EQ(w.ToolsOpen, 0);
    EXPECT_EQ(w.ToolFrm1.Top(), 43 - w.ToolFrm1.Height());
    w.ToolsOpen = 1;
    w.ToolFrm1.SetTop(29);
    w.SCR_Wheel(120);
    EXPECT_EQ(w.ToolsOpen, 0);
    EXPECT_EQ(w.ToolFrm1.Top(), 43 - w.ToolFrm1.Height());
}

// The mode frame: its list is designed for 15 rows of 195 twips; the demo's
// fewer modes shorten list and frame, which hangs at 44 less its height;
// mode 1 leaves it where it is, mode 2 and above shut it.
TEST_F(FeaWindowTest, TheModeFrameFitsTheModesAndAHigherModeShutsIt) {
    const int modes = model::FeaModel.FeaModeCount;
    ASSERT_GT(modes, 1);
    ASSERT_LT(modes, 15);
    Fea3D& w = OpenWindow();
    w.Timer3.SetEnabled(false);
    EXPECT_TRUE(w.ModFrm1.Visible());
    EXPECT_EQ(w.ModFrm1.Caption(), "MODAL MODE");
    EXPECT_EQ(w.List1.ListCount(), modes);
    EXPECT_EQ(w.List1.Height(), modes * 195 + 30);
    EXPECT_EQ(w.ModFrm1.Height(), (modes * 195 + 30) / gui::TwipsPerPixelY() + 16);
    // Placed at 44 less its height; the panel timer may have hung it at 43 less.
    EXPECT_GE(w.ModFrm1.Top(), 43 - w.ModFrm1.Height());
    EXPECT_LE(w.ModFrm1.Top(), 44 - w.ModFrm1.Height());
    w.ModesOpen = 1;
    w.ModFrm1.SetTop(29);
    w.List1.SetListIndex(0);
    w.List1_Click();
    EXPECT_EQ(w.ModesOpen, 1);
    EXPECT_EQ(w.ModFrm1.Top(), 29);
    w.List1.SetListIndex(1);
    w.List1_Click();
    EXPECT_EQ(w.ModesOpen, 0);
    EXPECT_EQ(w.ModFrm1.Top(), 43 - w.ModFrm1.Height());
    // Only the current storey drawn: no modes to choose.
    w.Check1[5]->SetValue(gui::vbChecked);
    w.Check1_Click();
    EXPECT_FALSE(w.ModFrm1.Enabled());
    w.Check1[5]->SetValue(gui::vbUnchecked);
    w.Check1_Click();
    EXPECT_TRUE(w.ModFrm1.Enabled());
}

// A narrow window packs the top bar against its right edge; with less than
// 250 pixels left of it the caption shortens to "FEA". The window is never
// narrower than 6000 twips, and the view fills it under the caption bar.
TEST_F(FeaWindowTest, ANarrowWindowPacksItsTopBarAndShortensTheCaption) {
    // Opened beside the 3D view on a screen 1600 pixels wide that leaves it
    // 1000 pixels (1600 x 15 - 585 - 8415 = 15000 twips): room for the whole top bar.
    const std::int16_t screen = MainState.ScreenWidthPx;
    const double view3d = Startup.PanelWidthTwips;
    MainState.ScreenWidthPx = 1600;
    Startup.PanelWidthTwips = 8415;
    Fea3D& w = OpenWindow();
    MainState.ScreenWidthPx = screen;
    Startup.PanelWidthTwips = view3d;
    w.Timer3.SetEnabled(false);
    const double wide = w.Combo1.Left();
    EXPECT_EQ(w.ZovForm1.Caption(), "FEA ANALIZ GERILME SONUCLARI");
    EXPECT_EQ(w.SCR.Left(), 0);
    EXPECT_EQ(w.SCR.Width(), w.ScaleWidth() - 1);
    EXPECT_EQ(w.SCR.Height(), w.ScaleHeight() - 29);
    EXPECT_EQ(w.ZovForm1.Width(), w.ScaleWidth());
    w.Move(w.Left(), w.Top(), 3000, w.Height());
    gui::DoEvents();
    EXPECT_EQ(w.Width(), 6000);
    w.LayoutTopBar();
    const double a = w.ScaleWidth() - 53;
    const double c = w.Command1[0]->Width() + w.Combo1.Width() + 3 + w.Combo2.Width() + 3;
    ASSERT_LT(a, wide + c);
    EXPECT_EQ(w.Combo1.Left(), a - c);
    EXPECT_EQ(w.Combo2.Left(), w.Combo1.Left() + w.Combo1.Width() + 3);
    EXPECT_EQ(w.Command1[0]->Left(), w.Combo2.Left() + w.Combo2.Width() + 3);
    EXPECT_EQ(w.Command1[2]->Left(), w.Combo1.Left() - w.Command1[2]->Width() - 1);
    EXPECT_EQ(w.Command1[1]->Left(), w.Command1[2]->Left() - w.Command1[1]->Width());
    ASSERT_LT(a - c, 250);
    EXPECT_EQ(w.ZovForm1.Caption(), "FEA");
    EXPECT_EQ(w.CameraFrm1.Left(), w.ToolFrm1.Left());
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

class FeaCameraTest : public FeaWindowTest {};

TEST_F(FeaCameraTest, AMissingShutterSoundIsWrittenFromTheProgramsOwnCopy) {
    Fea3D& w = OpenWindow();
    std::filesystem::remove(rt::ResolvePath(CameraShutterPath()));
    ASSERT_FALSE(rt::FileExists(CameraShutterPath()));
    w.Command1_Click(1);
    EXPECT_TRUE(rt::FileExists(CameraPicturePath(1)));
    ASSERT_TRUE(rt::FileExists(CameraShutterPath()));
    std::ifstream in(rt::ResolvePath(CameraShutterPath()), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 header bytes and 0.12 s of 8-bit mono at 11025 Hz: 1323 samples;
    // the RIFF size is 36 + 1323 = 1359 = 0x054F.
    ASSERT_EQ(bytes.size(), 44u + 1323u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0x4Fu);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0x05u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
}

TEST_F(FeaCameraTest, PictureIsCroppedWithItsLegendAndTheProgramFolderIsNotWritten) {
    Fea3D& w = OpenWindow();
    ASSERT_TRUE(rt::FileExists(CameraShutterPath()));  // the shutter comes with the program's data
    std::vector<std::string> before;
    for (const auto& e : std::filesystem::recursive_directory_iterator(model::Paths.ProgramFolder))
        before.push_back(e.path().string());
    w.Command1_Click(1);
    ASSERT_EQ(w.LastCameraPicture, CameraPicturePath(1));
    ASSERT_TRUE(rt::FileExists(CameraPicturePath(1)));
    std::vector<std::string> after;
    for (const auto& e : std::filesystem::recursive_directory_iterator(model::Paths.ProgramFolder))
        after.push_back(e.path().string());
    EXPECT_EQ(after, before);
    const QImage pic(QString::fromStdString(CameraPicturePath(1)));
    ASSERT_FALSE(pic.isNull());
    // Cropped to the drawing (plus margins and the 35-pixel legend strip).
    EXPECT_LT(pic.width(), static_cast<int>(w.SCR.ScaleWidth()) - 1);
    // The legend boxes in the band colours along the bottom.
    const int y = pic.height() - 8;
    int bandPixels = 0;
    for (int x = 0; x < pic.width(); ++x) {
        const QColor c = pic.pixelColor(x, y);
        for (int b = 1; b <= 10; ++b) {
            const std::int32_t rgb = FeaDisplay.FeaBandRgb[b];
            if (std::abs(c.red() - (rgb & 0xFF)) <= 3 && std::abs(c.green() - ((rgb >> 8) & 0xFF)) <= 3 &&
                std::abs(c.blue() - ((rgb >> 16) & 0xFF)) <= 3) {
                ++bandPixels;
                break;
            }
        }
    }
    EXPECT_GT(bandPixels, pic.width() / 2);
    EXPECT_TRUE(w.Command1[2]->Enabled());
    // A second picture takes the next number; the list shows both.
    w.Command1_Click(1);
    EXPECT_TRUE(rt::FileExists(CameraPicturePath(2)));
    w.Command1_Click(2);
    ASSERT_EQ(w.List2.ListCount(), 2);
    EXPECT_EQ(w.List2.List(0), "DEMO_CAM1.BMP");
    EXPECT_EQ(w.CameraShown, 1);
    EXPECT_FALSE(w.Image1.Picture().isNull());
    // The preview's click hands the picture to the desktop's program.
    w.Image1.OnClick();
    EXPECT_EQ(w.LastOpenedPicture, model::Paths.DataFolder + "/DEMO_CAM1.BMP");
}

TEST_F(FeaCameraTest, DeletingAsksAndTheLastDeletionHidesTheFrame) {
    Fea3D& w = OpenWindow();
    w.Command1_Click(1);
    w.Command1_Click(1);
    w.Command1_Click(2);
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbCancel).AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    w.DeleteCameraPictures(false);
    EXPECT_TRUE(rt::FileExists(CameraPicturePath(1)));
    w.DeleteCameraPictures(false);
    EXPECT_FALSE(rt::FileExists(CameraPicturePath(1)));
    EXPECT_EQ(w.List2.ListCount(), 1);
    w.DeleteCameraPictures(true);
    EXPECT_FALSE(rt::FileExists(CameraPicturePath(2)));
    EXPECT_EQ(w.CameraShown, 0);
    EXPECT_FALSE(w.Command1[2]->Enabled());
}

TEST_F(FeaCameraTest, WithAHundredPicturesTheNextOverwritesTheLast) {
    Fea3D& w = OpenWindow();
    for (int n = 1; n <= 100; ++n) {
        std::ofstream(CameraPicturePath(n)) << "old";
        ASSERT_TRUE(rt::FileExists(CameraPicturePath(n)));
    }
    w.Command1_Click(1);
    EXPECT_EQ(w.LastCameraPicture, CameraPicturePath(100));
    EXPECT_FALSE(QImage(QString::fromStdString(CameraPicturePath(100))).isNull());  // a picture, no longer "old"
    EXPECT_FALSE(rt::FileExists(CameraPicturePath(101)));
    EXPECT_EQ(testing_support::ReadFile(CameraPicturePath(1)), "old");
}

TEST_F(FeaCameraTest, UnstressedViewGetsNeitherLegendNorCaption) {
    QImage blank(200, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage image = blank;
    FeaDisplay.FeaComponent = 0;
    FeaGerPrint(image, "1.(G+G+G+G)", "Unstresses");
    EXPECT_EQ(image, blank);
    FeaDisplay.FeaComponent = 1;
    FeaGerPrint(image, "1.(G+G+G+G)", "M11 Plate moment");
    EXPECT_NE(image, blank);
}

// The caption line drawn as the picture's own text would be: the same line
// written by hand at (25, c - 20), c = b for a frame component (no bands)
// and b - 20 above the bands of a plate component.
TEST_F(FeaCameraTest, TheCaptionLineOfTheDiaphragmPageAndOfAFrameComponent) {
    const int width = 900, height = 100;
    auto expected = [&](const char* text, int c) {
        QImage e(width, height, QImage::Format_RGB32);
        e.fill(Qt::white);
        QPainter p(&e);
        p.setPen(Qt::black);
        p.drawText(25, c - 20 + 12, QString::fromLatin1(text));
        return e;
    };
    QImage image(width, height, QImage::Format_RGB32);
    // Page 3, storey 2, the resultant: Gmin -1.5 and Gmax 2.25 as "#####0.000".
    FeaDisplay.TopBarPage = 3;
    FeaDisplay.DiaphragmForceMode = 0;
    FeaDisplay.FeaGmin = -1.5f;
    FeaDisplay.FeaGmax = 2.25f;
    model::Model.CurrentStorey = 2;
    FeaDisplay.FeaComponent = 9;
    image.fill(Qt::white);
    FeaGerPrint(image, "X-Deprem+%5", "My Frame moment");
    EXPECT_EQ(image, expected("X-Deprem+%5 kombinasyonu, 2. kat Diyafram duzensizligi-(N\xB2+V\xB2)\xBD"
                              "    Gmin=-1.500  Gmax=2.250",
                              height));
    // Page 1, a plate component: the component's text; the caption stands
    // above the bands, which fill from 20 pixels above the bottom.
    FeaDisplay.TopBarPage = 1;
    FeaDisplay.FeaComponent = 1;
    image.fill(Qt::white);
    FeaGerPrint(image, "1.(G+G+G+G)", "M11 Plate moment");
    const QImage e = expected("1.(G+G+G+G) kombinasyonu, M11 Plate moment", height - 20);
    EXPECT_EQ(image.copy(0, 0, width, height - 20), e.copy(0, 0, width, height - 20));
    FeaDisplay.TopBarPage = 0;
}

TEST_F(FeaCameraTest, FrameHidesTwoSecondsAfterThePointerFirstLeft) {
    Fea3D& w = OpenWindow();
    w.Command1_Click(1);
    w.Command1_Click(2);
    w.Timer3.SetEnabled(false);  // the ticks below stand for the timer's
    w.CameraLeftAt = 0;
    w.CameraFrameTick(false, 100.0);
    w.CameraFrameTick(true, 101.0);  // back in: the count goes on
    w.CameraFrameTick(false, 101.5);
    EXPECT_EQ(w.CameraShown, 1);
    w.CameraFrameTick(false, 102.1);
    EXPECT_EQ(w.CameraShown, 0);
}

// The graphic report's picture of the view carries the window's legend strip
// under the drawing, as a camera picture does.
TEST_F(FeaCameraTest, TheGraphicReportsPictureCarriesTheLegendStrip) {
    ZovMain main;
    ASSERT_EQ(MainWindow(), &main);
    Fea3D& w = OpenWindow();
    ASSERT_GT(FeaDisplay.FeaComponent, 0);
    ASSERT_LT(FeaDisplay.FeaComponent, 8);
    CaptureFeaPicture();
    const QImage pic = main.SCRimg.Image();
    // Cropped to the drawing: narrower than the window's 635-pixel view.
    ASSERT_GT(pic.height(), 40);
    EXPECT_LT(pic.width(), static_cast<int>(w.SCR.ScaleWidth()) - 1);
    // The ten boxes stand from 20 pixels above the bottom to 2 above it:
    // along the row 8 above the bottom most pixels are band colours.
    const int y = pic.height() - 8;
    int bandPixels = 0;
    for (int x = 0; x < pic.width(); ++x) {
        const QColor c = pic.pixelColor(x, y);
        for (int b = 1; b <= 10; ++b) {
            const std::int32_t rgb = FeaDisplay.FeaBandRgb[b];
            if (std::abs(c.red() - (rgb & 0xFF)) <= 3 && std::abs(c.green() - ((rgb >> 8) & 0xFF)) <= 3 &&
                std::abs(c.blue() - ((rgb >> 16) & 0xFF)) <= 3) {
                ++bandPixels;
                break;
            }
        }
    }
    EXPECT_GT(bandPixels, pic.width() / 2);
}

// Once laid out, the window keeps its own display choice: leaving it saves
// the choice, coming back restores it over what another view left.
TEST_F(FeaWindowTest, ActivationRestoresTheChoiceThatDeactivationSaved) {
    Fea3D& w = OpenWindow();
    ASSERT_EQ(w.InitState, 2);
    // The user's choice while the window is active.
    FeaDisplay.FeaComponent = 3;
    FeaDisplay.FeaLoadCase = 2;
    FeaDisplay.FeaMode = 0;
    model::Settings.Fea3DYazJoint = 1;
    model::Settings.FeaGridDraw = 1;
    model::Settings.Fea3DOnlyStory = 0;
    w.Deactivate();
    EXPECT_EQ(FeaWindow.FeaViewState.Component, 3);
    EXPECT_EQ(FeaWindow.FeaViewState.LoadCase, 2);
    // Another view changes the shared globals.
    FeaDisplay.FeaComponent = 6;
    FeaDisplay.FeaLoadCase = 9;
    FeaDisplay.FeaMode = 2;
    model::Settings.Fea3DYazJoint = 0;
    model::Settings.FeaGridDraw = 0;
    model::Settings.Fea3DOnlyStory = 1;
    w.Activate();
    EXPECT_EQ(FeaDisplay.FeaComponent, 3);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 2);
    EXPECT_EQ(FeaDisplay.FeaMode, 0);
    EXPECT_EQ(model::Settings.Fea3DYazJoint, 1);
    EXPECT_EQ(model::Settings.FeaGridDraw, 1);
    EXPECT_EQ(model::Settings.Fea3DOnlyStory, 0);
    EXPECT_EQ(w.InitState, 2);
}

// While the window stands the main window's command button 7 shows pressed;
// the unload releases it.
TEST_F(FeaWindowTest, TheMainWindowsButtonSevenShowsPressedWhileTheWindowStands) {
    ZovMain main;
    ASSERT_EQ(MainWindow(), &main);
    ASSERT_TRUE(main.Command.Exists(7));
    Fea3D& w = OpenWindow();
    EXPECT_TRUE(main.ButtonPressed(7));
    EXPECT_EQ(main.Command[7].BackColor(), gui::RGB(255, 192, 128));
    EXPECT_FALSE(main.ButtonPressed(9));
    w.Unload();
    EXPECT_FALSE(main.ButtonPressed(7));
    // Released, it takes back the face of the frame buttons.
    EXPECT_EQ(main.Command[7].BackColor(), 0xFFCAA2);
}

}  // namespace
}  // namespace virmon
