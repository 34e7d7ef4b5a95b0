#include "virmon/seismic/wall_panel_base_check.h"

#include "virmon/seismic/wall_share_totals.h"

#include <gtest/gtest.h>

#include "virmon/seismic/storey_rows_fixture.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace virmon {
namespace {

using namespace ::model;

// Three rows 3 m apart, no basement; 10 t at row 2 and 20 t at row 3 give
// base moments of 240 t.m in both directions. Panels stand on the
// foundation of storey 1 (row 1).
class WallPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_rows::SetThreeStoreyRows(in);
        check.SdsDD2 = 1;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }

    // A 4 m X wall (second axis family) 25 cm thick with own moment 48 t.m.
    static BasePanel XWall(int beam) {
        BasePanel p;
        p.Beam = beam;
        p.BeamNumber = 100 + beam;
        p.Storey = 1;
        p.Thickness = 25;
        p.Axis = 2001;
        p.X1 = 0;
        p.X2 = 4;
        p.Row = 1;
        p.ReachesBase = 1;
        p.BlockByte = 1;
        p.Forces.M1[2] = 48;
        p.Forces.M1[3] = 48;
        p.Forces.V1[2] = 6;
        return p;
    }

    void Run(int mode = 0) {
        StoreyForceSource source{{}, &columns, &check, &panels};
        StoreySeismicForces(out, in, source, result, mode);
    }
    const std::vector<std::string>& Lines(int block = 1) const { return StoreyForces.BlockLines[block]; }

    SeismicReportInputs in;
    BaseCheckInputs check;
    std::vector<BaseColumn> columns;
    std::vector<BasePanel> panels;
    ReportLineList out;
    StoreyForceResults result;
};

TEST_F(WallPanelTest, WallLineAndTotals) {
    panels = {XWall(5)};
    Run();
    ASSERT_EQ(Lines().size(), 8u);
    // 48 / 240 = 0.2; the Y direction is not counted for an X wall.
    EXPECT_EQ(Lines().back().substr(22), "    48.00¡     0.00¡    48.00¡ 0.200 ò¡    -    ¡    -    ¡    -    ¡    -   ¡");
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseMomentX, 48);
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseShearX, 6);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][1], 6);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallAreaX[1], 1.0);
    EXPECT_EQ(PanelPass.BlockWallMask, 1u << 1);
    // The base reaction row of a panel on the foundation.
    ASSERT_EQ(StoreyForces.ReactionLines.size(), 5u);
    EXPECT_EQ(StoreyForces.ReactionLines[4].substr(0, 5), "   ¡P");
}

// Checked without the beam moments, the panel's line keeps characters 1-32
// (label and Mx 48.00), 53-71 (the X ratio 48 / 240 = 0.200 and the dashed
// My) and 92-101 (the dashed Y ratio); the legend loses its two beam lines.
TEST_F(WallPanelTest, WithoutBeamMomentsTheLineKeepsMxAndTheRatios) {
    in.WallMomentBeamsOmitted = 1;
    panels = {XWall(5)};
    Run();
    ASSERT_EQ(Lines().size(), 6u);
    EXPECT_EQ(Lines().back().substr(0, 4), "   ¡");
    EXPECT_EQ(Lines().back().substr(21), "¡    48.00¡ 0.200 ò¡    -    ¡    -   ¡");
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseMomentX, 48);
}

TEST_F(WallPanelTest, LeaningAxisCountsInBothDirections) {
    BasePanel p = XWall(5);
    p.Slope = std::tan(0.06);
    panels = {p};
    Run(2);
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseMomentY, std::fabs(48 * std::sin(0.06)));
    p.Slope = std::tan(0.04);
    panels = {p};
    Run(2);
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseMomentY, 0);
    EXPECT_TRUE(Lines().empty());  // mode 2 stores no line
}

