// The ZUR wrap values of the retrofit table on the cases worked by hand:
// square, circular and elongated columns, the strain limit, the wall mark,
// a panel, an L-shaped polygon column on its outline, and sections without
// a defined ratio.

#include "virmon/performance/hinge_performance_zur.h"

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/number_text.h"

namespace virmon {
namespace {

// One layer of a product 0.166 mm thick, 230000 MPa, elongation 0.021.
constexpr double Tf = 0.166, Ef = 230000, Efu = 0.021;

TEST(ZurWrapTest, SquareColumn) {
    const ZurWrapValues v = ColumnZurWrap(1, 40, 40, 1, Tf, Ef, Efu, 150, 150, 0);
    ASSERT_TRUE(v.Defined);
    EXPECT_NEAR(v.StrainLimit, 0.004, 1e-9);
    EXPECT_NEAR(v.ShapeFactor, 0.3983, 5e-5);
    EXPECT_NEAR(v.Ratio, 0.01660, 5e-6);
    EXPECT_NEAR(v.Pressure, 30.42, 5e-3);
    EXPECT_NEAR(v.Fcc, 223.00, 5e-3);
    EXPECT_NEAR(v.Vf, 12.22, 5e-3);
    // The row's quantities are single-precision values, as the printed
    // table holds them.
    for (const double q : {v.Ratio, v.Pressure, v.Vf})
        EXPECT_EQ(q, static_cast<double>(static_cast<float>(q))) << q;
}

// Printed from the single values as the printed table prints them: a 70 x
// 85 column with two layers gives f1 = 28.247898 and fcc = 150 + 2.4·f1 =
// 217.79495 as a single, whose seven digits 217.7950 print "217.80" (the
// double 217.794955 would print "217.79").
TEST(ZurWrapTest, TheRowPrintsItsSingleValues) {
    const ZurWrapValues v = ColumnZurWrap(1, 70, 85, 2, Tf, Ef, Efu, 150, 150, 0);
    ASSERT_TRUE(v.Defined);
    EXPECT_NEAR(v.Pressure, 28.247898, 5e-5);
    EXPECT_EQ(common::FieldNum(v.Fcc, 7, 2), " 217.80");
}

TEST(ZurWrapTest, CircularColumnIsCappedAtTwiceTheProjectStrength) {
    const ZurWrapValues v = ColumnZurWrap(2, 50, 50, 2, Tf, Ef, Efu, 150, 150, 0);
    EXPECT_NEAR(v.ShapeFactor, 1.0, 1e-12);
    EXPECT_NEAR(v.Ratio, 0.02656, 5e-6);
    EXPECT_NEAR(v.Pressure, 122.18, 5e-3);
    EXPECT_NEAR(v.Fcc, 300.00, 1e-9);
    EXPECT_NEAR(v.Vf, 30.54, 5e-3);
}

TEST(ZurWrapTest, ElongatedColumnKeepsItsStrength) {
    const ZurWrapValues v = ColumnZurWrap(1, 30, 100, 1, Tf, Ef, Efu, 150, 150, 0);
    EXPECT_FLOAT_EQ(v.ShapeFactor, 0.1f);  // the single 0.1
    EXPECT_NEAR(v.Fcc, 150, 1e-12);
    EXPECT_NEAR(v.Vf, 30.54, 5e-3);
    // Exactly three times keeps the confinement gain.
    EXPECT_GT(ColumnZurWrap(1, 90, 30, 1, Tf, Ef, Efu, 150, 150, 0).Fcc, 150);
}

TEST(ZurWrapTest, StrainLimitAndWallMark) {
    EXPECT_FLOAT_EQ(ColumnZurWrap(1, 40, 40, 1, Tf, Ef, 0.006, 150, 150, 0).StrainLimit, 0.003f);
    // εf is a single too: 0.0069 / 2 = 0.00345 prints "0.0035" from its
    // seven digits, as the printed table prints it.
    EXPECT_EQ(common::FieldNum(ColumnZurWrap(1, 40, 40, 1, Tf, Ef, 0.0069, 150, 150, 0).StrainLimit, 6, 4), "0.0035");
    EXPECT_NEAR(ColumnZurWrap(1, 40, 40, 1, Tf, Ef, 0.008, 150, 150, 0).StrainLimit, 0.004, 1e-9);
    EXPECT_EQ(ColumnZurWrap(1, 40, 40, 1, Tf, Ef, Efu, 150, 150, 1).Fcc, 0);
}

TEST(ZurWrapTest, PanelAndSectionsWithoutRatio) {
    const ZurWrapValues p = PanelZurWrap(300, 25, 1, Tf, Ef, Efu);
    ASSERT_TRUE(p.Defined);
    EXPECT_FLOAT_EQ(p.ShapeFactor, 0.1f);
    EXPECT_NEAR(p.Vf, 91.63, 5e-3);
    EXPECT_EQ(p.Fcc, 0);
    // A panel 2 cm thick and a column without size divide by nothing.
    EXPECT_FALSE(PanelZurWrap(300, 2, 1, Tf, Ef, Efu).Defined);
    EXPECT_FALSE(ColumnZurWrap(1, 0, 40, 1, Tf, Ef, Efu, 150, 150, 0).Defined);
}

// An L-shaped polygon column 60 by 40 cm with a 20 cm leg, outline closed
// on its first point. By hand: A = 60·20 + 20·20 = 1600 cm², u = 60 + 20 +
// 40 + 20 + 20 + 40 = 200 cm, d1 = Σ|Δx| = 60 + 40 + 20 = 120 cm, d2 = Σ|Δy|
// = 20 + 20 + 40 = 80 cm; κa = 0.15, ρf = 0.166·200/1600 = 0.02075,
// f1 = 0.5·0.15·0.02075·230000·10·0.004 = 14.3175, Vf = 2·0.166·10·230000·
// 0.004·120/10⁴ = 36.6528 t (the d2 side gives 24.4352), fcc = fcm.
TEST(ZurWrapTest, PolygonColumnOnItsOutline) {
    common::WorkPolygon = common::WorkPolygonState{};
    const float xs[] = {0, 60, 60, 20, 20, 0, 0}, ys[] = {0, 0, 20, 20, 40, 40, 0};
    for (int i = 0; i < 7; ++i) {
        common::WorkPolygon.WorkPolygonX[i + 1] = xs[i];
        common::WorkPolygon.WorkPolygonY[i + 1] = ys[i];
    }
    common::WorkPolygon.WorkPolygonCount = 7;
    const ZurWrapValues v = ColumnZurWrap(3, 60, 40, 1, Tf, Ef, Efu, 150, 150, 0);
    ASSERT_TRUE(v.Defined);
    EXPECT_FLOAT_EQ(v.ShapeFactor, 0.15f);
    EXPECT_NEAR(v.Ratio, 0.02075, 1e-9);
    EXPECT_NEAR(v.Pressure, 14.3175, 5e-5);
    EXPECT_NEAR(v.Vf, 36.6528, 5e-5);
    EXPECT_NEAR(v.Fcc, 150, 1e-12);
    // Without an outline the ratio has no area to divide by.
    common::WorkPolygon = common::WorkPolygonState{};
    EXPECT_FALSE(ColumnZurWrap(3, 60, 40, 1, Tf, Ef, Efu, 150, 150, 0).Defined);
}

}  // namespace
}  // namespace virmon
