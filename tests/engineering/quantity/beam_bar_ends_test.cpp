// The ends of a beam run's bars in the quantity take-off of both programs,
// worked by hand.

#include <gtest/gtest.h>

#include "engineering/quantity/beam_bar_ends.h"

namespace {

// The ends of a beam run's bars: a run that continues laps into the next
// one; an end support takes the depth less three covers and the support up
// to 0.7 m; a confined column wider than 1.5 m with its inner part takes the
// bars fifty diameters from the span's face. Depth 0.5 m, cover 3 cm, 16 mm.
TEST(BeamBarEnds, ContinuingEndAndConfinedSupports) {
    const struct {
        bool continues;
        double outer, inner;
        bool confined;
        double lap, extension, web;
        const char* why;
    } cases[] = {
        {true, 0.2, 0.2, false, 0.56 + 0.2, 0.2, 0.2, "continues: lap 0.56 + 0.2"},
        {false, 0.3, 0.2, false, 0.5 - 0.09 + 0.3, 0.5 - 0.09 + 0.3, 0.3, "end support"},
        {false, 1.0, 0.6, false, 0.5 - 0.09 + 0.7, 0.5 - 0.09 + 0.7, 0.7, "wide support of a plain column: 0.7 m"},
        {false, 1.0, 0.6, true, 0.8 - 0.6, 0.8 - 0.6, 0.8 - 0.6, "wide confined support: 0.05 x 16 - 0.6"},
        {false, 0.9, 0.6, true, 0.5 - 0.09 + 0.7, 0.5 - 0.09 + 0.7, 0.7, "1.5 m exactly is not wider"},
    };
    for (const auto& c : cases) {
        const engineering::BeamBarEnd e = engineering::BeamRunBarEnd(c.continues, c.outer, c.inner, 0.56, 0.5, 3, 16, c.confined);
        EXPECT_NEAR(e.Lap, c.lap, 1e-9) << c.why;
        EXPECT_NEAR(e.Extension, c.extension, 1e-9) << c.why;
        EXPECT_NEAR(e.WebPart, c.web, 1e-9) << c.why;
    }
}

// The ties across a beam's web bars at a stored spacing, on screen: a run
// of 4.0 m clear, 30.6 cm wide, cover 3 cm, stirrups of 8 mm with the hook
// factor 0.6, two web bars and ties at 30 cm: 2 x (whole(400 / 30) + 2) =
// 2 x 15 = 30 ties, each whole(whole(30.6 - 2 x 1.5) + 2 x 8 x 0.6) / 100 =
// whole(27 + 9.6) / 100 = 0.36 m. No spacing, no ties.
TEST(BeamBarEnds, WebBarTiesAtTheStoredSpacing) {
    engineering::BeamBarInput in;
    in.L = 4.3, in.Ln = 4.0, in.bw = 30.6, in.H = 50, in.Cover = 3, in.HookFactor = 0.6;
    in.StirrupSets = 1, in.StirrupDiameter = 8, in.SpacingMiddle = 15, in.SpacingEnd = 0;
    in.WebCount = 2, in.WebDiameter = 12;
    in.TieSpacing = 30;
    const engineering::BeamBarLengths l = engineering::BeamBarLengthsOf(in, engineering::ScreenBeamBarRules());
    EXPECT_DOUBLE_EQ(l.TieCount, 30);
    EXPECT_NEAR(l.Tie, 0.36, 1e-9);
    in.TieSpacing = 0;
    EXPECT_EQ(engineering::BeamBarLengthsOf(in, engineering::ScreenBeamBarRules()).TieCount, 0);
}

}  // namespace
