// The 10-point capacity curves of a column: the moment capacity at, between
// and outside the points, the demand points of the earthquake combinations
// from ".COL" records on disk, and a load path meeting a known curve.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "performance_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/performance/capacity_curves.h"

namespace {

using namespace virmon;
using model::ColumnCapacityRecord;
using model::VerticalMemberRecord;

// Axial forces from the compression capacity 300 t down to the tension
// capacity −150 t, and the moment capacities there.
constexpr double CurveN[10] = {300, 250, 200, 150, 100, 50, 0, -50, -100, -150};
constexpr double CurveM[10] = {0, 20, 35, 45, 50, 48, 40, 30, 18, 0};

class CapacityCurvesTest : public perftest::PerformanceTest {
protected:
    void SetUp() override {
        perftest::PerformanceTest::SetUp();
        for (int k = 0; k <= 2; ++k)
            for (int i = 0; i <= 9; ++i) {
                ColumnCurves.ColumnCapacityBuffer.Set(ColumnCapacityRecord::CurveAxialForce(10 * k + i), CurveN[i]);
                ColumnCurves.ColumnCapacityBuffer.Set(ColumnCapacityRecord::CurveMoment(10 * k + i), CurveM[i]);
            }
    }
};

struct CurveCase {
    double x, y;
    int outside;
};

TEST_F(CapacityCurvesTest, InterpolateAtBetweenAndOutsideThePoints) {
    const CurveCase cases[] = {
        {225, 35 + (20 - 35) * 0.5, 0},               // between points 1 and 2
        {200, 45 + (20 - 45) * (50.0 / 100), 0},      // at point 2: between its neighbours 1 and 3
        {130, 50 + (45 - 50) * (30.0 / 50), 0},
        {-120, 0 + (18 - 0) * (30.0 / 50), 0},
        {300, 0, 1},                                  // at the compression capacity: nothing above
        {400, 0, 1},
        {-150, 0, 1},
        {-200, 0, 1},
    };
    for (const CurveCase& c : cases) {
        for (int curve = 0; curve <= 2; ++curve) {
            double y = -1;
            std::int32_t outside = 0;
            InterpolateCurve10(1, curve, c.x, y, outside);
            EXPECT_NEAR(y, c.y, 1e-4) << c.x;
            EXPECT_EQ(outside, c.outside) << c.x;
        }
    }
    double y = 0;
    std::int32_t outside = 0;
    EXPECT_THROW(InterpolateCurve10(1, 3, 100, y, outside), rt::VbError);
}

TEST_F(CapacityCurvesTest, ALoadPathMeetsTheCurve) {
    VerticalMemberRecord& r = ColumnCurves.CurrentColumnRecord;
    const auto A = VerticalMemberRecord::AxialForce;
    r.Set(A, 1, 100.0f);
    r.Set(A, 2, 20.0f);
    r.Set(A, 9, 10.0f);
    r.Set(VerticalMemberRecord::TopMomentX, 1, 10.0f);
    r.Set(VerticalMemberRecord::TopMomentX, 2, 4.0f);
    r.Set(VerticalMemberRecord::TopMomentX, 9, 8.0f);
    r.Set(VerticalMemberRecord::BottomMomentX, 1, -5.0f);
    r.Set(VerticalMemberRecord::BottomMomentX, 2, -2.0f);
    r.Set(VerticalMemberRecord::BottomMomentX, 9, 6.0f);
    // N = 110, the first end governs (|8 + 12| > |−6 − 6|): the path from
    // (12, 110) towards (20, 120), N = 110 + 1.25 (M − 12), meets the curve
    // between points 2 and 3 at t = 61.25 / 62.5: (44.8, 151).
    double n = 0, m = 0;
    std::int32_t found = 0;
    LoadPathCapacityPoint(1, 1, 0.5, n, m, found);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(m, 44.8, 1e-4);
    EXPECT_NEAR(n, 151, 1e-4);

    // No gravity moment at the governing end: nothing found, the gravity
    // axial force back.
    r.Set(VerticalMemberRecord::TopMomentY, 11, 5.0f);
    LoadPathCapacityPoint(1, 2, 0.5, n, m, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(m, 0);
    EXPECT_NEAR(n, 110, 1e-6);
}

class DemandPointsTest : public CapacityCurvesTest {
protected:
    void SetUp() override {
        CapacityCurvesTest::SetUp();
        model::Model = model::ProjectModel{};
        model::Model.ColumnTable[1].MaterialNumber = 0;
        PerformanceInputs.ColumnSetOffset = 1;
        PerformanceInputs.LiveLoadFactor = 0.3f;  // not used: no existing-building assessment
        const auto A = VerticalMemberRecord::AxialForce;
        VerticalMemberRecord& g = ColumnCurves.CompanionColumnRecord;
        g.Set(A, 1, 100.0f);
        g.Set(A, 2, 20.0f);
        g.Set(VerticalMemberRecord::TopMomentX, 1, 2.0f);
        g.Set(VerticalMemberRecord::TopMomentX, 2, 1.0f);
        g.Set(VerticalMemberRecord::BottomMomentX, 1, -4.0f);
        // The first-set and second-set records of column 1.
        VerticalMemberRecord first = g, second = g;
        const float axial[] = {10, -10, 5, -5}, top[] = {30, -30, 3, 5}, bottom[] = {-20, 20, 0, 0};
        for (int e = 9; e <= 12; ++e) {
            first.Set(A, e, axial[e - 9]);
            first.Set(VerticalMemberRecord::TopMomentX, e, top[e - 9]);
            first.Set(VerticalMemberRecord::BottomMomentX, e, bottom[e - 9]);
        }
        second = first;
        second.Set(VerticalMemberRecord::TopMomentX, 9, 40.0f);
        path = dir.File("DEMO.COL");
        rt::Open(model::ColumnFileNo, path, rt::OpenMode::Random, 900);
        rt::Put(model::ColumnFileNo, 1, first);
        rt::Put(model::ColumnFileNo, 2, second);
    }
    void TearDown() override { rt::Close(model::ColumnFileNo); }

    testing_support::TempFolder dir;
    std::string path;
};

TEST_F(DemandPointsTest, TwoPassesWithTheGoverningPairs) {
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    points[2][2][2] = 99;  // cleared at the start
    ColumnSeismicDemandPoints(1, govN, govM, points);
    // Axis 1, case 9 governs: N = 130, M = 2 + 1 + 30 = 33 (43 in the
    // second pass), capacity 47 at 130 t.
    EXPECT_NEAR(govN[1][1], 130, 1e-4);
    EXPECT_NEAR(govM[1][1], 33, 1e-4);
    EXPECT_NEAR(govN[1][2], 130, 1e-4);
    EXPECT_NEAR(govM[1][2], 43, 1e-4);
    // The points of the last pass.
    EXPECT_NEAR(points[1][1][1], 130, 1e-4);
    EXPECT_NEAR(points[1][2][1], 43, 1e-4);
    EXPECT_NEAR(points[1][3][1], 47, 1e-4);
    EXPECT_NEAR(points[2][2][1], 24, 1e-4);   // |−4 − 20|
    EXPECT_NEAR(points[1][1][2], 110, 1e-4);  // case 10
    EXPECT_NEAR(points[1][2][2], 27, 1e-4);
    EXPECT_NEAR(points[1][3][2], 49, 1e-4);
    EXPECT_NEAR(points[1][2][4], 8, 1e-4);    // case 12: 3 + 5
    // Axis 2 has no moments: the axial ratio 300 / N governs at N = 130.
    EXPECT_NEAR(govN[2][1], 130, 1e-4);
    EXPECT_EQ(govM[2][1], 0);
    EXPECT_NEAR(points[3][1][1], 130, 1e-4);
    EXPECT_EQ(points[3][2][1], 0);
    EXPECT_EQ(points[2][2][2], 16);  // |−4 + 20|, the 99 cleared
}

// Under TBDY2018 outside the plastic-hinge mode a behaviour factor of 8
// doubles the earthquake axial forces and makes one pass.
TEST_F(DemandPointsTest, OnePassWithTheScaledAxialForces) {
    PerformanceInputs.SeismicCodeGroupFlag = 1;
    PerformanceInputs.PlasticHingeMode = 0;
    PerformanceInputs.BehaviourFactorX = 8;
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    ColumnSeismicDemandPoints(1, govN, govM, points);
    EXPECT_NEAR(points[1][1][1], 140, 1e-4);
    EXPECT_NEAR(points[1][2][1], 33, 1e-4);  // the moment is not scaled
    EXPECT_NEAR(points[1][3][1], 46, 1e-4);
    EXPECT_NEAR(govN[1][1], 140, 1e-4);
    EXPECT_NEAR(govM[1][1], 33, 1e-4);
    EXPECT_EQ(govN[1][2], 0);
    EXPECT_EQ(govM[1][2], 0);
}

// In an existing-building assessment the live load takes its factor.
TEST_F(DemandPointsTest, TheLiveLoadFactorOfAnAssessment) {
    PerformanceInputs.RetrofitProject = 1;
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    ColumnSeismicDemandPoints(1, govN, govM, points);
    EXPECT_NEAR(points[1][1][1], 100 + 0.3 * 20 + 10, 1e-4);
    EXPECT_NEAR(points[1][2][1], 2 + 0.3 + 40, 1e-4);
}

// The factor is the project's live-load reduction factor of the assessment
// (the first packed factor, here 0.3), not the live-load participation
// factor of the seismic masses (0.6): N = 100 + 0.3·20 + 10 = 116.
TEST_F(DemandPointsTest, TheLiveLoadFactorIsTheProjectsReductionFactor) {
    model::Model.LiveLoadFactor = 0.6f;
    model::Model.PackedFactor1 = 0.3f;
    LoadPerformanceInputs();
    EXPECT_FLOAT_EQ(PerformanceInputs.LiveLoadFactor, 0.3f);
    PerformanceInputs.ColumnSetOffset = 1;
    PerformanceInputs.RetrofitProject = 1;
    PerformanceInputs.RiskyBuildingRules = 0;
    PerformanceInputs.SeismicCodeGroupFlag = 0;
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    ColumnSeismicDemandPoints(1, govN, govM, points);
    EXPECT_NEAR(points[1][1][1], 116, 1e-4);
}

}  // namespace
