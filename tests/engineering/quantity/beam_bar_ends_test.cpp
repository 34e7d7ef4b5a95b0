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

}  // namespace
