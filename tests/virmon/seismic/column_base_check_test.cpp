#include "virmon/seismic/column_base_check.h"

#include <gtest/gtest.h>

#include "virmon/seismic/storey_rows_fixture.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

using namespace ::model;

// Three rows 3 m apart on one block, no basement; 10 t at row 2 and 20 t
// at row 3 give base moments of 10·6 + 20·9 = 240 t.m. Columns stand on
// the foundation at row 1 unless a test says otherwise.
class ColumnBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_rows::SetThreeStoreyRows(in);
        check.SdsDD2 = 1;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }

    static BaseColumn Wall(int index, double chainMomentX) {
        BaseColumn c;
        c.Index = index;
        c.Number = 100 + index;
        c.Storey = 1;
        c.Node = index;
        c.NodeKind = 1;
        c.Width = 300;
        c.Depth = 30;
        c.WallKind = 1;
        c.ReachesBase = 1;
        c.Row = 1;
        c.CrossX = index;
        c.ChainMomentX = chainMomentX;
        c.Forces.M1[2] = 5;  // own moment in X
        c.Forces.V1[2] = 4;  // shear in X
        return c;
    }

    void Run(int mode = 0) {
        StoreyForceSource source{{}, &columns, &check};
        StoreySeismicForces(out, in, source, result, mode);
    }

    SeismicReportInputs in;
    BaseCheckInputs check;
    std::vector<BaseColumn> columns;
    ReportLineList out;
    StoreyForceResults result;
};

TEST_F(ColumnBaseTest, WallLineWithTheMomentRatio) {
    columns = {Wall(1, 80), Wall(2, 90)};
    Run();
    const StoreyForceWork& w = StoreyForces;
    ASSERT_DOUBLE_EQ(w.BaseMomentX, 240);
    const auto& lines = w.BlockLines[1];
    ASSERT_EQ(lines.size(), 9u);  // heading, legend 3, head 3, two walls
    // 80 / 240 = 1/3 passes; 90 / 240 fails and marks block 1.
    EXPECT_EQ(lines[7].substr(22, 39), "     5.00¡    75.00¡    80.00¡ 0.333 ò¡");
    EXPECT_NE(lines[8].find(" 0.375 ñ¡"), std::string::npos);
    EXPECT_EQ(w.BlockMoverMoMask, 1u << 1);
    EXPECT_DOUBLE_EQ(w.WallBaseMomentX, 10);
    EXPECT_DOUBLE_EQ(w.CoupledColumnMomentX, 160);
    EXPECT_DOUBLE_EQ(w.WallBaseShearX, 8);
    EXPECT_FLOAT_EQ(w.BlockWallMomentX[1], 170);
    EXPECT_EQ(w.MemberMarks[1], 2);
    EXPECT_EQ(w.BlockLineTotal, 2);
}

