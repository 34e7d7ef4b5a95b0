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
