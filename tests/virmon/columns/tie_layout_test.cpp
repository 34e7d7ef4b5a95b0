// Tie legs, cross-ties and the tie layout quantities of columns and walls.

#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run_kept.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class TieTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        model::SaveState = model::ProjectSaveState{};
        ToolWindows = ToolWindowState{};
        model::SaveState.DuctilityRecheckFlag = 0;
        auto& v = model::Options.Value;
        v[12][1] = 3;   // cover
        v[12][8] = 25;  // tie spacing factor
        v[22][1] = 25;  // bar spacing limit
        v[12][11] = 5;  // wall ratio
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 1;
        Size(1, 40, 60);
        Model.ColumnTable[1].Number = 101;
        rebar.Set(VR::TieDiameter, std::int16_t{10});
    }
    void TearDown() override { rt::Files.CloseAll(); }
    static void Size(int c, int b, int h) {
        Model.ColumnTable[c].SizeX = static_cast<std::int16_t>(b);
        Model.ColumnTable[c].SizeY = static_cast<std::int16_t>(h);
    }
    TieLayout Layout(std::int32_t firstBars = 0, std::int32_t secondBars = 0) {
        TieLayout t;
        t.FirstBars = firstBars;
        t.SecondBars = secondBars;
        ColumnTieLayout(1, 1, t, member, rebar);
        return t;
    }
    void MakeWall(int b, int h) {
        Size(1, b, h);
        member.Set(VM::WallDirection, std::int16_t{1});
        model::Options.Value[13][7] = 50;   // Lmin
        model::Options.Value[13][11] = 0.2; // fD: 0.2 x 300 = 60
    }
    testing_support::TempFolder dir;
    VM member;
    VR rebar;
};

TEST_F(TieTest, RectangularColumn40By60) {
    const TieLayout t = Layout();
    EXPECT_EQ(t.Wall, 0);
    EXPECT_EQ(t.FirstBars, 4);   // Int(57 / 25) + 2
    EXPECT_EQ(t.SecondBars, 3);  // Int(37 / 25) + 2
    EXPECT_DOUBLE_EQ(t.MainLegLength, 171);  // the second extent is larger: 57 x 3
    EXPECT_DOUBLE_EQ(t.LongSide, 60);
    EXPECT_DOUBLE_EQ(t.GrossArea, 2400);
    EXPECT_DOUBLE_EQ(t.EndZoneLegLength, 0);
    // A tie of 0 is taken as 8 mm: s = 20, first count Int(57 / 20) + 2 = 4, second Int(37 / 20) + 2 = 3.
    rebar.Set(VR::TieDiameter, std::int16_t{0});
    model::Options.Value[12][8] = 12.5;  // s = 10: Int(57 / 10) + 2 = 7, Int(37 / 10) + 2 = 5
    const TieLayout u = Layout();
    EXPECT_EQ(u.FirstBars, 7);
    EXPECT_EQ(u.SecondBars, 5);
    // A side below the spacing limit always holds 2 bars.
    Size(1, 24, 60);
    EXPECT_EQ(Layout().SecondBars, 2);
}

TEST_F(TieTest, CircularSections) {
    Model.NodeTable[1].Kind = 2;
    struct Case {
        int second;
        double area;
    };
    for (const Case c : {Case{0, 1962.5}, Case{30, 961.625}, Case{45, 1962.5}}) {
        Size(1, 50, c.second);
        rebar.Set(VR::ExtraLegsX, std::int16_t{4});
        const TieLayout t = Layout();
        EXPECT_NEAR(t.GrossArea, c.area, 1e-9) << c.second;
        EXPECT_EQ(t.FirstBars, 2);
        EXPECT_EQ(t.SecondBars, 2);
        EXPECT_DOUBLE_EQ(t.MainLegLength, 94);
        EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 0);
        EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 0);
    }
}

TEST_F(TieTest, Wall300By25) {
    MakeWall(300, 25);
    TieLayout t = Layout(7, 0);
    EXPECT_EQ(t.Wall, 1);
    EXPECT_EQ(t.SecondBars, 17);
    EXPECT_EQ(t.FirstBars, 7);  // the caller's count comes back
    EXPECT_DOUBLE_EQ(t.MainLegLength, 600);
    EXPECT_DOUBLE_EQ(t.EndZoneLegLength, 240);  // 4 x Lu
    EXPECT_DOUBLE_EQ(t.EndZoneSpacing, 25);
    EXPECT_DOUBLE_EQ(t.LongSide, 300);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 0);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 13);
    Model.ZoneCoefficient = 0.4f;
    EXPECT_DOUBLE_EQ(Layout(7, 0).EndZoneLegLength, 0);
}

