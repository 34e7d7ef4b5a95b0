// The shear-wall shear check's pieces worked out by hand: the design and
// amplified shears of the load cases, the concrete shares of the codes, the
// web lengths of rectangles and polygons, the web reinforcement as read,
// the searches for stronger web reinforcement and the working joint's
// forces, capacities and bar-line growth.

#include <gtest/gtest.h>

#include <vector>

#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/checks/wall_web_rebar.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

WallCaseShears Quake() {
    WallCaseShears c;
    c.VX[1] = 2;
    c.VX[2] = 1;
    c.VX[9] = 5;
    c.VX[10] = -7;
    c.VX[11] = 3;
    c.VX[12] = 1;
    c.VY[1] = -1;
    c.VY[3] = -2;
    c.VY[11] = 4;
    c.VY[12] = -6;
    c.VY[9] = 2;
    return c;
}

TEST(WallShearTest, DesignShearsOfTheLoadCases) {
    struct Case {
        const char* name;
        WallCaseShears in;
        double GX, FX, VdX, GY, VdY;
    };
    std::vector<Case> cases;
    {
        // No earthquake: the larger of the gravity shears, the factored one here.
        WallCaseShears c;
        c.VX[1] = 2;
        c.VX[2] = 1;
        c.GravityG = 1.4;
        c.GravityQ = 1.6;
        cases.push_back({"gravity only", c, 3, 4.4, 4.4, 0, 0});
    }
    {
        // Without the other direction's share: GX plus the largest single case.
        WallCaseShears c = Quake();
        cases.push_back({"no share", c, 3, 3, 10, 3, 9});
    }
    {
        // 30 % across: case 10 with 0.3 of case 11 governs X (7 + 3 + 0.9).
        WallCaseShears c = Quake();
        c.k = 0.3;
        cases.push_back({"share", c, 3, 3, 10.9, 3, 9.6});
    }
    {
        // The further earthquake pair when present.
        WallCaseShears c = Quake();
        c.k = 0.3;
        c.VX[16] = 12;
        c.VX[17] = 4;
        WallCaseShears off = c;
        c.ExtraCases = true;
        cases.push_back({"extra pair", c, 3, 3, 16.2, 3, 9.6});
        cases.push_back({"extra pair absent", off, 3, 3, 10.9, 3, 9.6});
    }
    for (const Case& c : cases) {
        const WallDesignShears d = WallDesignShearsOf(c.in);
        EXPECT_NEAR(d.GX, c.GX, 1e-12) << c.name;
        EXPECT_NEAR(d.FX, c.FX, 1e-12) << c.name;
        EXPECT_NEAR(d.VdX, c.VdX, 1e-12) << c.name;
        EXPECT_NEAR(d.GY, c.GY, 1e-12) << c.name;
        EXPECT_NEAR(d.VdY, c.VdY, 1e-12) << c.name;
    }
}

TEST(WallShearTest, AmplifiedShearsAndTheirGoverningCases) {
    WallCaseShears c = Quake();
    // aX 2, aY 3 without share: X rises to 2 x 7 + 3 with case 10, Y to 3 x 6 + 3 with case 12.
    WallAmplifiedShears a = WallAmplifiedShearsOf(c, 3, 3, 2, 3, 0, 0);
    EXPECT_NEAR(a.VeX, 17, 1e-12);
    EXPECT_EQ(a.iX, 10);
    EXPECT_NEAR(a.VeY, 21, 1e-12);
    EXPECT_EQ(a.jY, 12);
    // Half the wall's amplified shear as a floor keeps the governing cases.
    a = WallAmplifiedShearsOf(c, 3, 3, 2, 3, 20, 0);
    EXPECT_NEAR(a.VeX, 20, 1e-12);
    EXPECT_EQ(a.iX, 10);
    // No earthquake cases: Ve is the gravity shear.
    WallCaseShears g;
    g.VX[1] = 2;
    g.VX[2] = 1;
    a = WallAmplifiedShearsOf(g, 3, 0, 2, 3, 0, 0);
    EXPECT_NEAR(a.VeX, 3, 1e-12);
    EXPECT_EQ(a.iX, 9);
    EXPECT_EQ(a.jY, 11);
}

