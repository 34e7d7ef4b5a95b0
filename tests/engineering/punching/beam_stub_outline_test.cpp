// The column outline let out along a beam, by the viewer's and the printed
// chapter's rules: a 25 cm beam into the middle of a face of a 40 x 40
// column (the stub at twice its height, at most half its centre line, half
// the line of a wall panel; the thickness of the new face points), a beam
// that ends at the column, one that does not reach it, and a curved beam
// whose faces run towards the middle of its arc.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/arc_points.h"
#include "engineering/punching/beam_stub_outline.h"

namespace engineering {
namespace {


PunchingOutline Square() {
    PunchingOutline o;
    o.Resize(5);
    const double xs[] = {0, -20, 20, 20, -20, -20}, ys[] = {0, -20, -20, 20, 20, -20};
    for (int i = 1; i <= 5; ++i) o.X[i] = xs[i], o.Y[i] = ys[i], o.Thickness[i] = 20 + i;
    return o;
}

// A beam 25 wide along x from the face at x = 20 cm, `length` cm long.
BeamStubInput Beam(double length, bool startsHere = true) {
    BeamStubInput b;
    const double x0 = 0.20, x1 = 0.20 + length / 100;
    if (startsHere) {
        b.Ax = x0, b.Ay = -0.125, b.Bx = x0, b.By = 0.125, b.Cx = x1, b.Cy = -0.125, b.Dx = x1, b.Dy = 0.125;
    } else {
        b.Cx = x0, b.Cy = -0.125, b.Dx = x0, b.Dy = 0.125, b.Ax = x1, b.Ay = -0.125, b.Bx = x1, b.By = 0.125;
    }
    b.StartsHere = startsHere;
    b.Height = 50;
    return b;
}

TEST(BeamStubTest, AStubLetIntoTheFace) {
    struct Case {
        double length;
        bool wallPanel, startsHere;
        double stubEnd;  // x of the stub's far points
    };
    const std::vector<Case> cases = {
        {280, false, true, 120},  // 2 x 50 = 100 from the face
        {280, false, false, 120},
        {120, false, true, 80},   // half the centre line
        {280, true, true, 160},   // a wall panel: half its centre line whatever its height
    };
    // The viewer and the printer cut alike.
    for (const BeamStubRules& rules : {ViewerBeamStubRules, PrintedBeamStubRules})
    for (const Case& c : cases) {
        PunchingOutline o = Square();
        BeamStubInput b = Beam(c.length, c.startsHere);
        b.WallPanel = c.wallPanel;
        ASSERT_EQ(AddBeamStubToOutline(o, b, rules), BeamStubResult::Cut);
        ASSERT_EQ(o.Count, 9) << c.length;
        const std::vector<std::pair<double, double>> want = {{-20, -20}, {20, -20}, {20, -12.5}, {c.stubEnd, -12.5},
                                                             {c.stubEnd, 12.5}, {20, 12.5}, {20, 20}, {-20, 20}, {-20, -20}};
        for (int i = 1; i <= 9; ++i) {
            EXPECT_NEAR(o.X[i], want[i - 1].first, 1e-3) << c.length << " point " << i;
            EXPECT_NEAR(o.Y[i], want[i - 1].second, 1e-3) << c.length << " point " << i;
        }
        EXPECT_EQ(o.BeamSideFlag[4], 1);
        EXPECT_EQ(o.BeamSideFlag[5], 1);
        EXPECT_EQ(o.Thickness[4], 0);
        EXPECT_EQ(o.Thickness[3], 22);  // the face's first point
        EXPECT_EQ(o.Thickness[6], 22);
        EXPECT_EQ(o.Thickness[7], 23);  // old points keep their own
    }
}

TEST(BeamStubTest, AFaceWithoutThicknessTakesItsNeighbours) {
    PunchingOutline o = Square();
    o.Thickness[2] = 0;
    ASSERT_EQ(AddBeamStubToOutline(o, Beam(280), PrintedBeamStubRules), BeamStubResult::Cut);
    EXPECT_EQ(o.Thickness[3], 23);  // the face's end point
    EXPECT_EQ(o.Thickness[6], 21);  // the point before the face
}

TEST(BeamStubTest, ABeamThatDoesNotReachTheOutlineChangesNothing) {
    PunchingOutline o = Square();
    BeamStubInput b = Beam(280);
    b.Ay += 1, b.By += 1, b.Cy += 1, b.Dy += 1;
    ASSERT_EQ(AddBeamStubToOutline(o, b, PrintedBeamStubRules), BeamStubResult::Unchanged);
    EXPECT_EQ(o.Count, 5);
    EXPECT_EQ(o.X[2], 20);
}

TEST(BeamStubTest, ABeamWiderThanTheFaceRunsOutAlongItsLine) {
    PunchingOutline o = Square();
    BeamStubInput b = Beam(280);
    b.Ay = b.Cy = -0.10, b.By = b.Dy = 0.30;  // side 2 passes beside the column
    ASSERT_EQ(AddBeamStubToOutline(o, b, PrintedBeamStubRules), BeamStubResult::Cut);
    const std::vector<std::pair<double, double>> want = {{-20, -20}, {20, -20}, {20, -10}, {120, -10}, {120, 30},
                                                         {20, 30}, {20, 20}, {-20, 20}, {-20, -20}};
    ASSERT_EQ(o.Count, 9);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(o.X[i], want[i - 1].first, 1e-3) << i;
        EXPECT_NEAR(o.Y[i], want[i - 1].second, 1e-3) << i;
    }
}

// An outline of one face the beam's side 2 (y = 12.5 cm) meets: the edge
// from (200, 0) to (-200, 20.95) runs at 180 - atan(20.95 / 400) = 177.0018
// degrees, 2.9982 off the beam's direction (0): within 3, so the viewer
// takes it as running along the beam and finds no face across it: the
// outline stays as it was. By the printer's 57.295 degrees a radian it runs
// at 177.0018 × 57.295 / 57.2957795 = 176.9977, 3.0023 off: a face across
// the beam, met by side 2's line at x = 200 - 400 × 12.5 / 20.95 = -38.66:
// the printer cuts. The other edges run at 358.0 degrees (2.0 off the beam
// in both) and along y from 0 to 7 (beside both sides).
TEST(BeamStubTest, AFaceNearlyAlongTheBeamByEachProgramsDegreesARadian) {
    PunchingOutline o;
    o.Resize(4);
    const double xs[] = {0, 200, -200, 200, 200}, ys[] = {0, 0, 20.95, 7, 0};
    for (int i = 1; i <= 4; ++i) o.X[i] = xs[i], o.Y[i] = ys[i], o.Thickness[i] = 20;
    BeamStubRules printedByTheViewersDegrees = PrintedBeamStubRules;
    printedByTheViewersDegrees.DegreesPerRadian = ViewerBeamStubRules.DegreesPerRadian;
    const struct {
        const char* name;
        BeamStubRules rules;
        BeamStubResult result;
    } cases[] = {{"viewer", ViewerBeamStubRules, BeamStubResult::Unchanged},
                 {"printer", PrintedBeamStubRules, BeamStubResult::Cut},
                 {"printer by the viewer's degrees", printedByTheViewersDegrees, BeamStubResult::Unchanged}};
    for (const auto& c : cases) {
        PunchingOutline cut = o;
        EXPECT_EQ(AddBeamStubToOutline(cut, Beam(280), c.rules), c.result) << c.name;
    }
}

// A curved beam along y = 0 from the column point to x = 8 m, its middle
// 0.4 m off the chord (the beam cut of the viewer worked out the same
// outline by hand): its faces, 30 cm apart, run from the near corners
// towards the arc's middle point (slope 0.4 / 4 = 0.1, up for a positive
// rise, down for a negative one) and cross the face x = 20 at y = +-15 +
// 15 x (+-0.1); the stub end 100 cm along the middle line gives the far
// corners (105.989, -4.901) and (103.019, 24.802), mirrored for the
// negative rise. An arc right of its chord turns the faces below it, not
// back through the column.
TEST(BeamStubTest, ACurvedBeamRunsItsFacesTowardsTheMiddleOfItsArc) {
    const struct {
        double rise;
        std::vector<std::pair<double, double>> want;
    } cases[] = {
        {0.4,
         {{-20, -20}, {20, -20}, {20, -13.5}, {105.989, -4.901}, {103.019, 24.802}, {20, 16.5}, {20, 20}, {-20, 20},
          {-20, -20}}},
        {-0.4,
         {{-20, -20}, {20, -20}, {20, -16.5}, {103.019, -24.802}, {105.989, 4.901}, {20, 13.5}, {20, 20}, {-20, 20},
          {-20, -20}}},
    };
    for (const BeamStubRules& rules : {ViewerBeamStubRules, PrintedBeamStubRules})
    for (const auto& c : cases) {
        PunchingOutline o = Square();
        BeamStubInput b;
        b.Ax = 0.05, b.Ay = 0.15, b.Bx = 0.05, b.By = -0.15;
        b.Cx = 8.05, b.Cy = 0.15, b.Dx = 8.05, b.Dy = -0.15;
        b.StartsHere = true;
        b.Height = 50;
        double rise = c.rise;
        b.Curved = true;
        b.ChordAngle = 0, b.ChordLength = 8;
        b.Turn = common::ArcMiddleTurn(0, 0, 8, 0, rise);
        ASSERT_EQ(AddBeamStubToOutline(o, b, rules), BeamStubResult::Cut);
        ASSERT_EQ(o.Count, 9) << c.rise;
        for (int i = 1; i <= 9; ++i) {
            EXPECT_NEAR(o.X[i], c.want[static_cast<std::size_t>(i - 1)].first, 1e-2) << c.rise << " point " << i;
            EXPECT_NEAR(o.Y[i], c.want[static_cast<std::size_t>(i - 1)].second, 1e-2) << c.rise << " point " << i;
        }
    }
}

// A 14 cm beam into the corner at old point 1 (-20, -20), at 225°: its near
// corners on edge 1 at (-10, -20) and on edge 4 at (-20, -10), 3 m long. The
// sides cross edges 1 and 4, so the part between them is every edge and the
// inner part is cut: old points 2, 3, 4, the near corner on edge 4 (edge 4's
// thickness 24), the stub end at 2 × 50 = 100 cm (less than 300 / 2) from
// the near middle (-15, -15): G = (-15 - 70.711, -15 - 70.711), its corners
// G ± (5, -5); the near corner on edge 1 (21), closed over old point 2. The
// viewer closes with point 2's own thickness 22, the printer with old point
// 1's, 21; all else alike.
TEST(BeamStubTest, TheInnerPartClosesByEachProgramsRule) {
    for (const bool viewer : {true, false}) {
        const BeamStubRules& rules = viewer ? ViewerBeamStubRules : PrintedBeamStubRules;
        PunchingOutline o = Square();
        BeamStubInput b;
        const double f = 3 / std::sqrt(2.0);
        b.Ax = -0.10, b.Ay = -0.20, b.Bx = -0.20, b.By = -0.10;
        b.Cx = b.Ax - f, b.Cy = b.Ay - f, b.Dx = b.Bx - f, b.Dy = b.By - f;
        b.StartsHere = true;
        b.Height = 50;
        ASSERT_EQ(AddBeamStubToOutline(o, b, rules), BeamStubResult::Cut);
        ASSERT_EQ(o.Count, 8);
        const double g = -15 - 100 / std::sqrt(2.0);
        const struct {
            double x, y, t;
            int flag;
        } want[] = {{20, -20, 22, 0},    {20, 20, 23, 0},    {-20, 20, 24, 0},          {-20, -10, 24, 0},
                    {g - 5, g + 5, 0, 1}, {g + 5, g - 5, 0, 1}, {-10, -20, 21, 0}, {20, -20, viewer ? 22.0 : 21.0, 0}};
        for (int i = 1; i <= 8; ++i) {
            const auto& w = want[i - 1];
            EXPECT_NEAR(o.X[i], w.x, 1e-3) << viewer << " point " << i;
            EXPECT_NEAR(o.Y[i], w.y, 1e-3) << viewer << " point " << i;
            EXPECT_EQ(o.Thickness[i], w.t) << viewer << " point " << i;
            EXPECT_EQ(o.BeamSideFlag[i], w.flag) << viewer << " point " << i;
        }
    }
}

}  // namespace
}  // namespace engineering