TEST_F(TieTest, WallInsideTheCriticalHeight) {
    rt::Open(model::WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 10.0f);
    rt::Put(model::WallCriticalHeightFileNo, 1, hcr);
    model::ResultFiles.HcrPresent = 1;
    Model.StoreyTable[1].Level = 3;
    member.Set(VM::BottomStorey, std::int16_t{1});
    for (auto [thick, spacing] : {std::pair{25, 10.0}, std::pair{16, 8.0}}) {
        MakeWall(300, thick);
        EXPECT_DOUBLE_EQ(Layout().EndZoneSpacing, spacing) << thick;
    }
    Model.StoreyTable[1].Level = 12;  // above the critical height
    EXPECT_DOUBLE_EQ(Layout().EndZoneSpacing, 16);
}

TEST_F(TieTest, SizeToolDecidesWallByRatio) {
    ToolWindows.Tool3 = 1;
    Size(1, 40, 200);
    EXPECT_EQ(Layout().Wall, 1);
    Size(1, 40, 199);
    EXPECT_EQ(Layout().Wall, 0);
}

TEST_F(TieTest, SquareTakesTheSecondExtent) {
    Size(1, 50, 50);
    const TieLayout t = Layout();
    EXPECT_DOUBLE_EQ(t.MainLegLength, (50 - 3) * t.SecondBars);
}

TEST_F(TieTest, PolygonWithoutExtentInOneDirectionDividesByNothing) {
    // A degenerate outline (all points on one line) still gives whole counts.
    Model.NodeTable[1].Kind = 3;
    Model.ColumnCount = 0;
    const TieLayout t = Layout();
    EXPECT_GE(t.FirstBars, 2);
    EXPECT_GE(t.SecondBars, 2);
    EXPECT_DOUBLE_EQ(t.GrossArea, 0);
}

// ---- Tie requirement ----

class TieRequirementTest : public TieTest {
protected:
    void SetUp() override {
        TieTest::SetUp();
        rebar.Set(VR::TieDiameter, std::int16_t{8});
        rebar.Set(VR::TieSpacingConfined, std::int16_t{10});
        rebar.Set(VR::TieSpacing, std::int16_t{20});
        rebar.Set(VR::MainBarCount, std::int16_t{4});
        rebar.Set(VR::WebBarCount, std::int16_t{3});
        rebar.Set(VR::MainBarDiameter, std::int16_t{16});
        rebar.Set(VR::WebBarCode, std::int16_t{16});
        model::Options.Value[12][8] = 31.25;  // a = 25 with the 8 mm tie
    }
};

TEST_F(TieRequirementTest, FaceOf60WithFiveBarsGetsThreeCrossTies) {
    // Faces of length h = 60: N_h = m + 2 = 5, pitch 14; each free bar reaches 28 > 25.
    const TieRequirement r = ColumnTieRequirement(1, 0, member, rebar, 0);
    EXPECT_EQ(r.LegsAcrossB, 5);
    EXPECT_EQ(r.CrossTiesFirst, 3);
    // Faces of length b = 40: N_b = 4, pitch 12: bar 3 is held (36 > 25).
    EXPECT_EQ(r.LegsAcrossH, 3);
    EXPECT_EQ(r.CrossTiesSecond, 1);
}

TEST_F(TieRequirementTest, LongFaceOfEightyBarsHoldsEveryThirdFreeBar) {
    // h = 600: N_h = 78 + 2 = 80 bars at the pitch (600 - 6 + 2) / 79 = 7.54;
    // from a held bar the third free one reaches 30.2 > 25: bars 4, 7, ..., 79
    // are held, 26 cross-ties, 28 legs (the confinement asks for 16).
    Size(1, 40, 600);
    rebar.Set(VR::WebBarCount, std::int16_t{78});
    const TieRequirement r = ColumnTieRequirement(1, 0, member, rebar, 0);
    EXPECT_EQ(r.CrossTiesFirst, 26);
    EXPECT_EQ(r.LegsAcrossB, 28);
    EXPECT_EQ(r.CrossTiesSecond, 1);
    // Sixty-four bars at the pitch 596 / 63 = 9.46: the second free bar
    // reaches 28.4, bars 3, 5, ..., 63 are held, 31 cross-ties.
    rebar.Set(VR::WebBarCount, std::int16_t{62});
    EXPECT_EQ(ColumnTieRequirement(1, 0, member, rebar, 0).CrossTiesFirst, 31);
}

