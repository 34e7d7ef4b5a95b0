// The beam and slab-beam screens open on the demo project with content: a
// beam between two neighbours shows its bars, its needs and what the
// neighbours bring; an apply of the unchanged bars writes nothing new.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {
namespace {

using B = model::BeamRecord;

class DemoScreensTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        rt::Files.CloseAll();
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(model::Paths.ProjectBasePath);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::LoadBarTables();
        RebarScreen = RebarScreenState{};
        BeamEdit = BeamEditState{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        MainState.CurrentMemberKind = 2;
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
    }
    // A beam with a neighbour on both sides.
    std::int32_t MiddleBeam() {
        for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
            B r;
            if (ReadBeamRecord(k, r) && r.Get(B::PreviousSpan) > 0 && r.Get(B::NextSpan) > 0 && IsPlainBeam(k)) return k;
        }
        return 0;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoScreensTest, ABeamBetweenNeighboursOpensWithItsBarsAndNeeds) {
    const std::int32_t beam = MiddleBeam();
    ASSERT_GT(beam, 0);
    MainState.CurrentMemberNumber = beam;
    ModifyBeam(beam);
    const BeamEditState& e = BeamEdit;
    EXPECT_GT(e.LeftNeighbour, 0);
    EXPECT_GT(e.RightNeighbour, 0);
    EXPECT_GT(e.MontageArea + e.StraightArea, 0);
    EXPECT_GT(e.LeftTopNeed + e.RightTopNeed + e.SpanBottomNeed, 0);
    EXPECT_GT(e.Stirrup.Diameter, 0);
    EXPECT_EQ(RebarScreen.PanelItemCount, 17);
    EXPECT_GT(RebarScreen.ChoiceGridCellCount, 0);
}

TEST_F(DemoScreensTest, TheDemosHaunchedBeamLineShowsItsHaunchAtTheStart) {
    // The demo's detail line: its first piece has a haunch at its start
    // (beam table V10), its last at its end (V11).
    std::int32_t first = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount && first == 0; ++k)
        if (model::Model.BeamTable[k].V10 > 0 && IsPlainBeam(k)) first = k;
    ASSERT_GT(first, 0);
    MainState.CurrentMemberNumber = first;
    ModifyBeam(first);
    const BeamEditState& e = BeamEdit;
    EXPECT_EQ(e.FirstPiece, first);
    EXPECT_EQ(e.LeftHaunch, 1.0f);
    EXPECT_EQ(e.RightHaunch, model::Model.BeamTable[e.LastPiece].V11 > 0 ? 1.0f : 0.0f);
    // The straight bars stop short of the haunched support: row 5 carries
    // no area and the haunch text, the span row keeps the straight area.
    EXPECT_EQ(e.LeftStraightAtSupport, 0);
    const std::string& row5 = RebarScreen.RebarItemList[5].Text;
    EXPECT_NE(row5.find(common::LangText(" GUSE", " Haunch")), std::string::npos) << row5;
    EXPECT_NE(RebarScreen.RebarItemList[7].Text.find(common::FieldNum(e.StraightArea, 6, 2)), std::string::npos);
    EXPECT_GT(e.StraightArea, 0);
}

}  // namespace
}  // namespace virmon