// The engineer's option that checks the walls without the moments of the
// beams connected to them, stored in the settings store as start-up reads
// it. The two walls of the case above keep only their own moment: Kx = 0,
// so Tx = Mex = 5 each, and 5 / 240 = 0.0208 passes (" 0.021 ò¡"). The
// stored line keeps characters 1-32 (label and Mx), 53-71 (the X ratio and
// My) and 92-101 (the Y ratio); Y is dashes, a class-1 wall with no turn
// does not count in Y. Under TDY2007 the option does not hold and the beam
// moments stay: 75 + 85 = 160.
TEST_F(ColumnBaseTest, StoredOptionChecksTheWallsWithoutTheirBeamMoments) {
    const testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "WallMomentBeamsOmitted", "1");
    model::LoadNamedSettingsFromStore();
    LoadSeismicValues();
    const int32_t stored = SeismicReportInputsOfProject().WallMomentBeamsOmitted;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    LoadSeismicValues();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    ASSERT_EQ(stored, 1);
    in.WallMomentBeamsOmitted = stored;

    const struct {
        int code;
        double coupled, wallMoment;
        float blockMoment;
        uint32_t mask;
    } cases[] = {{6, 0, 10, 10, 0}, {5, 160, 10, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        in.SeismicCode = c.code;
        columns = {Wall(1, 80), Wall(2, 90)};
        Run();
        const StoreyForceWork& w = StoreyForces;
        EXPECT_DOUBLE_EQ(w.CoupledColumnMomentX, c.coupled);
        EXPECT_DOUBLE_EQ(w.WallBaseMomentX, c.wallMoment);
        EXPECT_FLOAT_EQ(w.BlockWallMomentX[1], c.blockMoment);
        EXPECT_DOUBLE_EQ(w.WallBaseShearX, 8);
        EXPECT_EQ(w.BlockMoverMoMask, c.mask);
        EXPECT_EQ(w.BlockLineTotal, 2);
    }
    in.SeismicCode = 6;
    columns = {Wall(1, 80), Wall(2, 90)};
    Run();
    const auto& lines = StoreyForces.BlockLines[1];
    ASSERT_EQ(lines.size(), 7u);  // heading, one legend line, head 3, two walls
    for (std::size_t k : {5u, 6u}) {
        EXPECT_EQ(lines[k].substr(0, 4), "   ¡") << k;
        EXPECT_EQ(lines[k].substr(21), "¡     5.00¡ 0.021 ò¡    -    ¡    -   ¡") << k;
    }
}

// The check leaves no member in work, in the report, in the risky-building
// pass and in the computation pass alike.
TEST_F(ColumnBaseTest, TheCheckLeavesNoMemberInWork) {
    columns = {Wall(1, 80), Wall(2, 90)};
    for (int mode : {0, 1, 2}) {
        MainState.CurrentMemberNumber = 7;
        Run(mode);
        EXPECT_EQ(MainState.CurrentMemberNumber, 0) << mode;
    }
}

TEST_F(ColumnBaseTest, RatioNeedsABaseMomentAndSds) {
    columns = {Wall(1, 80)};
    check.SdsDD2 = 0.49f;
    Run();
    EXPECT_NE(StoreyForces.BlockLines[1].back().find("¡    -   ¡"), std::string::npos);
    // No X force above the base: the base moment in X is 0, no ratio is
    // judged and none is printed.
    check.SdsDD2 = 0.5f;
    SeismicResults.DesignForceX[2] = SeismicResults.DesignForceX[3] = 0;
    Run();
    const std::string& line = StoreyForces.BlockLines[1].back();
    EXPECT_EQ(line.find("ñ"), std::string::npos);
    EXPECT_NE(line.find("    80.00¡    -   ¡"), std::string::npos);
    EXPECT_EQ(StoreyForces.BlockMoverMoMask, 0u);
}

TEST_F(ColumnBaseTest, ReactionRowsOnlyOnTheFoundation) {
    columns = {Wall(1, 80), Wall(2, 0)};
    columns[1].BottomStorey = 1;  // stands on a lower column
    columns[1].Row = 2;
    Run();
    const auto& rows = StoreyForces.ReactionLines;
    ASSERT_EQ(rows.size(), 5u);  // heading, three head lines, one row
    EXPECT_EQ(rows[0], "     SEISMIC COLUMN REACTION, BASE MOMENT CHECK");
    // Mode 2 does not clear the lines and appends its rows.
    Run(2);
    EXPECT_EQ(StoreyForces.ReactionLines.size(), 1u);
}

TEST_F(ColumnBaseTest, NegativeWallShearOnACommonRowTakesTheUpperRecord) {
    DiaphragmBlocks.BlockOf[1] = 0;
    BaseColumn c = Wall(1, 80);
    c.Forces.V1[2] = -3;
    c.Linked = 7;
    c.UpperNumber = 207;
    c.UpperRow = 2;
    c.UpperForces.V1[2] = 6;
    c.BlockByte = 1;
    columns = {c};
    Run();
    EXPECT_EQ(StoreyForces.NegativeShearUpperRow[1], 2);
    EXPECT_DOUBLE_EQ(StoreyForces.RowWallShear[1][3], 6);
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseShearX, 6);
    EXPECT_NE(StoreyForces.BlockLines[1].back().find("207"), std::string::npos);
}

