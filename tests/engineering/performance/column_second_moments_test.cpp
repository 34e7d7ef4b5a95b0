// The second moments of a column section for its X and Y hinge ends, worked
// by hand: a 30 × 60 rectangle by its sizes and the same rectangle as a
// polygon outline away from the origin, whose first moment must be the one
// about the vertical axis (Σx²·dA), as the rectangle's d1³·d2/12 is.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/performance/column_second_moments.h"

namespace engineering {
namespace {

void OutlineOf(std::initializer_list<std::pair<float, float>> points) {
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;
    for (const auto& [x, y] : points) {
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = x;
        w.WorkPolygonY[w.WorkPolygonCount] = y;
    }
}

TEST(ColumnSecondMoments, EachSectionKindByHand) {
    // 30 cm along x (the first axis), 60 cm along y, its corners from (10, 20)
    // and closed on the first one; centroid (25, 50).
    OutlineOf({{10, 20}, {40, 20}, {40, 80}, {10, 80}, {10, 20}});
    struct Case {
        std::int32_t kind;
        double d1, d2, ix, iy;  // ix, iy in cm⁴
    } cases[] = {
        // 30³·60/12 = 135000, 30·60³/12 = 540000
        {1, 30, 60, 135000, 540000},
        {1, 60, 30, 540000, 135000},
        // π·40⁴/64 = 40000π = 125663.706
        {2, 40, 40, 125663.706, 125663.706},
        // the outline: Σx²·dA = 60·30³/12 = 135000, Σy²·dA = 30·60³/12 = 540000,
        // whatever sizes the column table gives
        {3, 99, 11, 135000, 540000},
        {0, 30, 60, 0, 0},
        {4, 30, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.d1 << " x " << c.d2);
        const SectionSecondMoments I = ColumnSecondMoments(c.kind, c.d1, c.d2);
        EXPECT_NEAR(I.Ix, c.ix / 1e8, 1e-11);
        EXPECT_NEAR(I.Iy, c.iy / 1e8, 1e-11);
    }
    // The polygon's centroid is left for the section routines.
    ColumnSecondMoments(3, 0, 0);
    EXPECT_FLOAT_EQ(common::PolygonSections.SectionCentroidX, 25);
    EXPECT_FLOAT_EQ(common::PolygonSections.SectionCentroidY, 50);
}

}  // namespace
}  // namespace engineering