TEST(WallShearTest, ConcreteShareAndUpperLimitByCode) {
    const double fctd = 12.770987954474526;  // fck 300, factor 1.5
    WallConcreteShare s = WallConcreteShareOf(false, false, fctd, 200, 300, 0, 0, 5000);
    EXPECT_NEAR(s.Vc, 41.505711, 1e-5);
    EXPECT_NEAR(s.Vmax, 220, 1e-9);
    s = WallConcreteShareOf(false, true, fctd, 200, 300, 0, 0, 5000);
    EXPECT_NEAR(s.Vmax, 237.367894, 1e-5);  // 0.85 x 10.197 x sqrt(30) x 5
    // ACI: fc' 280, Nu 100 t.
    s = WallConcreteShareOf(true, false, 0, 280, 280, 16.73320053068151, 100, 5000);
    EXPECT_NEAR(s.Vc, 51.404392, 1e-5);
    EXPECT_NEAR(s.Vmax, 184.065206, 1e-5);
    s = WallConcreteShareOf(true, false, 0, 280, 280, 16.73320053068151, 100, 0);
    EXPECT_EQ(s.Vc, 0.0);
}

TEST(WallShearTest, WebLengthsOfRectanglesAndPolygons) {
    // 25 x 300, cover 3, six legs, e 60, in an earthquake zone.
    WallWebLengths l = RectangleWallLengths(25, 300, 6, 2, 3, 60, 0.4);
    EXPECT_NEAR(l.EndX, 88, 1e-12);
    EXPECT_NEAR(l.WebX, 44, 1e-12);
    EXPECT_EQ(l.EndY, 0.0);
    EXPECT_NEAR(l.WebY, 600, 1e-12);
    EXPECT_NEAR(l.t, 25, 1e-12);
    EXPECT_NEAR(l.L, 300, 1e-12);
    l = RectangleWallLengths(25, 300, 6, 2, 3, 60, 0);
    EXPECT_NEAR(l.EndY, 240, 1e-12);
    // The same wall along X; few legs leave no web across.
    l = RectangleWallLengths(300, 25, 2, 3, 3, 60, 0.4);
    EXPECT_NEAR(l.EndY, 88, 1e-12);
    EXPECT_EQ(l.WebY, 0.0);
    EXPECT_EQ(l.EndX, 0.0);
    EXPECT_NEAR(l.WebX, 600, 1e-12);
    // Polygons: a compact outline adds 0.4 of the other run, a long one not.
    l = PolygonWallLengths(400, 160, 120, 80);
    EXPECT_NEAR(l.WebX, 464, 1e-12);
    EXPECT_NEAR(l.WebY, 320, 1e-12);
    l = PolygonWallLengths(600, 50, 300, 25);
    EXPECT_NEAR(l.WebX, 600, 1e-12);
    EXPECT_NEAR(l.WebY, 50, 1e-12);
}

