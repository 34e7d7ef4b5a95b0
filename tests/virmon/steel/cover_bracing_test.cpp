// The bracing of a cover: X pairs of diagonals over bands of purlins, their
// bolt rows and crossing bolts, and the plates in the brace plane.

#include "tests/virmon/steel/cover_fixture.h"

namespace {

using namespace virmon;
using model::Model;

using CoverBracing = CoverListsTest;

// Brace k of cover c: "UPN 100" up to purlin `upper`, `bolts` of 16 mm per end.
model::SteelShellRowC& Brace(int c, int k, float upper, int bolts = 2) {
    model::SteelShellEntry& e = Model.SteelShellTable[c];
    e.RowCountC = static_cast<std::int16_t>(std::max<int>(e.RowCountC, k));
    model::SteelShellRowC& b = e.RowsC[k];
    b.V1 = 2;
    b.V2 = upper;
    b.V3 = 16;
    b.V4 = static_cast<std::uint8_t>(bolts);
    return b;
}

model::PointRow& Plate(int c, int j, int points) {
    model::SteelShellEntry& e = Model.SteelShellTable[c];
    e.RowCountD = static_cast<std::int16_t>(std::max<int>(e.RowCountD, j));
    model::PointRow& p = e.RowsD[j];
    p.PointCount = static_cast<std::int16_t>(points);
    for (int i = 1; i <= points; ++i) {
        const double a = 2 * 3.14159265358979 * i / points;
        p.Points[i] = {static_cast<float>(1 + 0.3 * std::cos(a)), static_cast<float>(1 + 0.3 * std::sin(a))};
    }
    return p;
}

TEST_F(CoverBracing, EachBraceSpansItsBandOfPurlinsWithTwoDiagonalsInThreePieces) {
    Roof(1, 5);
    Brace(1, 1, 3);
    Brace(1, 2, 5);
    Brace(1, 3, 9);  // a band past the five purlins: not drawn
    const Blocks b = Build(1);
    EXPECT_EQ(Braces(b), 2 * 3);
    // Their plan extents along the slope: purlins 1..3 (0.5 to 3.5) and
    // 3..5 (3.5 to 6.5), shifted by the flange half-width 0.025.
    std::vector<std::pair<double, double>> spans;
    for (const auto& k : b)
        if (k.Mode == glc::Quads && Hue(k, 0.8, 1.0, 0.6)) spans.push_back({Min(k.Vertices)[2], Max(k.Vertices)[2]});
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_LT(spans[0].first, 0.6);
    EXPECT_GT(spans[1].second, 3.3);
    EXPECT_LT(spans[1].second, 3.7);
    EXPECT_GT(spans[3].first, 3.3);
    EXPECT_GT(spans[4].second, 6.3);
    // Two rows of two at each of the six ends and two crossing bolts per brace.
    EXPECT_EQ(static_cast<int>(BoltHeads(b).size()) - 5 * 4, 2 * (6 * 2 + 2));
}

TEST_F(CoverBracing, BoltRowsStartTwoAndAHalfDiametersInAndStepThree) {
    Roof(1, 3).V24 = 3;  // one cleat bolt per end, out of the way at x 0 and 6
    Brace(1, 1, 3, 2);
    // Diagonal 2's bolts lie on the line from the end side at purlin 1 to
    // the start side at purlin 3 (no trims): from its start 0.04, then 0.048.
    const double y0 = 0.5 + 0.025, y1 = 3.5 + 0.025;
    const double len = std::hypot(6.0, y1 - y0);
    std::vector<double> along;
    for (const auto& h : BoltHeads(Build(1))) {
        // Distance from the line through (6, y0) and (0, y1), and along it.
        const double dx = h[0] - 6, dy = h[2] - y0;
        const double ux = -6 / len, uy = (y1 - y0) / len;
        if (std::abs(dx * uy - dy * ux) > 1e-3) continue;
        along.push_back(dx * ux + dy * uy);
    }
    std::sort(along.begin(), along.end());
    // Its two end rows and its two crossing bolts (4 diameters from the middle).
    ASSERT_EQ(along.size(), 6u);
    EXPECT_NEAR(along[0], 0.04, 1e-4);
    EXPECT_NEAR(along[1], 0.088, 1e-4);
    EXPECT_NEAR(along[2], len / 2 - 0.064, 1e-4);
    EXPECT_NEAR(along[3], len / 2 + 0.064, 1e-4);
    EXPECT_NEAR(along[5], len - 0.04, 1e-4);
    EXPECT_NEAR(along[4], len - 0.088, 1e-4);
}

TEST_F(CoverBracing, WithoutGapsTheFirstDiagonalsHalvesMeetAtTheMiddle) {
    Roof(1, 3);
    model::SteelShellRowC& b = Brace(1, 1, 3);
    b.V6 = b.V7 = 0;
    std::vector<std::vector<std::array<double, 3>>> pieces;
    for (const auto& k : Build(1))
        if (k.Mode == glc::Quads && Hue(k, 0.8, 1.0, 0.6)) pieces.push_back(k.Vertices);
    ASSERT_EQ(pieces.size(), 3u);
    double nearest = 1e9;
    for (const auto& p : pieces[0])
        for (const auto& q : pieces[1])
            nearest = std::min(nearest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    EXPECT_LT(nearest, 1e-4);
    b.V6 = b.V7 = 0.1f;
    pieces.clear();
    for (const auto& k : Build(1))
        if (k.Mode == glc::Quads && Hue(k, 0.8, 1.0, 0.6)) pieces.push_back(k.Vertices);
    nearest = 1e9;
    for (const auto& p : pieces[0])
        for (const auto& q : pieces[1])
            nearest = std::min(nearest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    EXPECT_NEAR(nearest, 0.2, 0.01);
}

TEST_F(CoverBracing, PlatesOfThreeToTenPointsAreDrawnWithASideFaceEach) {
    struct Case {
        int points, sides;
    };
    for (const Case c : {Case{2, 0}, Case{3, 3}, Case{10, 10}}) {
        Roof(1, 3).V31 = 12;
        Plate(1, 1, c.points);
        int sides = -1;
        for (const auto& k : Build(1))
            if (k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4)) sides = static_cast<int>(k.Vertices.size() / 4);
        EXPECT_EQ(std::max(sides, 0), c.sides) << c.points;
    }
}

TEST_F(CoverBracing, APlateLiesUnderTheRoofPlaneAndOnAWallFollowsTheBracePlane) {
    Roof(1, 3).V31 = 10;
    Plate(1, 1, 4);
    auto levels = [&](int c, int axis) {
        double lo = 1e9, hi = -1e9;
        for (const auto& k : Build(c))
            if (k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4))
                for (const auto& v : k.Vertices) lo = std::min(lo, v[axis]), hi = std::max(hi, v[axis]);
        return std::pair{lo, hi};
    };
    // A roof's plates: from its plane (level 6) to 10 mm under it; no braces needed.
    auto [lo, hi] = levels(1, 1);
    EXPECT_NEAR(lo, 5.99, 1e-4);
    EXPECT_NEAR(hi, 6.0, 1e-4);
    // A wall with a negative normal offset: the brace plane turns to -n
    // (plan y growing here is n) at 0.1 - t; the plate from there to t
    // further out along -n.
    model::SteelShellEntry& w = Wall(2, 0.0f, 3.0f, 3);
    w.V14 = -0.1f;
    w.V31 = 10;
    Plate(2, 1, 4);
    auto [ylo, yhi] = levels(2, 2);
    EXPECT_NEAR(ylo, -0.1, 1e-4);
    EXPECT_NEAR(yhi, -0.09, 1e-4);
}

}  // namespace