struct SectionCase {
    int kind;
    double width, depth;
    std::vector<double> px, py;
    double area;
    int cls;
};

class Sections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(Sections, AreaAndClass) {
    const SectionCase& t = GetParam();
    BaseColumn c;
    c.NodeKind = t.kind;
    c.Width = t.width;
    c.Depth = t.depth;
    c.WallKind = 2;
    c.PolygonX = t.px;
    c.PolygonY = t.py;
    const ColumnSection s = SectionOfColumn(c);
    EXPECT_NEAR(s.Area, t.area, 0.01);  // the work polygon holds singles
    EXPECT_EQ(s.Class, t.cls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sections,
    ::testing::Values(
        // A ring needs an inner diameter 20 cm smaller than the outer one.
        SectionCase{2, 60, 40, {}, {}, (60 - 0) * 3.14 * 60 / 4, 0},
        SectionCase{2, 60, 39, {}, {}, (60 - 39) * 3.14 * 60 / 4, 0},
        SectionCase{1, 30, 200, {}, {}, 6000, 2},
        // Polygons: 140 cm sides are columns; 140.01 in X makes a wall in X.
        SectionCase{3, 0, 0, {0, 140, 140, 0, 0}, {0, 0, 140, 140, 0}, 19600, 0},
        SectionCase{3, 0, 0, {0, 140.01, 140.01, 0, 0}, {0, 0, 30, 30, 0}, 4200.3, 1},
        SectionCase{3, 0, 0, {0, 150, 150, 0, 0}, {0, 0, 150, 150, 0}, 22500, 3}));

TEST(ColumnSection, SquareTurnsPlacementAndForceOppositely) {
    BaseColumn c;
    c.NodeKind = 1;
    c.Width = c.Depth = 40;
    c.Angle = 30;
    const ColumnSection s = SectionOfColumn(c);
    EXPECT_NEAR(s.PlaceAngle, 30 / 57.2957795130823, 1e-12);
    EXPECT_NEAR(s.ForceAngle, -30 / 57.2957795130823, 1e-12);
}

TEST_F(ColumnBaseTest, BasementWallAreasByDirection) {
    in.RigidBaseX = in.RigidBaseY = 3;
    check.BasementTopRowX = check.BasementTopRowY = 1;
    BaseColumn x = Wall(1, 0);  // 300 × 30 in X: 0.9 m2
    columns = {x};
    Run(2);
    EXPECT_NEAR(result.BasementWallAreaX, 0.9, 1e-9);
    EXPECT_NEAR(result.BasementWallAreaY, 0, 1e-9);
    // Both directions, turned 90°: |A·cos| + |A·sin| to each.
    BaseColumn both = Wall(1, 0);
    both.WallKind = 3;
    both.Angle = 90;
    columns = {both};
    Run(2);
    EXPECT_NEAR(result.BasementWallAreaX, 0.9, 1e-9);
    EXPECT_NEAR(result.BasementWallAreaY, 0.9, 1e-9);
}

TEST_F(ColumnBaseTest, GravityLoadEdgesAndStoreyAreas) {
    BaseColumn a = Wall(1, 0), b = Wall(2, 0);
    a.WallKind = b.WallKind = 0;
    a.Width = b.Width = 40;
    a.Depth = b.Depth = 40;
    a.Forces.N[0] = 50;
    a.Forces.N[1] = 10;
    const float keptN = Model.StoreyTable[1].LiveLoadFactor;
    Model.StoreyTable[1].LiveLoadFactor = 0.3f;  // n of storey 1
    b.Forces.N[0] = 40;
    a.CrossX = 0;
    b.CrossX = 8;
    b.CrossY = 5;
    b.Storey = 2;  // spans storeys 1 and 2
    columns = {a, b};
    Run(2);
    Model.StoreyTable[1].LiveLoadFactor = keptN;
    const StoreyForceWork& w = StoreyForces;
    EXPECT_NEAR(w.RowGravityAxialLoad[1], 93, 1e-5);  // 50 + 0.3 x 10 + 40
    EXPECT_DOUBLE_EQ(w.RowEdgeX[1][1], 0);
    EXPECT_DOUBLE_EQ(w.RowEdgeX[1][2], 8);
    EXPECT_EQ(w.RowEdgeMemberB[1][2], 2);
    EXPECT_EQ(w.RowEdgeMemberA[1][2], 2);
    EXPECT_NEAR(w.RowColumnArea[1], 0.32, 1e-12);
    EXPECT_NEAR(w.RowColumnArea[2], 0.16, 1e-12);
    // Rows without columns keep their start values.
    EXPECT_DOUBLE_EQ(w.RowEdgeY[3][1], 1000);
}

// With the finite-element results shown the edge members of a row are those
// of the largest drift on each side of its mass centre: X drifts (cases 1
// and 2) below and above the centre's Y, Y drifts (cases 3 and 4) left and
// right of its X. A column on the centre line is not taken.
TEST_F(ColumnBaseTest, DriftEdgesOfTheFiniteElementResults) {
    SeismicResults.MassCentreX[1] = 4;
    SeismicResults.MassCentreY[1] = 2;
    const double where[4][2] = {{0, 0}, {8, 5}, {2, 4}, {4, 2}};
    for (int i = 1; i <= 4; ++i) {
        BaseColumn c = Wall(i, 0);
        c.WallKind = 0;
        c.Width = c.Depth = 40;
        c.CrossX = where[i - 1][0];
        c.CrossY = where[i - 1][1];
        columns.push_back(c);
    }
    // Column i drifts i mm in X under case 1 and (5 - i) mm in Y under case 3.
    check.FeaResults = true;
    check.EndDrift = [](int element, int caseNo) {
        EndDisplacements d;
        if (caseNo == 1) d.X = 0.001 * element;
        if (caseNo == 3) d.Y = 0.001 * (5 - element);
        return d;
    };
    Run(2);
    const StoreyForceWork& w = StoreyForces;
    // Below the centre (Y 0 < 2) column 1; above it (Y 4, 5) column 3 wins over 2.
    EXPECT_EQ(w.RowEdgeMemberA[1][1], 1);
    EXPECT_EQ(w.RowEdgeMemberA[1][2], 3);
    EXPECT_DOUBLE_EQ(w.RowEdgeX[1][1], 0);
    EXPECT_DOUBLE_EQ(w.RowEdgeX[1][2], 2);
    EXPECT_FLOAT_EQ(static_cast<float>(w.RowEdgeX[1][4]), 0.003f);
    // Left of the centre (X 0, 2) column 1 drifts most in Y; right of it column 2.
    EXPECT_EQ(w.RowEdgeMemberB[1][1], 1);
    EXPECT_EQ(w.RowEdgeMemberB[1][2], 2);
    EXPECT_DOUBLE_EQ(w.RowEdgeY[1][2], 5);
    // Column 4 on the centre lines drifts the most in X but is never taken.
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NE(w.RowEdgeMemberA[1][static_cast<std::size_t>(k)], 4);
        EXPECT_NE(w.RowEdgeMemberB[1][static_cast<std::size_t>(k)], 4);
    }
}

