// The measures of single members of the take-off, from the worked numbers:
// a beam run's stirrups (its concrete and formwork are
// tests/engineering/quantity/beam_formwork_test.cpp), shell surfaces and the
// wall thickness classes.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/quantity/beam_bar_ends.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"

namespace {

TEST(BeamRun, Stirrups) {
    const struct {
        double L, h, se, sm, count;
    } cases[] = {
        {4, 50, 10, 20, 22 + 9},   // 22 end stirrups over 2.2 m, 9 in the middle 1.8 m
        {2.5, 50, 10, 20, 25},     // less than 0.5 m left: all at the end spacing
        {4, 50, 0, 20, 20},        // one spacing
        // Clear lengths as the single-precision records hold them (4.70 m
        // reads 4.6999998): 12 end stirrups at 20 cm over 2.40 m, then
        // 230 / 10 = 23 and 130 / 10 = 13 in the middle.
        {static_cast<float>(4.7), 50, 20, 10, 12 + 23},
        {static_cast<float>(3.7), 50, 20, 10, 12 + 13},
        {static_cast<float>(4.7), 50, 0, 10, 47},
    };
    for (const auto& c : cases) EXPECT_EQ(engineering::BeamStirrupCount(c.L, c.h, c.se, c.sm), c.count) << c.L;
}

// The ties across 4 web bars of a 25 cm beam, 4 m clear, every 40 cm, 8 mm
// stirrups with the hook factor 1: 4 x (10 + 2) = 48 ties of
// whole(whole(25 - 3) + 16) / 100 = 0.38 m; no spacing, no ties.
TEST(BeamRun, WebBarTies) {
    engineering::BeamBarInput in;
    in.L = 4.3, in.Ln = 4, in.bw = 25, in.H = 50, in.Cover = 3, in.HookFactor = 1;
    in.StirrupSets = 1, in.StirrupDiameter = 8, in.SpacingMiddle = 20;
    in.TieSpacing = 40, in.WebCount = 4, in.WebDiameter = 12, in.AnyColumn = true;
    const auto ties = [&] { return engineering::BeamBarLengthsOf(in, engineering::ScreenBeamBarRules()); };
    EXPECT_EQ(ties().TieCount, 48);
    EXPECT_NEAR(ties().Tie, 0.38, 1e-12);
    // 4.70 m as a single-precision length: 4 x (470 / 10 + 2) = 196.
    in.Ln = static_cast<float>(4.7), in.TieSpacing = 10;
    EXPECT_EQ(ties().TieCount, 196);
    in.TieSpacing = 0;
    EXPECT_EQ(ties().TieCount, 0);
    in.TieSpacing = 40, in.WebCount = 0;
    EXPECT_EQ(ties().TieCount, 0);
}

TEST(WallClasses, NewThicknessesTakeFreeClassesUntilTenAreTaken) {
    virmon::Quantities = virmon::QuantityState{};
    EXPECT_EQ(virmon::WallThicknessClass(10), 1);
    EXPECT_EQ(virmon::WallThicknessClass(20), 2);
    EXPECT_EQ(virmon::WallThicknessClass(20), 2);
    for (int t = 3; t <= 10; ++t) EXPECT_EQ(virmon::WallThicknessClass(t * 10), t);
    // An eleventh thickness joins the nearest class.
    EXPECT_EQ(virmon::WallThicknessClass(24), 2);
    EXPECT_EQ(virmon::WallThicknessClass(99), 10);
}

}  // namespace

// The fill kind that the fill heading counts and that decides the rib side
// formwork: a void slab is kind 4 whatever its fill code says.
TEST(SlabFill, KindOfRibbedVoidAndPlainSlabs) {
    struct Case {
        std::int16_t ribWidth, ribSpacing, fillCode;
        std::uint8_t voidByte;
        int kind;
    };
    const Case cases[] = {
        {12, 50, 305, 0, 3},  // joist slab with fill kind 3, topping 5 cm
        {12, 50, 305, 2, 4},  // the same code on a void slab
        {12, 50, 105, 0, 1},
        {12, 50, 507, 0, 0},  // a hundreds part of 5 or more is kind 0
        {0, 50, 305, 0, 0},   // no ribs
        {12, 0, 305, 2, 0},
    };
    for (const Case& c : cases) {
        model::FloorEntry e;
        e.V7 = c.ribWidth;
        e.V8 = c.ribSpacing;
        e.V13 = c.fillCode;
        e.V25 = c.voidByte;
        EXPECT_EQ(virmon::SlabFillKind(e), c.kind) << c.fillCode << " " << int(c.voidByte);
    }
}
