// A single footing's concrete and formwork in the quantity take-off, worked
// by hand.

#include <gtest/gtest.h>

#include "engineering/quantity/single_footing_volume.h"

namespace {

TEST(SingleFootingVolume, FlatAndSloped) {
    const struct {
        const char* what;
        double bx, by, D, Dk, option, tx, ty;
        double edge, concrete, formwork;
    } cases[] = {
        // 2 x 2 m, 60 cm: 2.4 m³, 2 x 4 x 0.6 = 4.8 m².
        {"flat", 2, 2, 60, 0, 0, 40, 40, 60, 2.4, 4.8},
        {"edge as deep as the footing", 2, 2, 60, 60, 0, 40, 40, 60, 2.4, 4.8},
        // The option's 30 cm edge under a 40 x 40 column: 4 x 0.3 + (0.16 + 4) / 2 x 0.3 = 1.824 m³, 2.4 m².
        {"sloped by the option", 2, 2, 60, 0, 30, 40, 40, 30, 1.824, 2.4},
        // Its own 30 cm edge under a 50 x 50 face: 0.3 x 4 + 0.3 x (4 + 0.25) / 2 = 1.8375 m³, 0.3 x 8 = 2.4 m².
        {"its own edge", 2, 2, 60, 30, 0, 50, 50, 30, 1.8375, 2.4},
        {"its own edge before the option's", 2, 2, 60, 30, 20, 50, 50, 30, 1.8375, 2.4},
        // The quantity demo's F1, 1.10 x 1.10 m, 60 cm with a 30 cm edge under a 30 x 30 column:
        // 0.3 x 1.21 + 0.3 x (1.21 + 0.09) / 2 = 0.558 m³, 0.3 x 4.4 = 1.32 m².
        {"the demo's F1", 1.1, 1.1, 60, 30, 0, 30, 30, 30, 0.558, 1.32},
    };
    for (const auto& c : cases) {
        const engineering::SingleFootingMeasure m =
            engineering::SingleFootingVolume(c.bx, c.by, c.D, c.Dk, c.option, c.tx, c.ty);
        EXPECT_NEAR(m.EdgeDepth, c.edge, 1e-12) << c.what;
        EXPECT_NEAR(m.Concrete, c.concrete, 1e-9) << c.what;
        EXPECT_NEAR(m.Formwork, c.formwork, 1e-9) << c.what;
    }
}

}  // namespace