// A wall panel's ratio is judged against its block's base moment when there
// are blocks, but the number printed is its share of the whole building's
// base moment. Block 1: 10 x 6 + 20 x 9 = 240 t.m; block 2 has one row at
// 6 m with force F, 6F t.m; the building 240 + 6F.
TEST_F(WallPanelTest, BlockRatioIsJudgedButTheBuildingsRatioIsPrinted) {
    struct Case {
        float Force;      // block 2's row force, t
        double Moment;    // the wall's own moment, t.m
        const char* Cell;
        bool Fails;
    };
    const Case cases[] = {
        // 144 / 240 = 0.6 fails; 144 / 360 = 0.400 printed.
        {20, 144, " 0.400 ñ¡", true},
        // 96 / 240 = 0.4 fails; 96 / 480 = 0.200 printed.
        {40, 96, " 0.200 ñ¡", true},
        // 72 / 240 = 0.3 passes; 72 / 480 = 0.150 printed.
        {40, 72, " 0.150 ò¡", false},
    };
    for (const Case& t : cases) {
        testing_rows::SetThreeStoreyRows(in);
        SeismicResultsState& s = SeismicResults;
        s.DiaphragmCount = s.AnalysisStoreyCount = 4;
        s.DiaphragmLevel[4] = 6;
        s.DiaphragmStorey[4] = 2;
        s.DesignForceX[4] = t.Force;
        DiaphragmBlocks.BlockOf[4] = 2;
        DiaphragmBlocks.BlockCount = 2;
        BasePanel p = XWall(5);
        p.Forces.M1[2] = t.Moment;
        panels = {p};
        Run();
        const std::string& line = Lines().back();
        EXPECT_NE(line.find(t.Cell), std::string::npos) << t.Moment << ": " << line;
        EXPECT_EQ(StoreyForces.BlockMoverMoMask, t.Fails ? 1u << 1 : 0u) << t.Moment;
    }
}

TEST_F(WallPanelTest, LowSdsAndHighBlocksAreNotMarked) {
    panels = {XWall(5)};
    panels[0].Forces.M1[2] = 200;
    check.SdsDD2 = 0.45f;
    Run();
    EXPECT_NE(Lines().back().find("   200.00¡    -   ¡"), std::string::npos);
    EXPECT_EQ(StoreyForces.BlockMoverMoMask, 0u);
    // A block above 16 passes whatever its ratio.
    check.SdsDD2 = 1;
    for (int d = 1; d <= 3; ++d) DiaphragmBlocks.BlockOf[d] = 17;
    DiaphragmBlocks.BlockCount = 17;
    Run();
    EXPECT_NE(Lines(17).back().find(" ò¡"), std::string::npos);
    EXPECT_EQ(StoreyForces.BlockMoverMoMask, 0u);
}

TEST_F(WallPanelTest, MasonryAndFlaglessPanels) {
    BasePanel masonry = XWall(5);
    masonry.MaterialKind = 6;
    masonry.Forces.N[0] = 12;
    masonry.X1 = 10;
    masonry.X2 = 14;
    panels = {masonry};
    Run();
    EXPECT_DOUBLE_EQ(StoreyForces.RowGravityAxialLoad[1], 12);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallAreaX[1], 0.15);
    EXPECT_DOUBLE_EQ(StoreyForces.RowEdgeX[1][1], 12);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][3], 0);
    EXPECT_EQ(Lines().size(), 7u);  // heads only
    BasePanel noFlag = XWall(5);
    noFlag.ReachesBase = 0;
    panels = {noFlag};
    Run();
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][3], 6);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][1], 0);
    EXPECT_EQ(Lines().size(), 7u);
}

TEST_F(WallPanelTest, EdgeMembersNeedHalfAMetre) {
    BasePanel a = XWall(5), b = XWall(6);
    b.X1 += 0.5;
    b.X2 += 0.5;  // mid-point 0.5 m further: not beyond the first
    panels = {a, b};
    Run(2);
    EXPECT_EQ(StoreyForces.RowEdgeMemberB[1][2], 10005);
    EXPECT_DOUBLE_EQ(StoreyForces.RowEdgeX[1][2], 2);
}

TEST_F(WallPanelTest, CoupledGroupMomentAboutItsCentroid) {
    BasePanel a = XWall(5), b = XWall(6);
    a.Group = b.Group = 3;
    a.X = 2;
    b.X1 = 8;
    b.X2 = 12;
    b.X = 10;
    a.Forces.N[2] = -30;  // tension on the left, compression on the right
    b.Forces.N[2] = 30;
    panels = {a, b};
    Run();
    const CoupledGroup& g = PanelPass.Groups[3];
    ASSERT_EQ(g.Panels.size(), 2u);
    EXPECT_FLOAT_EQ(g.Table[0], 2);   // two 1 m2 panels
    EXPECT_FLOAT_EQ(g.Table[3], 6);   // centroid X
    // (2 - 6)(-30) + (10 - 6)(30) + 48 + 48
    EXPECT_FLOAT_EQ(g.Table[5], 336);
    // Coupled panels get no line of their own under TBDY2018.
    EXPECT_EQ(Lines().size(), 7u);
    // Other codes build the lists but form no group moment.
    in.SeismicCode = 5;
    Run();
    EXPECT_EQ(PanelPass.CoupledGroupCount, 0);
    EXPECT_FLOAT_EQ(PanelPass.Groups[3].Table[5], 0);
}