TEST_F(ColumnBaseTest, EdgeWallCandidatesUnderTbdy2018) {
    BaseColumn c = Wall(1, 80);
    c.EdgeCode = 12;
    c.BlockByte = 1;
    columns = {c};
    Run();
    ASSERT_EQ(StoreyForces.EdgeWalls.size(), 1u);
    EXPECT_FLOAT_EQ(StoreyForces.EdgeWalls[0][1], 80);
    EXPECT_FLOAT_EQ(StoreyForces.EdgeWalls[0][2], 112);
}

// The base moments of a column: the chain sum, raised to the column's own
// bottom moment where that is larger in the same sense; each column once per
// pass, its second call giving zeros in all four values, shears included.
struct RaisedMoment {
    double chain, own, expected;
};

class BaseForcesOfAColumn : public ::testing::TestWithParam<RaisedMoment> {};

TEST_P(BaseForcesOfAColumn, ChainSumRaisedToTheOwnMomentOnce) {
    const RaisedMoment& t = GetParam();
    StoreyForces = StoreyForceWork{};
    StoreyForces.ColumnCounted.assign(3, 0);
    BaseColumn c;
    c.Index = 2;
    c.ChainMomentX = t.chain;
    c.OwnBottomMomentX = t.own;
    c.ChainMomentY = -t.chain;
    c.OwnBottomMomentY = -t.own;
    c.BaseShearX = 4;
    c.BaseShearY = -3;
    double mx = 9, my = 9, vx = 9, vy = 9;
    const std::vector<BaseColumn> alone;
    ColumnBaseForcesXY(c, alone, mx, my, vx, vy);
    EXPECT_DOUBLE_EQ(mx, t.expected);
    EXPECT_DOUBLE_EQ(my, -t.expected);
    EXPECT_DOUBLE_EQ(vx, 4);
    EXPECT_DOUBLE_EQ(vy, -3);
    ColumnBaseForcesXY(c, alone, mx, my, vx, vy);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
    StoreyForces = StoreyForceWork{};
}

