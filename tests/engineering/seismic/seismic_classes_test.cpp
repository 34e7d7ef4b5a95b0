#include "engineering/seismic/seismic_classes.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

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

TEST(SeismicClasses, HeightClassByDesignClass) {
    const struct {
        double hn;
        int dts, bys;
    } cases[] = {{70, 2, 2},  {70.01, 2, 1}, {7, 1, 8},   {7.01, 1, 7},  {91, 3, 2},  {91.01, 3, 1},
                 {105, 4, 2}, {105.1, 4, 1}, {56, 4, 4},  {10.5, 3, 8},  {17.6, 4, 6}, {0, 1, 8}};
    for (const auto& c : cases) EXPECT_EQ(HeightClassOf(c.hn, c.dts), c.bys) << c.hn << " " << c.dts;
}

TEST(SeismicClasses, LowerBoundsAndTallBuildingFactor) {
    EXPECT_FLOAT_EQ(HeightClassLowerBound(1, 0.8), 70);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(2, 0.4), 70);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(6, 0.2), 17.5f);
    // Classes outside 1..6 take the bound of class 7.
    EXPECT_FLOAT_EQ(HeightClassLowerBound(8, 0.8), 7);
    EXPECT_FLOAT_EQ(HeightClassLowerBound(0, 0.2), 10.5f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(105), 1);
    EXPECT_FLOAT_EQ(TallBuildingFactor(130), 0.75f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(155), 0.5f);
    EXPECT_FLOAT_EQ(TallBuildingFactor(200), 0.5f);
}

TEST(SeismicClasses, SystemTables) {
    const SeismicClasses c = ClassifyBuilding(0.8, 1.0, 20);
    EXPECT_FLOAT_EQ(c.SystemR[1], 8);
    EXPECT_FLOAT_EQ(c.SystemR[12], 2.5f);
    EXPECT_FLOAT_EQ(c.SystemMinHeightClass[6], 4);
    // Design class 4 with use class 2 or 3 opens A21 and A22 down to class 2.
    const SeismicClasses low = ClassifyBuilding(0.2, 1.2, 20);
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[6], 2);
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[7], 2);
    EXPECT_FLOAT_EQ(low.SystemMinHeightClass[8], 6);
    const SeismicClasses first = ClassifyBuilding(0.2, 1.5, 20);
    EXPECT_FLOAT_EQ(first.SystemMinHeightClass[6], 4);
}

}  // namespace
}  // namespace engineering