// A panel standing at the base whose wall flag is 0 joins no coupled-wall
// group and marks no end column. Group 3: panel 5 (flag 1, 4 m × 0.25 m at
// X = 2) and panel 6 (flag 0): the group keeps panel 5 alone, area 1 m²,
// centroid X = 2, moment (2 − 2)·(−30) + 48 = 48 (both panels: 2 m², 6 and
// 336). The ordinary column 1 ends panel 5 and starts panel 6: one mark
// in X (both panels: 2).
TEST_F(WallPanelTest, AFlaglessPanelAtTheBaseJoinsNoGroupAndMarksNoEnd) {
    BasePanel a = XWall(5), b = XWall(6);
    a.Group = b.Group = 3;
    a.X = 2;
    b.X1 = 8;
    b.X2 = 12;
    b.X = 10;
    b.ReachesBase = 0;
    a.Forces.N[2] = -30;
    b.Forces.N[2] = 30;
    panels = {a, b};
    Run();
    const CoupledGroup& g = PanelPass.Groups[3];
    ASSERT_EQ(g.Panels.size(), 1u);
    EXPECT_EQ(g.Panels[0], 5);
    EXPECT_FLOAT_EQ(g.Table[0], 1);
    EXPECT_FLOAT_EQ(g.Table[3], 2);
    EXPECT_FLOAT_EQ(g.Table[5], 48);

    BaseColumn c;
    c.Index = 1;
    c.Number = 101;  // storey 1, plan position 1
    c.Storey = 1;
    c.Node = 1;
    c.NodeKind = 1;
    c.Width = c.Depth = 30;
    c.Row = 1;
    columns = {c};
    a = XWall(5);
    b = XWall(6);
    a.EndColumn = 1;
    b.StartColumn = 1;
    b.ReachesBase = 0;
    panels = {a, b};
    Run();
    EXPECT_EQ(PanelPass.WallEndMarkX[1], 1);
    EXPECT_EQ(PanelPass.WallEndMarkY[1], 0);
}

// On a row common to all blocks the panel's chain is followed, and its last
// record's wall flag decides whether the panel counts; on a block's own row
// the panel's flag does. An X wall at the base, V = 6 t, one record above.
TEST_F(WallPanelTest, TheChainsLastRecordGivesTheWallFlagOnACommonRow) {
    const struct {
        int own, chain, rowBlock;
        double counted;  // RowWallShear[1][1] and the walls' base shear
        int lines;       // wall lines stored
    } cases[] = {
        {0, 1, 0, 6, 1},  // common row: the chain's flag 1 counts
        {1, 0, 0, 0, 0},  // common row: the chain's flag 0 does not
        {0, 1, 1, 0, 0},  // the block's row: the panel's own 0
        {1, 0, 1, 6, 1},  // the block's row: the panel's own 1
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.own << " " << t.chain << " " << t.rowBlock);
        testing_rows::SetThreeStoreyRows(in);
        DiaphragmBlocks.BlockOf[1] = t.rowBlock;
        BasePanel p = XWall(5);
        p.ReachesBase = t.own;
        p.Chain.resize(1);
        p.ChainReachesBase = t.chain;
        p.ChainBottomStorey = 1;
        p.ChainBlockByte = 1;
        panels = {p};
        Run();
        EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][1], t.counted);
        EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][3], 6);  // every panel's shear
        EXPECT_DOUBLE_EQ(StoreyForces.WallBaseShearX, t.counted);
        EXPECT_EQ(StoreyForces.BlockLineTotal, t.lines);
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

class WallShareTest : public WallPanelTest {
protected:
    void RunAll(int mode = 0) {
        StoreyForceSource source{baseMembers, &columns, &check, &panels, &members};
        StoreySeismicForces(out, in, source, result, mode);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& l : out.lines) t.push_back(l.first);
        return t;
    }
    std::vector<ArrangementMember> members;
    std::vector<BaseRowMember> baseMembers{{1, 0, 0, true}};  // the base row of the block
};

TEST_F(WallShareTest, OneBlockTableTotalAndRatios) {
    BasePanel y = XWall(6);
    y.Axis = 1001;
    y.X2 = 0;
    y.Y2 = 4;
    y.Forces = MemberCaseForces{};
    y.Forces.M2[3] = 60;
    panels = {XWall(5), y};
    RunAll();
    const auto t = Texts();
    // The storey table stays (one block, one base row) and the block table follows.
    EXPECT_EQ(t[1], "    Story seismic shear and moment (tm)");
    const auto total = std::find(t.begin(), t.end(), "     TOTAL" + std::string(30, ' ') + "      48.00" +
                                                      std::string(28, ' ') + "      60.00");
    ASSERT_NE(total, t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "    X dir.  àm =48 / 240 = 0.20"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "    Y dir.  àm =60 / 240 = 0.25"), t.end());
    EXPECT_DOUBLE_EQ(StoreyForces.WallShareX, 0.2);
    EXPECT_DOUBLE_EQ(result.WallShare, 0.2);
}

