// A beam entering a 60 x 60 cm column given as a polygon (corners at
// ±0.30 m), 30 cm wide, running along +x from the joint.

#include <gtest/gtest.h>

#include "engineering/joints/polygon_joint_band.h"

namespace engineering {
namespace {

PolygonBandInput Square(double y, double width) {
    PolygonBandInput in;
    in.Outline = {{-0.3, -0.3}, {0.3, -0.3}, {0.3, 0.3}, {-0.3, 0.3}, {-0.3, -0.3}};
    const double h = width / 200;
    in.Near = {0, y};
    in.Far = {5, y};
    in.NearFirst = {0, y + h};
    in.FarFirst = {5, y + h};
    in.NearSecond = {0, y - h};
    in.FarSecond = {5, y - h};
    in.BeamWidth = width;
    return in;
}

TEST(PolygonJointBand, TheBestCoveredSideGivesTheDistancesAndTheWidth) {
    struct Case {
        double y;             // the beam's centre line (m)
        double b, w, chord;   // expected b1 = b2 (m), width (cm), chord (m)
    };
    // The two sides across the beam (x = ±0.30) have the same mean distance
    // (0.30) and cover the whole band (30 cm): the first, x = +0.30, wins,
    // b1 = b2 = 0.30 / 2 = 0.15, w = 30. Line 2 cuts that side into
    // 0.30 + y and 0.30 - y: q = 100 (0.30 - |y|), and 2q above 30 sets
    // w = 2q, b1 = b2 = q / 100: y = 0 gives 60 and 0.30, y = 0.10 gives 40
    // and 0.20. Every line crosses x = -0.30 and x = +0.30: chords 0.60.
    for (const Case k : {Case{0, 0.3, 60, 0.6}, Case{0.1, 0.2, 40, 0.6}}) {
        const PolygonBand r = PolygonBandOf(Square(k.y, 30));
        EXPECT_EQ(r.Outside, 4) << k.y;
        EXPECT_TRUE(r.SideFound) << k.y;
        EXPECT_NEAR(r.B1, k.b, 1e-6) << k.y;
        EXPECT_NEAR(r.B2, k.b, 1e-6) << k.y;
        EXPECT_NEAR(r.Width, k.w, 1e-4) << k.y;
        EXPECT_TRUE(r.ChordFound) << k.y;
        EXPECT_NEAR(r.Chord, k.chord, 1e-6) << k.y;
    }
}

TEST(PolygonJointBand, ABeamWiderThanTheColumnTakesItWhole) {
    const PolygonBand r = PolygonBandOf(Square(0, 80));
    EXPECT_EQ(r.Outside, 0);
    EXPECT_FALSE(r.SideFound);
}

}  // namespace
}  // namespace engineering
