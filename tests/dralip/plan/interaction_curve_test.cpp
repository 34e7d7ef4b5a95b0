#include "dralip/plan/interaction_curve.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/work_polygon.h"
#include "dralip/plan/section_workspace.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

class SectionTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SectionWorkspace = SectionWorkspaceState{};
        common::Materials = common::MaterialState{};
        common::MaterialState& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[3] = 250;
        m.SteelClassStrength[3] = 4200;
        m.CurrentConcreteClass = 3;
        m.CurrentSteelClass = 3;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
        Rectangle(0, 0, 40, 60);
    }
    void TearDown() override {
        SectionWorkspace = SectionWorkspaceState{};
        common::Materials = common::MaterialState{};
        PlanTest::TearDown();
    }
    static void Rectangle(float x0, float y0, float x1, float y1) {
        common::WorkPolygonState& w = common::WorkPolygon;
        const float X[] = {x0, x1, x1, x0, x0}, Y[] = {y0, y0, y1, y1, y0};
        for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = X[i], w.WorkPolygonY[i + 1] = Y[i];
        w.WorkPolygonCount = 5;
        common::PolygonExtents();
        float a = 0, i1 = 0, i2 = 0, p = 0;
        common::PolygonAreaCentroid(a, i1, i2, p);
        SectionWorkspace.SectionArea = a;
    }
    static void Bar(double d, double x, double y) {
        SectionWorkspaceState& s = SectionWorkspace;
        const std::int32_t k = ++s.SectionBarCount;
        s.SectionBarDiameter[k] = d;
        s.SectionBarX[k] = x;
        s.SectionBarY[k] = y;
    }
};

TEST_F(SectionTest, CompressionZoneAreasAndCentroids) {
    struct Case {
        std::int16_t kind;
        double cut, area, centroid;
    } cases[] = {{1, 10, 1800, 25}, {2, 10, 600, 5}, {3, 45, 600, 52.5}, {1, 50, 0, 0}, {1, -5, 2400, 20}, {1, 0, 2400, 20}};
    Bar(16, 3, 57);
    for (const Case& c : cases) {
        std::int16_t count = 0;
        double area = -1, centroid = -1;
        CompressionZoneCut(c.kind, c.cut, count, area, centroid);
        EXPECT_NEAR(area, c.area, 1e-9) << c.kind << " " << c.cut;
        EXPECT_NEAR(centroid, c.centroid, 1e-9) << c.kind << " " << c.cut;
        EXPECT_DOUBLE_EQ(SectionWorkspace.SectionBarAxisPos[1], c.kind < 3 ? 3 : 57);
    }
    std::int16_t count = 0;
    double area = 0, centroid = 0;
    CompressionZoneCut(1, 50, count, area, centroid);
    EXPECT_EQ(count, 1);
}

TEST_F(SectionTest, CutAlongAnEdgeAndEitherOrientation) {
    Rectangle(10, 20, 50, 80);
    std::int16_t count = 0;
    double area = 0, centroid = 0;
    CompressionZoneCut(1, 10, count, area, centroid);
    EXPECT_DOUBLE_EQ(area, 2400);
    EXPECT_DOUBLE_EQ(centroid, 30);
    // Four corners kept, three crossings (the bottom edge leaving the line at
    // (10, 20), the top edge reaching it at (10, 80), the edge lying on it at
    // its first end, (10, 80)) and the closing point.
    EXPECT_EQ(count, 8);
    EXPECT_DOUBLE_EQ(SectionWorkspace.CutOutlineX[7], 10);
    EXPECT_DOUBLE_EQ(SectionWorkspace.CutOutlineY[7], 80);
    EXPECT_DOUBLE_EQ(SectionWorkspace.CutOutlineX[8], 10);
    EXPECT_DOUBLE_EQ(SectionWorkspace.CutOutlineY[8], 20);
    // Walked the other way round.
    common::WorkPolygonState& w = common::WorkPolygon;
    std::swap(w.WorkPolygonX[2], w.WorkPolygonX[4]);
    std::swap(w.WorkPolygonY[2], w.WorkPolygonY[4]);
    CompressionZoneCut(3, 60, count, area, centroid);
    EXPECT_DOUBLE_EQ(area, 800);
    EXPECT_DOUBLE_EQ(centroid, 70);
}

TEST_F(SectionTest, SectionWithoutBars) {
    CurveArray N, M;
    SectionInteractionCurve(-1000, 1e9, 2, N, M);
    const double fcd = 250 / 1.5;
    EXPECT_NEAR(N[1], 0.85 * fcd * 2400, 0.1);
    EXPECT_EQ(N[41], 0);
    EXPECT_EQ(SectionWorkspace.InteractionMomentA, 0);
    EXPECT_EQ(SectionWorkspace.InteractionMomentB, 0);
    SectionInteractionCurve(N[1], N[1] + 1, 2, N, M);
    EXPECT_EQ(SectionWorkspace.InteractionMomentA, 0);  // the moment of point 1
    EXPECT_EQ(SectionWorkspace.InteractionMomentB, 0);  // above the curve
}

