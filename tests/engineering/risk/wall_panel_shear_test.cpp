// The shear capacity of a wall panel by the rules of each program, worked by
// hand.

#include "engineering/risk/wall_panel_shear.h"

#include <gtest/gtest.h>

namespace engineering::risk {
namespace {

// A panel 25 x 300 cm (Ac 7500 cm2), fct 17.5, fyw 4200, data level 1:
// Vc = 0.65 x 17.5 x 7500 / 1000 = 85.3125 t; ties of 8 mm: 2 legs across
// (Y), Int(300 / 20) + 1 = 16 along (X); AshX = 16 x 0.00785 x 64 =
// 8.0384 cm2, AshY = 2 x 0.00785 x 64 = 1.0048 cm2.
TEST(WallPanelShear, TheSpacingEachProgramTakes) {
    struct Case {
        double s, sc;
        WallPanelShearRules rules;
        double spacing;
    } cases[] = {
        {20, 10, PrintedWallPanelShearRules, 10},  // the confinement spacing, being smaller
        {20, 10, ViewerWallPanelShearRules, 20},
        {10, 20, PrintedWallPanelShearRules, 10},
        {0, 15, PrintedWallPanelShearRules, 20},  // 15 is not below 0: none left
        {0, 15, ViewerWallPanelShearRules, 15},
        {0, 0, PrintedWallPanelShearRules, 20},
        {0, 0, ViewerWallPanelShearRules, 20},
    };
    for (const Case& c : cases) {
        const WallPanelShear w = WallPanelShearCapacity(25, 300, 7500, 8, c.s, c.sc, 17.5, 4200, 1.0, c.rules);
        EXPECT_EQ(w.Spacing, c.spacing) << c.s << " " << c.sc;
        EXPECT_EQ(w.LegsX, 16);
        EXPECT_EQ(w.LegsY, 2);
        // VrX = 85.3125 + 8.0384 x 25 x 4200 / s / 1000: 844.032 / s added.
        EXPECT_NEAR(w.VrX, 85.3125 + 844.032 / c.spacing, 1e-9);
        // VrY = 85.3125 + 1.0048 x 300 x 4200 / s / 1000: 1266.048 / s added.
        EXPECT_NEAR(w.VrY, 85.3125 + 1266.048 / c.spacing, 1e-9);
    }
    // A 5 mm tie counts as 6; data level 0.9 scales both shares.
    const WallPanelShear w = WallPanelShearCapacity(300, 25, 7500, 5, 20, 0, 17.5, 4200, 0.9, PrintedWallPanelShearRules);
    EXPECT_EQ(w.Diameter, 6);
    EXPECT_EQ(w.LegsY, 21);  // Int(300 / 15) + 1
    EXPECT_NEAR(w.VrX, (85.3125 + 2 * 0.00785 * 36 * 300 * 4200 / 20 / 1000.0) * 0.9, 1e-9);
}

}  // namespace
}  // namespace engineering::risk
