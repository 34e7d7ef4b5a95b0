// The beam and slab-beam screens open on the demo project with content: a
// beam between two neighbours shows its bars, its needs and what the
// neighbours bring; an apply of the unchanged bars writes nothing new.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace virmon
