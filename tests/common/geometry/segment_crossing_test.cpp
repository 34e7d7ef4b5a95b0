#include "common/geometry/segment_crossing.h"

#include <gtest/gtest.h>

namespace {

using common::SegmentCrossPoint;
using common::SegmentCrossPointEx;
using common::SegmentIntersection;

struct Seg {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

struct IntersectionCase {
    const char* name;
    Seg s;
    int scale;
    bool found;
    double x, y;
    int status, nearEnd;
    double nearDistance;
};

class SegmentIntersectionTable : public testing::TestWithParam<IntersectionCase> {};

TEST_P(SegmentIntersectionTable, PointStatusAndNearEnd) {
    const IntersectionCase& c = GetParam();
    double X = -99, Y = -99, nd = -99;
    int32_t status = -99, nearEnd = -99;
    SegmentIntersection(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.s.x3, c.s.y3, c.s.x4, c.s.y4, X, Y, status, nearEnd, nd,
                        c.scale);
    EXPECT_EQ(status, c.status);
    EXPECT_NEAR(nd, c.nearDistance, 1e-6);
    if (c.found) {
        EXPECT_NEAR(X, c.x, 1e-9);
        EXPECT_NEAR(Y, c.y, 1e-9);
        EXPECT_EQ(nearEnd, c.nearEnd);
    } else {
        // No point: X, Y and nearEnd are left as the caller had them.
        EXPECT_EQ(X, -99);
        EXPECT_EQ(Y, -99);
        EXPECT_EQ(nearEnd, -99);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentIntersectionTable,
    testing::Values(
        IntersectionCase{"both_vertical", {0, 0, 0, 5, 1, 0, 1, 5}, 1, false, 0, 0, 0, 0, 0},
        IntersectionCase{"both_horizontal", {0, 0, 5, 0, 0, 1, 5, 1}, 1, false, 0, 0, 0, 0, 0},
        IntersectionCase{"nearly_parallel", {0, 0, 10, 10, 0, 1, 10, 11.0000000001}, 1, false, 0, 0, 0, 0, 0},
        IntersectionCase{"cross_on_both", {0, 0, 10, 0, 5, -5, 5, 5}, 1, true, 5, 0, 2, 1, 5},
        // Shared end point within 1 mm: exactly P1 of segment 1, on both segments.
        IntersectionCase{"shared_end", {0, 0, 10, 0, 0.0005, 0.0005, 7, 7}, 1, true, 0, 0, 2, 1, 0},
        // The crossing 2 cm beyond the end of segment 2.
        IntersectionCase{"beyond_segment2", {0, 0, 10, 0, 5, 1, 5, 0.02}, 1, true, 5, 0, 0, 1, 5},
        // On segment 2 and 2 cm beyond P2 of segment 1.
        IntersectionCase{"beyond_segment1", {0, 0, 4.98, 0, 5, -1, 5, 1}, 1, true, 5, 0, 1, 2, 0.02},
        // Scale 50 widens the on-segment tolerance to 0.5.
        IntersectionCase{"scale_50", {0, 0, 10, 0, 5, 1, 5, 0.2}, 50, true, 5, 0, 2, 1, 5},
        IntersectionCase{"general_slopes", {0, 0, 4, 4, 0, 4, 4, 0}, 1, true, 2, 2, 2, 1, 2.8284271}),
    [](const testing::TestParamInfo<IntersectionCase>& i) { return std::string(i.param.name); });

TEST(SegmentCrossPoint, FlagsOnlySegmentTwo) {
    double X = 0, Y = 0;
    int32_t on = 7;
    // Beyond segment 1 but on segment 2: flag set.
    SegmentCrossPoint(0, 0, 1, 0, 5, -1, 5, 1, X, Y, on);
    EXPECT_EQ(on, 1);
    EXPECT_DOUBLE_EQ(X, 5);
    // Beyond segment 2.
    SegmentCrossPoint(0, 0, 10, 0, 5, 1, 5, 0.5, X, Y, on);
    EXPECT_EQ(on, 0);
    // Parallel: the flag is cleared and the point untouched.
    X = Y = 42;
    on = 1;
    SegmentCrossPoint(0, 0, 1, 1, 0, 1, 1, 2, X, Y, on);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(X, 42);
    // Shared end point.
    SegmentCrossPoint(0, 0, 10, 0, 10.0005, 0, 10, 10, X, Y, on);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(X, 10);
}

TEST(SegmentCrossPointEx, SignedEndDistances) {
    double X = 0, Y = 0;
    float d3 = 0, d4 = 0;
    // Crossing 1 m beyond P4 of a 2 m segment 2.
    SegmentCrossPointEx(0, 0, 10, 0, 3, -3, 3, -1, X, Y, d3, d4);
    EXPECT_FLOAT_EQ(d3, -3);
    EXPECT_FLOAT_EQ(d4, -1);
    // On the segment: positive.
    SegmentCrossPointEx(0, 0, 10, 0, 3, -1, 3, 3, X, Y, d3, d4);
    EXPECT_FLOAT_EQ(d3, 1);
    EXPECT_FLOAT_EQ(d4, 3);
    // No crossing: nothing written.
    d3 = d4 = 9;
    SegmentCrossPointEx(0, 0, 0, 10, 3, -1, 3, 3, X, Y, d3, d4);
    EXPECT_EQ(d3, 9);
}

// The single-precision crossing of the footing sheets: shared end points
// first, then the lines; only code 1 is a crossing of both segments.
TEST(IntersectSegments, CodesAndPointsOfTheCases) {
    const float unset = -99;
    const struct {
        const char* what;
        float x1, y1, x2, y2, x3, y3, x4, y4;
        std::int32_t code;
        float X, Y;  // unset: no point written
    } cases[] = {
        {"a shared end point", 0, 0, 5, 5, 5, 5, 10, 0, 1, 5, 5},
        {"collinear segments sharing an end: the shared point", 0, 0, 5, 0, 5, 0, 9, 0, 1, 5, 0},
        {"segment 1 starting 0.0005 before segment 2 on its line", 0.9995f, 0, -3, 4, 1, 0, 5, 0, -1, 0.9995f, 0},
        {"two parallel vertical segments", 0, 0, 0, 5, 2, 0, 2, 5, 0, unset, unset},
        {"two parallel horizontal segments", 0, 0, 5, 0, 0, 2, 5, 2, 0, unset, unset},
        {"collinear overlapping sloped segments", 0, 0, 4, 4, 2, 2, 6, 6, 0, unset, unset},
        {"segment 2 crossing the extension of segment 1 past P2", 0, 0, 2, 2, 4, 0, 0, 8, 0, 2.6666667f, 2.6666667f},
        {"segment 1 crossing the extension of segment 2", 0, 0, 4, 4, 5, 0, 4, 1, -1, 2.5f, 2.5f},
        {"an inner point of both", 0, 0, 4, 4, 0, 4, 4, 0, 1, 2, 2},
        {"segment 1 vertical", 1, -2, 1, 2, 0, 0, 4, 2, 1, 1, 0.5f},
        {"segment 2 horizontal", 0, 0, 4, 4, -1, 3, 5, 3, 1, 3, 3},
    };
    for (const auto& c : cases) {
        float X = unset, Y = unset;
        std::int32_t code = 7;
        common::IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, X, Y, code);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_NEAR(X, c.X, 1e-5) << c.what;
        EXPECT_NEAR(Y, c.Y, 1e-5) << c.what;
    }
}

}  // namespace
