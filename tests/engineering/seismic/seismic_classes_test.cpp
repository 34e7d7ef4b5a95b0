/*
 * Checks the building classes derived from SDS, importance and height, the tables that follow from
 * them, and the choice of a member's basement level. The class functions are tested at their
 * bounds first; ClassifyBuilding is then tested through its system tables, which depend on those
 * classes. Inputs are literals, in double and in single precision, and no state passes between
 * tests.
 */
#include "engineering/seismic/seismic_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace engineering {
namespace {

// SDS bounds are inclusive from below, so 0.5 is class 2 and 0.49 still 3; the importance bound
// 1.4 is inclusive from above, so class 1 begins just past it.
TEST(SeismicClasses, DesignAndUseClassBounds) {
    const struct {
        double sds;
        int dts;
    } design[] = {{0.32, 4}, {0.33, 3}, {0.49, 3}, {0.5, 2}, {0.74, 2}, {0.75, 1}};
    for (const auto& c : design) EXPECT_EQ(DesignClassOfSds(c.sds), c.dts) << c.sds;
    const struct {
        double i;
        int bks;
    } use[] = {{1.5, 1}, {1.41, 1}, {1.4, 2}, {1.2, 2}, {1.0, 3}};
    for (const auto& c : use) EXPECT_EQ(UseClassOfImportance(c.i), c.bks) << c.i;
}

// The height comes first here, the design class second. Height 0 is valid input and falls into the
// lowest band, class 8.
TEST(SeismicClasses, HeightClassByDesignClass) {
    const struct {
        double hn;
        int dts, bys;
    } cases[] = {{70, 2, 2},  {70.01, 2, 1}, {7, 1, 8},   {7.01, 1, 7},  {91, 3, 2},  {91.01, 3, 1},
                 {105, 4, 2}, {105.1, 4, 1}, {56, 4, 4},  {10.5, 3, 8},  {17.6, 4, 6}, {0, 1, 8}};
    for (const auto& c : cases) EXPECT_EQ(HeightClassOf(c.hn, c.dts), c.bys) << c.hn << " " << c.dts;
}

TEST(SeismicClasses, LowerBoundsAndTallBuildingFactor) {
    // The second argument is SDS, not a design class: 0.8 means class 1, 0.4 class 3 and 0.2 class
    // 4. Hence height class 1 starts above 70 m here, while 70 is the bound of class 2 for SDS
    // 0.4.
    EXPECT_FLOAT_EQ(HeightClassLowerBound(1, 0.8), 70);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(2, 0.4), 70);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(6, 0.2), 17.5f);
    // Classes outside 1..6 take the bound of class 7.
    EXPECT_FLOAT_EQ(HeightClassLowerBound(8, 0.8), 7);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(0, 0.2), 10.5f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(105), 1);
    EXPECT_FLOAT_EQ(TallBuildingFactor(130), 0.75f);
    // The factor falls in a straight line from 1 at 105 m and reaches its floor of 0.5 here.
    EXPECT_FLOAT_EQ(TallBuildingFactor(155), 0.5f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(200), 0.5f);
}

TEST(SeismicClasses, SystemTables) {
    // The system tables are indexed from 1, so index 1 is the first system, A11, and 6 and 7 are
    // A21 and A22.
    const SeismicClasses c = ClassifyBuilding(0.8, 1.0, 20);
    EXPECT_FLOAT_EQ(c.SystemR[1], 8);
    EXPECT_FLOAT_EQ(c.SystemR[12], 2.5f);
    EXPECT_FLOAT_EQ(c.SystemMinHeightClass[6], 4);
    // Design class 4 with use class 2 or 3 opens A21 and A22 down to class 2.
    const SeismicClasses low = ClassifyBuilding(0.2, 1.2, 20);
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[6], 2);
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[7], 2);
    // The opening does not reach index 8, which gives 6.
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[8], 6);
    // Importance 1.5 is use class 1, so design class 4 alone does not lower the minimum from 4.
    const SeismicClasses first = ClassifyBuilding(0.2, 1.5, 20);
    EXPECT_FLOAT_EQ(first.SystemMinHeightClass[6], 4);
}