// The chain walk up the members linked above: each member's moments once per
// pass; a polygon wall stops at the first member of another position and
// takes the top-end moments of the last one added off; finite-element blocks
// add only negative Y moments from above; the plain-component mode under
// TBDY2018 keeps the own bottom moments.
TEST(BaseForcesOfAChain, TheWalkAddsEachMemberAboveOnceByTheWallAndModeRules) {
    struct Case {
        const char* Name;
        int Kind, WallKind, AbovePosition;
        bool NegativeYOnly, Plain;
        double X, Y, SecondX;
    };
    // Column 1 (own 10, top 4, bottom 1) with 2 (own 20, top 7) and 3 (own
    // 30) linked above; Y moments 10, -20, 30.
    const Case cases[] = {
        // The Y sum of -10 is lifted to the own bottom moment 1.
        {"plain chain", 1, 0, 5, false, false, 60, 20, -50},
        {"finite-element blocks", 1, 0, 5, true, false, 60, 1, -50},
        // The walk of the member above, itself a polygon wall, goes on to the third.
        {"polygon wall, the position changes above", 3, 1, 6, false, false, 10 - 4, 10 - 4, -50 + 30},
        {"polygon wall, the same position", 3, 1, 5, false, false, 60, 20, -50},
        {"plain components", 1, 0, 5, false, true, 1, 1, -1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Name);
        StoreyForces = StoreyForceWork{};
        StoreyForces.ColumnCounted.assign(4, 0);
        StoreyForces.ChainNegativeYOnly = t.NegativeYOnly;
        StoreyForces.PlainComponents = t.Plain;
        std::vector<BaseColumn> all(3);
        const double own[3] = {10, 20, 30}, ownY[3] = {10, -20, 30}, top[3] = {4, 7, 9};
        for (int k = 0; k < 3; ++k) {
            BaseColumn& c = all[static_cast<std::size_t>(k)];
            c.Index = k + 1;
            c.Node = k == 0 ? 5 : t.AbovePosition;
            c.NodeKind = t.Kind;
            c.WallKind = t.WallKind;
            c.Linked = k < 2 ? k + 2 : 0;
            c.ChainMomentX = own[k];
            c.ChainMomentY = ownY[k];
            c.TopMomentX = c.TopMomentY = top[k];
            // The same moments as the record gives them, for the members
            // the walk reaches (no angle: X from case 9, Y from case 11).
            c.RecordTopX[0] = c.RecordTopY[1] = top[k];
            c.RecordBottomX[0] = own[k] - top[k];
            c.RecordBottomY[1] = ownY[k] - top[k];
            c.OwnBottomMomentX = c.OwnBottomMomentY = k == 1 ? -1 : 1;
        }
        double mx = 0, my = 0, vx = 0, vy = 0;
        ColumnBaseForcesXY(all[0], all, mx, my, vx, vy);
        EXPECT_DOUBLE_EQ(mx, t.X);
        EXPECT_DOUBLE_EQ(my, t.Y);
        // The member above was taken by the walk: its own call starts from
        // the caller's sums.
        double ux = -50, uy = -50;
        ColumnBaseForcesXY(all[1], all, ux, uy, vx, vy);
        EXPECT_DOUBLE_EQ(ux, t.SecondX);
    }
    StoreyForces = StoreyForceWork{};
}

