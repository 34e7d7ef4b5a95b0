// The slab-beam edit screen: spacing pairs, the support bars shared with a
// slab-beam neighbour, straight and bent bars kept alike, the spacing cap,
// and the apply that refuses without writing or writes into the pieces and
// the neighbour.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {
namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;

// The fixture keeps two record files open for the whole test, so the screen code and the checks
// reach the same records through the same file numbers. Array entry 0 stays unused because records
// count from 1.
class SlabBeamScreenTest : public testing::Test {
protected:
    // Beams 1 and 2 are plain beams; 3, 4, 5 slab beams in a row, 4 edited.
    void SetUp() override {
        // The screen works on global state, so each test starts by putting it back to its
        // defaults; otherwise bars or a selected row left by an earlier test would carry over.
        model::ResetProjectModel();
        RebarScreen = RebarScreenState{};
        BeamEdit = BeamEditState{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 4;
        model::BarLibraries = model::BarLibraryState{};
        const float bars[] = {8, 10, 12, 14, 16};
        for (int k = 1; k <= 5; ++k) model::BarLibraries.BarTable[2][k] = bars[k - 1];
        model::BarLibraries.BarGroupCount[2] = 5;
        // The count stays 2 although five table entries are filled below: the slab beams are the
        // numbers that follow the plain beams.
        model::Model.BeamCount = 2;
        for (int j = 1; j <= 5; ++j) {
            model::Model.BeamTable[j].Number = 200 + j;
            model::Model.BeamTable[j].Width = 100;
            model::Model.BeamTable[j].Depth = 20;
        }
        for (int j = 3; j <= 5; ++j) {
            beam[j].Set(B::StartNode, static_cast<std::int16_t>(j));
            beam[j].Set(B::EndNode, static_cast<std::int16_t>(j + 1));
            beam[j].Set(B::EndColumn, static_cast<std::int16_t>(j));
            if (j > 3) beam[j].Set(B::PreviousSpan, static_cast<std::int16_t>(j - 1));
            if (j < 5) beam[j].Set(B::NextSpan, static_cast<std::int16_t>(j + 1));
            // For a slab beam the Count fields hold a spacing in cm, not a number of bars: 20 and
            // 10 here mean ø10/20.
            Spaced(rebar[j], K::BottomStraightCount, K::BottomStraightDiameter, 20, 10);
            Spaced(rebar[j], K::BentUpCount, K::BentUpDiameter, 20, 10);
            Spaced(rebar[j], K::TopHangerCount, K::TopHangerDiameter, 30, 8);
            // The need of 3.0 lies below the 3.93 that the straight ø10/20 bars give on their own.
            rebar[j].Set(K::AsSpan, 3.0f);
        }
        // The left slab beam carries ø10/25 top additional bars over the shared support.
        Spaced(rebar[3], K::EndExtraTopCount, K::EndExtraTopDiameter, 25, 10);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        // Records 1 and 2 are written too, though left at their defaults, so that a record's
        // number is also its beam's number.
        for (int j = 1; j <= 5; ++j) {
            rt::Put(model::BeamFileNo, j, beam[j]);
            rt::Put(model::BeamRebarFileNo, j, rebar[j]);
        }
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
        model::ResetProjectModel();
    }
    static void Spaced(K& r, model::I16 spacing, model::I16 diameter, int s, int d) {
        r.Set(spacing, static_cast<std::int16_t>(s));
        r.Set(diameter, static_cast<std::int16_t>(d));
    }
    // Returns the whole rebar file as bytes. It closes the file before reading it, then opens it
    // again under the same number and record length, so the test can go on using it.
    std::string Kmx() {
        rt::Close(model::BeamRebarFileNo);
        std::ifstream f(dir.File("P.KMX"), std::ios::binary);
        std::string b(std::istreambuf_iterator<char>(f), {});
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        return b;
    }
    testing_support::TempFolder dir;
    B beam[6];
    K rebar[6];
};

// Beam 4 stores no additional bars of its own at its left support; the ø10/25 shown there comes
// from the end group of record 3.
TEST_F(SlabBeamScreenTest, OpensWithTheSharedSupportBarsAndTheMontageRows) {
    ModifySlabBeam(4);
    const BeamEditState& e = BeamEdit;
    EXPECT_EQ(e.LeftNeighbour, 3);
    EXPECT_EQ(e.LeftTopAdd, (BarGroup{25, 10}));
    EXPECT_EQ(RebarScreen.PanelItemCount, 12);  // with montage rows
    EXPECT_EQ(RebarScreen.ChoiceTitle, "MONTAJ DONATI TERCIHI");  // row 3
    EXPECT_EQ(RebarScreen.ChoiceMode, 1);
    // ø10/20 per metre of width: 10² / 127.3 x 100 / 20 = 3.9277.
    EXPECT_NEAR(e.StraightArea, 3.9277, 1e-3);
}

TEST_F(SlabBeamScreenTest, StraightAndBentBarsStayAlikeAndSpacingsAreCapped) {
    ModifySlabBeam(4);
    RebarScreen.SelectedGroupItem = 4;  // left straight row
    AssignSlabBeamBars();
    EXPECT_EQ(RebarScreen.MaxChoiceSpacing, 60);  // 3 h with bent bars
    // Hot cell 1 takes the entry at index 2 of the choice arrays, so the wanted pair is planted
    // there before the click.
    RebarScreen.ChoiceCounts[2] = 15;
    RebarScreen.ChoiceDiameters[2] = 12;
    RebarScreen.HotItem = 0;
    RebarScreen.HotCell = 1;
    SlabBeamEditorClick();
    EXPECT_EQ(BeamEdit.Straight, (BarGroup{15, 12}));
    EXPECT_EQ(BeamEdit.Bent1, (BarGroup{15, 12}));
    // Without bent bars the cap is 1.5 h and only the straight bars change.
    BeamEdit.Bent1 = BarGroup{0, 10};
    // The depth is 20, so the cap falls from 3 x 20 = 60 to 1.5 x 20 = 30. A spacing of 29 stands
    // just under it, where the next larger choice may reach 30 but not pass it.
    RebarScreen.ChoiceCounts[2] = 29;
    RebarScreen.ChoiceDiameters[2] = 12;
    SlabBeamEditorClick();
    EXPECT_EQ(BeamEdit.Bent1, (BarGroup{0, 10}));
    EXPECT_EQ(RebarScreen.MaxChoiceSpacing, 30);
    EXPECT_LE(RebarScreen.ChoiceCounts[3], 30);
}

TEST_F(SlabBeamScreenTest, ARefusedApplyWritesNothing) {
    ModifySlabBeam(4);
    const std::string before = Kmx();
    // Straight and bent ø10/20 together give about 7.86, far short of 40, so the apply has to
    // refuse.
    BeamEdit.SpanBottomNeed = 40;
    EXPECT_EQ(SaveSlabBeamEdit(), 1);
    EXPECT_EQ(Kmx(), before);
}

TEST_F(SlabBeamScreenTest, ApplyWritesSharedBarsIntoTheNeighbourNotThePiece) {
    ModifySlabBeam(4);
    BeamEdit.LeftTopAdd = BarGroup{20, 12};
    DrawSlabBeamRebarPanel();
    const std::string before = Kmx();
    ASSERT_EQ(SaveSlabBeamEdit(), 0);
    K r;
    ReadRebarRecord(3, r);
    EXPECT_EQ(r.Get(K::EndExtraTopCount), 20);
    EXPECT_EQ(r.Get(K::EndExtraTopDiameter), 12);
    // The shared bars are stored once, in the neighbour's end group; the start group of piece 4
    // must stay empty.
    ReadRebarRecord(4, r);
    EXPECT_EQ(r.Get(K::StartExtraTopCount), 0);
    // Only bar pairs change, and only in records 3 and 4.
    const std::string after = Kmx();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Turns a file position into a record number from 1 and an offset within it: byte 730 is
        // record 3, offset 130, which lies among the bar pairs and may differ.
        const std::size_t rec = i / 300 + 1, off = i % 300;
        const bool pairs = (rec == 3 || rec == 4) && off >= 108 && off < 144;
        if (!pairs) {
            EXPECT_EQ(after[i], before[i]) << "record " << rec << " byte " << off;
        }
    }
}

TEST_F(SlabBeamScreenTest, ThePieceWalkStopsAtAPieceSeenBefore) {
    // Piece 4 without a column at its end links on to itself.
    beam[4].Set(B::EndColumn, std::int16_t{0});
    // With no end column to stop at, the walk follows the next span, which is piece 4 again; only
    // remembering the visited pieces ends it.
    beam[4].Set(B::NextSpan, std::int16_t{4});
    rt::Put(model::BeamFileNo, 4, beam[4]);
    BeamEdit = BeamEditState{};
    BeamEdit.Beam = 4;
    BeamEdit.FirstPiece = BeamEdit.LastPiece = 4;
    BeamEdit.Straight = BarGroup{15, 12};
    EXPECT_EQ(SaveSlabBeamEdit(), 0);  // returns instead of running forever
    K r;
    ReadRebarRecord(4, r);
    // The stored spacing was 20, so 15 shows that the piece was written before the walk stopped.
    EXPECT_EQ(r.Get(K::BottomStraightCount), 15);
}

}  // namespace
}  // namespace virmon