// The printed performance targets' cases (their classes now come from
// here): single-precision inputs at the bounds of the tables.
TEST(SeismicClasses, SinglePrecisionInputsAtTheBounds) {
    // Singles miss the decimal bounds slightly: 0.33f widens to just above 0.33 and 1.4f, below,
    // to just under 1.4. Both errors fall on the expected side, giving classes 3 and 2.
    const std::pair<float, int> design[] = {{0.32f, 4}, {0.33f, 3}, {0.49f, 3}, {0.5f, 2}, {0.74f, 2}, {0.75f, 1}, {2.0f, 1}};
    for (const auto& [sds, dts] : design) EXPECT_EQ(DesignClassOfSds(sds), dts) << sds;
    const std::pair<float, int> importance[] = {{1.5f, 1}, {1.41f, 1}, {1.4f, 2}, {1.2f, 2}, {1.0f, 3}, {0.8f, 3}};
    for (const auto& [i, bks] : importance) EXPECT_EQ(UseClassOfImportance(i), bks) << i;
    // Every bound belongs to the higher-numbered class.
    struct Case {
        int dts;
        float hn;
        int bys;
    };
    const Case cases[] = {
        {1, 70.01f, 1}, {1, 70, 2}, {1, 56, 3}, {1, 42, 4}, {1, 28, 5}, {1, 17.5f, 6}, {1, 10.5f, 7}, {1, 7, 8}, {1, 7.01f, 7},
        {2, 70, 2},     {3, 91.01f, 1}, {3, 91, 2}, {3, 70, 3}, {3, 56, 4}, {3, 42, 5}, {3, 28, 6}, {3, 17.5f, 7}, {3, 10.5f, 8},
        {4, 105.01f, 1}, {4, 105, 2}, {4, 91, 3}, {4, 56, 4}, {4, 42, 5}, {4, 28, 6}, {4, 17.5f, 7}, {4, 12, 7}, {4, 10.5f, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(HeightClassOf(c.hn, c.dts), c.bys) << c.dts << " " << c.hn;
    // Class 0 is out of range and so takes the bound of class 7, which is 7 m for design class 1.
    EXPECT_FLOAT_EQ(HeightClassLowerBound(0, 0.8f), 7);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(1, 0.8f), 70);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(3, 0.2f), 56);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(9, 0.4f), 10.5f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(90.0f), 1);
    EXPECT_NEAR(TallBuildingFactor(130.0f), 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(TallBuildingFactor(200.0f), 0.5f);
    // A21 with DTS 4 and I = 1.0; A22 with DTS 4 and I = 1.5; A21 with DTS 3; A11.
    EXPECT_FLOAT_EQ(ClassifyBuilding(0.2f, 1.0f, 20).SystemMinHeightClass[6], 2);
    EXPECT_FLOAT_EQ(ClassifyBuilding(0.2f, 1.5f, 20).SystemMinHeightClass[7], 4);
    EXPECT_FLOAT_EQ(ClassifyBuilding(0.4f, 1.0f, 20).SystemMinHeightClass[6], 4);
    EXPECT_FLOAT_EQ(ClassifyBuilding(0.8f, 1.5f, 20).SystemMinHeightClass[1], 3);
}

}  // namespace
}  // namespace engineering

namespace engineering {
namespace {

// Direction 1 takes the first level and 2 the second; 0 and 3 take the higher of the two. The last
// case swaps the levels, since with 3 and 6 alone the higher could not be told from the second.
TEST(BasementHelpers, MemberBasementLevelByDirection) {
    EXPECT_FLOAT_EQ(MemberBasementLevel(1, 3, 6), 3);
    EXPECT_FLOAT_EQ(MemberBasementLevel(2, 3, 6), 6);
    EXPECT_FLOAT_EQ(MemberBasementLevel(0, 3, 6), 6);
    EXPECT_FLOAT_EQ(MemberBasementLevel(3, 6, 3), 6);
}

}  // namespace
}  // namespace engineering