TEST_F(TieRequirementTest, InnerHoopHoldsEndFaceBars) {
    rebar.Set(VR::TiePattern, std::int16_t{2});
    rebar.Set(VR::TieLegCode, std::int16_t{10});  // b < h: one hoop over the faces of length b
    const TieRequirement r = ColumnTieRequirement(1, 0, member, rebar, 0);
    EXPECT_EQ(r.LegsAcrossH, 4);
    EXPECT_EQ(r.CrossTiesSecond, 0);
    EXPECT_EQ(r.CrossTiesFirst, 3);
}

TEST_F(TieRequirementTest, ConfinementDemandRaisesTheLegs) {
    // rho 0.02, s_c 10, A_t 0.785 (8 mm as 10 mm): RoundUp(58 x 10 x 0.02 / 0.785) = 15, capped at N_h = 5.
    rebar.Set(VR::MainBarCount, std::int16_t{0});  // no bars: no cap by the face counts
    const TieRequirement r = ColumnTieRequirement(1, 0.02, member, rebar, 0);
    EXPECT_EQ(r.LegsAcrossB, 15);
    EXPECT_EQ(r.LegsAcrossH, 10);  // RoundUp(38 x 10 x 0.02 / 0.785)
}

TEST_F(TieRequirementTest, UnsetSpacings) {
    rebar.Set(VR::TieSpacingConfined, std::int16_t{0});
    rebar.Set(VR::TieSpacing, std::int16_t{0});
    ColumnTieRequirement(1, 0, member, rebar, 0);
    EXPECT_EQ(rebar.Get(VR::TieSpacingConfined), 0);  // the rule's value is never below an unset 0
    EXPECT_EQ(rebar.Get(VR::TieSpacing), 25);
    rebar.Set(VR::TieSpacing, std::int16_t{0});
    ColumnTieRequirement(1, 0, member, rebar, 1);  // the second buffer takes the rule's value
    EXPECT_EQ(rebar.Get(VR::TieSpacingConfined), 13);  // Int(40 / 3 + 0.1)
    // A column in a wall's end zone keeps its unset confinement spacing.
    rebar.Set(VR::TieSpacingConfined, std::int16_t{0});
    member.Set(VM::PanelLink, std::int16_t{4});
    ColumnTieRequirement(1, 0, member, rebar, 1);
    EXPECT_EQ(rebar.Get(VR::TieSpacingConfined), 0);
}

TEST_F(TieRequirementTest, SetColumnTiesLeavesWallsAlone) {
    std::int32_t a = 0, b = 0;
    rebar.Set(VR::MainBarCount, std::int16_t{2});
    rebar.Set(VR::WebBarCount, std::int16_t{0});
    model::Options.Value[12][8] = 100;  // no cross-ties needed
    SetColumnTies(1, a, b, member, rebar, 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    member.Set(VM::WallDirection, std::int16_t{2});
    a = b = 0;
    SetColumnTies(1, a, b, member, rebar, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(TieRequirementTest, WallLikeColumnEndZones) {
    Size(1, 25, 300);
    member.Set(VM::WallDirection, std::int16_t{2});
    model::Options.Value[12][8] = 25;  // a = 25 x 8 / 10 = 20
    model::Options.Value[13][7] = 46;  // Lu
    rebar.Set(VR::MainBarCount, std::int16_t{6});
    rebar.Set(VR::WebBarCount, std::int16_t{9});
    ColumnTieCheck(1, member, rebar, 0);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 9);  // 2 x 2 + 5
    EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 0);
    rebar.Set(VR::MainBarCount, std::int16_t{2});
    ColumnTieCheck(1, member, rebar, 0);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 7);
}

TEST_F(TieRequirementTest, CoreOfNoSizeAsksForNothing) {
    Size(1, 4, 60);  // 4 <= 2 x (3 - 2)... core 2 cm
    model::Options.Value[12][1] = 5;  // c' = 3: core -2
    const TieRequirement r = ColumnTieRequirement(1, 0.02, member, rebar, 0);
    EXPECT_EQ(r.LegsAcrossB, 0);
    EXPECT_EQ(r.LegsAcrossH, 0);
}

