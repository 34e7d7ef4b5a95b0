// The beam edit screen on three beams in a row (left neighbour, edited
// beam, right neighbour): what it gathers, the limits it works out, the
// bar choice, and what the apply writes or refuses to write, byte by byte.

#include "virmon/rebar_edit/beam_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "virmon/design/design_services.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {
namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;

std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class BeamScreenTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        RebarScreen = RebarScreenState{};
        BeamEdit = BeamEditState{};
        BeamScreen = BeamScreenOptions{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 2;
        model::BarLibraries = model::BarLibraryState{};
        const float bars[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
        for (int k = 1; k <= 10; ++k) model::BarLibraries.BarTable[2][k] = bars[k - 1];
        model::BarLibraries.BarGroupCount[2] = 10;
        model::BarLibraries.BarGroupFrom8[2] = 1;
        model::Model.BeamCount = 3;
        for (int j = 1; j <= 3; ++j) {
            model::BeamEntry& e = model::Model.BeamTable[j];
            e.Number = 100 + j;  // three beams of their own
            e.Width = 30;
            e.Depth = 50;
        }
        // 1 -> 2 -> 3 along the line, columns at the outer ends.
        for (int j = 1; j <= 3; ++j) {
            beam[j].Set(B::StartNode, static_cast<std::int16_t>(j));
            beam[j].Set(B::EndNode, static_cast<std::int16_t>(j + 1));
            if (j > 1) beam[j].Set(B::PreviousSpan, static_cast<std::int16_t>(j - 1));
            if (j < 3) beam[j].Set(B::NextSpan, static_cast<std::int16_t>(j + 1));
            rebar[j].Set(K::TopHangerCount, std::int16_t{2});
            rebar[j].Set(K::TopHangerDiameter, std::int16_t{12});
            rebar[j].Set(K::BottomStraightCount, std::int16_t{3});
            rebar[j].Set(K::BottomStraightDiameter, std::int16_t{14});
            rebar[j].Set(K::StirrupSets, std::int16_t{1});
            rebar[j].Set(K::StirrupDiameter, std::int16_t{8});
            rebar[j].Set(K::StirrupSpacing, std::int16_t{15});
            rebar[j].Set(K::StirrupSpacing2, std::int16_t{10});
            rebar[j].Set(K::AsSpan, 4.0f);
            rebar[j].Set(K::AsTopLeft, 3.0f);
            rebar[j].Set(K::AsTopRight, 3.0f);
            rebar[j].Set(K::AsBottomLeft, 1.0f);
            rebar[j].Set(K::AsBottomRight, 1.0f);
        }
        beam[1].Set(B::StartColumn, std::int16_t{1});
        beam[3].Set(B::EndColumn, std::int16_t{2});
        // The left neighbour has 2ø14 top additional bars at its end (which touches beam 2).
        rebar[1].Set(K::EndExtraTopCount, std::int16_t{2});
        rebar[1].Set(K::EndExtraTopDiameter, std::int16_t{14});
        rebar[3].Set(K::AsTopLeft, 2.0f);  // the montage covers both sides of the right support
        rebar[2].Set(K::AsTopRight, 2.0f);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        Write();
    }
    void TearDown() override {
        CloseEditWindow();
        rt::Files.CloseAll();
        model::ResetProjectModel();
    }
    void Write() {
        for (int j = 1; j <= 3; ++j) {
            rt::Put(model::BeamFileNo, j, beam[j]);
            rt::Put(model::BeamRebarFileNo, j, rebar[j]);
        }
    }
    std::string Kmx() {
        rt::Close(model::BeamRebarFileNo);
        std::string b = Bytes(dir.File("P.KMX"));
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        return b;
    }
    testing_support::TempFolder dir;
    B beam[4];
    K rebar[4];
};

TEST(BeamScreenRules, EndZoneLimitBendLengthAndDeflectionByte) {
    EXPECT_EQ(BeamEndZoneLimit(25, 10), 7);     // 6.25 raised to 7
    EXPECT_EQ(BeamEndZoneLimit(80, 10), 10);    // 20 lowered to the option
    EXPECT_EQ(BeamEndZoneLimit(80, 20), 15);    // and never above 15
    EXPECT_EQ(BeamEndZoneLimit(40, 20), 10);
    EXPECT_EQ(BeamBendLength(5, 50, false), 200);
    // The stored percentage is one unsigned byte: clamped, not wrapped.
    EXPECT_EQ(DeflectionPercentByte(-40), 0);
    EXPECT_EQ(DeflectionPercentByte(12.5), 12);
    EXPECT_EQ(DeflectionPercentByte(255.4), 255);
    EXPECT_EQ(DeflectionPercentByte(300), 255);
}

