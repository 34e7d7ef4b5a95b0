// The moment capacity of the section in work at an axial force: a
// rectangle worked by hand, symmetric directions, the strengths of an
// existing member, the working-stress block and a section without a
// compression zone.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/plan/section_workspace.h"

namespace dralip::test {
namespace {

using member_checks::PanelSectionCapacity;

class PanelSectionCapacityTest : public testing::Test {
protected:
    void SetUp() override {
        keptMaterials = common::Materials;
        common::Materials.ConcreteClassStrength[3] = 250;
        common::Materials.SteelClassStrength[2] = 4200;
        common::Materials.CurrentConcreteClass = 3;
        common::Materials.CurrentSteelClass = 2;
        common::Materials.DesignMethod = 1;
        common::Materials.DesignCodeIndex = 0;
        common::Materials.CurrentConcreteFactor = 1.5f;
        common::Materials.SteelMaterialFactor = 1.15f;
        // A 30 × 60 cm rectangle about its centre, 60 cm along y.
        common::WorkPolygon = common::WorkPolygonState{};
        const float xs[] = {-15, -15, 15, 15, -15}, ys[] = {-30, 30, 30, -30, -30};
        for (int i = 0; i < 5; ++i) common::WorkPolygon.WorkPolygonX[i + 1] = xs[i], common::WorkPolygon.WorkPolygonY[i + 1] = ys[i];
        common::WorkPolygon.WorkPolygonCount = 5;
        common::PolygonExtents();
        common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
        SectionWorkspace.SectionBarCount = 0;
    }
    void TearDown() override { common::Materials = keptMaterials; }
    static void Bars(double y, int n, double d) {
        for (int k = 0; k < n; ++k) {
            const std::int32_t i = ++SectionWorkspace.SectionBarCount;
            SectionWorkspace.SectionBarX[i] = -10 + 20.0 * k / std::max(1, n - 1);
            SectionWorkspace.SectionBarY[i] = y;
            SectionWorkspace.SectionBarDiameter[i] = d;
        }
    }
    common::MaterialState keptMaterials;
};

// No bars, N = 100 t: 0.85·fcd·30·0.85c = 100000 with fcd = 166.67 gives
// 0.85c = 23.53 cm; M = N·(30 − 23.53/2) = 1.8235e6 kgf·cm.
TEST_F(PanelSectionCapacityTest, AConcreteRectangleWorkedByHand) {
    const double N = 100000, a = N / (0.85 * 250 / 1.5 * 30);
    const double M = PanelSectionCapacity(N, 3);
    EXPECT_NEAR(M, N * (30 - a / 2), 0.002 * M);
    EXPECT_FLOAT_EQ(member_checks::PanelCapacityUsed.DesignConcrete, 250 / 1.5f);
    EXPECT_FLOAT_EQ(member_checks::PanelCapacityUsed.DesignSteel, 4200 / 1.15f);
}

// Symmetric bars: the same capacity towards either side; bars raise it.
TEST_F(PanelSectionCapacityTest, SymmetricSidesAndBars) {
    const double plain = PanelSectionCapacity(50000, 3);
    Bars(26, 3, 16);
    Bars(-26, 3, 16);
    const double up = PanelSectionCapacity(50000, 3), down = PanelSectionCapacity(50000, 4);
    EXPECT_NEAR(up, down, 1e-3 * up);
    EXPECT_GT(up, plain);
    // The yielding tension bars alone add more than 0.9·As·fyd·26.
    EXPECT_GT(up - plain, 3 * 16 * 16 / 127.38 * 4200 / 1.15 * 26 * 0.9);
    // Compression at the bottom (the last run): the top bars yield in
    // tension (−fyd), the bottom ones in compression.
    EXPECT_NEAR(SectionWorkspace.SectionBarStress[1], -4200 / 1.15, 1e-3);
    EXPECT_NEAR(SectionWorkspace.SectionBarStress[4], 4200 / 1.15, 1e-3);
}

// A negative direction takes the class strengths: a larger capacity.
TEST_F(PanelSectionCapacityTest, AnExistingMemberTakesTheClassStrengths) {
    Bars(26, 3, 16);
    Bars(-26, 3, 16);
    const double design = PanelSectionCapacity(50000, 3), existing = PanelSectionCapacity(50000, -3);
    EXPECT_GT(existing, design);
    EXPECT_FLOAT_EQ(member_checks::PanelCapacityUsed.DesignConcrete, 250);
    EXPECT_FLOAT_EQ(member_checks::PanelCapacityUsed.DesignSteel, 4200);
}

// Working stresses: the block over the whole depth and the bars by the
// modular ratio 15; no axial force on a section without bars leaves no
// compression zone: 0.1.
TEST_F(PanelSectionCapacityTest, WorkingStressesAndNoZone) {
    EXPECT_DOUBLE_EQ(PanelSectionCapacity(0, 1), 0.1);
    common::Materials.DesignMethod = 0;
    Bars(26, 3, 16);
    Bars(-26, 3, 16);
    const double M = PanelSectionCapacity(20000, 3);
    EXPECT_GT(M, 0);
    for (std::int32_t i = 1; i <= SectionWorkspace.SectionBarCount; ++i)
        EXPECT_LE(std::fabs(SectionWorkspace.SectionBarStress[i]), 4200 + 1e-6);
}

}  // namespace
}  // namespace dralip::test
