#include "virmon/seismic/wall_shear_share.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace virmon {
namespace {

TEST(WallShearShare, RatioIsRoundedToTwoDecimalsAndCapped) {
    struct Case {
        double wall, total, ratio;
    } cases[] = {
        {99.4, 100, 0.99},   // 0.994 prints 0.99
        {120, 100, 1.0},     // capped
        {50, 0, 0.0},        // no total shear
        {-5, -10, 0.0},      // a negative total counts as none
        {1, 3, 0.33},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WallShearRatio(c.wall, c.total), c.ratio) << c.wall << " / " << c.total;
}

class WallShearShareLines : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override { common::Language = common::LanguageState{}; }
    ReportLineList out;
    SeismicReportInputs in;
};

TEST_F(WallShearShareLines, BothRatiosFollowTheNote) {
    in.SeismicCode = 5;
    AllWallsShearShare(out, in, {99.4, 30, 100, 60});
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(out.lines[1].second, 3);
    EXPECT_EQ(out.lines[2].first, "    X dir.  à=äVp/(äVc+äVp)=0.99");
    EXPECT_EQ(out.lines[3].first, "    Y dir.  à=äVp/(äVc+äVp)=0.50");
    EXPECT_EQ(out.lines[4].first, "");
}

TEST_F(WallShearShareLines, NotUnderTbdy2018AndIbc2015) {
    for (int code : {6, 8}) {
        in.SeismicCode = code;
        AllWallsShearShare(out, in, {1, 1, 1, 1});
        EXPECT_TRUE(out.lines.empty()) << code;
    }
}

BaseColumn Column(int storey, int node, int wallKind, double vx1, double vx2, double vy1, double vy2) {
    BaseColumn c;
    c.Storey = storey;
    c.Node = node;
    c.WallKind = wallKind;
    c.NodeKind = 1;
    c.Forces.V1[2] = vx1;
    c.Forces.V2[2] = vx2;
    c.Forces.V1[3] = vy1;
    c.Forces.V2[3] = vy2;
    return c;
}

TEST(StoreyColumnShearSums, BasementWallsCountOnlyInTheTotals) {
    SeismicReportInputs in;
    in.RigidBaseX = in.RigidBaseY = 3;
    in.StoreyLevel[1] = 3;
    in.StoreyLevel[2] = 6;
    const std::vector<BaseColumn> columns = {Column(1, 1, 1, 10, 0, 0, 20), Column(2, 1, 1, 4, 0, 0, 5),
                                             Column(2, 2, 0, 1, 0, 0, 2)};
    const WallShearSums s = StoreyColumnShearSums(in, columns, {}, {}, {}, 1);
    EXPECT_DOUBLE_EQ(s.TotalX, 15);
    EXPECT_DOUBLE_EQ(s.TotalY, 27);
    // Only the wall of storey 2 stands above the basement (3 + 0.5 m).
    EXPECT_DOUBLE_EQ(s.WallX, 4);
    EXPECT_DOUBLE_EQ(s.WallY, 5);
}

TEST(StoreyColumnShearSums, TurnedMembersAndThePanelSignRule) {
    SeismicReportInputs in;
    in.StoreyLevel[1] = 3;
    // A column turned by 90 degrees: its local shears change places.
    BaseColumn c = Column(1, 1, 0, 3, 7, 11, 13);
    c.Angle = 90;
    // A panel nearly along Y (slope of a second-family axis) whose X and Y
    // components come out both negative is counted with both signs reversed.
    BasePanel p;
    p.Storey = 1;
    p.Axis = 2001;
    p.Slope = 1e6;  // atan = 90 degrees, turned to -90
    p.Forces.V1[2] = 2;
    p.Forces.V2[2] = 5;
    p.Forces.V1[3] = -4;
    p.Forces.V2[3] = 1;
    const WallShearSums s = StoreyColumnShearSums(in, {c}, {p}, {}, {}, 1);
    // Column: vx = 3 cos 90 - 7 sin 90 = -7, vy = 11 sin 90 + 13 cos 90 = 11.
    // Panel: c = 0, s = -1: vx = 0 + 5 = 5, vy = 4 + 0 = 4 (not both negative).
    EXPECT_NEAR(s.TotalX, -7 + 5, 1e-5);
    EXPECT_NEAR(s.TotalY, 11 + 4, 1e-5);
    EXPECT_NEAR(s.WallX, 5, 1e-5);
    EXPECT_NEAR(s.WallY, 4, 1e-5);
    // With the rotation sense 0 the sines turn round: the panel's components
    // are then -5 and -4, both negative, and count as 5 and 4 again.
    const WallShearSums t = StoreyColumnShearSums(in, {}, {p}, {}, {}, 0);
    EXPECT_NEAR(t.WallX, 5, 1e-5);
    EXPECT_NEAR(t.WallY, 4, 1e-5);
}

}  // namespace
}  // namespace virmon
