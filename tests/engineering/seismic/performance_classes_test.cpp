// The 2018 building classes at the bounds of their tables.

#include <gtest/gtest.h>

#include "engineering/seismic/performance_classes.h"

namespace engineering {
namespace {

// A design class starts at its lower bound, so 0.33 is already 3 and 0.75 already 1. Importance
// works the other way: class 1 needs more than 1.4, and 1.4 itself is 2.
TEST(PerformanceClasses, DesignAndImportanceClassBounds) {
    const std::pair<float, int> design[] = {{0.32f, 4}, {0.33f, 3}, {0.49f, 3}, {0.5f, 2}, {0.74f, 2}, {0.75f, 1}, {2.0f, 1}};
    for (const auto& [sds, dts] : design) EXPECT_EQ(SeismicDesignClass(sds), dts) << sds;
    const std::pair<float, int> importance[] = {{1.5f, 1}, {1.41f, 1}, {1.4f, 2}, {1.2f, 2}, {1.0f, 3}, {0.8f, 3}};
    for (const auto& [i, bks] : importance) EXPECT_EQ(ImportanceClass(i), bks) << i;
}

// Every bound belongs to the higher-numbered class.
TEST(PerformanceClasses, HeightClassAtEveryBound) {
    struct Case {
        int dts;
        float hn;
        int bys;
    };
    // The design class shifts the table: 70 m is class 2 for classes 1 and 2, but 3 for class 3.
    // Each bound is paired with the class below it in height, so a change from > to >= fails here.
    const Case cases[] = {
        {1, 70.01f, 1}, {1, 70, 2}, {1, 56, 3}, {1, 42, 4}, {1, 28, 5}, {1, 17.5f, 6}, {1, 10.5f, 7}, {1, 7, 8}, {1, 7.01f, 7},
        {2, 70, 2},     {3, 91.01f, 1}, {3, 91, 2}, {3, 70, 3}, {3, 56, 4}, {3, 42, 5}, {3, 28, 6}, {3, 17.5f, 7}, {3, 10.5f, 8},
        {4, 105.01f, 1}, {4, 105, 2}, {4, 91, 3}, {4, 56, 4}, {4, 42, 5}, {4, 28, 6}, {4, 17.5f, 7}, {4, 12, 7}, {4, 10.5f, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(HeightClass(c.dts, c.hn), c.bys) << c.dts << " " << c.hn;
}

TEST(PerformanceClasses, LimitsFactorsAndSystems) {
    // Design class comes first, height class second. Height classes 0 and 9 lie outside the table
    // and take its last limit, 7 or 10.5 by design class.
    EXPECT_FLOAT_EQ(HeightClassLimit(1, 0), 7);
    EXPECT_FLOAT_EQ(HeightClassLimit(1, 1), 70);
    EXPECT_FLOAT_EQ(HeightClassLimit(4, 3), 56);
    EXPECT_FLOAT_EQ(HeightClassLimit(3, 9), 10.5f);
    EXPECT_FLOAT_EQ(BaseShearHeightFactor(90), 1);
    EXPECT_FLOAT_EQ(BaseShearHeightFactor(105), 1);
    // Linear between 105 and 155 m: 1 − 0.5 × 25/50 = 0.75.
    EXPECT_NEAR(BaseShearHeightFactor(130), 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(BaseShearHeightFactor(200), 0.5f);
    EXPECT_EQ(MinimumHeightClassOfSystem(6, 4, 3), 2);  // A21 with DTS 4 and I = 1.0
    EXPECT_EQ(MinimumHeightClassOfSystem(7, 4, 1), 4);
    // Design class 3 keeps the minimum at 4 although the importance class is 3 as above.
    EXPECT_EQ(MinimumHeightClassOfSystem(6, 3, 3), 4);
    EXPECT_EQ(MinimumHeightClassOfSystem(1, 1, 1), 3);
    EXPECT_FLOAT_EQ(BehaviourFactorOfSystem(12), 2.5f);
    EXPECT_FLOAT_EQ(BehaviourFactorOfSystem(1), 8);
}

}  // namespace
}  // namespace engineering
