/*
 * Drives the bar editors for single footings, tie beams, rafts and continuous footings through the
 * globals and numbered files they work on. A typical test writes records to random-access files in
 * a temporary folder, reads one into the editor's global state, changes that state directly or
 * through a menu cell, and then checks derived values, line texts or the saved record. Tests of
 * pure choice or spacing rules skip the files and fill the state by hand. A save answers through
 * its cancel argument: 1 means refused, and the file must then be byte for byte what it was. The
 * base fixture resets the shared globals before a test runs, so the tests do not depend on their
 * order.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_edit/tie_beam_edit.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using RR = model::RaftRecord;
using RD = model::RaftDesignRecord;

// Reads the file in binary mode, so no line-end translation can hide or invent a difference
// between two snapshots. A file that cannot be opened gives an empty string, so two failed reads
// would compare equal.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Foundation bars 8, 10, 12, 14, 16, 20, 25 (12 mm at row 3).
class FoundationEditorTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the folder and the files in it are
    // not shared between tests.
    testing_support::TempFolder dir;

    // The editors keep their data in globals that outlive a test. Without these assignments, bars,
    // menus or the current member of one test would leak into the next.
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::BarLibraries = model::BarLibraryState{};
        model::ResultFiles = model::ResultFileState{};
        common::Materials = common::MaterialState{};
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        FoundationEditRules = FoundationEditOptions{};
        SingleFootingEdit = SingleFootingEditState{};
        TieBeamEdit = TieBeamEditState{};
        RaftEdit = RaftEditState{};
        ContinuousFootingEdit = ContinuousFootingEditState{};
        auto& bars = model::BarLibraries;
        // The library rows count from 1 and this array from 0, hence d[i - 1]. The two start rows
        // below must match the list: row 1 is 8 mm and row 3 is 12 mm, the least diameter the
        // footing tests expect for main bars.
        const float d[] = {8, 10, 12, 14, 16, 20, 25};
        for (int i = 1; i <= 7; ++i) bars.BarTable[4][i] = d[i - 1];
        bars.BarGroupCount[4] = 7;
        bars.BarGroupFrom8[4] = 1;
        bars.BarGroupFrom12[4] = 3;
    }
    // Runs before the members are destroyed, so the files are closed while the temporary folder
    // still exists.
    void TearDown() override { rt::Files.CloseAll(); }

    std::string The() const { return dir.File("P.THE"); }
    std::string Tmx() const { return dir.File("P.TMX"); }

    // Leaves both files open, because the editors and Design() reach them by file number. Closing
    // first lets a test call this more than once, as the tie beam test does in its loop. Element 0
    // becomes record 1, and the record count is taken from the first vector, so both vectors
    // should have the same length.
    void WriteFoundations(const std::vector<FR>& the, const std::vector<TD>& tmx) {
        rt::Files.CloseAll();
        rt::Open(model::FoundationFileNo, The(), rt::OpenMode::Random, model::FoundationRecordLength);
        rt::Open(model::FoundationDesignFileNo, Tmx(), rt::OpenMode::Random, 250);
        for (std::size_t i = 0; i < the.size(); ++i) rt::Put(model::FoundationFileNo, static_cast<long long>(i + 1), the[i]);
        for (std::size_t i = 0; i < tmx.size(); ++i)
            rt::Put(model::FoundationDesignFileNo, static_cast<long long>(i + 1), tmx[i]);
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(the.size());
    }
    // Fetches the record from the file, not from the edit state, so a check on the result proves
    // that the save wrote it. Needs the files of WriteFoundations still open; i counts from 1.
    static TD Design(int i) {
        TD r;
        rt::Get(model::FoundationDesignFileNo, i, r);
        return r;
    }
    // Builds one record of a foundation: row picks the line of the type table, and x1 and x2 are
    // in metres. A column number of 0 means there is no support at that end; the default of 1 at
    // both ends gives a span of its own.
    static FR Span(int kind, int row, float x1, float x2, int columnA = 1, int columnB = 1) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(kind));
        r.Set(FR::FoundationNumber, static_cast<std::int16_t>(row));
        r.Set(FR::ColumnA, static_cast<std::int16_t>(columnA));
        r.Set(FR::ColumnB, static_cast<std::int16_t>(columnB));
        r.Set(FR::X1, x1);
        r.Set(FR::X2, x2);
        return r;
    }
    // Bytes of two records that differ, as offsets.
    template <typename R>
    static std::vector<std::size_t> Changed(const R& a, const R& b) {
        // Compares raw bytes and not fields, so a write into a part of the record that no test
        // names is noticed too.
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < R::Size; ++i)
            if (a.data()[i] != b.data()[i]) out.push_back(i);
        return out;
    }
};

// ---- Single footing ----

TEST_F(FoundationEditorTest, LayerSpacingIsTheWidthOverTheCountHalvesToEven) {
    // 250 / 12 = 20.83 gives 21. The two exact halves go to the even neighbour: 250 / 20 = 12.5
    // gives 12 and 270 / 20 = 13.5 gives 14. A count of 0 gives 0 in place of a division by zero.
    struct Case {
        double width, count;
        float spacing;
    } cases[] = {{250, 12, 21}, {250, 20, 12}, {270, 20, 14}, {250, 0, 0}, {100, 3, 33}};
    for (const Case& c : cases) EXPECT_EQ(LayerSpacing(c.width, c.count), c.spacing) << c.width << " " << c.count;
}

TEST_F(FoundationEditorTest, SingleFootingOpensTopLayerOnlyWithCountAndDiameter) {
    model::Model.SingleFootingTable[1].Label = "SF1  ";
    model::Model.SingleFootingTable[1].V2 = 200;
    model::Model.SingleFootingTable[1].V3 = 250;
    TD d;
    d.Set(TD::BottomXCount, std::int16_t{12});
    d.Set(TD::BottomXDiameter, std::int16_t{14});
    d.Set(TD::BottomXSpacing, std::int16_t{21});
    // The stored spacing of 40 must vanish along with the count, as the checks on layer 3 show: a
    // layer missing one of count and diameter is read as wholly empty.
    d.Set(TD::TopXCount, std::int16_t{5});   // no diameter: no top layer
    d.Set(TD::TopXSpacing, std::int16_t{40});
    d.Set(TD::TopYCount, std::int16_t{6});
    d.Set(TD::TopYDiameter, std::int16_t{12});
    WriteFoundations({Span(model::SingleFootingKind, 1, 0, 0)}, {d});
    ReadSingleFootingEdit(1);
    ComputeSingleFootingAreas();
    const auto& s = SingleFootingEdit;
    EXPECT_EQ(s.Layers[3].Count, 0);
    EXPECT_EQ(s.Layers[3].Spacing, 0);
    EXPECT_EQ(s.Layers[4].Count, 6);
    // The literal is split after \xF8 because a hex escape takes in all hex digits that follow,
    // and the diameter's digits would become part of it. The area in cm² is count × diameter² /
    // 127.3 with the diameter in mm: 12 × 196 / 127.3 = 18.48.
    EXPECT_EQ(SingleFootingLineText(1), "X yonu: 12\xF8" "14/21^As= 18.48");
    EXPECT_EQ(SingleFootingLineText(3), "X yonu: 0\xF8" "0/0^As=  0.00");
}

TEST_F(FoundationEditorTest, SingleFootingChoicesKeepTheLeastCountAndDiameter) {
    // In the choices, index 1 is the step down, 2 the current value and 3 the step up. The lower
    // limits act on the step down alone: from 0 bars in a bottom layer, fewer is raised to 2 while
    // more is plainly 0 + 1 = 1.
    struct Case {
        int layer;
        float diameter, count;
        float smaller, larger, fewer, more;
    } cases[] = {
        {1, 14, 2, 12, 16, 2, 3},  // a bottom layer never offers fewer than 2 bars
        {3, 14, 1, 12, 16, 0, 2},  // a top layer goes down to 0
        {1, 12, 5, 12, 14, 4, 6},  // on the least main diameter the smaller is the same
        {1, 0, 0, 12, 12, 2, 1},   // no diameter: the least main diameter is the larger
        {1, 9, 4, 12, 10, 3, 5},   // a diameter the group does not hold: row 1's neighbours
        {1, 25, 4, 20, 25, 3, 5},  // the last row offers itself as the larger
    };
    for (const Case& c : cases) {
        // The layer is filled in the order count, diameter, spacing, whereas the case rows give
        // the diameter before the count.
        SingleFootingEdit.Layers[c.layer] = {c.count, c.diameter, 0};
        const EditorChoices ch = CountChoices(SingleFootingMenu(c.layer));
        EXPECT_EQ(ch.Diameters[1], c.smaller) << c.layer << " " << c.diameter;
        EXPECT_EQ(ch.Diameters[3], c.larger) << c.layer << " " << c.diameter;
        EXPECT_EQ(ch.Counts[1], c.fewer) << c.layer << " " << c.diameter;
        EXPECT_EQ(ch.Counts[3], c.more) << c.layer << " " << c.diameter;
    }
}

TEST_F(FoundationEditorTest, SingleFootingCellSetsCountDiameterAndSpacing) {
    // Layer 1 is spread over By and layer 4 over Bx. The two sides differ so that a mix-up would
    // give another spacing.
    SingleFootingEdit.By = 250;
    SingleFootingEdit.Bx = 200;
    SingleFootingEdit.Layers[1] = {11, 14, 23};
    EditorChoices ch = CountChoices(SingleFootingMenu(1));
    // 11 + 1 = 12 bars over 250 cm give 20.83, so the spacing becomes 21; the old 23 must not
    // survive a change of count.
    ApplySingleFootingChoice(1, 3, ch);  // one bar more
    EXPECT_EQ(SingleFootingEdit.Layers[1].Count, 12);
    EXPECT_EQ(SingleFootingEdit.Layers[1].Spacing, 21);
    SingleFootingEdit.Layers[4] = {1, 12, 200};
    // Cell 0 takes the values at index 2. Zeros there remove the layer, and its old spacing of 200
    // has to go to 0 with it.
    ch.Counts[2] = 0;
    ch.Diameters[2] = 0;  // the grid's last item
    ApplySingleFootingChoice(4, 0, ch);
    EXPECT_EQ(SingleFootingEdit.Layers[4].Count, 0);
    EXPECT_EQ(SingleFootingEdit.Layers[4].Spacing, 0);
}

TEST_F(FoundationEditorTest, SingleFootingSaveWritesOnlyTheBarsAndRefusesAShortBottom) {
    TD d;
    // Gives neighbouring bytes different values, so that a stray write of zeros or a shifted field
    // shows up in Changed(). The requirements are set afterwards because the pattern would
    // otherwise decide whether the save is refused.
    for (std::size_t i = 0; i < TD::Size; ++i) d.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    d.Set(TD::TensionArea(1), 10.0f);
    d.Set(TD::TensionArea(3), 10.0f);
    d.Set(TD::CompressionArea(1), 50.0f);  // a top layer short of its requirement does not stop the save
    WriteFoundations({Span(model::SingleFootingKind, 1, 0, 0)}, {d});
    // The save takes no record number as an argument, so the current member is set to the record
    // that is opened.
    MainState.CurrentMemberNumber = 1;
    ReadSingleFootingEdit(1);
    auto& s = SingleFootingEdit;
    // 9.99 cm² against 10: refused, the file stays as it was.
    s.Layers[1] = {1, 0, 0};
    // Solves count × diameter² / 127.3 = 9.99 for a single bar, about 35.7 mm. No bar of the group
    // lands this close below the requirement of 10.
    s.Layers[1].Diameter = static_cast<float>(std::sqrt(9.99 * 127.3));
    // 10 × 144 / 127.3 = 11.31 covers the 10 of the second direction, so layer 1 alone causes the
    // refusal.
    s.Layers[2] = {10, 12, 20};
    const std::string before = Bytes(Tmx());
    // Starts at 0, so the 1 below has to come from the save. The second call then starts from that
    // 1 and must clear it itself.
    std::int16_t cancel = 0;
    SaveSingleFootingBars(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Bytes(Tmx()), before);
    // 9 × 12.5² / 127.3 = 11.05 is enough. The check uses the unrounded diameter; the record holds
    // whole numbers, so 12.5 is stored as 12 and 27.5 as 28, halves going to the even neighbour.
    s.Layers[1] = {9, 12.5f, 27.5f};
    // With both top layers empty, the compression requirement of 50 is missed completely, and the
    // save must still go through.
    s.Layers[3] = {0, 0, 0};
    s.Layers[4] = {0, 0, 0};
    SaveSingleFootingBars(cancel);
    EXPECT_EQ(cancel, 0);
    const TD after = Design(1);
    EXPECT_EQ(after.Get(TD::BottomXCount), 9);
    EXPECT_EQ(after.Get(TD::BottomXDiameter), 12);  // 12.5 to the even neighbour
    EXPECT_EQ(after.Get(TD::BottomXSpacing), 28);
    // Only the twelve bar fields (bytes 100..107, 112..121, 124..129) may change.
    for (std::size_t i : Changed(d, after))
        EXPECT_TRUE((i >= 100 && i < 108) || (i >= 112 && i < 122) || (i >= 124 && i < 130)) << i;
}

// ---- Tie beam ----

TEST_F(FoundationEditorTest, TieBeamRequirementsAndStirrupCount) {
    model::Model.TieBeamTable[1].V1 = 30;
    TD d;
    // Items 1 and 3 are the top requirements and 2 and 4 the bottom ones. The larger of each pair
    // counts: 4.0 on top and 2.0 below.
    d.Set(TD::TensionArea(1), 3.0f);
    d.Set(TD::TensionArea(3), 4.0f);
    d.Set(TD::TensionArea(2), 2.0f);
    d.Set(TD::TensionArea(4), 1.0f);
    d.Set(TD::StirrupLegs, std::int16_t{1});
    d.Set(TD::StirrupDiameter, std::int16_t{8});
    d.Set(TD::StirrupSpacing, std::int16_t{20});
    FR f = Span(model::TieBeamKind, 1, 0, 5.5f);
    f.Set(FR::StartOffset2, 0.25f);
    f.Set(FR::EndOffset1, 0.25f);
    // The two heights straddle the limit at which web bars become required: none at 59, and 0.001
    // × 30 × 50 = 1.5 at 60. The net length is the same for both: 5.5 - 0.25 - 0.25 = 5.0 m.
    for (int h : {59, 60}) {
        model::Model.TieBeamTable[1].V2 = static_cast<std::int16_t>(h);
        WriteFoundations({f}, {d});
        ReadTieBeamEdit(1);
        EXPECT_FLOAT_EQ(TieBeamEdit.RequiredTop, 4.0f);
        EXPECT_FLOAT_EQ(TieBeamEdit.RequiredBottom, 2.0f);
        EXPECT_FLOAT_EQ(TieBeamEdit.RequiredWeb, h == 59 ? 0.0f : 0.001f * 30 * 50);
        EXPECT_NEAR(TieBeamEdit.NetLength, 5.0, 1e-6);
    }
    ComputeTieBeamValues();
    EXPECT_EQ(TieBeamEdit.StirrupCount, 26);  // Int(500 / 20) + 1
    // Without a spacing there is nothing to divide by; both the stirrup count and Fk must come out
    // as 0, not keep the values of the previous computation.
    TieBeamEdit.Spacing = 0;
    ComputeTieBeamValues();
    EXPECT_EQ(TieBeamEdit.StirrupCount, 0);
    EXPECT_EQ(TieBeamEdit.Fk, 0);
}

TEST_F(FoundationEditorTest, TieBeamStirrupCellsKeepLegsDiameterAndSpacingLimits) {
    auto& s = TieBeamEdit;
    s.Legs = 1;
    s.StirrupDiameter = 8;
    s.Spacing = 20;
    // Cells 5 and 6 step the main spacing down and up, 7 and 8 the second spacing. The second
    // spacing is either 0 or at least 10: up from 0 jumps to 10, and down from 10 drops to 0. Up
    // from 15 with a main spacing of 15 makes 16 the main spacing and clears the second.
    struct Case {
        int cell;
        float spacing, second;
        float wantSpacing, wantSecond;
    } cases[] = {
        {5, 10, 0, 10, 0},   // not below the least spacing
        {6, 25, 0, 25, 0},   // at most the largest + 5
        {6, 20, 0, 21, 0},
        {7, 15, 10, 15, 0},  // below the least spacing: no second spacing
        {8, 15, 0, 15, 10},
        {8, 15, 15, 16, 0},  // the second spacing past the first becomes the spacing
    };
    for (const Case& c : cases) {
        s.Spacing = c.spacing;
        s.SecondSpacing = c.second;
        // Menu and choices are built again for each case, after its spacings are set, because the
        // cell applied before has changed the state.
        s.Menu = TieBeamMenu(4);
        EditorChoices ch = CountChoices(s.Menu);
        ApplyTieBeamChoice(4, c.cell, ch);
        EXPECT_EQ(s.Spacing, c.wantSpacing) << c.cell << " " << c.spacing;
        EXPECT_EQ(s.SecondSpacing, c.wantSecond) << c.cell << " " << c.spacing;
    }
    s.Menu = TieBeamMenu(4);
    EditorChoices ch;
    // The same zero choice that empties a footing layer cannot remove the stirrups: legs stay at 1
    // or more and the diameter falls back to 8.
    ch.Counts[2] = 0;
    ch.Diameters[2] = 0;
    ApplyTieBeamChoice(4, 0, ch);
    EXPECT_EQ(s.Legs, 1);
    EXPECT_EQ(s.StirrupDiameter, 8);  // the group's first diameter
}

TEST_F(FoundationEditorTest, TieBeamSaveOnEqualAreasWritesTheNamedFields) {
    TD d;
    // Same formula and bars as set below, so provided and required top areas are equal (4.62).
    // Equality must pass; a strict comparison would refuse this save.
    const float top = static_cast<float>(3 * 14 * 14 / 127.3);
    d.Set(TD::TensionArea(1), top);
    d.Set(TD::TensionArea(2), 1.0f);
    WriteFoundations({Span(model::TieBeamKind, 1, 0, 4)}, {d});
    MainState.CurrentMemberNumber = 1;
    ReadTieBeamEdit(1);
    auto& s = TieBeamEdit;
    s.TopCount = 3;
    s.TopDiameter = 14;
    // 2 × 64 / 127.3 = 1.005, just above the bottom requirement of 1.0.
    s.BottomCount = 2;
    s.BottomDiameter = 8;
    s.WebCount = 2;
    s.WebDiameter = 10;
    s.Legs = 2;
    s.StirrupDiameter = 8;
    s.Spacing = 15;
    std::int16_t cancel = 1;
    SaveTieBeamBars(cancel);
    EXPECT_EQ(cancel, 0);
    const TD r = Design(1);
    EXPECT_EQ(r.Get(TD::TieTopBarCount), 3);  // the top bars at 116
    EXPECT_EQ(r.Get(TD::TieTopBarDiameter), 14);
    EXPECT_EQ(r.Get(TD::TieBottomBarCount), 2);
    EXPECT_EQ(r.Get(TD::TieSpare), 1);
    // Tie beams share record fields with names from another use: the stirrup spacing of 15 is
    // found under VerticalBarSpacing and the web diameter of 10 under HorizontalBarDiameter.
    EXPECT_EQ(r.Get(TD::VerticalBarDiameter), 8);
    EXPECT_EQ(r.Get(TD::VerticalBarSpacing), 15);
    EXPECT_EQ(r.Get(TD::HorizontalBarDiameter), 10);
    EXPECT_EQ(r.Get(TD::HorizontalBarCount), 2);
    s.BottomCount = 1;
    s.BottomDiameter = 10;  // 0.79 below 1.0
    // Taken after the successful save, so the comparison below shows that the refused one leaves
    // the earlier result in place.
    const std::string before = Bytes(Tmx());
    SaveTieBeamBars(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Bytes(Tmx()), before);
}

// ---- Raft ----

class RaftEditorTest : public FoundationEditorTest {
protected:
    // The raft counterpart of WriteFoundations, with its own pair of files. Closing everything
    // first means that foundation and raft files are not open together in these tests.
    void WriteRafts(const std::vector<RR>& rhe, const std::vector<RD>& rmx) {
        rt::Files.CloseAll();
        rt::Open(model::RaftFileNo, dir.File("P.RHE"), rt::OpenMode::Random, RR::Size);
        rt::Open(model::RaftDesignFileNo, dir.File("P.RMX"), rt::OpenMode::Random, RD::Size);
        for (std::size_t i = 0; i < rhe.size(); ++i) rt::Put(model::RaftFileNo, static_cast<long long>(i + 1), rhe[i]);
        for (std::size_t i = 0; i < rmx.size(); ++i) rt::Put(model::RaftDesignFileNo, static_cast<long long>(i + 1), rmx[i]);
    }
    // Gives all eight bar groups of a raft the same diameter and spacing; a test then changes just
    // the group it is about.
    static RD Bars(std::int16_t d, std::int16_t s) {
        RD r;
        for (model::I16 f : {RD::XStraightDia, RD::YStraightDia, RD::XBentDia, RD::YBentDia, RD::XLeftAddDia,
                             RD::XRightAddDia, RD::YLeftAddDia, RD::YRightAddDia})
            r.Set(f, d);
        for (model::I16 f : {RD::XStraightSpacing, RD::YStraightSpacing, RD::XBentSpacing, RD::YBentSpacing,
                             RD::XLeftAddSpacing, RD::XRightAddSpacing, RD::YLeftAddSpacing, RD::YRightAddSpacing})
            r.Set(f, s);
        return r;
    }
};

TEST_F(RaftEditorTest, NeighbourLinesShowTheBarsOverTheCommonSupport) {
    common::Language.EnglishFlag = 1;
    RR a, b;
    // Makes record 2 the right neighbour of record 1. The other sides stay unset, which is why the
    // left line shows an area of 0.
    a.Set(RR::NeighbourX2, std::int16_t{2});
    RD da = Bars(12, 20), db = Bars(10, 25);
    // The left additional bars of the right slab lie over the common support. Without them just
    // its bent bars remain: 10² / 127.3 × 100 / 25 = 3.14 cm² per metre.
    db.Set(RD::XLeftAddDia, std::int16_t{0});
    WriteRafts({a, b}, {da, db});
    ReadRaftEdit(1);
    EXPECT_EQ(RaftLineText(3), "Lft slab:As=  0.00^ ");
    // Right neighbour: its X bent bars (10/25) and no additional bars.
    EXPECT_NEAR(RaftEdit.Neighbours[1].Area, 100.0 / 127.3 * 100 / 25, 1e-5);
    EXPECT_EQ(RaftLineText(8), "Rgt slab:As=  3.14^\xF8" "10/25bend");
}

TEST_F(RaftEditorTest, SpacingChoicesAndTheSharedSpacingOfADirection) {
    // The limits are 3 × 8 = 24 with bent bars and 1.5 × 8 = 12 without. The current spacing of 12
    // is already at the lower limit, so the step up offers 12 again and not 13.
    RaftEdit.Thickness = 8;  // largest spacings 24 and 12
    RaftEdit.Bars[XStraight] = {12, 12};
    RaftEdit.Bars[XBent] = {0, 0};
    EditorMenu m = RaftMenu(4);
    EXPECT_EQ(m.MaxSpacing, 12);  // 1.5 t without bent bars
    EditorChoices ch = SpacingChoices(m);
    EXPECT_EQ(ch.Counts[3], 12);   // never above the largest spacing
    EXPECT_EQ(ch.Diameters[1], 10);
    EXPECT_EQ(ch.Diameters[3], 14);
    // A diameter that is not found counts as row 1, whose neighbours are 0 below and 10 in row 2.
    // Unlike in the footing menu, no least diameter lifts the smaller choice.
    RaftEdit.Bars[XStraight] = {9, 12};  // a diameter not in the group
    ch = SpacingChoices(RaftMenu(4));
    EXPECT_EQ(ch.Diameters[1], 0);
    EXPECT_EQ(ch.Diameters[3], 10);
    // Straight and bent bars of one direction share their spacing, so both start at 20 and the
    // step on the straight line must bring both to 19.
    RaftEdit.Bars[XBent] = {12, 20};
    RaftEdit.Bars[XStraight] = {12, 20};
    ch = SpacingChoices(RaftMenu(4));
    EXPECT_TRUE(ApplyRaftChoice(4, 2, ch));  // a smaller spacing
    EXPECT_EQ(RaftEdit.Bars[XStraight].Spacing, 19);
    EXPECT_EQ(RaftEdit.Bars[XBent].Spacing, 19);
    EXPECT_FALSE(ApplyRaftChoice(3, 2, ch));  // a neighbour line changes nothing
}

TEST_F(RaftEditorTest, SaveWritesSixteenFieldsOrNothing) {
    RD d = Bars(12, 20);
    // Marks the bytes in front of the bar fields with distinct values other than 0, so that a save
    // reaching below offset 90 is caught at the end of the test.
    for (std::size_t i = 0; i < 90; ++i) d.data()[i] = static_cast<std::uint8_t>(i + 1);
    // Only the two span requirements are above 0. The Y bars at 12/20 give 144 / 127.3 × 100 / 20
    // = 5.66 and pass, which leaves the X bars to decide.
    d.Set(RD::SteelSpanX, 5.0f);
    d.Set(RD::SteelSpanY, 5.0f);
    d.Set(RD::SteelLeft, 0.0f);
    d.Set(RD::SteelRight, 0.0f);
    d.Set(RD::SteelTop, 0.0f);
    d.Set(RD::SteelBottom, 0.0f);
    WriteRafts({RR{}}, {d});
    MainState.CurrentMemberNumber = 1;
    ReadRaftEdit(1);
    RaftEdit.Bars[XBent] = {0, 0};
    RaftEdit.Bars[XStraight] = {10, 20};  // 3.93 below 5: refused
    const std::string before = Bytes(dir.File("P.RMX"));
    std::int16_t cancel = 0;
    SaveRaftBars(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Bytes(dir.File("P.RMX")), before);
    // 196 / 127.3 × 100 / 15.5 = 9.93 covers the 5.
    RaftEdit.Bars[XStraight] = {14, 15.5f};
    SaveRaftBars(cancel);
    EXPECT_EQ(cancel, 0);
    RD r;
    rt::Get(model::RaftDesignFileNo, 1, r);
    EXPECT_EQ(r.Get(RD::XStraightDia), 14);
    EXPECT_EQ(r.Get(RD::XStraightSpacing), 16);  // 15.5 to the even neighbour
    EXPECT_EQ(r.Get(RD::XBentDia), 0);
    for (std::size_t i : Changed(d, r)) EXPECT_TRUE(i >= 90 && i < 138) << i;
}

// ---- Continuous footing ----

class ContinuousFootingTest : public FoundationEditorTest {
protected:
    void SetUp() override {
        // Must come first: the base version replaces the whole model and would wipe the type row
        // filled in below.
        FoundationEditorTest::SetUp();
        auto& t = model::Model.ContinuousFootingTable[1];
        t.Label = "TM1  ";
        t.V2 = 80;   // height
        t.V3 = 40;   // web width
        t.V4 = 100;  // footing width
    }
    // A plain set of bars with no extra bars, bent bars or end zone spacing. Requirements are left
    // unset, so a test that wants a refusal has to add one.
    static TD Bars() {
        TD d;
        d.Set(TD::MontageCount, std::int16_t{2});
        d.Set(TD::MontageDiameter, std::int16_t{14});
        d.Set(TD::StraightCount, std::int16_t{3});
        d.Set(TD::StraightDiameter, std::int16_t{14});
        d.Set(TD::StirrupLegs, std::int16_t{1});
        d.Set(TD::StirrupDiameter, std::int16_t{8});
        d.Set(TD::StirrupSpacing, std::int16_t{20});
        return d;
    }
};

TEST_F(ContinuousFootingTest, OneSpanFootingHasNoNeighboursAndItsOwnLength) {
    FR f = Span(model::ContinuousFootingKind, 1, 0, 6);
    f.Set(FR::StartOffset2, 0.2f);
    f.Set(FR::EndOffset1, 0.3f);
    // The records on either side have the same number and supports but another kind, so they do
    // not belong to the footing and must not become neighbours.
    WriteFoundations({Span(model::SingleFootingKind, 1, 0, 1), f, Span(model::TieBeamKind, 1, 0, 3)}, {TD{}, Bars(), TD{}});
    ReadContinuousFootingEdit(2);
    // A reference to the global state, so the checks after the computation see the new values
    // without another read.
    const auto& s = ContinuousFootingEdit;
    EXPECT_EQ(s.LeftNeighbourRecord, 0);
    EXPECT_EQ(s.RightNeighbourRecord, 0);
    EXPECT_NEAR(s.EditSpanLength, 5.5, 1e-6);
    EXPECT_EQ(s.FootingSpacing, 0);
    ComputeContinuousFootingValues();
    EXPECT_EQ(s.FootingSpacing, 20);  // shown and saved as 20
    EXPECT_EQ(s.StirrupCount, 29);    // RoundUp(550 / 20) + 1
    EXPECT_EQ(ContinuousFootingLineText(15), "");  // no tie on the type
    EXPECT_EQ(ContinuousFootingLineText(13), "Etriye:1\xD7\xF8" "8/20^Fk=" " 29.16");
}

TEST_F(ContinuousFootingTest, SpansWithoutSupportMakeOneRunAndNeighboursAcrossSupports) {
    // Records 1 | 2 3 (no support between 2 and 3) | 4 of one footing.
    std::vector<FR> the = {Span(1, 1, 0, 4), Span(1, 1, 4, 6, 1, 0), Span(1, 1, 6, 9, 0, 1), Span(1, 1, 9, 13)};
    // The bars of record 1 at its right end meet the left end of the opened run, so that is where
    // the editor shows them: 2 × 256 / 127.3 = 4.02.
    TD left = Bars(), right = Bars();
    left.Set(TD::RightBottomExtraCount, std::int16_t{2});
    left.Set(TD::RightBottomExtraDiameter, std::int16_t{16});
    left.Set(TD::BentCount, std::int16_t{2});
    left.Set(TD::BentDiameter, std::int16_t{12});
    TD span = Bars();
    // The span has a pair of its own at the same place. The editor shows the neighbour's pair
    // instead, and the save must neither show nor overwrite this one.
    span.Set(TD::LeftBottomExtraCount, std::int16_t{1});
    span.Set(TD::LeftBottomExtraDiameter, std::int16_t{10});
    WriteFoundations(the, {left, span, Bars(), right});
    MainState.CurrentMemberNumber = 2;
    ReadContinuousFootingEdit(2);
    auto& s = ContinuousFootingEdit;
    EXPECT_EQ(s.LeftNeighbourRecord, 1);
    EXPECT_EQ(s.RightNeighbourRecord, 4);
    EXPECT_NEAR(s.EditSpanLength, 5.0, 1e-6);
    // The left neighbour's right bottom pair shows on the span's left bottom line.
    ComputeContinuousFootingValues();
    EXPECT_EQ(ContinuousFootingLineText(3), "Alt ilave :2\xF8" "16^As=  4.02");
    EXPECT_NEAR(s.LeftBentArea, 2 * 144 / 127.3, 1e-5);
    // The save puts the changed pair into the neighbour and keeps the span's own.
    s.LeftBottomAdd = {3, 16};
    s.Montage = {3, 14};
    // This save takes a 32-bit cancel, while the other three editors use a 16-bit one.
    std::int32_t cancel = 1;
    SaveContinuousFootingBars(cancel);
    ASSERT_EQ(cancel, 0);
    EXPECT_EQ(Design(1).Get(TD::RightBottomExtraCount), 3);
    EXPECT_EQ(Design(2).Get(TD::LeftBottomExtraCount), 1);
    EXPECT_EQ(Design(2).Get(TD::LeftBottomExtraDiameter), 10);
    // The montage bars go to every span of the footing.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Design(i).Get(TD::MontageCount), 3) << i;
}

// A run of three records without supports: 1 | 2 3 4 | 5. Whichever record
// of the run is opened, the run is the whole 2 + 3 + 4 = 9 m between the
// supports and the neighbours are the records across them, 1 and 5 (a walk
// that re-tests the probe's own joint flag would stop one record short:
// 7 m and neighbour 3 from record 4, 5 m and neighbour 3 from record 2).
TEST_F(ContinuousFootingTest, ARunOfThreeRecordsIsOneSpanFromEachOfThem) {
    // Record 3 has no support at either end, so from there the run has to be followed in both
    // directions.
    std::vector<FR> the = {Span(1, 1, 0, 4), Span(1, 1, 4, 6, 1, 0), Span(1, 1, 6, 9, 0, 0), Span(1, 1, 9, 13, 0, 1),
                           Span(1, 1, 13, 15)};
    WriteFoundations(the, {Bars(), Bars(), Bars(), Bars(), Bars()});
    for (const std::int32_t n : {2, 3, 4}) {
        MainState.CurrentMemberNumber = n;
        ReadContinuousFootingEdit(n);
        const auto& s = ContinuousFootingEdit;
        EXPECT_EQ(s.LeftNeighbourRecord, 1) << n;
        EXPECT_EQ(s.RightNeighbourRecord, 5) << n;
        EXPECT_NEAR(s.EditSpanLength, 9.0, 1e-6) << n;
    }
}

TEST_F(ContinuousFootingTest, StirrupCellsMoveTheEndZoneSpacing) {
    auto& s = ContinuousFootingEdit;
    s.Legs = 1;
    s.StirrupDiameter = 8;
    // The cells are numbered as for tie beams, but the upper limit is tighter: at 20 the step up
    // changes nothing, where a tie beam goes on to 21. The end zone spacing likewise is 0 or at
    // least 10, and on passing the middle spacing it takes its place.
    struct Case {
        int cell;
        float mid, end;
        float wantMid, wantEnd;
    } cases[] = {
        {7, 20, 10, 20, 0},   // below the least spacing: no end zone
        {8, 20, 0, 20, 10},   // from none to the least spacing
        {8, 15, 15, 16, 0},   // past the middle spacing: it becomes the middle spacing
        {5, 10, 0, 10, 0},
        {6, 20, 0, 20, 0},    // not above the largest spacing
    };
    for (const Case& c : cases) {
        s.MidSpacing = c.mid;
        s.EndSpacing = c.end;
        s.Menu = ContinuousFootingMenu(13);
        EditorChoices ch = ContinuousFootingChoices(s.Menu, 13);
        ApplyContinuousFootingChoice(13, c.cell, ch);
        EXPECT_EQ(s.MidSpacing, c.wantMid) << c.cell << " " << c.mid << " " << c.end;
        EXPECT_EQ(s.EndSpacing, c.wantEnd) << c.cell << " " << c.mid << " " << c.end;
    }
}

TEST_F(ContinuousFootingTest, StirrupCountWithAndWithoutEndZones) {
    auto& s = ContinuousFootingEdit;
    s.Height = 80;
    s.EditSpanLength = 5;
    s.MidSpacing = 20;
    s.Legs = 1;
    s.StirrupDiameter = 8;
    // An end zone is as long as the footing is high: 80 / 10 = 8 spaces at each end, (500 - 160) /
    // 20 = 17 in the middle, and one more stirrup to close the row, 34 in all. Without end zones
    // it is 500 / 20 + 1 = 26; kinds 3 and 4 ignore the end spacing.
    struct Case {
        int kind;
        float end;
        int count;
    } cases[] = {{1, 10, 2 * 8 + 17 + 1}, {1, 0, 26}, {3, 10, 26}, {4, 10, 26}};
    for (const Case& c : cases) {
        s.SectionKind = static_cast<std::int16_t>(c.kind);
        s.EndSpacing = c.end;
        ComputeContinuousFootingValues();
        EXPECT_EQ(s.StirrupCount, c.count) << c.kind << " " << c.end;
    }
}

TEST_F(ContinuousFootingTest, MontageNeverFewerThanTheWebNeedsAndBentLockedOnKindThree) {
    auto& s = ContinuousFootingEdit;
    s.WebWidth = 40;
    s.Montage = {2, 14};
    s.Legs = 1;
    EditorChoices ch = ContinuousFootingChoices(ContinuousFootingMenu(1), 1);
    EXPECT_EQ(ch.Counts[1], 2);
    // A second leg raises the least number of montage bars from 2 to 4 at this web width. The step
    // down therefore offers 4 although the footing has just 2.
    s.Legs = 2;
    ch = ContinuousFootingChoices(ContinuousFootingMenu(1), 1);
    EXPECT_EQ(ch.Counts[1], 4);
    // On kind 3 the bent bars are locked: the cell for one bar more is applied and the count has
    // to stay at 2.
    s.SectionKind = 3;
    s.Bent = {2, 12};
    s.Menu = ContinuousFootingMenu(2);
    ch = ContinuousFootingChoices(s.Menu, 2);
    ApplyContinuousFootingChoice(2, 3, ch);
    EXPECT_EQ(s.Bent.Count, 2);
}

TEST_F(ContinuousFootingTest, RefusedSaveLeavesEveryRecordAsItWas) {
    TD d = Bars();
    // The three straight bars of 14 mm give 3 × 196 / 127.3 = 4.62, far below 20.
    d.Set(TD::TensionArea(5), 20.0f);  // span requirement beyond the straight bars
    WriteFoundations({Span(1, 1, 0, 4), Span(1, 1, 4, 8)}, {d, d});
    MainState.CurrentMemberNumber = 1;
    ReadContinuousFootingEdit(1);
    // Montage bars are written to every span of the footing, so a save that wrote before finishing
    // its checks would show up in both records.
    ContinuousFootingEdit.Montage = {4, 20};
    const std::string before = Bytes(Tmx());
    std::int32_t cancel = 0;
    SaveContinuousFootingBars(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(Bytes(Tmx()), before);
}

TEST_F(ContinuousFootingTest, ShearCheckAllowsAHundredthBelowTheMinimum) {
    auto& m = common::Materials;
    // Only the entries that the current class numbers point to, 3 for concrete and 2 for steel,
    // are filled.
    m.ConcreteClassStrength[3] = 250;
    m.SteelClassStrength[2] = 4200;
    m.CurrentConcreteClass = 3;
    m.CurrentSteelClass = 2;
    m.CurrentConcreteFactor = 1.5f;
    m.CurrentSteelFactor = 1.15f;
    m.ConcreteMaterialFactor = 1.5f;
    auto& s = ContinuousFootingEdit;
    s.WebWidth = 40;
    s.Legs = 1;
    s.StirrupDiameter = 8;
    s.MidSpacing = 20;
    const StirrupShearCheck base = ContinuousFootingShearCheck();
    // The minimum is divided by the width and then used as a divisor itself; at 0 the widths below
    // would be meaningless, so the test stops here.
    ASSERT_GT(base.Minimum, 0);
    // Move the width so that the minimum lies just above and well above Asw/s.
    const double perWidth = base.Minimum / 40;
    // The minimum grows in proportion to the web width while the provided value does not depend on
    // it, so a width can be solved for any wanted gap. Gaps of 0.009 and 0.011 stay 0.001 clear of
    // the tolerance of 0.01, which keeps float rounding of the width from deciding the result.
    s.WebWidth = static_cast<float>((base.Provided + 0.009) / perWidth);
    EXPECT_TRUE(ContinuousFootingShearCheck().Satisfied);
    s.WebWidth = static_cast<float>((base.Provided + 0.011) / perWidth);
    EXPECT_FALSE(ContinuousFootingShearCheck().Satisfied);
}

}  // namespace
}  // namespace virmon::test
