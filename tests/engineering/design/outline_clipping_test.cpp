/*
 * Checks cutting a closed section outline with an axis-parallel line, against hand values and
 * against a second routine. ClipSectionOutline returns the kept polygon with its area and
 * centroid; ClippedSectionArea writes just those two numbers through references. The first tests
 * pin the clipped polygon, and its results then serve as the reference for the area-only routine.
 * The last test separates that routine's two ways of holding cut points. The rectangle below is
 * shared by all the tests.
 */
#include "engineering/design/outline_clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engineering::ClipSectionOutline;

// 40 x 60 rectangle, closed, counter-clockwise.
const std::vector<float> RX = {0, 40, 40, 0, 0};
const std::vector<float> RY = {0, 0, 60, 60, 0};

TEST(ClipSectionOutline, CasesTable) {
    struct Row {
        const char* name;
        int mode;
        double c;
        int points;
        // The centroid is a coordinate across the cut line: X for modes 1 and 2, Y for modes 3 and
        // 4.
        double area, centroid;
    };
    // Modes 1 and 2 keep X >= c and X <= c, modes 3 and 4 keep Y >= c and Y <= c. Mode 4 at 15
    // leaves 40 x 15 = 600 with its centroid at 7.5.
    const Row rows[] = {
        {"mode 1 at 30", 1, 30, 5, 600, 35},
        {"mode 4 at 15", 4, 15, 5, 600, 7.5},
        {"edge on the line keeps the whole", 2, 40, 8, 2400, 20},
        {"cut beyond the far face", 3, -10, 5, 2400, 30},
        {"nothing kept", 1, 50, 1, 0, 0},
        {"through the X = 0 edge, mode 2: no area", 2, 0, 6, 0, 0},
        {"unknown mode keeps nothing", 7, 10, 1, 0, 0},
    };
    for (const Row& r : rows) {
        const auto k = ClipSectionOutline(r.mode, r.c, RX, RY);
        // The count doesn't tell whether anything is left: an empty result still has 1 point, and
        // a cut along an edge can give 6 points with no area.
        EXPECT_EQ(k.PointCount, r.points) << r.name;
        EXPECT_NEAR(k.Area, r.area, 1e-9) << r.name;
        EXPECT_NEAR(k.Centroid, r.centroid, 1e-9) << r.name;
    }
    const auto k = ClipSectionOutline(1, 30, RX, RY);
    EXPECT_EQ(k.X, (std::vector<float>{30, 40, 40, 30, 30}));
    EXPECT_EQ(k.Y, (std::vector<float>{0, 0, 60, 60, 0}));
}

TEST(ClipSectionOutline, ClockwiseAndVertexCuts) {
    std::vector<float> cx(RX.rbegin(), RX.rend()), cy(RY.rbegin(), RY.rend());
    const auto a = ClipSectionOutline(3, 20, RX, RY);
    const auto b = ClipSectionOutline(3, 20, cx, cy);
    EXPECT_NEAR(a.Area, 1600, 1e-9);
    EXPECT_NEAR(b.Area, a.Area, 1e-9);
    EXPECT_NEAR(b.Centroid, a.Centroid, 1e-9);
    EXPECT_NEAR(a.Centroid, 40, 1e-9);
    // A triangle cut through its apex vertex and a hair away.
    const std::vector<float> tx = {0, 40, 20, 0}, ty = {0, 0, 30, 0};
    // The apex is at x = 20, where the triangle is 30 high, so moving the cut by 0.0001 removes
    // about 0.003 of the 300.
    const auto at = ClipSectionOutline(1, 20, tx, ty);
    const auto near = ClipSectionOutline(1, 20.0001, tx, ty);
    EXPECT_NEAR(at.Area, 300, 1e-6);
    EXPECT_NEAR(near.Area, at.Area, 0.01);
}

}  // namespace

namespace {

// The area-only cut gives ClipSectionOutline's area and centroid, for every
// mode, on both orientations and on an L-shaped outline.
TEST(ClippedSectionArea, AgreesWithTheClippedOutline) {
    const std::vector<float> lx = {0, 60, 60, 20, 20, 0, 0}, ly = {0, 0, 20, 20, 50, 50, 0};
    std::vector<float> cx(RX.rbegin(), RX.rend()), cy(RY.rbegin(), RY.rend());
    const std::vector<std::pair<const std::vector<float>*, const std::vector<float>*>> outlines = {
        {&RX, &RY}, {&cx, &cy}, {&lx, &ly}};
    for (const auto& [x, y] : outlines)
        for (int mode = 0; mode <= 5; ++mode)
            for (double c : {-10.0, 0.0, 12.5, 20.0, 33.3, 60.0, 70.0}) {
                const auto k = ClipSectionOutline(mode, c, *x, *y);
                // Starting at -1 exposes an output left unwritten when nothing is kept, since 0 is
                // expected there.
                double area = -1, centroid = -1;
                engineering::ClippedSectionArea(mode, c, x->data(), y->data(), x->size(), area, centroid);
                EXPECT_NEAR(area, k.Area, 1e-9) << mode << " " << c;
                EXPECT_NEAR(centroid, k.Centroid, 1e-9) << mode << " " << c;
            }
}

}  // namespace

namespace {

// The points of the cut held in double precision (the capacity tables) or
// rounded to float as the clipped outline stores them: a cut line that no
// float holds shows the difference, the double path giving the hand value.
TEST(ClippedSectionArea, CutPointsInDoubleOrAsStored) {
    struct Row {
        int mode;
        double c, area, centroid;
    };
    const Row rows[] = {
        {3, 20.1, 40 * 39.9, (20.1 + 60) / 2},
        {2, 12.7, 12.7 * 60, 12.7 / 2},
        {1, 33.3, 6.7 * 60, (33.3 + 40) / 2},
    };
    for (const Row& r : rows) {
        double area = 0, centroid = 0;
        engineering::ClippedSectionArea(r.mode, r.c, RX.data(), RY.data(), RX.size(), area, centroid,
                                        engineering::CutPoints::Double);
        EXPECT_NEAR(area, r.area, 1e-9) << r.mode << " " << r.c;
        EXPECT_NEAR(centroid, r.centroid, 1e-12) << r.mode << " " << r.c;
        double stored = 0, storedCentroid = 0;
        engineering::ClippedSectionArea(r.mode, r.c, RX.data(), RY.data(), RX.size(), stored, storedCentroid,
                                        engineering::CutPoints::StoredAsFloat);
        // The float nearest 20.1 is about 3.8e-7 too large, which over a width of 40 shifts the
        // area by about 1.5e-5, well above this threshold.
        EXPECT_GT(std::fabs(stored - area), 1e-7) << r.mode << " " << r.c;
        EXPECT_NEAR(stored, ClipSectionOutline(r.mode, r.c, RX, RY).Area, 1e-12) << r.mode << " " << r.c;
    }
}

}  // namespace