TEST(WallShearTest, WebBarsAsReadAndTheirShares) {
    VR r;
    r.Set(VR::TieDiameter, std::int16_t{10});
    r.Set(VR::TieSpacing, std::int16_t{30});
    r.Set(VR::TieSpacingConfined, std::int16_t{25});
    r.Set(VR::WebBarCode, std::int16_t{12});
    WallWebBars b = ReadWallWebBars(r);
    EXPECT_EQ(b.s1, 25.0);
    EXPECT_EQ(b.s2, 20.0);
    EXPECT_NEAR(b.AshWeb, 0.785, 1e-12);
    EXPECT_FALSE(b.Mesh);
    // No web spacing: the raw end-zone spacing.
    r.Set(VR::TieSpacing, std::int16_t{0});
    b = ReadWallWebBars(r);
    EXPECT_EQ(b.s1, 25.0);
    EXPECT_EQ(b.s2, 20.0);
    // A mesh web: its transverse wires over their multiplicity.
    auto& lib = model::BarLibraries;
    const auto saved = lib;
    model::MeshEntry& m = lib.MeshLibrary[3];
    m.MeshDiameter2 = 6;
    m.MeshSpacing2 = 150;
    m.BarsPerPlace2 = 2;
    r.Set(VR::WebBarCode, std::int16_t{10003});
    b = ReadWallWebBars(r);
    EXPECT_TRUE(b.Mesh);
    EXPECT_NEAR(b.s1, 7.5, 1e-12);
    EXPECT_NEAR(b.AshWeb, 0.00785 * 36, 1e-12);
    EXPECT_NEAR(b.AshEnd, 0.785, 1e-12);
    lib = saved;
    // Shares: a spacing of 0 gives no share.
    const WallSteelShares s = WallShares(0.5, 0.785, 88, 600, 20, 0, 4000);
    EXPECT_EQ(s.S, 0.0);
    EXPECT_NEAR(s.W, 0.785 * 600 / 20 * 4, 1e-9);
}

TEST(WallShearTest, BarStageTriesEverySpacingBeforeTheNextDiameter) {
    WallRedesignInput in;
    in.Demand = 165;
    in.ConcreteShare = 10;
    in.WebLength = 600;
    in.s2 = 10;
    in.fyd = 4000;
    in.MaxSpacing = 25;
    in.CurrentDiameter = 8;
    in.Diameters = {8, 10, 12};
    // 8 mm at 8 cm gives 150.7 < 155; 10 mm first carries it at 12 cm (157).
    WallRedesignChoice c = WallBarStage(in);
    ASSERT_TRUE(c.Found);
    EXPECT_EQ(c.WebDiameter, 10.0);
    EXPECT_EQ(c.s1, 12.0);
    EXPECT_EQ(c.s2, 10.0);
    EXPECT_NEAR(c.W, 0.785 * 600 / 12 * 4, 1e-9);
    // The ACI phi lowers every capacity: 10 mm now only at 8 cm.
    in.Phi = 0.75;
    c = WallBarStage(in);
    ASSERT_TRUE(c.Found);
    EXPECT_EQ(c.WebDiameter, 10.0);
    EXPECT_EQ(c.s1, 8.0);
    // A current diameter of 12 mm skips the smaller ones.
    in.CurrentDiameter = 12;
    EXPECT_EQ(WallBarStage(in).WebDiameter, 12.0);
    // Nothing carries it.
    in.Demand = 1e6;
    EXPECT_FALSE(WallBarStage(in).Found);
}

TEST(WallShearTest, MeshStageTakesTheFirstUsableMeshThatCarries) {
    auto& lib = model::BarLibraries;
    const auto saved = lib;
    lib.MeshCount = 3;
    for (int k = 1; k <= 3; ++k) {
        model::MeshEntry& m = lib.MeshLibrary[k];
        m.MeshDiameter2 = 4 + 2 * k;  // 6, 8, 10 mm
        m.MeshSpacing2 = 150;
        m.BarsPerPlace2 = 1;
        m.V9 = m.V10 = 2.0f * k;
        m.MeshUsable = 1;
    }
    lib.MeshLibrary[2].MeshUsable = 0;
    WallRedesignInput in;
    in.Demand = 60;
    in.ConcreteShare = 10;
    in.WebLength = 600;
    in.s2 = 10;
    in.fyd = 4000;
    // Mesh 1 (6 mm at 15) carries 10 + 0.2826 x 40 x 4 = 55.2; mesh 2 is not offered; mesh 3 carries 135.6.
    WallRedesignChoice c = WallMeshStage(in, 1);
    ASSERT_TRUE(c.Found);
    EXPECT_EQ(c.Mesh, 3);
    EXPECT_EQ(c.WebDiameter, 10.0);
    EXPECT_EQ(c.s1, 15.0);
    EXPECT_EQ(c.s2, 10.0);
    // A mesh weaker than the present one is not tried.
    in.Demand = 50;
    EXPECT_EQ(WallMeshStage(in, 3).Mesh, 3);
    EXPECT_EQ(WallMeshStage(in, 1).Mesh, 1);
    lib = saved;
}

