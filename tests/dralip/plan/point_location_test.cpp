#include "dralip/plan/point_location.h"

#include <vector>

#include <gtest/gtest.h>

namespace dralip::test {
namespace {

TEST(PointOnSegmentCheck, OnlyPointsStrictlyInsideTheSegmentAndNearTheLine) {
    const PlanPoint r{0, 0}, s{1, 0};
    struct Case {
        PlanPoint q;
        std::int32_t expected;
    } cases[] = {
        {{0, 0}, 0},       // at R: w equals L
        {{1, 0}, 0},       // at S
        {{0.005f, 0}, 1},  // just inside
        {{0.5f, 0.009f}, 1},
        {{0.5f, 0.011f}, 0},  // more than 0.01 off the line
        {{1.5f, 0}, 0},      // on the line beyond S
    };
    for (const Case& c : cases) EXPECT_EQ(PointOnSegmentCheck(c.q, r, s), c.expected) << c.q.x << "," << c.q.y;
    EXPECT_EQ(PointOnSegmentCheck({0, 0}, {2, 2}, {2, 2}), 0);
}

TEST(ClassifyPointInPolygon, UnitSquare) {
    const std::vector<PlanPoint> sq = {{}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        PlanPoint p;
        std::int32_t code, mask;
    } cases[] = {
        {{0.5f, 0.5f}, 1, 0}, {{2, 0.5f}, 0, 0}, {{0.5f, 0}, 101, 2},
        {{1, 0.5f}, 102, 4},  {{0, 0}, 11, 2 + 16}, {{1, 1}, 13, 8 + 4},
        {{0.5f, 1.5f}, 0, 0}, {{-0.5f, 0.5f}, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t mask = -1;
        EXPECT_EQ(ClassifyPointInPolygon(c.p, 4, sq, mask), c.code) << c.p.x << "," << c.p.y;
        EXPECT_EQ(mask, c.mask) << c.p.x << "," << c.p.y;
    }
}

TEST(ClassifyPointInPolygon, ConcaveOutlineAndHighEdgeNumbers) {
    // A U shape: the notch between x = 1 and x = 2 is outside.
    const std::vector<PlanPoint> u = {{}, {0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::int32_t mask = 0;
    EXPECT_EQ(ClassifyPointInPolygon({0.5f, 2}, 8, u, mask), 1);
    EXPECT_EQ(ClassifyPointInPolygon({1.5f, 2}, 8, u, mask), 0);
    EXPECT_EQ(ClassifyPointInPolygon({2.5f, 2}, 8, u, mask), 1);

    // A 30-gon: a point on edge 25 gives its code but no mask bit.
    std::vector<PlanPoint> many(31);
    for (int k = 1; k <= 30; ++k) many[k] = {static_cast<float>(k), k % 2 ? 0.0f : 1.0f};
    many[30] = {30, 10};
    many[1] = {0, 10};
    const PlanPoint mid{(many[25].x + many[26].x) / 2, (many[25].y + many[26].y) / 2};
    EXPECT_EQ(ClassifyPointInPolygon(mid, 30, many, mask), 125);
    EXPECT_EQ(mask, 0);
}

}  // namespace
}  // namespace dralip::test
