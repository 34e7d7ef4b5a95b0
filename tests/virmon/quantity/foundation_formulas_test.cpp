// The measures of single foundation members and of the building pit, from
// the worked numbers: strip stirrups, a mat panel,
// the overlap of two crossing webs, the end zones of a wall-like column and
// the excavation under a square outline.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials_state.h"
#include "engineering/quantity/excavation_volume.h"
#include "model/settings/options_file.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_tables.h"

namespace {

using virmon::Quantities;

TEST(StripStirrups, EndZonesOfTwiceTheDepth) {
    const struct {
        double L, H, sm, se;
        int count;
    } cases[] = {
        {4, 60, 20, 10, 32},  // 100L - 4H = 160 > 100: 8 + 2 x 12
        {1.5, 60, 20, 10, 15},  // 150 - 240 <= 100: all at the end spacing
        {4, 60, 20, 0, 20},   // no end zones
    };
    for (const auto& c : cases) EXPECT_EQ(virmon::StripStirrupCount(c.L, c.H, c.sm, c.se), c.count) << c.L;
}

TEST(Excavation, SquareOutlineTwoMetresDeep) {
    // Five rows, the last repeating the first, ground 0, foundation -2 m:
    // bottom 12 x 12, top 13.33 x 13.33.
    const std::vector<double> x = {0, 10, 10, 0, 0}, y = {0, 0, 10, 10, 0}, z = {0, 0, 0, 0, 0};
    EXPECT_NEAR(engineering::ExcavationVolume(x, y, z, -2, engineering::ScreenExcavation), 321.78, 0.01);
    // The other way round gives the same pit.
    const std::vector<double> xr = {0, 0, 10, 10, 0}, yr = {0, 10, 10, 0, 0};
    EXPECT_NEAR(engineering::ExcavationVolume(xr, yr, z, -2, engineering::ScreenExcavation), 321.78, 0.01);
    // Fewer than four points: none.
    EXPECT_EQ(engineering::ExcavationVolume({0, 10, 0}, {0, 0, 10}, {0, 0, 0}, -2, engineering::ScreenExcavation), 0);
}

TEST(Excavation, CornerOffsetAlongTheBisector) {
    const double deg = std::atan(1.0) / 45;
    const struct {
        double a1, a2, r;
    } cases[] = {
        {0, 90 * deg, 1.414214},         // right corner: 1 / sin 45
        {0, 180 * deg, 1},               // straight on: 1 / sin 90
        {0, 30 * deg, 3.863703},         // 1 / sin 15
        {270 * deg, 0, 1.414214},        // a2 below a1 goes round: 360 - 270 = 90
        {0, 10 * deg, 1},                // sin 5 = 0.087 < 0.1: 1, not 11.47
        {0, 0.001, 1},                   // a point doubled on the outline
        {0, 11 * deg, 1},                // sin 5.5 = 0.096 < 0.1
        {0, 12 * deg, 9.566772},         // sin 6 = 0.1045: 1 / 0.1045
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engineering::ExcavationCornerOffset(c.a1, c.a2, engineering::ScreenExcavation), c.r, 1e-5) << c.a2;
}

TEST(Excavation, ASpikeOfTheOutlineKeepsOneMetreAtItsTip) {
    // A 10 x 10 square with a 0.1 m wide, 5 m long spike out of its top
    // edge, ground 0, foundation -3 m: without the rule the spike's tip
    // (sin 0.57 deg = 0.01) would move 100 m out at the bottom and 200 m at
    // the top, so the pit would come out thousands of m3 larger. With it the
    // tip moves 1 m (2 m at the top): the pit stays below that of the square
    // grown by the spike's box (10 x 15: bottom 12 x 17, top 14 x 19, h 3,
    // (204 + 266) / 2 x 3 = 705 m3, the mean of the end areas).
    const std::vector<double> x = {0, 10, 10, 5.05, 5, 4.95, 0, 0}, y = {0, 0, 10, 10, 15, 10, 10, 0};
    const std::vector<double> z(x.size(), 0);
    const double v = engineering::ExcavationVolume(x, y, z, -3, engineering::ScreenExcavation);
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 705);
}