TEST(WallShearTest, MeshWebGoesOverToBars) {
    VR r;
    const std::vector<double> d = {8, 10, 12};
    // 0.45 cm² is one 8 mm bar: at most 25 cm apart over 200 cm.
    ASSERT_TRUE(MeshWebToBars(r, 0.45, 200, d, 8));
    EXPECT_EQ(r.Get(VR::WebBarCode), 8);
    EXPECT_EQ(r.Get(VR::WebBarCount), 8);
    ASSERT_TRUE(MeshWebToBars(r, 0.45, 200, d, 10));
    EXPECT_EQ(r.Get(VR::WebBarCode), 10);
    // An area below half a bar of every size takes none (no division by 0).
    VR none;
    EXPECT_FALSE(MeshWebToBars(none, 0.2, 200, d, 8));
    EXPECT_EQ(none.Get(VR::WebBarCode), 0);
    // The last size only from a spacing of 15 cm.
    EXPECT_FALSE(MeshWebToBars(none, 10, 200, {8}, 8));
}

TEST(WallShearTest, WorkingJointForcesAndCapacities) {
    double N[23] = {};
    N[1] = 100;
    N[9] = -120;
    N[10] = 80;
    N[11] = 30;
    double Nx = 0, Ny = 0;
    JointAxialForces(N, 1, 1, 1, false, Nx, Ny);
    EXPECT_NEAR(Nx, -20, 1e-12);
    EXPECT_NEAR(Ny, 70, 1e-12);
    JointAxialForces(N, 1, 1, 0.5, false, Nx, Ny);
    EXPECT_NEAR(Nx, 40, 1e-12);  // the earthquake factor applies to X only
    JointAxialForces(N, 1, 1, 1, true, Nx, Ny);
    EXPECT_EQ(Nx, 0.0);
    EXPECT_EQ(Ny, 0.0);
    // mu N + As fyd; under the 2018 code Ach fctd + mu As fyd.
    EXPECT_NEAR(JointFrictionCapacity(false, 1, 50, 10, 4000, 5000, 12), 90, 1e-9);
    EXPECT_NEAR(JointFrictionCapacity(false, 1, 0, 10, 4000, 5000, 12), 40, 1e-9);
    EXPECT_NEAR(JointFrictionCapacity(true, 0.7, 50, 10, 4000, 5000, 12), 60 + 28, 1e-9);
    EXPECT_NEAR(JointFrictionLimit(300, 5000), 285, 1e-9);  // (33 + 24) x 5 below 0.2 x 300 x 5
    EXPECT_NEAR(JointFrictionLimit(100, 5000), 100, 1e-9);
}

TEST(WallShearTest, BarLinesGrowByOneRatioAtMostSixTimes) {
    std::vector<JointBarLine> lines = {{16, 4}, {16, 4}, {20, 2}};
    EXPECT_EQ(GrowBarLines(lines, 16, 8, 2), 2);  // ratio 10 / 8: 4 -> 5 each
    EXPECT_EQ(lines[0].Bars, 5);
    EXPECT_EQ(lines[1].Bars, 5);
    EXPECT_EQ(lines[2].Bars, 2);
    // A line too short to gain: six tries, then the last ratio is kept.
    std::vector<JointBarLine> one = {{16, 1}};
    EXPECT_EQ(GrowBarLines(one, 16, 100, 3), 0);
    EXPECT_EQ(one[0].Bars, 1);
}

}  // namespace
}  // namespace virmon