// What the column run keeps of a requirement answers the same inputs only:
// each input the requirement reads, changed after the first answer was
// kept, gives the answer (and the stored spacings) worked out afresh.
TEST_F(TieRequirementTest, KeptRequirementAnswersOnlyItsOwnInputs) {
    struct Inputs {
        VM member;
        VR rebar;
        double ratio = 0;
        int selector = 0;
    };
    struct Answer {
        TieRequirement r;
        VR rebar;
    };
    const auto ask = [](Inputs i) {
        Answer a;
        a.r = ColumnTieRequirement(1, i.ratio, i.member, i.rebar, i.selector);
        a.rebar = i.rebar;
        return a;
    };
    const auto same = [](const Answer& a, const Answer& b) {
        return a.r.LegsAcrossB == b.r.LegsAcrossB && a.r.LegsAcrossH == b.r.LegsAcrossH &&
               a.r.CrossTiesFirst == b.r.CrossTiesFirst && a.r.CrossTiesSecond == b.r.CrossTiesSecond &&
               a.rebar == b.rebar;
    };
    // A 40 x 60 column 3 m high: the rule's confinement spacing 13 is stored
    // (below the middle spacing 20), the shear area 100 asks for 4 legs
    // across h.
    const auto table = [](int b, int h, float top) {
        Size(1, b, h);
        Model.ColumnTable[1].V22 = top;
        Model.ColumnTable[1].V23 = 0;
    };
    struct Change {
        const char* what;
        void (*prepare)(Inputs&);  // both the kept and the changed inputs
        void (*apply)(Inputs&);
    };
    const auto none = [](Inputs&) {};
    const Change changes[] = {
        {"confinement ratio", [](Inputs& i) { i.rebar.Set(VR::MainBarCount, std::int16_t{0}); },
         [](Inputs& i) { i.ratio = 0.02; }},
        {"selector", [](Inputs& i) { i.rebar.Set(VR::TieSpacing, std::int16_t{10}); },
         [](Inputs& i) { i.selector = 1; }},
        {"shear steel area", none, [](Inputs& i) { i.rebar.Set(VR::ShearSteelArea, 0.0f); }},
        {"middle spacing", none, [](Inputs& i) { i.rebar.Set(VR::TieSpacing, std::int16_t{0}); }},
        {"tie pattern", none,
         [](Inputs& i) {
             i.rebar.Set(VR::TiePattern, std::int16_t{2});
             i.rebar.Set(VR::TieLegCode, std::int16_t{10});
         }},
        {"bar count", none, [](Inputs& i) { i.rebar.Set(VR::WebBarCount, std::int16_t{8}); }},
        {"panel link", none, [](Inputs& i) { i.member.Set(VM::PanelLink, std::int16_t{4}); }},
        {"column height", none, [](Inputs&) { Model.ColumnTable[1].V22 = 9; }},
        {"column size", none, [](Inputs&) { Size(1, 30, 60); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Inputs base{member, rebar, 0, 0};
        base.rebar.Set(VR::TieSpacingConfined, std::int16_t{0});
        base.rebar.Set(VR::ShearSteelArea, 100.0f);
        c.prepare(base);
        table(40, 60, 3);
        const Answer first = ask(base);
        Inputs changed = base;
        c.apply(changed);
        const Answer fresh = ask(changed);
        ASSERT_FALSE(same(first, fresh));  // the change matters
        table(40, 60, 3);
        const KeptColumnAnswers kept;
        EXPECT_TRUE(same(ask(base), first));
        EXPECT_TRUE(same(ask(base), first));  // the kept answer
        changed = base;
        c.apply(changed);
        EXPECT_TRUE(same(ask(changed), fresh));
    }
}

// ---- Column line ----

TEST_F(TieTest, ColumnLineFollowsTheEditedSize) {
    Model.ColumnCount = 4;
    const int numbers[] = {101, 201, 301, 202};
    const int sizes[][2] = {{30, 30}, {50, 60}, {70, 80}, {30, 30}};
    for (int i = 0; i < 4; ++i) {
        Model.ColumnTable[i + 1].Number = numbers[i];
        Size(i + 1, sizes[i][0], sizes[i][1]);
    }
    RedesignColumnLine(2);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 50);  // below: grown
    EXPECT_EQ(Model.ColumnTable[1].SizeY, 60);
    EXPECT_EQ(Model.ColumnTable[3].SizeX, 50);  // above: reduced
    EXPECT_EQ(Model.ColumnTable[3].SizeY, 60);
    EXPECT_EQ(Model.ColumnTable[4].SizeX, 30);  // another position
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    EXPECT_EQ(model::SaveState.DuctilityRecheckFlag, 1);
    // A circular line follows the diameter only; a polygon line not at all.
    Model.NodeTable[1].Kind = 2;
    Size(1, 30, 0);
    RedesignColumnLine(2);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 50);
    EXPECT_EQ(Model.ColumnTable[1].SizeY, 0);
    Model.NodeTable[1].Kind = 3;
    Size(1, 30, 0);
    RedesignColumnLine(2);
    EXPECT_EQ(Model.ColumnTable[1].SizeX, 30);
}

TEST_F(TieTest, JoinedMember) {
    EXPECT_EQ(ReadJoinedMember(0), 0);
    rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    VM r;
    r.Set(VM::LinkedMember, std::int16_t{7});
    rt::Put(model::ColumnFileNo, 2, r);
    EXPECT_EQ(ReadJoinedMember(2), 7);
}

}  // namespace
}  // namespace virmon