TEST_F(WallShareTest, NoWallsRemovesTheTables) {
    RunAll();
    const auto t = Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "    ShearWall not found in building. ");
    EXPECT_EQ(t[1], "");
}

TEST_F(WallShareTest, RiskPassReturnsTheMomentShares) {
    panels = {XWall(5)};
    RunAll(1);
    EXPECT_DOUBLE_EQ(result.BasementWallAreaX, 0.2);
    EXPECT_DOUBLE_EQ(result.BasementWallAreaY, 0);
}

// The risky-building pass runs under the TDY2007 rules, which have no rows
// of coupled-wall groups: a grouped panel is a wall of its own there and adds
// its own base moment. Two grouped 4 m X walls of 48 t.m each, no end
// columns: (48 + 48) / 240 = 0.4. (Before, the grouped panels added nothing
// under TDY2007 and the share was 0.)
TEST_F(WallShareTest, UnderTdy2007GroupedPanelsAddTheirOwnMoments) {
    BasePanel a = XWall(5), b = XWall(6);
    a.Group = b.Group = 3;
    b.X1 = 8;
    b.X2 = 12;
    panels = {a, b};
    in.SeismicCode = 5;
    RunAll(1);
    EXPECT_DOUBLE_EQ(result.BasementWallAreaX, 0.4);
    EXPECT_DOUBLE_EQ(result.BasementWallAreaY, 0);
}

TEST_F(WallShareTest, ComputationPassWritesTheSingleModeLine) {
    panels = {XWall(5)};
    RunAll(2);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].first, common::PadRight("Vwall/Vseismic", 49) +
                                      "X / Y : 0.20 / 0.00    TBDY 2018-5.6.2.2 Single mode nonlinear analysis control");
}

TEST_F(WallShareTest, BlockRFromTheMembersAboveTheBasement) {
    panels = {XWall(5)};
    in.Rx = in.Ry = 8;
    members = {{1, 1, 7}, {2, 2, 0}, {2, 2, 6}};
    RunAll();
    // Own R 7 and 6 and the project's 8: mean 7.
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[1][0], 3);
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[1][1], 7);
}

}  // namespace
}  // namespace virmon

#include "virmon/seismic/shear_participation.h"

namespace virmon {
namespace {

TEST(ShearParticipation, RatiosPerStoreyTopRowLeftOut) {
    SeismicResults = SeismicResultsState{};
    StoreyForces = StoreyForceWork{};
    common::Language.EnglishFlag = 1;
    SeismicReportInputs in;
    in.SeismicCode = 5;
    in.StoreyCount = 3;
    SeismicResults.AnalysisStoreyCount = 3;
    for (int r = 1; r <= 3; ++r) SeismicResults.DiaphragmStorey[r] = r;
    StoreyForces.RowWallShear[1] = {0, 6, 0, 10, 0, 0, 0};  // no Y shear: a ratio of 0
    StoreyForces.RowWallShear[2] = {0, 3, 2, 6, 4, 0, 0};
    ReportLineList out;
    ShearParticipationTable(out, in);
    ASSERT_EQ(out.lines.size(), 9u);  // heading, 3 head lines, storeys 2 and 1, bottom, note, blank
    EXPECT_EQ(out.lines[0].second, 1);
    EXPECT_EQ(out.lines[4].first, "   ¡     2¡      3.00¡      6.00¡ 0.500¡      2.00¡      4.00¡ 0.500¡");
    EXPECT_EQ(out.lines[5].first, "   ¡     1¡      6.00¡     10.00¡ 0.600¡      0.00¡      0.00¡ 0.000¡");
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][5], 0.6);
    common::Language = common::LanguageState{};
}

TEST(BeamFlagWord, StiffnessReducedBitOutsideMasonry) {
    // The flag word of a concrete panel's beam; on a masonry wall (kinds 6 to
    // 10) the field is the jacket code and sets no flag.
    model::BeamEntry e;
    e.V25 = 3;
    for (const auto& [kind, flags] : {std::pair{0, 3}, std::pair{5, 3}, std::pair{6, 0}, std::pair{10, 0}, std::pair{11, 3}})
        EXPECT_EQ(BeamFlagWord(e, kind), flags) << kind;
}

}  // namespace
}  // namespace virmon
