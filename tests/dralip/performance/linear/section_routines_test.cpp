// The section routines of the linear assessment: the wall section's bar
// layout, the ten points kept of a section curve, the offset outline at the
// bar cover, the pushover performance point and the column capacity shear.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_shear.h"
#include "dralip/performance/linear/curve_point_selection.h"
#include "dralip/performance/linear/inset_outline.h"
#include "dralip/performance/linear/pushover_performance_point.h"
#include "dralip/performance/linear/wall_section_bars.h"
#include "dralip/plan/section_workspace.h"
#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"

namespace dralip::linear {
namespace {

using VR = model::VerticalRebarRecord;

class WallBars : public ::testing::Test {
protected:
    void SetUp() override {
        model::Options = model::OptionsState{};
        model::Options.Value[12][1] = 3;
        combined::ColumnSectionSettings = combined::ColumnSectionSettingValues{};
        combined::ColumnSectionSettings.EndZoneMinLength = 40;
        combined::ColumnSectionSettings.EndZoneFactorT = 1;
        combined::ColumnSectionSettings.EndZoneFactorL = 0.1;
        model::BarLibraries = model::BarLibraryState{};
        SectionWorkspace = SectionWorkspaceState{};
    }
    static VR Bars(int ne, int de, int nw, int dw) {
        VR r;
        r.Set(VR::MainBarCount, ne);
        r.Set(VR::MainBarDiameter, de);
        r.Set(VR::WebBarCount, nw);
        r.Set(VR::WebBarCode, dw);
        return r;
    }
    static int Count() { return SectionWorkspace.SectionBarCount; }
    static double X(int i) { return SectionWorkspace.SectionBarX[i]; }
    static double Y(int i) { return SectionWorkspace.SectionBarY[i]; }
    static double D(int i) { return SectionWorkspace.SectionBarDiameter[i]; }
};

// A wall along X, 300 × 25, cover 3, end zone 40 (the largest of 40, 25 and
// 30): two rows of two bars at each end, the second 40 inside; three web
// bars per face at x = −147 + 40 + 53.5 k.
TEST_F(WallBars, EndZoneRowsAndWebBarsOfAWallAlongX) {
    WallCapacityRatios(300, 25, Bars(4, 16, 3, 10));
    ASSERT_EQ(Count(), 14);
    EXPECT_DOUBLE_EQ(X(1), -147);
    EXPECT_DOUBLE_EQ(Y(1), -9.5);
    EXPECT_DOUBLE_EQ(X(2), 147);
    EXPECT_DOUBLE_EQ(Y(3), 9.5);
    EXPECT_DOUBLE_EQ(X(5), -107);
    EXPECT_DOUBLE_EQ(X(6), 107);
    EXPECT_EQ(D(8), 16);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(X(8 + 2 * k - 1), -147 + 40 + 53.5 * k);
        EXPECT_DOUBLE_EQ(Y(8 + 2 * k - 1), -9.5);
        EXPECT_DOUBLE_EQ(Y(8 + 2 * k), 9.5);
        EXPECT_EQ(D(8 + 2 * k), 10);
    }
    // The outline: the rectangle about the centre, point 6 the centre.
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 150);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMinY, -12.5);
}

TEST_F(WallBars, EndZoneBarCounts) {
    struct Case {
        const char* what;
        int ne, de;
        bool zone;  // the end-zone options in force
        int bars;
        double across;  // spacing across the thickness of the outer row
    };
    const Case cases[] = {
        {"five bars: an outer row of three", 5, 16, true, 10, 9.5},
        {"one bar: none placed", 1, 16, true, 0, 0},
        {"no end zone: one row of four", 4, 16, false, 8, 19.0 / 3},
        {"no bars: still a row of two", 0, 0, true, 4, 19},
    };
    for (const Case& c : cases) {
        if (!c.zone) {
            combined::ColumnSectionSettings.EndZoneMinLength = 0;
            combined::ColumnSectionSettings.EndZoneFactorT = 0;
            combined::ColumnSectionSettings.EndZoneFactorL = 0;
        }
        WallCapacityRatios(25, 300, Bars(c.ne, c.de, 0, 0));  // along Y this time
        ASSERT_EQ(Count(), c.bars) << c.what;
        if (c.bars > 0) {
            EXPECT_DOUBLE_EQ(X(3) - X(1), c.across) << c.what;
            EXPECT_DOUBLE_EQ(Y(1), -147) << c.what;
            EXPECT_DOUBLE_EQ(Y(2), 147) << c.what;
            EXPECT_EQ(D(1), c.de) << c.what;
        }
    }
}

