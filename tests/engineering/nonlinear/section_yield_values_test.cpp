// Cracking, yield and ultimate points of beam end sections, worked by hand
// from the section's transformed properties.

#include "engineering/nonlinear/section_yield_values.h"

#include "nonlinear_fixture.h"

namespace engineering {
namespace {

using YieldValuesTest = testing_support::HingeSectionTest;

// The routine as the printed tables call it: the material set's modulus and
// the glass-fibre bars of the options, the T-section force throughout.
void Printed(std::int32_t& mat, double& bw, double& h, double& hf, double& bf, double& as, double& as2, double& d2,
             double& mcr, double& my, double& mu, double& phiCr, double& phiY, double& phiU) {
    SectionYieldValues(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU, PrintedSectionYieldMaterial(mat),
                       PrintedSectionYieldRules);
}

// T-section bw 30, h 60, flange 12 × 100, As 12, As2 4 at 4, fc 250, fy 4200,
// Ec 300000: n = 6.667, A = 2730.67, ȳ = 23.148, I = 982254.5,
// Mcr = I·0.7·√250 / 36.85 = 2.950 t·m; the yield axis x = 9.17 lies in the
// flange and becomes 8.897 on bf; My = 28.48 t·m; the compression bars do not
// yield at ultimate (ε2 < 0), c = 3.149 from the quadratic, Mu = 29.74 t·m.
TEST_F(YieldValuesTest, TSection) {
    std::int32_t mat = 1;
    double bw = 30, h = 60, hf = 12, bf = 100, as = 12, as2 = 4, d2 = 4;
    double mcr = -1, my = -1, mu = -1, phiCr = -1, phiY = -1, phiU = -1;
    Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_NEAR(mcr, 2.9501, 1e-3);
    EXPECT_NEAR(phiCr, 1.0011e-4, 1e-7);
    EXPECT_NEAR(my, 28.482, 1e-2);
    EXPECT_NEAR(phiY, 0.0041093, 1e-6);
    EXPECT_NEAR(mu, 29.738, 1e-2);
    EXPECT_NEAR(phiU, 0.003 / 3.14925 * 100, 1e-5);
}

// A rectangle: a flange narrower than the web is raised to it, and hf 0
// reduces every flange term to the rectangle's.
TEST_F(YieldValuesTest, RectangleRaisesFlangeWidth) {
    std::int32_t mat = 1;
    double bw = 30, h = 50, hf = 0, bf = 10, as = 8, as2 = 3, d2 = 4;
    double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
    Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_DOUBLE_EQ(bf, 30);
    // As 8 > As2 3 but ε2 at c = a / k1 = 4.88 is below εy: c = 5.3585 from
    // the quadratic, Mu = 15.956 t·m.
    EXPECT_GT(mu, my);
    EXPECT_NEAR(mu, 15.956, 0.01);
    EXPECT_NEAR(phiU, 0.3 / 5.3585, 1e-4);
}

// Glass-fibre bars (steel class 5 with fibre bars defined) take Es =
// 550000: the rectangle 30 × 50 with As 8, As2 3 at 4, fy 4200, Ec 300000:
// n = 1.833, A = 1509.17, ȳ = 25.076, I = 317760.5, Mcr = I · 0.7 · √250 /
// 24.924 = 1.4111 t·m; the yield axis x = 6.456 from 15x² + 20.17x − 755.3
// = 0 and εy = 4200 / 550000 = 0.00764: My = 16.064 t·m, φy = 0.017537;
// ultimate: a = 3.294 and c = a / 0.85 = 3.875 leave ε2 < εy, the quadratic
// gives c = 5.906, σ2 = 0.003 · 550000 · (c − 4) / c = 532.5, Mu = 15.933
// t·m, φu = 0.3 / 5.906. Without fibre bars the class is plain steel.
TEST_F(YieldValuesTest, GlassFibreBars) {
    auto& m = common::Materials;
    m.ConcreteClassStrength[8] = 250;
    m.SteelClassStrength[5] = 4200;
    m.MaterialTable[3].SteelClass = 5;
    m.MaterialTable[3].ElasticModulus = 300000;
    for (int fibre = 0; fibre <= 1; ++fibre) {
        HingeSectionInputs.FibreBarsDefined = fibre;
        std::int32_t mat = 3;
        double bw = 30, h = 50, hf = 0, bf = 30, as = 8, as2 = 3, d2 = 4;
        double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
        Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
        if (fibre == 1) {
            EXPECT_NEAR(mcr, 1.4111, 1e-3);
            EXPECT_NEAR(my, 16.064, 1e-2);
            EXPECT_NEAR(phiY, 0.017537, 1e-5);
            EXPECT_NEAR(mu, 15.933, 1e-2);
            EXPECT_NEAR(phiU, 0.3 / 5.9059, 1e-4);
        } else {
            EXPECT_NEAR(mu, 15.956, 0.01);  // as the rectangle of steel bars above
        }
    }
}

TEST_F(YieldValuesTest, NoTensionBarsAndStructuralSteel) {
    std::int32_t mat = 1;
    double bw = 30, h = 50, hf = 0, bf = 30, as = 0, as2 = 3, d2 = 4;
    double mcr = 5, my = 5, mu = 5, phiCr = 5, phiY = 5, phiU = 5;
    Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_EQ(mcr + my + mu + phiCr + phiY + phiU, 0);

    // Steel class 7: My = Mu = fc·h²·bw/6, the other outputs untouched.
    common::Materials.MaterialTable[1].SteelClass = 7;
    as = 5;
    mcr = phiCr = phiY = phiU = 7;
    Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_NEAR(my, 250.0 * 50 * 50 * 30 / 6 / 100000, 1e-6);
    EXPECT_EQ(my, mu);
    EXPECT_EQ(mcr, 7);
    EXPECT_EQ(phiU, 7);
}

// A material set without a modulus of its own takes set 0's (the project
// text's rule for the set moduli), in the printed tables as on the screen:
// the rectangle 30 × 50, As 8 at 50, As2 3 at 4, fc 250, fy 4200 with set 0's
// Ec 300000: n = 6.667, A = 1500 + 5.667 · 11 = 1562.33, S = 37500 + 5.667 ·
// 412 = 39834.7, ȳ = 25.497, I = 312500 + 1500 · 0.497² + 5.667 · (3 ·
// 21.497² + 8 · 24.503²) = 347944.6, Mcr = 0.7 · √250 · I / 24.503 = 1.5717
// t·m, φcr = Mcr / (Ec · I) = 1.5057e-4 1/m; Mu = 15.956 t·m as for the
// rectangle above (the ultimate does not take Ec).
TEST_F(YieldValuesTest, ASetWithoutModulusTakesSetZeros) {
    auto& m = common::Materials;
    m.MaterialTable[0].ElasticModulus = 300000;
    m.MaterialTable[4] = m.MaterialTable[1];
    m.MaterialTable[4].ElasticModulus = 0;
    m.ConcreteClassStrength[9] = 250;
    EXPECT_DOUBLE_EQ(ConcreteModulusOfSet(4), 300000);
    EXPECT_DOUBLE_EQ(ConcreteModulusOfSet(1), 300000);
    std::int32_t mat = 4;
    double bw = 30, h = 50, hf = 0, bf = 30, as = 8, as2 = 3, d2 = 4;
    double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
    Printed(mat, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_NEAR(mcr, 1.5717, 1e-3);
    EXPECT_NEAR(phiCr, 1.5057e-4, 1e-7);
    EXPECT_NEAR(mu, 15.956, 0.01);
}

// The two rule sets part only where the first-yield axis lies in the flange:
// the T-section above (x = 8.897 ≤ hf 12, fcY = Ec · εc = 300000 · 0.0003656
// = 109.68) takes on the screen the rectangle's force fcY · bf · x / 2 =
// 48790 kg against the T-section's 44635 kg in print, so My rises by
// (48790 − 44635) · 2x/3 = 24644 kg·cm to 28.729 t·m; Mcr, φy and the
// ultimate are the same. A rectangle (hf 0) gives equal values.
TEST_F(YieldValuesTest, TheRuleSetsPartOnlyInTheFlange) {
    struct Case {
        double hf, bf, myViewer, myPrinted;
    };
    const Case cases[] = {{12, 100, 28.7287, 28.4822}, {0, 30, -1, -1}};
    for (const Case& c : cases) {
        double v[2][6] = {};
        for (int k = 0; k < 2; ++k) {
            std::int32_t mat = 1;
            double bw = 30, h = 60, hf = c.hf, bf = c.bf, as = 12, as2 = 4, d2 = 4;
            SectionYieldValues(mat, bw, h, hf, bf, as, as2, d2, v[k][0], v[k][1], v[k][2], v[k][3], v[k][4], v[k][5],
                               PrintedSectionYieldMaterial(mat), k == 0 ? ViewerSectionYieldRules : PrintedSectionYieldRules);
        }
        if (c.myViewer > 0) {
            EXPECT_NEAR(v[0][1], c.myViewer, 1e-3);
            EXPECT_NEAR(v[1][1], c.myPrinted, 1e-3);
        } else {
            EXPECT_DOUBLE_EQ(v[0][1], v[1][1]);
        }
        for (int j : {0, 2, 3, 4, 5}) EXPECT_DOUBLE_EQ(v[0][j], v[1][j]) << c.hf << " " << j;
    }
}

}  // namespace
}  // namespace engineering
