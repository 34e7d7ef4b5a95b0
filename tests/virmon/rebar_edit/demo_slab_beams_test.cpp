// The slab beams of the demo (--slab-beams): a strip of pieces along a new
// axis, each between two beams, linked to the pieces before and after it.
// The slab-beam screen opens on the second piece with its bars, its needs and
// the bars its neighbours hold over the shared supports; an apply of the
// unchanged bars leaves ".KMX" as it was, a change writes exactly its fields
// and a refused apply writes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {
namespace {

using K = model::BeamRebarRecord;

class DemoSlabBeams : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--slab-beams"}));
        ASSERT_TRUE(OpenFiles());
        model::LoadBarTables();
        RebarScreen = RebarScreenState{};
        BeamEdit = BeamEditState{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        MainState.CurrentMemberKind = 2;
        kmxPath = model::Paths.ProjectBasePath + ".KMX";
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
    }
    bool OpenFiles() {
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(model::Paths.ProjectBasePath);
        const bool ok = model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath) == model::ResultLengthStatus::Ok;
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        return ok;
    }
    // Opens the second piece of the strip (the first is its left neighbour), as
    // the command row does.
    std::int32_t OpenSecondPiece() {
        const std::int32_t piece = model::Model.BeamCount + 2;
        MainState.CurrentMemberNumber = piece;
        OpenBeamRebarEditor(piece);
        return piece;
    }
    std::string Kmx() {
        rt::Files.CloseAll();
        const std::string bytes = testing_support::ReadFile(kmxPath);
        EXPECT_TRUE(OpenFiles());
        return bytes;
    }
    testing_support::TempFolder dir;
    std::string kmxPath;
};

TEST_F(DemoSlabBeams, StripPiecesFollowTheBeamsWithTheirBars) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GE(m.SlabBeamCount, 2);
    EXPECT_EQ(m.BeamTotal, m.BeamCount + m.SlabBeamCount);
    EXPECT_EQ(m.BeamTable[m.BeamCount + 1].Width, 100);
    EXPECT_EQ(static_cast<long>(Kmx().size()), static_cast<long>(m.BeamTotal) * K::Size);
}

TEST_F(DemoSlabBeams, SecondPieceOpensWithItsBarsAndItsNeighboursShare) {
    const std::int32_t piece = OpenSecondPiece();
    const BeamEditState& e = BeamEdit;
    ASSERT_NE(EditWindowIfLoaded(), nullptr);
    if (const char* folder = std::getenv("ZOV_REBAR_EDIT_SNAPSHOTS")) {
        EXPECT_TRUE(gui::WriteSnapshot(&EditWindow(), std::string(folder) + "/slab_beam.png"));
    }
    EXPECT_EQ(e.FirstPiece, piece);
    EXPECT_EQ(e.LastPiece, piece);
    EXPECT_EQ(e.LeftNeighbour, piece - 1);
    EXPECT_TRUE(e.LeftIsSlabBeam);
    EXPECT_EQ(e.Straight.Count, 20);
    EXPECT_EQ(e.Straight.Diameter, 10);
    EXPECT_EQ(e.Montage.Count, 30);
    EXPECT_EQ(e.Montage.Diameter, 8);
    // The first piece's bars over the support the two share stand for both.
    EXPECT_EQ(e.LeftTopAdd.Count, 25);
    EXPECT_EQ(e.LeftTopAdd.Diameter, 10);
    EXPECT_FLOAT_EQ(e.SpanBottomNeed, 3.0f);
    EXPECT_FLOAT_EQ(e.LeftTopNeed, 5.0f);
    EXPECT_GT(RebarScreen.PanelItemCount, 0);
    EXPECT_GT(RebarScreen.ChoiceGridCellCount, 0);
}

TEST_F(DemoSlabBeams, ApplyWritesExactlyTheChangedFieldsOrNothing) {
    const std::string before = Kmx();
    const std::int32_t piece = OpenSecondPiece();
    ASSERT_EQ(SaveSlabBeamEdit(), 0);
    EXPECT_EQ(Kmx(), before) << "the unchanged bars wrote something new";

    // 15 cm instead of 20 for the bottom straight bars: that field of the
    // piece only.
    OpenSecondPiece();
    BeamEdit.Straight.Count = 15;
    DrawSlabBeamRebarPanel();
    ASSERT_EQ(SaveSlabBeamEdit(), 0);
    const std::string after = Kmx();
    ASSERT_EQ(after.size(), before.size());
    const std::size_t at = static_cast<std::size_t>(piece - 1) * K::Size + K::BottomStraightCount.offset;
    EXPECT_EQ(static_cast<unsigned char>(after[at]), 15u);
    EXPECT_EQ(after[at + 1], 0);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i != at && i != at + 1) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i << " of record " << i / K::Size + 1;
        }
    }

    // No bottom bars at all: the span is short and nothing is written.
    OpenSecondPiece();
    BeamEdit.Straight.Count = 0;
    BeamEdit.Bent1.Count = 0;
    DrawSlabBeamRebarPanel();
    EXPECT_EQ(SaveSlabBeamEdit(), 1);
    EXPECT_EQ(Kmx(), after);
}

}  // namespace
}  // namespace virmon
