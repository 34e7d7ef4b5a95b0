#include "engineering/design/panel_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engineering::PanelSectionDesign;
using engineering::PanelSectionMaterial;
using engineering::PanelSectionOptions;

PanelSectionMaterial C25S420() {
    PanelSectionMaterial m;
    m.ConcreteStrength = 250;
    m.SteelStrength = 4200;
    m.ConcreteClassStrength = 250;
    m.SteelClassStrength = 4200;
    m.ConcreteClass = 3;
    m.SteelClass = 3;
    return m;
}

TEST(PanelSectionDesign, SectionWithoutBarsGetsItsEdgeStress) {
    PanelSectionMaterial m = C25S420();
    m.SteelClass = 7;
    const auto r = PanelSectionDesign(1, 25, 100, 50, 10, 0, 0, 0, m, PanelSectionOptions{});
    EXPECT_NEAR(r.ConcreteDemand, 1000.0 * 50 / 2500 + 600000.0 * 10 / (25 * 10000), 1e-9);
    EXPECT_EQ(r.Area, 0);
}

TEST(PanelSectionDesign, MinimumRatiosTable) {
    struct Row {
        const char* name;
        std::int32_t kind;
        double b, h;
        double area;
    };
    // No force to speak of: the minimum ratio decides.
    const Row rows[] = {
        {"slab strip below 20 cm: 0.002", 2, 100, 18, 0.002 * 100 * 18},
        {"slab strip of 20 cm: the column ratio", 2, 100, 20, 0.0025 * 100 * 20},
        {"wall-like column: 0.001 b / h", 1, 25, 200, 0.001 * 25 / 200 * 25 * 200},
    };
    for (const Row& r : rows) {
        const auto res = PanelSectionDesign(r.kind, r.b, r.h, 0, 0, 0, 0, 0, C25S420(), PanelSectionOptions{});
        EXPECT_NEAR(res.Area, r.area, 1e-9) << r.name;
        EXPECT_EQ(res.N, 0.01) << r.name;
    }
}

TEST(PanelSectionDesign, SlenderSectionsAreBiaxialAndAciMomentsAreRaised) {
    const auto a = PanelSectionDesign(1, 25, 300, 80, 60, 2, 0, 1, C25S420(), PanelSectionOptions{});
    const auto b = PanelSectionDesign(1, 25, 300, 80, 60, 2, 1, 1, C25S420(), PanelSectionOptions{});
    EXPECT_DOUBLE_EQ(a.Area, b.Area);
    EXPECT_GE(a.EndShare, 0.25);
    PanelSectionMaterial m = C25S420();
    m.Aci = true;
    const auto c = PanelSectionDesign(1, 30, 50, 100, 1, 0, 0, 0, m, PanelSectionOptions{});
    EXPECT_NEAR(c.M1, 100 * (0.03 * 0.5 + 0.06) / 0.9, 1e-9);
}

TEST(PanelSectionDesign, UltimateSteelGrowsWithTheMoment) {
    double previous = 0;
    for (double M : {5.0, 20.0, 40.0}) {
        const auto r = PanelSectionDesign(1, 30, 60, 50, M, 0, 0, 0, C25S420(), PanelSectionOptions{});
        EXPECT_GE(r.Area, previous) << M;
        previous = r.Area;
    }
    EXPECT_GT(previous, 0.0025 * 30 * 60);
}

TEST(PanelSectionDesign, AllowableStressCrackedSectionSettles) {
    PanelSectionMaterial m = C25S420();
    m.Ultimate = false;
    m.ConcreteStrength = 100;
    m.SteelStrength = 1800;
    double previous = 0;
    for (double M : {2.0, 8.0, 15.0}) {
        const auto r = PanelSectionDesign(1, 30, 50, 10, M, 0, 0, 0, m, PanelSectionOptions{});
        EXPECT_FALSE(r.Insufficient) << M;
        EXPECT_TRUE(std::isfinite(r.Area)) << M;
        EXPECT_GE(r.Area, previous) << M;
        previous = r.Area;
    }
    // Beyond the largest ratio: capped and flagged through the concrete demand.
    const auto r = PanelSectionDesign(1, 30, 50, 10, 200, 0, 0, 0, m, PanelSectionOptions{});
    EXPECT_NEAR(r.Ratio, 0.04, 1e-12);
    EXPECT_EQ(r.ConcreteDemand, 250);
}

}  // namespace

namespace {

// Ultimate method, uniaxial, 30 x 60, N 50 t, M1 40 t·m, C25/S420, cover 3:
//   fyd = 4200 x 1.15 / 1.15 = 4200, fcd = 250 x 1.5 / 1.5 = 250;
//   e1 = 0.06 m (M1 stays), e2 = 0.03 m raises M2 to 1.5;
//   ν = 50000 / (60 x 30 x 250) = 0.11111, μ1 = 4e6 / (60 x 30 x 60 x 250) =
//   0.148148; not biaxial: μmin 0, μeq = μ1, γ2 = 1; δ = 57 / 60 = 0.95;
//   γ1 = (1.33333 x 0.8 / 0.95 + 0.2) / (1.33333 + 0.2) = 0.862700;
//   ω = 2.92 ν² + 2.86 μ1 - 1.48 ν = 0.295309 (0 <= ν < 0.2);
//   area = 0.8627 x 0.295309 x 1800 x 250 / 4200 x 0.5 = 13.6480 cm²,
//   ratio 13.648 / 1800 = 0.0075822 (above the 0.0025 minimum).
TEST(PanelSectionDesign, AWorkedUltimateSection) {
    const auto r = PanelSectionDesign(1, 30, 60, 50, 40, 0, 0, 0, C25S420(), PanelSectionOptions{});
    EXPECT_NEAR(r.M2, 1.5, 1e-12);
    EXPECT_NEAR(r.Area, 13.648009, 1e-5);
    EXPECT_NEAR(r.Ratio, 0.0075822272, 1e-9);
    EXPECT_DOUBLE_EQ(r.EndShare, 0.5);
}

// Allowable stress, 30 x 50, N 10 t, M 8 t·m, σc 100, σs 1800, cover 3
// (a = 22, d = 47), minimum 0.0025:
//   both passes keep ρ = 0.0025 (the root is below it) and give
//   σmin = 10000 / 1612.5 - 800000 / 14678 = -48.30 < -35: cracked;
//   p = 1500, T1 = (80 - 22) x 10000 = 580000, T2 = 1020000;
//   Newton from x = 25 on 1000 x³ - 100000 x² + 4927000 x - 49680000
//   settles at x = 13.1174; σ = (47 - x) 1500 / x = 3874.52 > 1800, so
//   ρ = 0.0023738 x 3874.52 / 1800 = 0.0051095, area 7.6642 cm² and the
//   concrete demand 1800 x 13.1174 / ((47 - 13.1174) x 15) = 46.457.
TEST(PanelSectionDesign, AWorkedCrackedAllowableStressSection) {
    PanelSectionMaterial m = C25S420();
    m.Ultimate = false;
    m.ConcreteStrength = 100;
    m.SteelStrength = 1800;
    const auto r = PanelSectionDesign(1, 30, 50, 10, 8, 0, 0, 0, m, PanelSectionOptions{});
    EXPECT_FALSE(r.Insufficient);
    EXPECT_NEAR(r.Ratio, 0.0051094712, 1e-8);
    EXPECT_NEAR(r.Area, 7.6642068, 1e-5);
    EXPECT_NEAR(r.ConcreteDemand, 46.457342, 1e-4);
}

}  // namespace