// The web-bar note: under the 1998 code (seismic rules option 1, the seismic
// code index of the options) a 60 cm deep beam between two columns needs web bars when its
// clear span is below 4 x 0.60 = 2.40 m.
TEST(BeamScreenRules, WebBarNoteUnderTheSeismicCodeOfTheOptions) {
    struct Case {
        float rules;
        std::int32_t c1, c2;
        float span;
        bool note;
    };
    const Case cases[] = {{1, 1, 2, 2.30f, true},  {1, 1, 2, 2.40f, false}, {1, 3, 3, 2.30f, false},
                          {1, 0, 2, 2.30f, false}, {1, 1, 10000, 2.30f, false}, {5, 1, 2, 2.30f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BeamWebBarNoteDue(c.rules, c.c1, c.c2, 60, c.span), c.note) << c.rules << " " << c.c1 << " " << c.c2 << " " << c.span;
}

TEST(BeamScreenRules, StirrupCount) {
    BeamScreen = BeamScreenOptions{};
    StirrupGroup s{1, 8, 15, 10};
    // l = max(50 + 50, 50, 2 x 50) = 100: Int((500 - 200) / 15 - 1) + 2 Int(100 / 10 + 1) = 19 + 22.
    EXPECT_EQ(BeamStirrupCount(5, 50, 0, s), 41);
    EXPECT_EQ(BeamStirrupCount(5, 50, 3, s), 32 + 2);  // a console has no end zones
    s.EndSpacing = 0;
    EXPECT_EQ(BeamStirrupCount(5, 50, 0, s), 34);      // 500 / 15 + 1 = 34.33
    s.Spacing = 0;
    EXPECT_EQ(BeamStirrupCount(5, 50, 0, s), 0);
}

TEST_F(BeamScreenTest, OpensWithTheBarsAndTheNeighboursShare) {
    ModifyBeam(2);
    const BeamEditState& e = BeamEdit;
    EXPECT_EQ(e.FirstPiece, 2);
    EXPECT_EQ(e.LastPiece, 2);
    EXPECT_EQ(e.LeftNeighbour, 1);
    EXPECT_EQ(e.RightNeighbour, 3);
    EXPECT_FALSE(e.LeftNeighbourReversed);
    EXPECT_EQ(e.Montage, (BarGroup{2, 12}));
    EXPECT_EQ(e.EndZoneLimit, 10);  // 50 / 4 lowered to the largest end spacing
    EXPECT_EQ(e.BendLength, 200);
    // Same widths (2 x 30 >= 30): mode 0, and the empty own group takes the neighbour's 2ø14.
    EXPECT_EQ(e.LeftTopAddMode, 0);
    EXPECT_TRUE(e.LeftTopAddShared);
    EXPECT_EQ(e.LeftTopAdd, (BarGroup{2, 14}));
    EXPECT_FALSE(e.RightTopAddShared);
    EXPECT_EQ(RebarScreen.PanelItemCount, 17);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 1);
    EXPECT_NE(RebarScreen.RebarItemList[1].Text.find("2\xF8" "12^As="), std::string::npos);
    EXPECT_EQ(RebarScreen.ChoiceTitle, "MONTAJ DONATI TERCIHI");
}

TEST_F(BeamScreenTest, ANeighbourWhoseTopWasNotWeighedLendsNothing) {
    // The left neighbour's top face lies 20 cm lower at the shared joint:
    // its top bars take no part, and its additional bars are never taken
    // over as if the comparison had passed.
    model::Model.BeamTable[1].EndLevel = -20;
    ModifyBeam(2);
    EXPECT_EQ(BeamEdit.LeftNeighbour, 1);
    EXPECT_EQ(BeamEdit.LeftTopAddMode, 1);
    EXPECT_FALSE(BeamEdit.LeftTopAddShared);
    EXPECT_EQ(BeamEdit.LeftTopAdd, (BarGroup{0, 0}));
    EXPECT_EQ(BeamEdit.LeftNbTopAdd, (BarGroup{0, 0}));
    // Its straight bars still count.
    EXPECT_EQ(BeamEdit.LeftNbStraight, (BarGroup{3, 14}));
}

