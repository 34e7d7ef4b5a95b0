// The inside test of a plan point against a member's quadrilateral (the
// allowance along the vertical, none beside a vertical edge, a vertical
// through corners) and the slab marks of an interior and an edge column.

#include <gtest/gtest.h>

#include <vector>

#include "dralip/chapters/shear_punching/perimeter_slabs.h"

namespace dralip::test {
namespace {

using namespace dralip::shear_punching;

MemberQuad Quad(std::array<double, 4> x, std::array<double, 4> y) { return MemberQuad{x, y}; }

TEST(PerimeterSlabsTest, InsideTest) {
    const MemberQuad square = Quad({0, 4, 4, 0}, {0, 0, 4, 4});
    const MemberQuad diamond = Quad({2, 4, 2, 0}, {0, 2, 4, 2});
    struct Case {
        const MemberQuad* q;
        double x, y;
        bool inside;
    };
    const std::vector<Case> cases = {
        {&square, 2, 2, true},     {&square, 2, 4.04, true},   // 0.05 m to spare along the vertical
        {&square, 2, 4.06, false}, {&square, 4.05, 2, false},  // none beside a vertical edge
        {&square, 4, 2, true},     // on the boundary edge: inside (the other edges end there)
        {&diamond, 2, 4.15, true},  // the vertical through two corners: anywhere in the box
        {&diamond, 0, 2.04, true},  {&diamond, 0, 2.06, false},  // through the leftmost corner only
        {&diamond, 3, 3.2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PointInMemberQuad(*c.q, c.x, c.y, false), c.inside) << c.x << " " << c.y;
    EXPECT_TRUE(PointInMemberQuad(square, 0.00005, 2, true));
}

PunchingOutline Square(double h) {
    PunchingOutline o;
    o.Resize(5);
    const double xs[] = {0, -20, 20, 20, -20, -20}, ys[] = {0, -20, -20, 20, 20, -20};
    for (int i = 1; i <= 5; ++i) o.X[i] = xs[i], o.Y[i] = ys[i], o.Thickness[i] = h;
    return o;
}

TEST(PerimeterSlabsTest, InteriorAndEdgeColumns) {
    const std::vector<PerimeterMember> all = {{7, 1, false, Quad({-5, 5, 5, -5}, {-5, -5, 5, 5})}};
    PunchingOutline o = Square(20);
    MarkPerimeterSlabs(o, all, 0, 0, 20, -1);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(o.VertexMark[j], 7);
        EXPECT_EQ(o.EdgeMark[j], 7);
        EXPECT_EQ(o.Thickness[j], 20);
    }
    // The slab ends at x = 0.1 m: the face at the largest x and its corners are off it.
    const std::vector<PerimeterMember> edge = {{7, 1, false, Quad({-5, 0.1, 0.1, -5}, {-5, -5, 5, 5})}};
    PunchingOutline e = Square(20);
    MarkPerimeterSlabs(e, edge, 0, 0, 20, -1);
    EXPECT_EQ(e.EdgeMark[1], 7);
    EXPECT_EQ(e.EdgeMark[2], 0);
    EXPECT_EQ(e.VertexMark[2], 0);
    EXPECT_EQ(e.Thickness[2], 0);
    EXPECT_EQ(e.Thickness[3], 0);
    EXPECT_EQ(e.Thickness[1], 20);
    // A beam-side vertex off every member takes the slab of the latest mark.
    PunchingOutline b = Square(20);
    b.BeamSideFlag[2] = 1;
    MarkPerimeterSlabs(b, edge, 0, 0, 20, -1);
    EXPECT_EQ(b.VertexMark[2], 7);
    EXPECT_EQ(b.EdgeMark[2], 7);  // its edge too
    // A slab of kind 4 is never marked.
    const std::vector<PerimeterMember> four = {{7, 4, false, all[0].Quad}};
    PunchingOutline k = Square(20);
    MarkPerimeterSlabs(k, four, 0, 0, 20, -1);
    EXPECT_EQ(k.EdgeMark[1], 0);
    EXPECT_EQ(k.Thickness[1], 0);
}

}  // namespace
}  // namespace dralip::test
