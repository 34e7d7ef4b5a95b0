// The slab crack width under both programs' rules: the worked case of
// φ10 at 15 cm by hand, the 1.7 and 1.2 rules, the bent bars of Y and the
// single-precision comparison of the generous-area rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engineering/design/bar_area.h"
#include "engineering/design/slab_crack_width.h"

namespace engineering {
namespace {

using D = model::SlabDesignRecord;

const SlabCrackMaterial S420{2, 4200, 1.15};

TEST(SlabCrackWidthCore, HandWorkedBarsUnderBothRules) {
    // c = 2 cm, φ10 at 15 cm, no bent bars: t = 4 + 1 + 1 = 6 cm, A = 90 cm²,
    // σs = 0.7 x 4200 / 1.15 = 2556.52, w = 1.3e-5 x 2556.52 x 180^0.333 = 0.18733 mm.
    for (const SlabCrackRules& rules : {ViewerSlabCrackRules, PrinterSlabCrackRules}) {
        EXPECT_NEAR(SlabCrackWidthOf(10, 15, 1, 5.24, 5.0, S420, rules), 0.187326, 1e-6);
        // With bent bars the area per bar halves: A = 45, w = 1.3e-5 x 2556.52 x 90^0.333 = 0.14872.
        EXPECT_NEAR(SlabCrackWidthOf(10, 15, 2, 5.24, 5.0, S420, rules), 0.148715, 1e-6);
        // 3000 kgf/cm² steel: x 1.7; more than 1.2 x the required area: / 1.2.
        const SlabCrackMaterial S300{2, 3000, 1.15};
        const double plain = SlabCrackWidthOf(10, 15, 1, 5.0, 5.0, S300, rules);
        EXPECT_NEAR(plain, 0.187326 * 3000 / 4200 * 1.7, 1e-6);
        EXPECT_NEAR(SlabCrackWidthOf(10, 15, 1, 6.05, 5.0, S300, rules), plain / 1.2, 1e-9);
        EXPECT_NEAR(SlabCrackWidthOf(10, 15, 1, 6.0, 5.0, S300, rules), plain, 1e-9);  // exactly 1.2: not divided
    }
}

TEST(SlabCrackWidthCore, GenerousAreaInSinglePrecision) {
    // 1.2 x Areq a hair below As in double: the printed chapter divides by
    // 1.2; rounded to single it equals As and the viewer does not.
    const double As = BarAreaPerMetre(10, 15, 0);
    const double Areq = As / 1.2 - 1e-12;
    const double w = SlabCrackWidthOf(10, 15, 1, As, Areq, S420, ViewerSlabCrackRules);
    EXPECT_NEAR(w, 0.187326, 1e-6);
    EXPECT_NEAR(SlabCrackWidthOf(10, 15, 1, As, Areq, S420, PrinterSlabCrackRules), w / 1.2, 1e-12);
}

TEST(SlabCrackWidthCore, SpanDirectionsOfADesignRecord) {
    struct Case {
        std::string name;
        std::int16_t yStraight, yStraightSpacing, yBent, yBentSpacing;
        float asySpan;
        bool xTakes, yTakes;
        double viewer, printer;
    };
    // X: φ10 at 15 cm for 5 cm²/m: 0.18733 mm. Y: φ10 at 15 with bent φ10 at
    // 30 cm for 7 cm²/m (1.2 x 7 = 8.4): the viewer counts the bent bars at 15
    // (10.47 cm²/m, divided by 1.2: 0.12393), the printer at 30 (7.85: 0.14872).
    const Case cases[] = {
        {"X governs", 0, 0, 0, 0, 0, true, true, 0.187326, 0.187326},
        {"Y bent bars", 10, 15, 10, 30, 7.0f, false, true, 0.123929, 0.148715},
        {"no direction", 10, 15, 10, 30, 7.0f, false, false, 0, 0},
        {"a code of 10000 or more", 10000, 15, 0, 0, 7.0f, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D dmx;
        dmx.Set(D::XStraightCode, std::int16_t{10});
        dmx.Set(D::XStraightSpacing, std::int16_t{15});
        dmx.Set(D::AsxSpan, 5.0f);
        dmx.Set(D::YStraightCode, c.yStraight);
        dmx.Set(D::YStraightSpacing, c.yStraightSpacing);
        dmx.Set(D::YBentDiameter, c.yBent);
        dmx.Set(D::YBentSpacing, c.yBentSpacing);
        dmx.Set(D::AsySpan, c.asySpan);
        EXPECT_NEAR(SlabSpanCrackWidth(dmx, c.xTakes, c.yTakes, S420, ViewerSlabCrackRules), c.viewer, 1e-6);
        EXPECT_NEAR(SlabSpanCrackWidth(dmx, c.xTakes, c.yTakes, S420, PrinterSlabCrackRules), c.printer, 1e-6);
    }
}

}  // namespace
}  // namespace engineering