TEST_F(BeamScreenTest, AHaunchAtTheSharedJointKeepsTheNeighboursBottomBarsOut) {
    // The left neighbour brings 2 bars of 16 mm as bottom additional bars at
    // the shared joint. Level bottoms: they count. A 20 cm haunch at the
    // edited beam's start: its bottom face lies 20 cm lower there, the
    // neighbour's bottom bars take no part, and the straight bars stop short
    // of that support.
    rebar[1].Set(K::EndExtraBottomCount, std::int16_t{2});
    rebar[1].Set(K::EndExtraBottomDiameter, std::int16_t{16});
    Write();
    const struct {
        int haunch;
        float left;
        BarGroup nbBottom;
        int mode;
    } cases[] = {{0, 0, {2, 16}, 0}, {1, 1, {0, 0}, 1}};
    for (const auto& c : cases) {
        model::Model.BeamTable[2].V9 = 20;
        model::Model.BeamTable[2].V10 = static_cast<std::int16_t>(c.haunch);
        ModifyBeam(2);
        EXPECT_EQ(BeamEdit.LeftHaunch, c.left) << c.haunch;
        EXPECT_EQ(BeamEdit.RightHaunch, 0) << c.haunch;
        EXPECT_EQ(BeamEdit.LeftNbBottomAdd, c.nbBottom) << c.haunch;
        EXPECT_EQ(BeamEdit.LeftBottomAddMode, c.mode) << c.haunch;
        if (c.haunch == 1) EXPECT_EQ(BeamEdit.LeftStraightAtSupport, 0);
        else EXPECT_GT(BeamEdit.LeftStraightAtSupport, 0);
        CloseEditWindow();
    }
}

TEST_F(BeamScreenTest, AWideNeighbourKeepsItsBarsToItself) {
    model::Model.BeamTable[1].Width = 70;
    ModifyBeam(2);
    EXPECT_EQ(BeamEdit.LeftTopAddMode, 2);
    EXPECT_FALSE(BeamEdit.LeftTopAddShared);
    EXPECT_EQ(BeamEdit.LeftTopAdd, (BarGroup{0, 0}));
}

TEST_F(BeamScreenTest, ChoiceOfTheMontageKeepsTheLeastCount) {
    ModifyBeam(2);
    // 30 cm wide, 25 cm spacing: at least 2 bars.
    EXPECT_EQ(RebarScreen.MinBarCount, 2);
    EXPECT_EQ(RebarScreen.ChoiceCounts[1], 2);
    EXPECT_EQ(RebarScreen.ChoiceCounts[3], 3);
    EXPECT_EQ(RebarScreen.ChoiceDiameters[1], 10);
    EXPECT_EQ(RebarScreen.ChoiceDiameters[3], 14);
    // A click on "one bar more" takes 3ø12 into the montage.
    RebarScreen.HotItem = RebarScreen.PanelItemCount + 3;
    BeamEditorClick();
    EXPECT_EQ(BeamEdit.Montage, (BarGroup{3, 12}));
}

TEST_F(BeamScreenTest, StirrupSpacingButtons) {
    ModifyBeam(2);
    RebarScreen.SelectedGroupItem = 16;
    AssignBeamBars();
    EXPECT_EQ(RebarScreen.RebarItemCount - RebarScreen.PanelItemCount, 8);
    BeamEdit.Stirrup.EndSpacing = 0;
    RebarScreen.ChoiceEndSpacing = 0;
    RebarScreen.HotItem = RebarScreen.PanelItemCount + 8;  // end zone up from none: the limit
    BeamEditorClick();
    EXPECT_EQ(BeamEdit.Stirrup.EndSpacing, 10);
    RebarScreen.ChoiceEndSpacing = 10;
    RebarScreen.HotItem = RebarScreen.PanelItemCount + 7;  // down below the limit: no end zone
    BeamEditorClick();
    EXPECT_EQ(BeamEdit.Stirrup.EndSpacing, 0);
}

TEST_F(BeamScreenTest, ARefusedApplyLeavesEveryFileByteIdentical) {
    ModifyBeam(2);
    const std::string kmx = Kmx();
    // Far too few bottom bars for a large span need.
    BeamEdit.SpanBottomNeed = 50;
    DrawBeamRebarPanel();
    EXPECT_NE(SaveBeamEdit() & 1, 0);
    EXPECT_EQ(Kmx(), kmx);
    EXPECT_EQ(BeamEdit.Message, "Asd > \xE4" "As");
    // Above the ratio limit: the ratio message takes precedence.
    BeamEdit.Straight = BarGroup{20, 28};
    DrawBeamRebarPanel();
    EXPECT_NE(SaveBeamEdit(), 0);
    EXPECT_EQ(BeamEdit.Message, "\xEF > \xEFmax = 0.02");
    EXPECT_EQ(Kmx(), kmx);
}