TEST(WallEndZones, ZoneWebAndWebBars) {
    // 25 x 200 cm, least 20 cm, f1 = 2, f2 = 0.2: zone max(20, 50, 40) = 50, web 100.
    virmon::WallEndZoneValues v = virmon::WallEndZoneLengths(25, 200, 20, 2, 0.2, false, 0, 0, 5, 10, 25);
    EXPECT_FLOAT_EQ(v.Zone, 50);
    EXPECT_FLOAT_EQ(v.Web, 100);
    // Spacing nearest(100 / 6) = 17 >= nearest(10 x 25 / 10) = 25? no: all 5 bars.
    EXPECT_EQ(v.WebBars, 5);
    // A spacing at the threshold: nearest(2.5) + 1 = 3.
    v = virmon::WallEndZoneLengths(25, 200, 20, 2, 0.2, false, 0, 0, 5, 6, 25);
    EXPECT_EQ(v.WebBars, 3);
    // Inside the critical height the larger factors hold.
    v = virmon::WallEndZoneLengths(25, 200, 20, 2, 0.2, true, 2, 0.3, 5, 6, 25);
    EXPECT_FLOAT_EQ(v.Zone, 60);
}

TEST(CrossingOverlap, TwoWebsCrossingAtRightAngles) {
    // Base along x through (0, 0), 40 cm wide; g along y, 40 cm wide,
    // both running past the node: the overlap is 0.4 x 0.4 m.
    const double bx[6] = {0, -2, -2, 2, 2, -2}, by[6] = {0, -0.2, 0.2, 0.2, -0.2, -0.2};
    const double gx[6] = {0, -0.2, 0.2, 0.2, -0.2, -0.2}, gy[6] = {0, -2, -2, 2, 2, -2};
    const double A = std::fabs(virmon::CrossingOverlapArea(bx, by, gx, gy, true));
    EXPECT_NEAR(A, 0.16, 1e-9);
    EXPECT_NEAR(A * 80 / 100, 0.128, 1e-9);  // the web block of an 80 cm high g
}

class MatPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quantities = virmon::QuantityState{};
        common::Materials = common::MaterialState{};
        common::Materials.SteelClassStrength[0] = 4200;
        model::Options = model::OptionsState{};
        for (int i = 1; i <= 15; ++i) model::Options.BarDiameterIndex[2 * i + 4] = static_cast<int16_t>(i);
    }
    static virmon::MatPanelInput Panel() {
        virmon::MatPanelInput in;
        // Edges 12, 14 (x = 0, x = 10) and 16, 18 (y = 0, y = 8).
        in.Edge[0] = {false, 0, 0};
        in.Edge[1] = {false, 0, 10};
        in.Edge[2] = {true, 0, 0};
        in.Edge[3] = {true, 0, 8};
        in.Thickness = 0.8;
        in.Lx = 10;
        in.Ly = 8;
        return in;
    }
};

TEST_F(MatPanelTest, ASinglePanelWithoutNeighbours) {
    virmon::MatPanelInput in = Panel();
    in.X1 = {16, 20};
    double concrete = 0, formwork = 0;
    virmon::MatPanelMeasure(in, concrete, formwork);
    EXPECT_NEAR(concrete, 64, 1e-4);
    EXPECT_NEAR(formwork, 36 * 0.8, 1e-4);
    // x layer 1: 10 + 0.8 + 0.8 - 0.08 = 11.52 m, 41 bars across 8 m at 20 cm.
    EXPECT_NEAR(Quantities.FoundationBarWeights[6], 41 * 11.52 * 256 / 162.2, 1e-2);
}

TEST_F(MatPanelTest, NeighboursOnAllEdgesTakeNoFormwork) {
    virmon::MatPanelInput in = Panel();
    for (int k = 0; k < 4; ++k) in.Neighbour[k] = k + 2;
    double concrete = 0, formwork = 0;
    virmon::MatPanelMeasure(in, concrete, formwork);
    EXPECT_EQ(formwork, 0);
}

TEST_F(MatPanelTest, ShrinkageBarsAtLeastTwentyFiveCentimetresApart) {
    // Spacings 15 and 20: nearest(1.5 / (1/15 + 1/20)) = 13, raised to 25.
    virmon::MatPanelInput in = Panel();
    in.X1 = {12, 15};
    in.X2 = {12, 20};
    in.Shrinkage = true;
    in.D10 = 10;
    in.D14 = 14;
    double concrete = 0, formwork = 0;
    virmon::MatPanelMeasure(in, concrete, formwork);
    const double layer1 = 54 * 11.52, layer2 = 41 * (10 + 0.8 * 0.8 + 1.6), shrink = 33 * 11.52;
    EXPECT_NEAR(Quantities.FoundationBarWeights[4], (layer1 + layer2 + shrink) * 144 / 162.2, 1e-2);
    Quantities = virmon::QuantityState{};
    in.Shrinkage = false;
    virmon::MatPanelMeasure(in, concrete, formwork);
    EXPECT_NEAR(Quantities.FoundationBarWeights[4], (layer1 + layer2) * 144 / 162.2, 1e-2);
}

}  // namespace
