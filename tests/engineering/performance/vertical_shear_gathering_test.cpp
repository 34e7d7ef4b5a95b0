#include "engineering/performance/vertical_shear_gathering.h"

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"

namespace engineering {
namespace {

using VR = model::VerticalRebarRecord;

// Code 12 (t = 1, u = 2): the side with more cross ties runs along the
// longer side; code 123 is where the two readings of t part: its tens digit
// 2 on screen, 123 / 10 = 12 in print.
TEST(TieCodeLegs, ByShapeLayoutAndRules) {
    struct Case {
        const char* name;
        std::int32_t code, layout;
        double b, h;
        double screenX, screenY, printedX, printedY;
    };
    const Case cases[] = {
        {"b < h", 12, 0, 30, 60, 6, 4, 6, 4},
        {"b > h", 12, 0, 60, 30, 4, 6, 4, 6},
        {"a square laid out by side 2", 12, 2, 40, 40, 6, 4, 6, 4},
        {"a square laid out by side 1", 12, 1, 40, 40, 4, 6, 4, 6},
        {"a square laid out by areas", 12, 0, 40, 40, 2, 2, 2, 2},
        {"a three-digit code", 123, 0, 30, 60, 8, 6, 8, 26},
    };
    for (const Case& c : cases) {
        const TieLegs screen = TieCodeLegs(c.code, c.layout, c.b, c.h, ScreenTieCodeRules);
        const TieLegs print = TieCodeLegs(c.code, c.layout, c.b, c.h, PrintedTieCodeRules);
        EXPECT_EQ(screen.X, c.screenX) << c.name;
        EXPECT_EQ(screen.Y, c.screenY) << c.name;
        EXPECT_EQ(print.X, c.printedX) << c.name;
        EXPECT_EQ(print.Y, c.printedY) << c.name;
    }
}

// A closed 40 × 60 rectangle: (40 + 40) / 2 and (60 + 60) / 2; a closed
// right triangle with legs 30 and 40: (30 + 30) / 2 and (40 + 40) / 2.
TEST(OutlineWrapWidths, HalfTheStepsAlongTheOutline) {
    common::WorkPolygonState w;
    const float rx[] = {0, 40, 40, 0, 0}, ry[] = {0, 0, 60, 60, 0};
    w.WorkPolygonCount = 5;
    for (int i = 1; i <= 5; ++i) w.WorkPolygonX[i] = rx[i - 1], w.WorkPolygonY[i] = ry[i - 1];
    WrapWidths r = OutlineWrapWidths(w);
    EXPECT_DOUBLE_EQ(r.X, 40);
    EXPECT_DOUBLE_EQ(r.Y, 60);
    const float tx[] = {-10, 20, -10, -10}, ty[] = {5, 5, 45, 5};
    w.WorkPolygonCount = 4;
    for (int i = 1; i <= 4; ++i) w.WorkPolygonX[i] = tx[i - 1], w.WorkPolygonY[i] = ty[i - 1];
    r = OutlineWrapWidths(w);
    EXPECT_DOUBLE_EQ(r.X, 30);
    EXPECT_DOUBLE_EQ(r.Y, 40);
    w.WorkPolygonCount = 0;
    r = OutlineWrapWidths(w);
    EXPECT_EQ(r.X, 0);
    EXPECT_EQ(r.Y, 0);
}

// Product 3 of the library: tf = 0.165 mm, Ef = 2.3e6 kgf/cm², εfu = 0.015,
// so εf = min(0.0075, 0.004) = 0.004; two layers over 40 and 60 cm:
// 2·2·0.165·10·2.3e6·0.004·40/10000 = 242.88 t and 364.32 t.
TEST(WrapSharesOf, FromTheTieRecordsProduct) {
    const model::BarLibraryState saved = model::BarLibraries;
    model::ZurEntry& z = model::BarLibraries.ZurTable[3];
    z.Thickness = 0.165f;
    z.Modulus = 2.3e6f;
    z.Elongation = 0.015f;
    VR bars;
    bars.Set(VR::ZurProduct, std::uint8_t{3});
    bars.Set(VR::ZurLayers, std::uint8_t{2});
    WrapShares s = WrapSharesOf(bars, 40, 60);
    EXPECT_NEAR(s.X, 242.88, 1e-3);
    EXPECT_NEAR(s.Y, 364.32, 1e-3);
    bars.Set(VR::ZurLayers, std::uint8_t{0});
    s = WrapSharesOf(bars, 40, 60);
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.Y, 0);
    bars.Set(VR::ZurLayers, std::uint8_t{2});
    bars.Set(VR::ZurProduct, std::uint8_t{model::MaxZurProducts + 1});  // outside the library
    s = WrapSharesOf(bars, 40, 60);
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.Y, 0);
    model::BarLibraries = saved;
}

}  // namespace
}  // namespace engineering
