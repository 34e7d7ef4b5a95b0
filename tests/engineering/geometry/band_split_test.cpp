// The contour band splitter, from the examples of its rules.

#include "engineering/geometry/band_split.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

// Levels 1 to 10 sit at indices 1 to 10 and slot 0 is a filler, so the default gives level i the
// value i, and Levels(-9) runs from -9 to 0.
std::vector<float> Levels(float first = 1) {
    std::vector<float> l(11);
    for (int i = 1; i <= 10; ++i) l[static_cast<std::size_t>(i)] = first + static_cast<float>(i - 1);
    return l;
}

// An edge of -1 closes a polygon, and value then holds its band number instead of the value at a
// point.
struct SplitPoint {
    int edge;
    float value;
};

// The corners 0.5 and 0.7 lie below level 1 yet share band 1 with the values up to 2, so no cut
// appears at level 1.
TEST(BandSplit, TriangleAcrossTwoLevelsCutsThreeBandsInOrder) {
    std::vector<float> corners = {0, 0.5f, 3.5f, 0.7f};
    const std::vector<BandPoint> r = SplitPolygonIntoBands(Levels(), corners);
    // band 3: the level-3 crossing of edge 1, corner 2, the level-3 crossing of edge 2.
    const std::vector<SplitPoint> expected = {{1, 3}, {2, 3.5f}, {2, 3}, {-1, 3},
                                              {1, 2}, {1, 3}, {2, 3}, {2, 2}, {-1, 2},
                                              {1, 0.5f}, {1, 2}, {2, 2}, {3, 0.7f}, {-1, 1}};
    // The result is counted from 1 like the corners, hence the extra slot here and the i + 1
    // below.
    ASSERT_EQ(r.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r[i + 1].Edge, expected[i].edge) << i;
        EXPECT_FLOAT_EQ(r[i + 1].Value, expected[i].value) << i;
    }
    // T is the fraction of the edge from its starting corner: 2.5 / 3 = 0.8333 on the rising edge
    // 1, and -0.5 / -2.8 = 0.1786 on the falling edge 2. A corner itself has T = 0.
    EXPECT_FLOAT_EQ(r[1].T, (3 - 0.5f) / 3.0f);
    EXPECT_FLOAT_EQ(r[3].T, (3 - 3.5f) / (0.7f - 3.5f));
    EXPECT_FLOAT_EQ(r[2].T, 0);
}

TEST(BandSplit, CasesOfOneBandLevelsAndSigns) {
    struct Case {
        std::vector<float> corners;
        int polygons;
        float firstBand;
        const char* what;
    };
    const Case cases[] = {
        {{0, 4.2f, 4.5f, 4.9f, 4.3f}, 1, 4, "one band: the corners as given"},
        {{0, -3, -2, -5}, 1, 1, "below level 1: band 1"},
        {{0, 30, 12, 40}, 1, 9, "above level 10: band 9"},
        {{0, 0.5f, 1.5f, 3.5f, 1.5f}, 3, 3, "from maxima: the highest band first"},
    };
    for (const Case& c : cases) {
        // The splitter takes the corners by non-const reference and may shift them, so each const
        // case hands over a copy.
        std::vector<float> corners = c.corners;
        const std::vector<BandPoint> r = SplitPolygonIntoBands(Levels(), corners);
        int polygons = 0;
        float first = 0;
        for (std::size_t i = 1; i < r.size(); ++i)
            if (r[i].Edge == -1) {
                // Only the first closing entry sets the band, while every one adds to the polygon
                // count.
                if (polygons++ == 0) first = r[i].Value;
            }
        EXPECT_EQ(polygons, c.polygons) << c.what;
        EXPECT_FLOAT_EQ(first, c.firstBand) << c.what;
    }
    // All negative: the cut starts from the smallest corner's band.
    std::vector<float> negative = {0, -0.5f, -7.5f, -0.7f};
    const std::vector<BandPoint> r = SplitPolygonIntoBands(Levels(-9), negative);
    std::size_t end = 1;
    while (r[end].Edge != -1) ++end;
    EXPECT_FLOAT_EQ(r[end].Value, 2);  // -7.5 lies between -8 and -7
}

TEST(BandSplit, CornerOnALevelMovesAboveItOnlyWhenSmall) {
    std::vector<float> levels(11);
    // Level 5 is 0.1 here, and the other two corners at 0.13 lie between levels 6 and 7.
    for (int i = 1; i <= 10; ++i) levels[static_cast<std::size_t>(i)] = 0.02f * static_cast<float>(i);
    std::vector<float> corners = {0, levels[5], 0.13f, 0.13f};  // on level 5
    SplitPolygonIntoBands(levels, corners);
    EXPECT_GT(corners[1], levels[5]);
    std::vector<float> big = {0, 3, 3.5f, 3.5f};  // 3 is level 3 of 1..10: kept, in band 2
    const std::vector<BandPoint> r = SplitPolygonIntoBands(Levels(), big);
    EXPECT_EQ(big[1], 3.0f);
    bool crossingAtCorner = false;
    for (const BandPoint& p : r)
        if (p.Edge >= 1 && p.Value == 3 && (p.T == 0 || p.T == 1) && p.BandBefore != 0) crossingAtCorner = true;
    EXPECT_TRUE(crossingAtCorner);
}

}  // namespace
}  // namespace engineering
