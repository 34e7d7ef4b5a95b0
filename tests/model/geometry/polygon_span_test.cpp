// The inside test of a plan point against a closed outline by the vertical
// line through the point.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "model/geometry/polygon_span.h"

namespace model {
namespace {

// Builds closed outlines and asks PolygonVerticalSpan whether plan points lie inside them, on
// edges, in a concave shape, at both tolerances and with unusable counts. Outline stores its
// points from index 1, repeats the first one at the end and adds a spare entry. It needs at least
// one point, because the closing step reads X[1].
struct Outline {
    std::vector<float> X{0}, Y{0};  // index 0 not used
    explicit Outline(std::initializer_list<std::pair<float, float>> points) {
        for (const auto& [x, y] : points) X.push_back(x), Y.push_back(y);
        X.push_back(X[1]);  // closed
        Y.push_back(Y[1]);
        X.push_back(0);     // room past the count, as the callers' arrays have
        Y.push_back(0);
    }
    // The closing point counts, but slot 0 and the spare entry do not: a rectangle has 7 entries
    // and a count of 5.
    int32_t Count() const { return static_cast<int32_t>(X.size()) - 2; }
    int32_t Span(double x, double y, int32_t flag = 0) const { return PolygonVerticalSpan(x, y, X, Y, Count(), flag); }
};

TEST(PolygonVerticalSpan, RectangleInsideOnItsEdgesAndBeside) {
    const Outline r{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    const struct {
        const char* what;
        double x, y;
        int32_t inside;
    } cases[] = {
        {"strictly inside", 4, 2, 1},
        {"on the bottom edge", 4, 0, 1},
        {"on the top edge", 4, 5, 1},
        {"on a vertical edge: the two horizontal edges cross", 10, 2, 1},
        {"left of the outline", -1, 2, 0},
        {"right of the outline", 11, 2, 0},
        {"above the outline", 4, 5.01, 0},
        {"within the fine tolerance above", 4, 5.0004, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Span(c.x, c.y), c.inside) << c.what;
}

TEST(PolygonVerticalSpan, ACShapeTakesThePairThatBracketsThePoint) {
    // The vertical line at x = 5 crosses edges at y = 0, 3, 7 and 10. The pairs are 0 to 3 and 7
    // to 10, so y = 5 falls between them.
    const Outline c{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 7}, {10, 7}, {10, 10}, {0, 10}};
    EXPECT_EQ(c.Span(5, 5), 0) << "in the gap: no pair brackets it";
    EXPECT_EQ(c.Span(5, 8), 1) << "the upper arm";
    EXPECT_EQ(c.Span(5, 1), 1) << "the lower arm";
    EXPECT_EQ(c.Span(1, 5), 1) << "the back of the C: two crossings";
}

TEST(PolygonVerticalSpan, TheWideToleranceTakesAPointJustOutside) {
    const Outline r{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_EQ(r.Span(4, 5.05, 1), 1);
    EXPECT_EQ(r.Span(4, 5.05, 0), 0);
    EXPECT_EQ(r.Span(4, -0.05, 1), 1);
    EXPECT_EQ(r.Span(4, 5.2, 1), 0);
}

TEST(PolygonVerticalSpan, AnOutlineOfTooFewPointsOrPastItsArraysHoldsNothing) {
    const Outline r{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    EXPECT_EQ(PolygonVerticalSpan(4, 2, r.X, r.Y, 1, 0), 0);
    // The arrays hold 7 entries, so a count of 7 would reach index 7, one past the last.
    EXPECT_EQ(PolygonVerticalSpan(4, 2, r.X, r.Y, static_cast<int32_t>(r.X.size()), 0), 0);
}

}  // namespace
}  // namespace model