// A mesh code: the web count from the spacing and the wall length, the
// wire diameter; a row outside the library or a spacing of 0 adds no web bar.
TEST_F(WallBars, WeldedMeshWeb) {
    model::MeshEntry& e = model::BarLibraries.MeshLibrary[5];
    e.MeshSpacing1 = 150;
    e.BarsPerPlace1 = 1;
    e.MeshDiameter1 = 8;
    WallCapacityRatios(300, 25, Bars(4, 16, 0, 10005));
    ASSERT_EQ(Count(), 8 + 2 * 14);  // Int((300 − 80) / 15) = 14 per face
    EXPECT_EQ(D(Count()), 8);
    WallCapacityRatios(300, 25, Bars(4, 16, 3, 12000));
    EXPECT_EQ(Count(), 8);
    e.MeshSpacing1 = 0;
    WallCapacityRatios(300, 25, Bars(4, 16, 3, 10005));
    EXPECT_EQ(Count(), 8);
}

TEST_F(WallBars, SquareSectionGetsNoBar) {
    WallCapacityRatios(40, 40, Bars(4, 16, 3, 10));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
}

// The wall's capacity is taken about its centre: a reference point left by
// the section before (a polygon column's centroid) does not move it.
TEST_F(WallBars, MomentsAboutTheCentreWhateverCameBefore) {
    common::Materials = common::MaterialState{};
    common::Materials.ConcreteClassStrength[3] = 200;
    common::Materials.SteelClassStrength[4] = 4200;
    common::Materials.CurrentConcreteClass = 3;
    common::Materials.CurrentSteelClass = 4;
    common::PolygonSections = common::PolygonSectionState{};
    WallCapacityRatios(300, 25, Bars(4, 16, 3, 10));
    const double clean = member_checks::PanelSectionCapacity(50000, -1);
    common::PolygonSections.SectionCentroidX = 60;
    common::PolygonSections.SectionCentroidY = -4;
    WallCapacityRatios(300, 25, Bars(4, 16, 3, 10));
    EXPECT_EQ(common::PolygonSections.SectionCentroidX, 0);
    EXPECT_EQ(common::PolygonSections.SectionCentroidY, 0);
    EXPECT_GT(clean, 1e6);
    EXPECT_DOUBLE_EQ(member_checks::PanelSectionCapacity(50000, -1), clean);
}

// Evenly spaced forces with the largest moment at point 18: slot 4
// (17 · 9 / 40 = 3.825) and the points 1, 5, 9, 13, 18, 23, 28, 32, 37, 41.
TEST(CurvePoints, SpreadEvenlyAboutThePeak) {
    SectionCurve N{}, M{};
    for (int k = 1; k <= 41; ++k) {
        N[static_cast<std::size_t>(k)] = 400 - 10.0 * (k - 1);
        M[static_cast<std::size_t>(k)] = 100 - std::fabs(k - 18.0);
    }
    const std::array<std::int32_t, 10> want = {1, 5, 9, 13, 18, 23, 28, 32, 37, 41};
    EXPECT_EQ(SelectCurvePoints(N, M), want);
}