// A 30x60 column at 30 degrees with a 60x30 member linked above: the member
// above is turned with the angle of the column below (-30 degrees, its
// width being the shorter side), not its own (+30 degrees).
TEST(BaseForcesOfAChain, MembersAboveTurnWithTheFirstColumnsAngle) {
    StoreyForces = StoreyForceWork{};
    StoreyForces.ColumnCounted.assign(3, 0);
    std::vector<BaseColumn> all(2);
    for (int k = 0; k < 2; ++k) {
        BaseColumn& c = all[static_cast<std::size_t>(k)];
        c.Index = k + 1;
        c.Node = 5;
        c.NodeKind = 1;
        c.Angle = 30;
        c.Width = k == 0 ? 30 : 60;
        c.Depth = k == 0 ? 60 : 30;
        c.Linked = k == 0 ? 2 : 0;
    }
    all[0].ChainMomentX = all[0].ChainMomentY = 1;  // the column's own, turned already
    BaseColumn& up = all[1];
    up.RecordTopX[0] = 10, up.RecordBottomX[0] = 20;  // X pair of case 9: 30
    up.RecordTopY[0] = 4, up.RecordBottomY[0] = 6;    // 10
    up.RecordTopX[1] = 8, up.RecordBottomX[1] = 2;    // Y pair of case 11: 10
    up.RecordTopY[1] = 5, up.RecordBottomY[1] = 15;   // 20
    // The member's moments turned by its own angle, as the pass keeps them
    // for a walk that starts from it.
    up.ChainMomentX = 30 * std::cos(M_PI / 6) - 10 * 0.5;
    up.ChainMomentY = 10 * 0.5 + 20 * std::cos(M_PI / 6);
    // c = cos(-30) = 0.8660254, s = -0.5:
    // X = 1 + 30 c - 10 s = 1 + 25.980762 + 5 = 31.980762
    // Y = 1 + 10 s + 20 c = 1 - 5 + 17.320508 = 13.320508
    // (the member's own +30 degrees would give 21.980762 and 23.320508).
    double mx = 0, my = 0, vx = 0, vy = 0;
    ColumnBaseForcesXY(all[0], all, mx, my, vx, vy);
    EXPECT_NEAR(mx, 31.980762, 1e-6);
    EXPECT_NEAR(my, 13.320508, 1e-6);
    StoreyForces = StoreyForceWork{};
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseForcesOfAColumn,
                         ::testing::Values(RaisedMoment{0.001, 0.04, 0.04},   // opposite end moments: the own one
                                           RaisedMoment{7, 5, 7},           // the chain carries more
                                           RaisedMoment{-3, -5, -5},        // negative: raised in size too
                                           RaisedMoment{-7, -5, -7},
                                           RaisedMoment{-2, 3, 3},          // opposite senses: the own moment
                                           RaisedMoment{2, -3, -3}));

}  // namespace
}  // namespace virmon