TEST_F(BeamScreenTest, ApplyWritesTheNamedFieldsOnly) {
    ModifyBeam(2);
    const std::string before = Kmx();
    BeamEdit.Straight = BarGroup{4, 14};
    BeamEdit.PropagateMontage = 0;
    DrawBeamRebarPanel();
    ASSERT_EQ(SaveBeamEdit(), 0);
    const std::string after = Kmx();
    ASSERT_EQ(after.size(), before.size());
    // Record 2 (bytes 300..599): only the section marks (40-59) and the bar
    // pairs (108-151) may change; records 1 and 3 keep their bars.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::size_t rec = i / 300 + 1, off = i % 300;
        const bool named = rec == 2 && ((off >= 40 && off < 60) || (off >= 108 && off < 152));
        const bool neighbourBits = (rec == 1 || rec == 3) && (off == 178 || off == 179);
        if (!named && !neighbourBits) {
            EXPECT_EQ(after[i], before[i]) << "record " << rec << " byte " << off;
        }
    }
    K r;
    ReadRebarRecord(2, r);
    EXPECT_EQ(r.Get(K::BottomStraightCount), 4);
    // The shared left top bars stay in the neighbour's record, not in the beam's.
    EXPECT_EQ(r.Get(K::StartExtraTopCount), 0);
}

TEST_F(BeamScreenTest, ApplyRechecksTheColumnsAtTheEndsOfTheRun) {
    // Column 1 stands at the start of beam 1, column 2 at the end of beam 3;
    // their ".SMX" flags are copied to the column table by the recheck.
    using VR = model::VerticalRebarRecord;
    model::Model.ColumnCount = 2;
    model::Model.ZoneCoefficient = 0.4f;
    DesignSettings.GroundAccelerationCoefficient = 0.4f;
    rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, VR::Size);
    for (int c = 1; c <= 2; ++c) {
        VR r;
        r.Set(VR::CheckFlags, static_cast<std::int16_t>(4 + c));
        rt::Put(model::VerticalRebarFileNo, c, r);
        model::PreparedMembers.Columns[c].RebarFlagCopy = 0;
    }
    ModifyBeam(1);
    BeamEdit.Straight = BarGroup{4, 14};
    BeamEdit.LeftTopAdd = BarGroup{2, 12};  // the start support needs 3 cm2 on top
    BeamEdit.PropagateMontage = 0;
    DrawBeamRebarPanel();
    ASSERT_EQ(SaveBeamEdit(), 0);
    EXPECT_EQ(model::PreparedMembers.Columns[1].RebarFlagCopy, 5);
    EXPECT_EQ(model::PreparedMembers.Columns[2].RebarFlagCopy, 0);  // not an end of beam 1's run
    DesignSettings.GroundAccelerationCoefficient = 0;
    model::PreparedMembers.Columns[1].RebarFlagCopy = 0;
}

TEST_F(BeamScreenTest, MontageSpreadStopsAtABeamSeenBefore) {
    // 1 and 2 point at each other on both sides: a loop.
    beam[1].Set(B::PreviousSpan, std::int16_t{2});
    beam[1].Set(B::NextSpan, std::int16_t{2});
    beam[2].Set(B::PreviousSpan, std::int16_t{1});
    beam[2].Set(B::NextSpan, std::int16_t{1});
    Write();
    BeamEdit.Montage = BarGroup{4, 20};
    EXPECT_EQ(SpreadMontage(2, true, 1.03 * BarArea(4, 20)), 1);
}

TEST_F(BeamScreenTest, MontageSpreadStopsAfterAHundredBeams) {
    const int n = 150;
    model::Model.BeamCount = n;
    for (int j = 1; j <= n; ++j) {
        model::Model.BeamTable[j].Width = 30;
        B b;
        if (j > 1) b.Set(B::PreviousSpan, static_cast<std::int16_t>(j - 1));
        if (j < n) b.Set(B::NextSpan, static_cast<std::int16_t>(j + 1));
        rt::Put(model::BeamFileNo, j, b);
        rt::Put(model::BeamRebarFileNo, j, K{});
    }
    BeamEdit.Montage = BarGroup{3, 16};
    EXPECT_EQ(SpreadMontage(n, true, 1.03 * BarArea(3, 16)), 99);
    K far;
    ReadRebarRecord(n - 99, far);
    EXPECT_EQ(far.Get(K::TopHangerCount), 3);
    ReadRebarRecord(n - 100, far);
    EXPECT_EQ(far.Get(K::TopHangerCount), 0);
}

}  // namespace
}  // namespace virmon