TEST(CurvePoints, DegenerateCurvesEnd) {
    const std::array<std::int32_t, 10> defaults = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};
    SectionCurve N{}, M{};
    for (int k = 1; k <= 41; ++k) M[static_cast<std::size_t>(k)] = k;
    EXPECT_EQ(SelectCurvePoints(N, M), defaults);  // equal end forces
    // Forces rising along the points: neither side fills; the slot moves
    // between 4 and 5 once and the routine ends.
    for (int k = 1; k <= 41; ++k) N[static_cast<std::size_t>(k)] = k == 1 ? 500 : 10.0 * k;
    for (int k = 1; k <= 41; ++k) M[static_cast<std::size_t>(k)] = -1;  // no positive moment: peak at point 1
    const std::array<std::int32_t, 10> got = SelectCurvePoints(N, M);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[9], 41);
}

TEST(InsetOutlineTest, SquareBothWays) {
    model::Options = model::OptionsState{};
    model::Options.Value[12][1] = 3;
    common::WorkPolygonState& w = common::WorkPolygon;
    const float cw[5][2] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = cw[i][0], w.WorkPolygonY[i + 1] = cw[i][1];
    w.WorkPolygonCount = 5;
    InsetWorkOutline();
    const double pi = 4 * std::atan(1.0);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(InsetOutline.InsetCornerAngle[i], pi / 2, 1e-5) << i;
    EXPECT_NEAR(InsetOutline.InsetOutlineX[1], 3, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[1], 3, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineX[2], 3, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[2], 37, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineX[3], 37, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[3], 37, 1e-4);
    // Counter-clockwise: 3 pi / 2 and the points outside.
    const float ccw[5][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = ccw[i][0], w.WorkPolygonY[i + 1] = ccw[i][1];
    InsetWorkOutline();
    EXPECT_NEAR(InsetOutline.InsetCornerAngle[2], 3 * pi / 2, 1e-5);
    EXPECT_NEAR(InsetOutline.InsetOutlineX[2], 43, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[2], -3, 1e-4);
    // A straight corner: angle pi, moved by the cover at right angles.
    const float line[5][2] = {{0, 0}, {0, 20}, {0, 40}, {40, 40}, {0, 0}};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = line[i][0], w.WorkPolygonY[i + 1] = line[i][1];
    InsetWorkOutline();
    EXPECT_NEAR(InsetOutline.InsetCornerAngle[2], pi, 1e-5);
    EXPECT_NEAR(std::fabs(InsetOutline.InsetOutlineX[2]), 3, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[2], 20, 1e-4);
    // A corner turning straight back (angle 0) keeps the distance of the
    // corner before: 3 / sin 45° = 4.243 from the right angle at (0, 0).
    const float spike[5][2] = {{0, 0}, {0, 40}, {0, 20}, {40, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = spike[i][0], w.WorkPolygonY[i + 1] = spike[i][1];
    InsetWorkOutline();
    EXPECT_NEAR(InsetOutline.InsetCornerAngle[1], pi / 2, 1e-5);
    EXPECT_NEAR(InsetOutline.InsetCornerAngle[2], 0, 1e-5);
    EXPECT_NEAR(InsetOutline.InsetOutlineX[2], 0, 1e-4);
    EXPECT_NEAR(InsetOutline.InsetOutlineY[2], 40 - 3 * std::sqrt(2.0), 1e-4);
}

// One storey of weight 100 and phi 1: M1 = 100, G1 = 1, P = 1; the curve
// (0.01, 10 t), (0.05, 20 t), (0.10, 22 t): d = u, a = 0.0981·V.
struct PushoverCase : ::testing::Test {
    model::PushoverList list;
    PushoverPointInputs in;
    void SetUp() override {
        const double u[3] = {0.01, 0.05, 0.10}, v[3] = {10, 20, 22};
        list.Count = 3;
        for (int s = 1; s <= 3; ++s) list.Steps[s].C3 = u[s - 1], list.Steps[s].C2 = v[s - 1];
        in.Weight = {0, 100};
        in.Phi = {0, 1};
        in.Curve = &list;
        in.S = [](double) { return 2.5; };
    }
};

// a = 0.981, 1.962, 2.158; T1 = 2 pi sqrt(0.01 / 0.981) = 0.6344 s. With
// A0 = 0.3, TB = 0.4: Sdi = Sde = 7.3575 · T1² / 39.4784 = 0.0750, beyond
// the curve, so the last segment: dP = 0.05 + 0.05 · 0.025 / 0.2023 =
// 0.05617, aP = 1.9862. With TB = 1.0: ay = 1.5094 by equal areas, Ry =
// 4.8745, CR = 1.4581, Sdi = 0.10936. With A0 = 0.02: Sdi = 0.005, on the
// first segment from the origin.
TEST_F(PushoverCase, HandWorkedPoints) {
    struct Case {
        double a0, tb, d, a;
    };
    const Case cases[] = {{0.3, 0.4, 0.0561737, 1.9862257}, {0.3, 1.0, 0.0646589, 2.0195213},
                          {0.02, 0.4, 0.0000510, 0.0049997}};
    for (const Case& c : cases) {
        in.GroundAcceleration = c.a0;
        in.CornerPeriodB = c.tb;
        double a = -1, d = -1;
        ASSERT_TRUE(PushoverPerformancePoint(in, a, d));
        EXPECT_NEAR(d, c.d, 1e-6) << c.a0 << " " << c.tb;
        EXPECT_NEAR(a, c.a, 1e-6) << c.a0 << " " << c.tb;
    }
    // The marked step ends the search before the demand is reached.
    in.GroundAcceleration = 0.3;
    in.CornerPeriodB = 0.4;
    in.MarkedStep = 1;
    double a = -1, d = -1;
    ASSERT_TRUE(PushoverPerformancePoint(in, a, d));
    EXPECT_LE(d, 0.01 + 1e-12);
}

TEST_F(PushoverCase, EmptyOrWeightlessHistoryLeavesTheOutputs) {
    double a = -1, d = -1;
    in.Weight = {0, 0};
    EXPECT_FALSE(PushoverPerformancePoint(in, a, d));
    in.Weight = {0, 100};
    list.Count = 0;
    EXPECT_FALSE(PushoverPerformancePoint(in, a, d));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(d, -1);
}

// Column capacity shear without neighbours: strong columns take the whole
// beam sum capped at Mr; weak ones Mr; no lower joint takes Mr.
TEST(ColumnCapacityShearTest, StrongAndWeakJoints) {
    LinearCapacity = LinearCapacityState{};
    JointSums& j = *LinearCapacity.Joints;
    using VM = model::VerticalMemberRecord;
    VM col;
    col.Set(VM::TopJoint, 5);
    col.Set(VM::BottomJoint, 6);
    col.Set(VM::TopMomentX, 9, 4.0f);
    col.Set(VM::BottomMomentX, 9, -3.0f);
    // Joint 5 weak (10 < 1.2 · 10), joint 6 strong (30 ≥ 1.2 · 8).
    j.Column[5][1] = 10, j.Beam[5][5] = 10, j.Beam[5][1] = 6;
    j.Column[6][1] = 30, j.Beam[6][5] = 8, j.Beam[6][1] = 5;
    ColumnCapacityShear s = ColumnShearDemandRatio(col, 1, 20, 2.5, 3);
    EXPECT_NEAR(s.Ve, (20 + 8) / 2.5, 1e-6);        // M2 = 3 · 8 / 3, under Mr
    EXPECT_NEAR(s.Second, (6 + 5) / 3.0, 1e-6);     // own moment over itself
    s = ColumnShearDemandRatio(col, 1, 5, 2.5, 3);  // capped at Mr = 5
    EXPECT_NEAR(s.Ve, (5 + 5) / 2.5, 1e-6);
    col.Set(VM::BottomJoint, 0);
    s = ColumnShearDemandRatio(col, 1, 20, 2.5, 3);
    EXPECT_NEAR(s.Ve, 40 / 2.5, 1e-6);
    EXPECT_NEAR(s.Second, (6 + 20) / 3.0, 1e-6);
    EXPECT_EQ(ColumnShearDemandRatio(col, 1, 20, 0, 0).Ve, 0);
}

}  // namespace
}  // namespace dralip::linear
