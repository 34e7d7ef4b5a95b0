// The beam section moment capacity: hand-worked rectangles and a T-section,
// the caps written back, the block factor and the steel modulus.

#include "virmon/risk/beam_capacity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"

namespace virmon {
namespace {

class BeamCapacity : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        model::Options = model::OptionsState{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.SteelClassStrength[4] = 4200;
        m.SteelClassStrength[5] = 5000;
        m.BeamColumnConcreteClass = 3;
        m.BeamColumnSteelClass = 4;
        m.DesignMethod = 1;
        m.MaterialTable[0].ElasticModulus = 285000;
    }
    double bf = 0, As = 0, AsComp = 0;
    double Run(double bw, double d, double hf, double bfIn, double as, double asc, double dc) {
        bf = bfIn;
        As = as;
        AsComp = asc;
        return BeamSectionMomentCapacity(0, bw, d, hf, bf, As, AsComp, dc);
    }
};

// The larger root of a c² + b c + q = 0.
double Root(double a, double b, double q) { return (-b + std::sqrt(b * b - 4 * a * q)) / (2 * a); }

// 30 × 50 with 10 cm² in tension: a = 10·4200/(0.85·200·30) = 8.235, c =
// a/0.85 = 9.689, εc' = 0.003·(9.689 − 5)/9.689 = 0.00145 < εy: the elastic
// branch, 4335 c² − 42000 c = 0 gives the same c; M = As·fy·(d − a/2).
TEST_F(BeamCapacity, SinglyReinforcedRectangle) {
    const double M = Run(30, 50, 0, 0, 10, 0, 5);
    const double a = 42000.0 / 5100;
    EXPECT_NEAR(M, 42000 * (50 - a / 2) / 1e5, 1e-6);
    EXPECT_DOUBLE_EQ(bf, 30);  // raised to bw and written back
}

// 15 and 5 cm²: 4335 c² − 33000 c − 150000 = 0, c = 10.813, fs' =
// 6000·(c − 5)/c = 3225; M = Cc(c − a/2) + Cs(c − 5) + Ts(50 − c).
TEST_F(BeamCapacity, DoublyReinforcedRectangleElasticCompressionBars) {
    const double M = Run(30, 50, 0, 0, 15, 5, 5);
    const double c = Root(4335, 30000 - 63000, -150000), a = 0.85 * c, fs = 6000 * (c - 5) / c;
    EXPECT_NEAR(c, 10.8126, 1e-3);
    EXPECT_NEAR(M, (5100 * a * (c - a / 2) + 5 * fs * (c - 5) + 63000 * (50 - c)) / 1e5, 1e-9);
}

// T-section 30 / 100 × 12 flange, 10 cm² in tension, 3 cm² at 5 cm: a =
// 29400/17000 = 1.729, εc' < 0: 14450 c² − 24000 c − 90000 = 0, c = 3.461,
// the compression bars below the axis pull (fs' < 0).
TEST_F(BeamCapacity, TSectionTakesTheFlangeWidth) {
    const double M = Run(30, 50, 12, 100, 10, 3, 5);
    const double c = Root(14450, 18000 - 42000, -90000), a = 0.85 * c, fs = 6000 * (c - 5) / c;
    EXPECT_LT(fs, 0);
    EXPECT_NEAR(M, (17000 * a * (c - a / 2) + 3 * fs * (c - 5) + 42000 * (50 - c)) / 1e5, 1e-9);
    EXPECT_DOUBLE_EQ(bf, 100);
}

// Over 5 % of bw·d = 75 cm²: the capacity of 75, and the caller holds 75.
TEST_F(BeamCapacity, BarAreasAreCappedAndWrittenBack) {
    const double capped = Run(30, 50, 0, 0, 100, 80, 5);
    EXPECT_DOUBLE_EQ(As, 75);
    EXPECT_DOUBLE_EQ(AsComp, 75);
    EXPECT_DOUBLE_EQ(capped, Run(30, 50, 0, 0, 75, 75, 5));
}

TEST_F(BeamCapacity, NoBarsGiveZero) {
    EXPECT_EQ(Run(30, 50, 0, 0, 0, 0, 5), 0);
    EXPECT_EQ(Run(30, 50, 0, 0, -0.2, 5, 5), 0);
    EXPECT_EQ(Run(30, 50, 0, 0, 5, -0.2, 5), 0);
    // -0.05 is within the tolerance: computed.
    EXPECT_GT(Run(30, 50, 0, 0, -0.05, 2, 5), 0);
}

// fc = 300: k1 = 0.85 − 0.0006·50 = 0.82; singly reinforced, the elastic
// branch: 0.82·0.85·300·30 c² − 42000 c = 0.
TEST_F(BeamCapacity, BlockFactorAboveTwoHundredFifty) {
    common::Materials.ConcreteClassStrength[3] = 300;
    const double M = Run(30, 50, 0, 0, 10, 0, 5);
    const double c = 42000 / (0.82 * 0.85 * 300 * 30), a = 0.82 * c;
    EXPECT_NEAR(M, (0.85 * 300 * 30 * a * (c - a / 2) + 42000 * (50 - c)) / 1e5, 1e-9);
}

// The user steel of class 5 (both option values set): Es = 550,000 in the
// compression-bar strain, so fs' = 1650·(c − 5)/c.
TEST_F(BeamCapacity, UserSteelModulus) {
    common::Materials.BeamColumnSteelClass = 5;
    model::Options.Value[35][3] = 5000;
    model::Options.Value[35][4] = 550000;
    const double M = Run(30, 50, 0, 0, 15, 5, 5);
    const double c = Root(4335, 5 * 1650 - 75000, -5 * 1650 * 5), a = 0.85 * c, fs = 1650 * (c - 5) / c;
    EXPECT_NEAR(M, (5100 * a * (c - a / 2) + 5 * fs * (c - 5) + 75000 * (50 - c)) / 1e5, 1e-9);
    // Without the modulus value the bars' 2,000,000 holds.
    model::Options.Value[35][4] = 0;
    const double c2 = Root(4335, 30000 - 75000, -150000), a2 = 0.85 * c2, fs2 = 6000 * (c2 - 5) / c2;
    EXPECT_NEAR(Run(30, 50, 0, 0, 15, 5, 5),
                (5100 * a2 * (c2 - a2 / 2) + 5 * fs2 * (c2 - 5) + 75000 * (50 - c2)) / 1e5, 1e-9);
}

// No concrete strength, no modulus or no width: no capacity, never a NaN.
TEST_F(BeamCapacity, NoStrengthModulusOrAreaGivesZero) {
    common::Materials.ConcreteClassStrength[3] = 0;
    EXPECT_EQ(Run(30, 50, 0, 0, 10, 2, 5), 0);
    common::Materials.ConcreteClassStrength[3] = 200;
    common::Materials.MaterialTable[0].ElasticModulus = 0;
    EXPECT_EQ(Run(30, 50, 0, 0, 10, 2, 5), 0);
    common::Materials.MaterialTable[0].ElasticModulus = 285000;
    EXPECT_EQ(Run(0, 50, 0, 0, 10, 2, 5), 0);
    // Equal tension and compression areas with the compression bars at the
    // face: the elastic quadratic's root is 0, no neutral axis.
    EXPECT_EQ(Run(30, 50, 0, 0, 0.05, 0.05, 0), 0);
}

}  // namespace
}  // namespace virmon
