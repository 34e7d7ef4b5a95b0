#include "dralip/plan/stair_steps.h"

#include <cmath>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class StairStepsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        StairStepList = StairStepListState{};
        model::Model.SlabDivisor = 100;
        model::Model.StoreyTable[1].Level = 3;
        Stair(3.1f, 2, 1, 1, 0, 300);
    }
    void TearDown() override {
        rt::CloseAll();
        StairStepList = StairStepListState{};
        PlanTest::TearDown();
    }
    // A slab from x = 0 to `length` (a1, a2) and y = 0 to `width` (b1, b2).
    static void Stair(float length, float width, int kind, int type, int from, int to, std::int32_t flags = 0) {
        model::FloorEntry& f = model::Model.FloorTable[1];
        f.Number = 101;
        f.V9 = static_cast<std::int16_t>(XAxis(1, 0));
        f.V10 = static_cast<std::int16_t>(XAxis(2, length));
        f.V11 = static_cast<std::int16_t>(YAxis(1, 0));
        f.V12 = static_cast<std::int16_t>(YAxis(2, width));
        f.V25 = static_cast<std::uint8_t>(kind);
        f.V15 = static_cast<std::int16_t>(type);
        f.V6 = static_cast<std::int16_t>(from);
        f.V16 = static_cast<std::int16_t>(to);
        f.V27 = flags;
    }
    static const StairStepRecord& R(int k) { return StairStepList.Records[k]; }
};

TEST_F(StairStepsTest, StraightFlightRisersAndElevations) {
    Stair(3.1f, 2, 1, 3, 0, 300);  // from a1 to a2: sides P1 -> P2 of 3.1 m
    BuildStairSteps(1, 1);
    ASSERT_EQ(StairStepList.Count, 18);
    EXPECT_NEAR(R(0).Side1X[0], 0, 1e-6);
    EXPECT_NEAR(R(18).Side1X[0], 3.1, 1e-5);
    EXPECT_NEAR(R(9).Side2Y[0], 2, 1e-6);
    // Type 3: the start corners take the second level (6 m), the far corner the first (3 m).
    EXPECT_NEAR(R(0).Elevation, 6, 1e-5);
    EXPECT_NEAR(R(18).Elevation, 3, 1e-5);
    // Sides of 2.5 m give less than 0.34 m a riser: no steps.
    Stair(2.5f, 2, 1, 3, 0, 300);
    BuildStairSteps(1, 1);
    EXPECT_EQ(StairStepList.Count, 0);
}

TEST_F(StairStepsTest, OnlyKindOneMakesAStraightFlight) {
    Stair(3.1f, 2, 3, 1, 0, 300);
    BuildStairSteps(1, 1);
    EXPECT_EQ(StairStepList.Count, 0);
    Stair(3.1f, 2, 1, 1, 0, 8);  // 0.47 risers round to none
    BuildStairSteps(1, 1);
    EXPECT_EQ(StairStepList.Count, 0);
    Stair(3.1f, 2, 1, 1, 0, 17);
    BuildStairSteps(1, 1);
    EXPECT_EQ(StairStepList.Count, 1);
}

TEST_F(StairStepsTest, QuarterTurnWithALanding) {
    Stair(4, 4, 3, 5, 0, 300);  // 17 risers about corner 1, width 1 m (flags 0)
    BuildStairSteps(1, 1);
    ASSERT_EQ(StairStepList.Count, 17);
    // Corners A = P1 (0,0), B = P2 (4,0), C = P3 (4,4), D = P4 (0,4); E at (3, 3).
    EXPECT_NEAR(R(0).Side1X[0], 4, 1e-5);
    EXPECT_NEAR(R(0).Side2X[0], 3, 1e-5);  // Q1, 1 m from B towards A
    // n odd: the record at the end of the first flight bends round C and E.
    const int bent = 8;
    EXPECT_EQ(R(bent).LastPoint, 1);
    EXPECT_NEAR(R(bent).Side1X[1], 4, 1e-5);
    EXPECT_NEAR(R(bent).Side1Y[1], 4, 1e-5);
    EXPECT_NEAR(R(bent).Side2X[1], 3, 1e-5);
    EXPECT_NEAR(R(bent).Side2Y[1], 3, 1e-5);
    EXPECT_NEAR(R(17).Side1X[0], 0, 1e-5);
    EXPECT_NEAR(R(17).Side1Y[0], 4, 1e-5);
    // Without the reverse flag record k lies at L2 + (L1 - L2)(k + 1) / n.
    for (int k : {0, 5, 17}) EXPECT_NEAR(R(k).Elevation, 6 + (3 - 6) * (k + 1) / 17.0, 1e-5) << k;

    // Even: the middle record lies on C and E.
    Stair(4, 4, 3, 5, 0, 306);  // 18 risers
    BuildStairSteps(1, 1);
    ASSERT_EQ(StairStepList.Count, 18);
    EXPECT_NEAR(R(9).Side1X[0], 4, 1e-5);
    EXPECT_NEAR(R(9).Side1Y[0], 4, 1e-5);
    EXPECT_EQ(R(9).LastPoint, 0);
    // The reverse flag: record k at L1 + (L2 - L1) k / n.
    Stair(4, 4, 3, 5, 0, 306, 1);
    BuildStairSteps(1, 1);
    EXPECT_NEAR(R(0).Elevation, 3, 1e-5);
    EXPECT_NEAR(R(18).Elevation, 6.06, 1e-5);
}

TEST_F(StairStepsTest, CurvedQuarterTurn) {
    Stair(4, 4, 3, 5, 0, 306, 150 * 10 + 2);  // width 150 cm, curved
    BuildStairSteps(1, 1);
    ASSERT_EQ(StairStepList.Count, 18);
    const double step = (90.0 / 18) / 57.29577951308232;
    for (int k : {0, 7, 18}) {
        EXPECT_EQ(R(k).LastPoint, 3);
        for (int j = 0; j <= 3; ++j) {
            EXPECT_NEAR(std::hypot(R(k).Side1X[j], R(k).Side1Y[j]), 4, 1e-4);
            EXPECT_NEAR(std::hypot(R(k).Side2X[j], R(k).Side2Y[j]), 2.5, 1e-4);
            EXPECT_NEAR(std::atan2(R(k).Side1Y[j], R(k).Side1X[j]), k * step + j * step / 4, 1e-4);
        }
    }
}

TEST_F(StairStepsTest, ViewModeMovesFreeEdgesOut) {
    testing_support::TempFolder dir;
    rt::Open(model::SlabResultFileNo, dir.Path() + "/P.FLO", rt::OpenMode::Random, 200);
    model::SlabResultRecord r;
    r.Set(model::SlabResultRecord::EdgeValue(1), 0.5f);   // a1 moves +0.1
    r.Set(model::SlabResultRecord::EdgeValue(2), 0.5f);   // a2 would move -0.1 (a slab lies across: kept)
    r.Set(model::SlabResultRecord::EdgeNeighbourSlab(2), std::int16_t{2});
    rt::Put(model::SlabResultFileNo, 1, r);
    Stair(3.2f, 2, 1, 3, 0, 300);
    BuildStairSteps(1, 2);
    ASSERT_EQ(StairStepList.Count, 18);
    EXPECT_NEAR(R(0).Side1X[0], 0.1, 1e-5);
    EXPECT_NEAR(R(18).Side1X[0], 3.2, 1e-5);
    BuildStairSteps(1, 1);
    EXPECT_NEAR(R(0).Side1X[0], 0, 1e-6);
}

}  // namespace
}  // namespace dralip::test
