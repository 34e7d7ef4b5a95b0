// The column sheet's section drawing keeps the cross-tie counts its layout
// gives in the member's reinforcement record on file, for a record that
// holds none; a record that holds some is left as it is.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {
namespace {

using namespace ::model;
using VR = VerticalRebarRecord;

class CrossTiesOnTheSheet : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "8", "--column-ties"}));
        ResultFiles = ResultFileState{};
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenWallCriticalHeightFile(Paths.ProjectBasePath);
        common::Language = common::LanguageState{};
        CrossTies = CrossTieState{};
        MemberBars = MemberBarsState{};
        SheetMouse = SheetMouseState{};
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
        picture.Resize(1005, 705);
        picture.SetScaleMode(gui::vbPixels);
        SheetHost.ResultPictures[0] = &picture;
        SheetHost.ResultPictureIndex = 0;
        MainState.PlanWidth = 1000;
        MainState.PlanHeight = 700;
    }
    void TearDown() override {
        SheetHost.ResultPictures[0] = nullptr;
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    static std::int32_t ColumnNumbered(std::int32_t number) {
        for (std::int32_t c = 1; c <= Model.ColumnCount; ++c)
            if (Model.ColumnTable[c].Number == number) return c;
        return 0;
    }
    static VR Stored(std::int32_t c) {
        VR r;
        rt::Get(VerticalRebarFileNo, c, r);
        return r;
    }
    testing_support::TempFolder dir;
    gui::Picture picture;
};

TEST_F(CrossTiesOnTheSheet, ARecordWithNoCrossTiesGetsTheLayoutsCounts) {
    // S601, 30 x 30 with its governing side 1, cover 3, ties of 8 mm, k = 25:
    // three bars on each main face (x = -12 and 12, 12 cm apart) and one web
    // bar on each web face (0, -12) and (0, 12). The largest distance between
    // held bars is min(0.25, 25 x 8 / 1000) = 0.20 m, the tie distance 0.21 m
    // at most. Pass 1 (the web faces, two bars): B = (30 - 6 + 2) / 100 =
    // 0.26 > 0.21, one tie; pass 2: the middle main bar is 0.12 m from each
    // corner, 0.12 + 0.12 = 0.24 > 0.21, one tie. The requirement asks for
    // one cross-tie each way (a bar pitch of (30 - 6 + 2) / 2 = 13 cm: the
    // middle bar lies 26 cm from the held corners, above 20 cm). Side 1:
    // 193 takes the second pass's count, 195 the first's.
    const std::int32_t c = ColumnNumbered(601);
    ASSERT_GT(c, 0);
    VR r = Stored(c);
    ASSERT_EQ(r.Get(VR::LayoutSide), 1);
    r.Set(VR::ExtraLegsX, std::int16_t{0});
    r.Set(VR::ExtraLegsY, std::int16_t{0});
    rt::Put(VerticalRebarFileNo, c, r);
    MainState.CurrentMemberNumber = c;
    DrawColumnSection(c, 0, 470, 0);
    EXPECT_EQ(Stored(c).Get(VR::ExtraLegsX), 1);
    EXPECT_EQ(Stored(c).Get(VR::ExtraLegsY), 1);
    EXPECT_EQ(CrossTies.LayoutOwnsCounts, 1);

    // A record that holds cross-ties keeps them, on file as in work.
    r.Set(VR::ExtraLegsX, std::int16_t{2});
    rt::Put(VerticalRebarFileNo, c, r);
    CrossTies.LayoutOwnsCounts = 0;
    DrawColumnSection(c, 0, 470, 0);
    EXPECT_EQ(Stored(c).Get(VR::ExtraLegsX), 2);
    EXPECT_EQ(Stored(c).Get(VR::ExtraLegsY), 0);
    EXPECT_EQ(WorkBuffers.Rebar[0].Get(VR::ExtraLegsX), 2);
    EXPECT_EQ(CrossTies.LayoutOwnsCounts, 0);
}

}  // namespace
}  // namespace virmon
