// The side formwork of continuous footings and the clipping of a footing's
// faces by a neighbour's outline, on hand-built axes and footings with
// areas worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "engineering/foundation/footing_edge_clip.h"
#include "engineering/foundation/footing_side_formwork.h"

namespace engineering {
namespace {

using model::Model;

// The square 0..2 x 0..2 as a neighbour's outline (points 1..5).
ClipOutline Square() {
    ClipOutline o;
    const double x[5] = {0, 2, 2, 0, 0}, y[5] = {0, 0, 2, 2, 0};
    for (int k = 0; k < 5; ++k) o.X[k + 1] = x[k], o.Y[k + 1] = y[k];
    return o;
}

EdgeList One(double x1, double y1, double x2, double y2) {
    EdgeList l;
    l.Segments.push_back({x1, y1, x2, y2});
    return l;
}

TEST(EdgeClipping, PointsStrictlyInsideTheOutline) {
    const ClipOutline o = Square();
    struct Case {
        double x, y;
        int inside;
    };
    // Inside; on an edge or a corner (outside); within 0.001 of an edge; out of the box.
    const Case cases[] = {{1, 1, 1}, {0.5, 1.5, 1}, {2, 1, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0.0005, 0}, {3, 1, 0}, {1, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(PointInsideWorkPolygon(o, c.x, c.y), c.inside) << c.x << "," << c.y;
    // A turned outline (a diamond): its corner lines give three or four crossings.
    ClipOutline d;
    const double x[5] = {1, 2, 1, 0, 1}, y[5] = {0, 1, 2, 1, 0};
    for (int k = 0; k < 5; ++k) d.X[k + 1] = x[k], d.Y[k + 1] = y[k];
    EXPECT_EQ(PointInsideWorkPolygon(d, 1, 1), 1);
    EXPECT_EQ(PointInsideWorkPolygon(d, 1, 0.5), 1);
    EXPECT_EQ(PointInsideWorkPolygon(d, 1.8, 1.8), 0);
}

TEST(EdgeClipping, SegmentsInsideThroughAndTouchingTheOutline) {
    ClipOutline o = Square();
    struct Case {
        const char* name;
        EdgeList list;
        std::size_t segments;
        double length;
    };
    Case cases[] = {
        {"wholly inside: gone", One(0.5, 1, 1.5, 1), 0, 0},
        {"through: two pieces outside", One(-1, 1, 3, 1), 2, 2},
        {"from outside into it: cut at the edge", One(-1, 1, 1, 1), 1, 1},
        {"touching a corner: whole (in two pieces meeting there)", One(-1, 1, 1, -1), 2, std::hypot(2, 2)},
        {"ending on the outline: whole", One(-1, 1, 0, 1), 1, 1},
        {"beside it: whole", One(-1, 3, 3, 3), 1, 4},
    };
    for (Case& c : cases) {
        ClipEdgesByOutline(c.list, o, 0);
        EXPECT_EQ(c.list.Segments.size(), c.segments) << c.name;
        EXPECT_NEAR(c.list.Length(), c.length, 1e-5) << c.name;
    }
}

TEST(EdgeClipping, AnEndFaceResetsItsMarksAndNotesTheEndEdgeItCrosses) {
    ClipOutline o = Square();
    o.EndEdge[1] = 4, o.Covered[1] = 1, o.EndEdge[2] = 2, o.Covered[2] = 1;
    EdgeList far = One(5, 5, 6, 5);
    ClipEdgesByOutline(far, o, 1);
    EXPECT_EQ(o.EndEdge[1], 0);
    EXPECT_EQ(o.Covered[1], 0);
    EXPECT_EQ(o.EndEdge[2], 2);  // the other end's marks stay
    // A face reaching from outside over edge 2 (x = 2, from (2,0) to (2,2)) into the outline.
    EdgeList into = One(3, 1, 1, 1);
    ClipEdgesByOutline(into, o, 2);
    EXPECT_EQ(o.EndEdge[2], 2);
    EXPECT_NEAR(into.Length(), 1, 1e-5);
}

// Axes: X axes x = 0 (1001), x = -5 (1002), x = 5 (1003); Y axes y = 0
// (2001), y = 10 (2002), y = 5 (2003).
class HandBuiltFootings : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
        auto& a = common::Axes;
        a.XAxisTable[2].Coefficient2 = -5;
        a.XAxisTable[3].Coefficient2 = 5;
        a.YAxisTable[2].Coefficient2 = 10;
        a.YAxisTable[3].Coefficient2 = 5;
    }
    // A footing along `axis` from `from` to `to` with a 40 cm stem, base
    // 80 cm, height h cm.
    static void Footing(int i, std::int16_t axis, std::int16_t from, std::int16_t to, std::int16_t h) {
        model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
        e.V5 = axis, e.V6 = from, e.V7 = to;
        e.V3 = 40, e.V4 = 80, e.V2 = h;
    }
    static double Area() {
        double total = 0;
        FoundationQuantityGeometry(total);
        return total;
    }
};

TEST_F(HandBuiltFootings, AStraightFootingHasItsFourFaces) {
    Footing(1, 1001, 2001, 2002, 100);
    // 2 x (L + b) x H = 2 x (10 + 0.4) x 1.
    EXPECT_NEAR(Area(), 20.8, 1e-4);
    // Its corners: P1, P3 at the near end (y = 0) of a first-family axis,
    // P1, P2 on the -x face; the stem's top is its height.
    float x1, y1, x2, y2, x3, y3, x4, y4, top;
    ASSERT_TRUE(ContinuousFootingCorners(1, 2, x1, y1, x2, y2, x3, y3, x4, y4, top));
    EXPECT_NEAR(x1, -0.2, 1e-6);
    EXPECT_NEAR(y1, 0, 1e-6);
    EXPECT_NEAR(x2, -0.2, 1e-6);
    EXPECT_NEAR(y2, 10, 1e-6);
    EXPECT_NEAR(x3, 0.2, 1e-6);
    EXPECT_NEAR(y4, 10, 1e-6);
    EXPECT_EQ(top, 100);
    // Extensions lengthen the sides: 2 x (10.5 + 0.4).
    Model.ContinuousFootingTable[1].V8 = 50;
    EXPECT_NEAR(Area(), 21.8, 1e-4);
}

TEST_F(HandBuiltFootings, CrossingFootingsLoseTheFacesInsideEachOther) {
    Footing(1, 1001, 2001, 2002, 100);  // along x = 0, y 0..10
    Footing(2, 2003, 1002, 1003, 100);  // along y = 5, x -5..5
    // Equal tops: each side face loses the 0.4 m inside the other footing:
    // 2 x (9.6 + 9.6 + 0.4 + 0.4) x 1.
    EXPECT_NEAR(Area(), 40, 1e-4);
    // The second one higher: it keeps its faces, 2 x (10 + 0.4) x 1.2.
    Model.ContinuousFootingTable[2].V2 = 120;
    EXPECT_NEAR(Area(), 20 + 24.96, 1e-4);
}

TEST_F(HandBuiltFootings, ALowerPartAddsItsSidesOnlyWhenItHasAHeight) {
    Footing(1, 1001, 2001, 2002, 100);
    Model.ContinuousFootingTable[1].V12 = 60;  // lower part 60 cm wide, no height
    EXPECT_NEAR(Area(), 20.8, 1e-4);
    Model.ContinuousFootingTable[1].V13 = 30;  // 30 cm high: its two sides, 2 x 10 x 0.3
    EXPECT_NEAR(Area(), 20.8 + 6, 1e-4);
}

TEST_F(HandBuiltFootings, AnEmptyTableAddsNothing) {
    double total = 7;
    FoundationQuantityGeometry(total);
    EXPECT_EQ(total, 7);
}

// Line axis 2000 is the last of the first family: the X axis of index 1000,
// here x = 3. A footing along it from y = 0 to y = 10 has the faces of one
// along x = 0: 2 x (10 + 0.4) x 1 = 20.8 m², its -n face at x = 3 - 0.2.
TEST_F(HandBuiltFootings, LineAxisTwoThousandIsOfTheFirstFamily) {
    common::Axes.XAxisTable[1000].Coefficient2 = 3;
    Footing(1, 2000, 2001, 2002, 100);
    EXPECT_NEAR(Area(), 20.8, 1e-4);
    float x1, y1, x2, y2, x3, y3, x4, y4, top;
    ASSERT_TRUE(ContinuousFootingCorners(1, 2, x1, y1, x2, y2, x3, y3, x4, y4, top));
    EXPECT_NEAR(x1, 2.8, 1e-6);
    EXPECT_NEAR(y1, 0, 1e-6);
    EXPECT_NEAR(x2, 2.8, 1e-6);
    EXPECT_NEAR(y2, 10, 1e-6);
    EXPECT_NEAR(x3, 3.2, 1e-6);
    EXPECT_NEAR(y3, 0, 1e-6);
    EXPECT_NEAR(x4, 3.2, 1e-6);
    EXPECT_NEAR(y4, 10, 1e-6);
}

// An L corner: a footing 1 m wide along y (x 0..1, y 0..10; edges 1 and 3
// its long sides x = 0 and x = 1, edges 2 and 4 its ends) and one along x,
// 1 m wide about y = 0, whose end face runs into the first one's end edge 4.
// The outer long side y = -0.5 crosses nothing: A and B its ends, p1 and p3
// its line's crossings with x = 0 and x = 1, M = (0.5, -0.5) their midpoint;
// the end nearer to M moves to the crossing farther from the fixed end when
// that one lies beyond the side's own length, and that end counts covered.
TEST(EdgeClipping, ALongSideIsBroughtToTheNeighbourAtAnLCorner) {
    ClipOutline o;
    const double x[5] = {0, 0, 1, 1, 0}, y[5] = {0, 10, 10, 0, 0};
    for (int k = 0; k < 5; ++k) o.X[k + 1] = x[k], o.Y[k + 1] = y[k];
    struct Case {
        const char* name;
        double a, b;        // the x of the side's start and end (y = -0.5)
        std::int32_t face;  // the end face at the corner
        double a2, b2;      // the side's ends afterwards
        std::int32_t covered;
    };
    const Case cases[] = {
        // A = -5, B = 0.5: B moves (5.5 >= 0); d1 = 5, d3 = 6, D = 5.5: to p3, x = 1.
        {"end 2 at the corner", -5, 0.5, 2, -5, 1, 2},
        // A = 0.5, B = 6: A moves (0 < 5.5); d1 = 6, d3 = 5, D = 5.5: to p1, x = 0.
        {"end 1 at the corner", 0.5, 6, 1, 0, 6, 1},
    };
    for (const Case& c : cases) {
        ClipOutline n = o;
        // The end face x = 0.5 from y = -0.5 to 0.5: its inner end moves to edge 4 (y = 0).
        EdgeList face = c.face == 2 ? One(0.5, -0.5, 0.5, 0.5) : One(0.5, 0.5, 0.5, -0.5);
        ClipEdgesByOutline(face, n, c.face);
        EXPECT_EQ(n.EndEdge[c.face], 4) << c.name;
        ASSERT_EQ(face.Segments.size(), 1u) << c.name;
        EXPECT_NEAR(face.Length(), 0.5, 1e-9) << c.name;
        EdgeList side = One(c.a, -0.5, c.b, -0.5);
        ClipEdgesByOutline(side, n, 0);
        ASSERT_EQ(side.Segments.size(), 1u) << c.name;
        EXPECT_NEAR(side.Segments[0].X1, c.a2, 1e-6) << c.name;
        EXPECT_NEAR(side.Segments[0].X2, c.b2, 1e-6) << c.name;
        EXPECT_NEAR(side.Segments[0].Y2, -0.5, 1e-6) << c.name;
        EXPECT_EQ(n.Covered[c.covered], 1) << c.name;
        EXPECT_EQ(n.Covered[3 - c.covered], 0) << c.name;
        // The inner side y = 0.5 runs into the neighbour: cut at x = 0 (or
        // from x = 1), and no end moves.
        EdgeList inner = One(c.a, 0.5, c.b, 0.5);
        ClipEdgesByOutline(inner, n, 0);
        ASSERT_EQ(inner.Segments.size(), 1u) << c.name;
        EXPECT_NEAR(inner.Length(), 5, 1e-6) << c.name;
    }
    // Without an end edge noted nothing is brought to the neighbour.
    ClipOutline n = o;
    EdgeList side = One(-5, -0.5, 0.5, -0.5);
    ClipEdgesByOutline(side, n, 0);
    EXPECT_NEAR(side.Length(), 5.5, 1e-9);
    EXPECT_EQ(n.Covered[1] + n.Covered[2], 0);
}

}  // namespace
}  // namespace engineering
