// The forces of the earthquake rows of the member risk check that the
// viewer's report and the printed check share: a wall panel with two end
// columns worked by hand, the soil pressure case beside the earthquake
// cases so that a row reading the wrong case shows.

#include "engineering/risk/risk_row_forces.h"

#include <gtest/gtest.h>

namespace engineering::risk {
namespace {

using VM = model::VerticalMemberRecord;

TEST(RiskRowForces, TheRowsReadTheEarthquakeCasesNineToTwelve) {
    EXPECT_EQ(RiskRowLoadCase(1), 9);   // -X
    EXPECT_EQ(RiskRowLoadCase(2), 10);  // +X
    EXPECT_EQ(RiskRowLoadCase(3), 11);  // -Y
    EXPECT_EQ(RiskRowLoadCase(4), 12);  // +Y
}

class WallRowForcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel at (5, 2): G 100 t, Q 20 t; the soil pressure (case 8)
        // 999 t; earthquake -X 30, +X 36, -Y 12, +Y 18.
        wall.Set(VM::PlanX, 5.0f);
        wall.Set(VM::PlanY, 2.0f);
        for (auto [k, v] : {std::pair{1, 100.0f}, {2, 20.0f}, {8, 999.0f}, {9, 30.0f}, {10, 36.0f}, {11, 12.0f}, {12, 18.0f}})
            wall.Set(VM::AxialForce, k, v);
        wall.Set(VM::TopMomentX, 1, 5.0f);
        wall.Set(VM::TopMomentX, 2, 10.0f);
        wall.Set(VM::TopMomentX, 8, 500.0f);
        wall.Set(VM::TopMomentX, 9, 40.0f);
        wall.Set(VM::BottomMomentX, 1, -2.0f);
        wall.Set(VM::BottomMomentX, 9, -10.0f);
        wall.Set(VM::TopMomentY, 12, 10.0f);
        // End column 1 at (2, 2), end column 2 at (8, 4).
        start.Set(VM::PlanX, 2.0f);
        start.Set(VM::PlanY, 2.0f);
        start.Set(VM::AxialForce, 8, 700.0f);
        start.Set(VM::AxialForce, 9, 50.0f);
        end.Set(VM::PlanX, 8.0f);
        end.Set(VM::PlanY, 4.0f);
        end.Set(VM::AxialForce, 9, -40.0f);
        end.Set(VM::AxialForce, 12, 25.0f);
        in.Wall = &wall;
        in.EndColumns = {&start, &end};
        in.Capacities = {11, 22, 33, 44};
        in.LiveLoadFactor = 0.3;
        in.CeX = 3;
        in.CeY = 2.4;
    }
    VM wall, start, end;
    WallRiskRowInputs in;
};

TEST_F(WallRowForcesTest, EachRowTakesItsCaseItsCapacityAndTheEndColumnCouple) {
    // -X: N = 100 + 0.3 x 20 - 3/6 x 30 = 91 t. Ends: 5 + 0.3 x 10 - 3 x 40 =
    // -112 and -2 + 0 - 3 x (-10) = 28: 112 tm. Couple: (2 - 5)(-1)(50)(3)
    // + (8 - 5)(-1)(-40)(3) = 450 + 360 = 810: Md = 922 tm. Mr the first.
    const RiskRowForces minusX = WallRiskRowForces(in, 1);
    EXPECT_NEAR(minusX.N, 91.0, 1e-9);
    EXPECT_NEAR(minusX.Moment, 922.0, 1e-9);
    EXPECT_EQ(minusX.Capacity, 11.0);
    // +X: N = 106 + 0.5 x 36 = 124 t; no +X earthquake moments or end
    // forces: Md = |5 + 0.3 x 10| = 8 tm at the top end. Mr the second.
    const RiskRowForces plusX = WallRiskRowForces(in, 2);
    EXPECT_NEAR(plusX.N, 124.0, 1e-9);
    EXPECT_NEAR(plusX.Moment, 8.0, 1e-9);
    EXPECT_EQ(plusX.Capacity, 22.0);
    // -Y: N = 106 - 0.4 x 12 = 101.2 t; Mr the third.
    const RiskRowForces minusY = WallRiskRowForces(in, 3);
    EXPECT_NEAR(minusY.N, 101.2, 1e-5);
    EXPECT_EQ(minusY.Capacity, 33.0);
    // +Y: N = 106 + 0.4 x 18 = 113.2 t. Own: 2.4 x 10 = 24 tm; couple in Y:
    // (2 - 2)(+1)(0)(2.4) + (4 - 2)(+1)(25)(2.4) = 120: Md = 144 tm.
    const RiskRowForces plusY = WallRiskRowForces(in, 4);
    EXPECT_NEAR(plusY.N, 113.2, 1e-5);
    EXPECT_NEAR(plusY.Moment, 144.0, 1e-5);
    EXPECT_EQ(plusY.Capacity, 44.0);
}

// A line without its end columns adds no couple; the own forces are those
// of a column's row.
TEST_F(WallRowForcesTest, WithoutEndColumnsTheWallKeepsItsOwnForces) {
    in.EndColumns = {nullptr, nullptr};
    const RiskRowForces w = WallRiskRowForces(in, 1);
    const RiskRowForces own = MemberRiskRowForces(wall, 1, 0.3, 3, 2.4);
    EXPECT_NEAR(w.Moment, 112.0, 1e-9);
    EXPECT_EQ(w.Moment, own.Moment);
    EXPECT_EQ(w.N, own.N);
    EXPECT_EQ(own.Capacity, 0.0);
}

}  // namespace
}  // namespace engineering::risk
