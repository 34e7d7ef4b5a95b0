// The crack width of a beam's tension face under the viewer's sheet rules
// and the printed chapter's rules, worked by hand for a 30 cm beam with
// 4 Ø16 bottom bars, 4 cm cover, fyk 4200 kgf/cm², γs 1.15 and fck 300.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/beam_crack_width.h"

namespace {

using namespace engineering;
using K = model::BeamRebarRecord;

BeamCrackRules Sheet() { return {}; }

BeamCrackRules Chapter() {
    BeamCrackRules r;
    r.SlabBeamThirdGroup = false;
    r.RatioWithoutSteel = 0.0025;
    r.SingleTensionArea = false;
    return r;
}

BeamCrackInput HandBeam() {
    BeamCrackInput in;
    in.Groups[0] = {4, 16};
    in.Width = 30;
    in.Cover = 4;
    in.fyk = 4200;
    in.fck = 300;
    in.SteelFactor = 1.15;
    in.SpanRequiredArea = 10;
    return in;
}

// As = 4 · 0.00785 · 16² = 8.0384 cm²; (1.6 + 2) · 4 = 14.4 ≤ 30 cm: one
// layer, hz = 1.6 + 2 · 3.5 + 1 = 9.6 cm, Aef = 288 cm², ρ = 0.027911.
// Crack spacing: srm = 7 + 0.12 · 1.6 / ρ = 13.879 cm; fyd = 3652.17,
// σsr = 30 · √300 = 519.62; wk = 17 · srm · fyd / Es · (1 − 0.7 (σsr/fyd)²)
// = 0.42475 mm. Bar spacing: (288 / 4 · 4)^0.333 · 1.3e-5 · 0.7 · fyd
// = 0.21906 mm (1.2 · 10 cm² is not below As).
TEST(BeamCrackWidthTest, HandBeamUnderBothRules) {
    for (const BeamCrackRules& rules : {Sheet(), Chapter()}) {
        BeamCrackInput in = HandBeam();
        BeamCrackResult r = BeamCrackWidth(in, rules);
        ASSERT_TRUE(r.Given);
        EXPECT_NEAR(r.Steel, 8.0384, 1e-9);
        EXPECT_NEAR(r.TensionArea, 288, 1e-9);
        EXPECT_EQ(r.Layers, 1);
        EXPECT_NEAR(r.Width, 0.42475, 1e-5);
        in.Method = 1;
        EXPECT_NEAR(BeamCrackWidth(in, rules).Width, 0.21906, 1e-5);
        // A generous span area: the bar-spacing width is divided by 1.2.
        in.SpanRequiredArea = 6;
        EXPECT_NEAR(BeamCrackWidth(in, rules).Width, 0.21906 / 1.2, 1e-5);
        // Six bars in 20 cm need two layers: (1.6 + 2) · 6 = 21.6 > 20.
        in.Groups[0] = {6, 16};
        in.Width = 20;
        EXPECT_EQ(BeamCrackWidth(in, rules).Layers, 2);
    }
}

TEST(BeamCrackWidthTest, WhereTheRulesDiffer) {
    // A slab beam, Ø10 at 20 cm in its first and third groups: 3.9277 cm²/m each.
    BeamCrackInput slab = HandBeam();
    slab.SlabBeam = true;
    slab.Groups[0] = {20, 10};
    slab.Groups[2] = {20, 10};
    EXPECT_NEAR(BeamCrackWidth(slab, Sheet()).Steel, 2 * 3.9277298, 1e-6);
    EXPECT_NEAR(BeamCrackWidth(slab, Chapter()).Steel, 3.9277298, 1e-6);

    // No tension steel: no width on the sheet; the chapter takes ρ = 0.0025
    // with the bar taken as Ø14: hz = 1.4 + 7 + 1, Aef = 282 cm²,
    // srm = 7 + 0.12 · 1.4 / 0.0025 = 74.2 cm, wk = 2.2708 mm.
    BeamCrackInput none = HandBeam();
    none.Groups[0] = {};
    EXPECT_FALSE(BeamCrackWidth(none, Sheet()).Given);
    const BeamCrackResult printed = BeamCrackWidth(none, Chapter());
    ASSERT_TRUE(printed.Given);
    EXPECT_NEAR(printed.TensionArea, 282, 1e-9);
    EXPECT_NEAR(printed.Width, 2.27079, 1e-5);

    // No width of section: no concrete around the bars under either rule.
    BeamCrackInput narrow = HandBeam();
    narrow.Width = 0;
    EXPECT_FALSE(BeamCrackWidth(narrow, Sheet()).Given);
    EXPECT_FALSE(BeamCrackWidth(narrow, Chapter()).Given);
    EXPECT_EQ(BeamCrackWidth(narrow, Chapter()).Width, 0);

    // A 30.1 cm web: Aef = 30.1 × 9.6 = 288.96 cm², which the sheet keeps as
    // the single 288.959991 and the chapter as it is.
    BeamCrackInput wide = HandBeam();
    wide.Width = 30.1;
    EXPECT_NEAR(BeamCrackWidth(wide, Sheet()).TensionArea, 288.959991455, 1e-9);
    EXPECT_NEAR(BeamCrackWidth(wide, Chapter()).TensionArea, 288.96, 1e-9);

    // The user-defined bar material of class 5 has Es 550000: the crack
    // spacing width grows by 2000000 / 550000.
    BeamCrackInput user = HandBeam();
    user.UserBars = true;
    EXPECT_NEAR(BeamCrackWidth(user, Sheet()).Width, 0.4247468 * 2000000 / 550000, 1e-5);
}

TEST(BeamCrackWidthTest, TensionGroupsOfTheSupportCase) {
    K own, next;
    own.Set(K::BottomStraightCount, std::int16_t{4});
    own.Set(K::BottomStraightDiameter, std::int16_t{16});
    own.Set(K::TopHangerCount, std::int16_t{2});
    own.Set(K::TopHangerDiameter, std::int16_t{14});
    own.Set(K::EndExtraTopCount, std::int16_t{3});
    own.Set(K::EndExtraTopDiameter, std::int16_t{16});
    own.Set(K::SecondBentUpCount, std::int16_t{1});
    own.Set(K::SecondBentUpDiameter, std::int16_t{12});
    next.Set(K::StartExtraTopCount, std::int16_t{2});
    next.Set(K::StartExtraTopDiameter, std::int16_t{12});
    next.Set(K::BentUpCount, std::int16_t{2});
    next.Set(K::BentUpDiameter, std::int16_t{16});

    CrackBars g[3];
    CrackTensionGroups(own, nullptr, 0, g);
    EXPECT_EQ(g[0].Count, 4);
    EXPECT_EQ(g[0].Diameter, 16);
    EXPECT_EQ(g[2].Diameter, 12);
    // Held at the end: montage, the end's top extras, the second bent bars.
    CrackTensionGroups(own, nullptr, kCrackHeldAtEnd, g);
    EXPECT_EQ(g[0].Diameter, 14);
    EXPECT_EQ(g[1].Count, 3);
    EXPECT_EQ(g[2].Diameter, 12);
    // The next beam's start top extras (2 Ø12) and its bent bars take over.
    CrackTensionGroups(own, &next, kCrackHeldAtEnd, g);
    EXPECT_EQ(g[1].Count, 2);
    EXPECT_EQ(g[1].Diameter, 12);
    EXPECT_EQ(g[2].Count, 2);
    EXPECT_EQ(g[2].Diameter, 16);
    // Without a diameter the neighbour's extras do not replace the beam's own.
    next.Set(K::StartExtraTopDiameter, std::int16_t{0});
    CrackTensionGroups(own, &next, kCrackHeldAtEnd, g);
    EXPECT_EQ(g[1].Count, 3);
}

}  // namespace
