// The vertex test with which the punching checks reduce an outline to its
// convex hull.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "virmon/punching/perimeter_model.h"

namespace virmon {
namespace {

struct Outline {
    std::vector<double> X{0}, Y{0};  // index 0 not used; closed
    Outline(std::initializer_list<std::pair<double, double>> points, bool clockwise = false) {
        std::vector<std::pair<double, double>> p(points);
        if (clockwise) std::reverse(p.begin(), p.end());
        for (const auto& [x, y] : p) X.push_back(x), Y.push_back(y);
        X.push_back(X[1]);
        Y.push_back(Y[1]);
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(X.size()) - 1; }
    std::vector<std::int32_t> Kept() const {
        std::vector<std::int32_t> k;
        for (std::int32_t v = 1; v < Count(); ++v) k.push_back(PerimeterVertexKept(v, Count(), X, Y));
        return k;
    }
};

using Marks = std::vector<std::int32_t>;

TEST(PerimeterVertexKept, CornersStayAPointOnASideAndAReEntrantCornerGo) {
    for (const bool cw : {false, true}) {
        // A square with a point in the middle of its bottom side.
        const Outline square({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, cw);
        const Marks squareKept = cw ? Marks{1, 1, 1, 0, 1} : Marks{1, 0, 1, 1, 1};
        EXPECT_EQ(square.Kept(), squareKept) << (cw ? "clockwise" : "anticlockwise");
        // An L: the re-entrant corner (10, 5) goes.
        const Outline ell({{0, 0}, {20, 0}, {20, 5}, {10, 5}, {10, 20}, {0, 20}}, cw);
        const Marks ellKept = cw ? Marks{1, 1, 0, 1, 1, 1} : Marks{1, 1, 1, 0, 1, 1};
        EXPECT_EQ(ell.Kept(), ellKept) << (cw ? "clockwise" : "anticlockwise");
    }
}

TEST(PerimeterVertexKept, AVeryFlatCornerGoesAndEveryCornerOfATriangleStays) {
    // The corner at (50, -0.01) adds far less than a thousandth of the area.
    const Outline flat({{0, 0}, {50, -0.01}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_EQ(flat.Kept(), (Marks{1, 0, 1, 1, 1}));
    // One that adds more than a thousandth stays.
    const Outline bulge({{0, 0}, {50, -1}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_EQ(bulge.Kept(), (Marks{1, 1, 1, 1, 1}));
    const Outline triangle({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(triangle.Kept(), (Marks{1, 1, 1}));
}

TEST(PerimeterVertexKept, RepeatedUntilNoneGoesLeavesTheConvexHull) {
    Outline o({{0, 0}, {20, 0}, {20, 5}, {10, 5}, {10, 20}, {0, 20}, {0, 10}});
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::int32_t v = 1; v < o.Count(); ++v) {
            if (PerimeterVertexKept(v, o.Count(), o.X, o.Y) == 1) continue;
            o.X.erase(o.X.begin() + v);
            o.Y.erase(o.Y.begin() + v);
            if (v == 1) o.X.back() = o.X[1], o.Y.back() = o.Y[1];
            dropped = true;
            break;
        }
    }
    EXPECT_EQ(o.X, (std::vector<double>{0, 0, 20, 20, 10, 0, 0}));
    EXPECT_EQ(o.Y, (std::vector<double>{0, 0, 0, 5, 20, 20, 0}));
}

}  // namespace
}  // namespace virmon