TEST_F(SectionTest, ReinforcedCurveIsSymmetricForASymmetricSection) {
    for (double x : {4.0, 36.0})
        for (double y : {4.0, 30.0, 56.0}) Bar(16, x, y);
    CurveArray N1, M1, N2, M2;
    SectionInteractionCurve(100000, 0, 1, N1, M1);
    const float a1 = SectionWorkspace.InteractionMomentA;
    SectionInteractionCurve(100000, 0, 2, N2, M2);
    for (int i = 1; i <= 41; ++i) {
        EXPECT_NEAR(N1[i], N2[i], 1e-6 * std::fabs(N1[1])) << i;
        EXPECT_NEAR(M1[i], M2[i], 1e-6 * std::fabs(N1[1]) * 40) << i;
    }
    EXPECT_GT(a1, 0);
    EXPECT_NEAR(SectionWorkspace.InteractionMomentA, a1, std::fabs(a1) * 1e-6);
    // The tension end: all bars yield.
    const double as = 6 * 16 * 16 / 127.38;
    EXPECT_NEAR(N1[41], -as * 4200 / 1.15, 1e-2);
    // A force between N(40) and the tension end is extrapolated on segment 39.
    SectionInteractionCurve((N1[40] + N1[41]) / 2, 0, 1, N1, M1);
    const double f = (N1[40] + N1[41]) / 2;
    EXPECT_NEAR(SectionWorkspace.InteractionMomentA,
                M1[39] + (M1[40] - M1[39]) * (f - N1[39]) / (N1[40] - N1[39]), 1e-2);
}

TEST_F(SectionTest, ElasticDesignBarStresses) {
    common::Materials.DesignMethod = 0;
    Bar(16, 36, 30);
    CurveArray N, M;
    SectionInteractionCurve(0, 0, 1, N, M);
    const SectionWorkspaceState& s = SectionWorkspace;
    EXPECT_FLOAT_EQ(s.Fyd, common::SteelStrength(3));
    // The last pass leaves unlimited stresses at the depth of N1's segment.
    const double h = 40, step = 1.2 * h / 40;
    int k1 = 39;
    for (int i = 1; i <= 39; ++i)
        if (N[i] >= 0 && N[i + 1] <= 0) k1 = i;
    const double c = 1.2 * h - k1 * step + 0.5;
    const double depth = 40 - 36;
    EXPECT_NEAR(s.SectionBarStress[1], 15 * s.Fcd * (c - depth) / c, 1e-3);
}

TEST_F(SectionTest, IntermediatePointWithoutBars) {
    // The 40 x 60 section (x 0..40, y 0..60, centroid (20, 30)), no bars,
    // fcd = 250 / 1.5. Step 20 of 40: c = 1.2 h - 20 (1.2 h / 40) + 0.5.
    //  code 1: h = 40, c = 24.5, Acomp = 24.5 x 60 = 1470, g = 40 - 12.25 = 27.75,
    //          N = 0.85 fcd 1470 = 208 250, M = (27.75 - 20) N = 1 613 937.5
    //  code 3: h = 60, c = 36.5, Acomp = 36.5 x 40 = 1460, g = 60 - 18.25 = 41.75,
    //          N = 0.85 fcd 1460 = 206 833.33, M = (41.75 - 30) N = 2 430 291.67
    struct Case {
        int code;
        double n, m;
    } cases[] = {{1, 208250, 1613937.5}, {3, 206833.333, 2430291.667}};
    for (const Case& c : cases) {
        CurveArray N, M;
        SectionInteractionCurve(0, 0, c.code, N, M);
        EXPECT_NEAR(N[21], c.n, 0.1) << c.code;
        EXPECT_NEAR(M[21], c.m, 1) << c.code;
    }
}

TEST_F(SectionTest, HomogeneousSectionCurve) {
    common::Materials.CurrentSteelClass = 7;
    CurveArray N1, M1, N2, M2;
    SectionInteractionCurve(0, 0, 1, N1, M1);
    SectionInteractionCurve(0, 0, 2, N2, M2);
    const double fcd = 250 / 1.5, t = 2400 * fcd;
    const double W = 60.0 * 40 * 40 / 6;  // bending along x: I = 60 x 40^3 / 12, d = 20
    EXPECT_NEAR(N1[1], t, 0.1);
    EXPECT_NEAR(N1[40], -0.95 * t, 0.1);
    EXPECT_NEAR(N1[41], -t, 0.1);
    EXPECT_NEAR(M1[21], fcd * W, 1e-2 * fcd * W);
    EXPECT_NEAR(SectionWorkspace.InteractionMomentA, fcd * W, 1e-2 * fcd * W);
    for (int i = 1; i <= 41; ++i) EXPECT_DOUBLE_EQ(M1[i], M2[i]);
}

}  // namespace
}  // namespace dralip::test
