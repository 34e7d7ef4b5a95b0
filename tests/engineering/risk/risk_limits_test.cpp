#include "engineering/risk/risk_limits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering::risk {
namespace {

TEST(RiskHeightClass, StoreysAndHeightDecideTheClass) {
    struct Case {
        int ns;
        double ht;
        int expected;
    } cases[] = {{10, 30.0, 1}, {11, 25.0, 2}, {17, 50.5, 3}, {17, 50.0, 2}, {18, 20.0, 3}, {3, 30.01, 2}};
    for (const Case& c : cases) EXPECT_EQ(HeightClass(c.ns, c.ht), c.expected) << c.ns << " " << c.ht;
}

TEST(RiskEta, TwoStoreysAboveTheBasementOrModalKeepOne) {
    // Ten storeys with analysis critical storeys 3 (X) and 1 (Y): N 7 and 9.
    EXPECT_FLOAT_EQ(EtaFactor(7, false), 0.85f);
    EXPECT_FLOAT_EQ(EtaFactor(9, false), 0.85f);
    EXPECT_FLOAT_EQ(EtaFactor(7, true), 1.0f);
    EXPECT_FLOAT_EQ(EtaFactor(2, false), 1.0f);  // critical storey 8 of 10
    EXPECT_FLOAT_EQ(EtaFactor(3, false), 0.85f);
}

TEST(RiskCriticalStorey, ThePrinterTakesTheLowerTheViewerTheHigherStorey) {
    // Basement rows X and Y: the storeys above them are X + 1 and Y + 1; the
    // printed check keeps the lower, the viewer the higher; a stored choice
    // above 0 wins in both.
    struct Case {
        double x, y;
        int selected, printed, viewer;
    } cases[] = {
        {3, 1, 0, 2, 4},  // ten storeys, analysis critical storeys 3 and 1
        {2, 3, 0, 3, 4},  // basements 2 and 3
        {1, 3, 0, 2, 4},  {0, 0, 0, 1, 1}, {8, 8, 0, 9, 9},
        {3, 1, 4, 4, 4},  // a user's storey 4
        {2, 3, 2, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CriticalStorey(c.x, c.y, c.selected, PrintedCriticalStoreyRules), c.printed) << c.x << " " << c.y;
        EXPECT_EQ(CriticalStorey(c.x, c.y, c.selected, ViewerCriticalStoreyRules), c.viewer) << c.x << " " << c.y;
    }
}

TEST(RiskStoreyLimitShare, CtAtItsBreakpoints) {
    struct Case {
        double q, ct;
    } cases[] = {{0.05, 0.35}, {0.1, 0.35}, {0.375, 0.175}, {0.65, 0.0}, {0.7, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(StoreyLimitShare(c.q), c.ct, 1e-12) << c.q;
}

TEST(RiskWallLimits, TheTwoTablesAndTheirInterpolation) {
    struct Case {
        bool high;
        double tau;
        int flag;
        double m, d;
    } cases[] = {
        {false, 0.5, 1, 6, 0.03},      {true, 0.5, 1, 3.5, 0.02},   {false, 1.1, 0, 3, 0.01125},
        {true, 1.1, 0, 1.75, 0.0075},  {false, 2.0, 1, 3.5, 0.015}, {true, 2.0, 1, 2, 0.01},
        {false, 0.5, 2, 4, 0.015},     {false, 0.5, -1, 4, 0.015},  {true, -1.0, 0, 2, 0.01},
        {false, 0.9, 1, 6, 0.03},      {false, 1.3, 1, 3.5, 0.015},
    };
    for (const Case& c : cases) {
        double m = 0, d = 0;
        if (c.high) WallRiskLimitsHighAxial(c.tau, c.flag, m, d);
        else WallRiskLimitsLowAxial(c.tau, c.flag, m, d);
        EXPECT_NEAR(m, c.m, 1e-12) << c.tau << " " << c.flag;
        EXPECT_NEAR(d, c.d, 1e-12) << c.tau << " " << c.flag;
    }
}

TEST(RiskWallLimits, ClassOneBlendsBetweenAxialRatiosAndClassTwoByShear) {
    // n = 0.175 lies half-way between the two tables.
    const RiskLimits half = WallLikeRiskLimits(1, 0.175, 0.5, 1);
    EXPECT_NEAR(half.MomentLimit, 4.75, 1e-12);
    EXPECT_NEAR(half.DriftLimit, 0.025, 1e-12);
    const RiskLimits two = WallLikeRiskLimits(2, 0.3, 1.1, 0);
    EXPECT_NEAR(two.MomentLimit, 3.0, 1e-12);
    EXPECT_NEAR(two.DriftLimit, 0.015, 1e-12);
}

TEST(RiskColumnLimits, ClassesAxialAndTransverseRatios) {
    struct Case {
        int cls;
        double n, rho, m, d;
    } cases[] = {
        {1, 0.05, 0, 5, 0.035}, {1, 0.6, 0, 2.5, 0.0125}, {1, 0.35, 0, 3.75, 0.02375},
        {2, 0.1, 0.0005, 2, 0.01}, {2, 0.1, 0.006, 5, 0.03}, {2, 0.6, 0.0005, 1, 0.005},
        {2, 0.6, 0.006, 2.5, 0.0075}, {2, 0.35, 0.006, 3.75, 0.01875}, {3, 0.2, 0.01, 1, 0.005},
    };
    for (const Case& c : cases) {
        const RiskLimits l = ColumnRiskLimits(c.cls, c.n, c.rho);
        EXPECT_NEAR(l.MomentLimit, c.m, 1e-12) << c.cls << " " << c.n << " " << c.rho;
        EXPECT_NEAR(l.DriftLimit, c.d, 1e-12) << c.cls << " " << c.n << " " << c.rho;
    }
}

TEST(RiskClasses, BoundariesCountAsTheUpperClass) {
    EXPECT_EQ(ColumnRiskClass(0.69, 1), 1);
    EXPECT_EQ(ColumnRiskClass(0.69, 0), 2);
    EXPECT_EQ(ColumnRiskClass(0.7, 1), 2);  // exactly 0.7 is B even when confined
    EXPECT_EQ(ColumnRiskClass(1.1, 0), 3);  // exactly 1.1 without confinement is C
    EXPECT_EQ(ColumnRiskClass(1.1, 1), 2);
    EXPECT_EQ(WallLikeRiskClass(2.0, 0.99), 1);
    EXPECT_EQ(WallLikeRiskClass(2.0, 1.0), 2);
    EXPECT_EQ(WallLikeRiskClass(1.9, 0.5), 2);
}

TEST(RiskMomentRatio, NoCapacityGivesTenOrOne) {
    EXPECT_DOUBLE_EQ(12.0 / GuardedCapacityMoment(12.0, 0), 10.0);
    EXPECT_DOUBLE_EQ(GuardedCapacityMoment(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(GuardedCapacityMoment(-1, 0), 1.0);
    EXPECT_DOUBLE_EQ(GuardedCapacityMoment(12.0, 30.0), 30.0);
}

// Three storeys taken from the top down (X, Y drift and Ct per storey).
// 0.0021 is no single: (float)0.0021 = 0.0020999999251, so a double 0.0021
// would pass it; in single the two equal and the upper storey stays.
TEST(RiskLargestDrift, TheUpperStoreyKeepsATie) {
    struct Storey {
        double x, y;
        float ct;
    };
    const struct Case {
        const char* name;
        Storey s3, s2, s1;
        std::int32_t storey;
        float ratio, limit;
    } cases[] = {
        {"tie at 0.0021", {0.0021, 0.0010, 0.30f}, {0.0021, 0.0015, 0.20f}, {0.0005, 0, 0.10f}, 3, 0.0021f, 0.30f},
        {"Y of a lower storey above", {0.0012, 0.0010, 0.30f}, {0.0010, 0.0015, 0.20f}, {0.0005, 0, 0.10f}, 2, 0.0015f, 0.20f},
        {"X before an equal Y", {0.0021, 0.0021, 0.30f}, {0, 0, 0.20f}, {0, 0, 0.10f}, 3, 0.0021f, 0.30f},
        {"no drift", {0, 0, 0.30f}, {0, 0, 0.20f}, {0, 0, 0.10f}, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        LargestDrift d;
        TakeStoreyDrift(d, 3, c.s3.x, c.s3.y, c.s3.ct);
        TakeStoreyDrift(d, 2, c.s2.x, c.s2.y, c.s2.ct);
        TakeStoreyDrift(d, 1, c.s1.x, c.s1.y, c.s1.ct);
        EXPECT_EQ(d.Storey, c.storey) << c.name;
        EXPECT_EQ(d.Ratio, c.ratio) << c.name;
        EXPECT_EQ(d.Limit, c.limit) << c.name;
    }
}

TEST(RiskInfillWall, BrickWallWithPlasterInFrame) {
    // 19 cm brick with 2 cm plaster per face: Be 23; 3.0 m long, 270 cm high.
    const InfillWallValues v = InfillWallAreas(3.0, 270, 23, 0, true);
    EXPECT_NEAR(v.Aw, 8.1, 1e-12);
    EXPECT_NEAR(v.A, 0.69, 1e-12);
    EXPECT_EQ(v.Rd, static_cast<double>(static_cast<float>(std::sqrt(300.0 * 300 + 270 * 270))));  // Hypot, single
    EXPECT_NEAR(v.Rd / 23, 17.5, 0.05);
    EXPECT_TRUE(v.Effective);
    // Ab/Aw 0.06 is not effective; nor a wall out of frame.
    EXPECT_FALSE(InfillWallAreas(3.0, 270, 23, 0.06 * 8.1, true).Effective);
    EXPECT_FALSE(InfillWallAreas(3.0, 270, 23, 0, false).Effective);
    const InfillWallValues none = InfillWallAreas(3.0, 0, 23, 0, true);
    EXPECT_DOUBLE_EQ(none.Aw, 0.01);
    EXPECT_DOUBLE_EQ(none.Ab, 0.01);
}

}  // namespace
}  // namespace engineering::risk
