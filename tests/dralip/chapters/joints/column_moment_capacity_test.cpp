// Moment capacities of column sections: a hand-worked rectangle step, the
// range rules, the existing member's reduced bars, the circle and the turn
// of a polygon section, and a demo column laid out from its records.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/plan/section_workspace.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using joints::CircularColumnCapacity;
using joints::ColumnCapacityWork;
using joints::ColumnMomentCapacity;

class ColumnMomentCapacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        common::MaterialState& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[3] = 250;
        m.SteelClassStrength[3] = 4200;
        m.CurrentConcreteClass = 3;
        m.CurrentSteelClass = 3;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
        // 40 wide (x) by 60 deep (y), four 20 mm bars 4 cm in from the corners.
        const float X[] = {0, 40, 40, 0, 0}, Y[] = {0, 0, 60, 60, 0};
        common::WorkPolygonState& w = common::WorkPolygon;
        for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = X[i], w.WorkPolygonY[i + 1] = Y[i];
        w.WorkPolygonCount = 5;
        joints::MeasureColumnSection();
        Bar(4, 4), Bar(36, 4), Bar(4, 56), Bar(36, 56);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        SectionWorkspace = SectionWorkspaceState{};
        ColumnCapacityWork = joints::ColumnCapacityWorkState{};
        common::Materials = common::MaterialState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
        joints::JointSettings = joints::JointSettingValues{};
        model::ExistingRebar.CorrosionPercent = 0;
        model::Model.Setting6_6 = 0;
        model::Model.OptionBit1 = 0;
        model::Model.ColumnTable[1].MaterialNumber = 0;
    }
    static void Bar(double x, double y) {
        SectionWorkspaceState& s = SectionWorkspace;
        const std::int32_t k = ++s.SectionBarCount;
        s.SectionBarDiameter[k] = 20;
        s.SectionBarX[k] = x;
        s.SectionBarY[k] = y;
    }
    static double Capacity(std::int32_t mode, double P) {
        double m = -1;
        ColumnMomentCapacity(0, mode, P, m);
        return m;
    }
};

// The step of neutral-axis depth c = 36.5 cm (step 20 of 40) worked by hand
// on the rectangle: block 0.85·c deep over the full width, the top bars
// yielding, the bottom bars elastic.
TEST_F(ColumnMomentCapacityTest, HandWorkedRectangleStep) {
    const double fcd = 250 / 1.5, fyd = 4200 / 1.15, a = 400 / 127.38;
    const double c = 1.2 * 60 - 20 * (1.2 * 60 / 40) + 0.5;
    ASSERT_DOUBLE_EQ(c, 36.5);
    const double block = 0.85 * c, Ac = 40 * block, lever = 30 - block / 2;
    const double C = 0.85 * fcd * Ac;
    const double sTop = std::min(((26 - 30) / c + 1) * 6000, fyd);  // 5342 -> fyd
    const double sBottom = ((-26 - 30) / c + 1) * 6000;           // -3205, elastic
    const double N = C + 2 * a * (sTop + sBottom);
    const double M = C * lever + 2 * a * (sTop * 26 - sBottom * 26);
    // (The strengths come from single-precision class values and factors.)
    EXPECT_NEAR(Capacity(4, N), M / 100000, 1e-6 * M / 100000);
    // The section is symmetric: the other face in compression gives the same.
    EXPECT_NEAR(Capacity(3, N), M / 100000, 1e-6 * M / 100000);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[21], N, 1e-6 * N);
    // The bar stresses of the last step (c = 0.5 cm), uncapped.
    EXPECT_NEAR(SectionWorkspace.SectionBarStress[3], ((26 - 30) / 0.5 + 1) * 6000, 1e-9);
}

TEST_F(ColumnMomentCapacityTest, RangeOfTheCurve) {
    const double fyd = 4200 / 1.15, As = 4 * 400 / 127.38;
    Capacity(1, 0);
    const double squash = ColumnCapacityWork.SectionCurveN[1];
    EXPECT_NEAR(squash, 0.85 * 250 / 1.5 * 2400 + fyd * As, 1e-6 * squash);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[41], -fyd * As, 1e-6 * fyd * As);
    EXPECT_EQ(ColumnCapacityWork.CurveStepCount, 40);
    EXPECT_EQ(Capacity(1, squash), 0);              // the squash point itself
    EXPECT_EQ(Capacity(1, squash + 1), 0);          // past it
    EXPECT_GT(Capacity(1, -0.5 * fyd * As), 0);     // tension inside the curve
    EXPECT_EQ(Capacity(1, -fyd * As - 10), 0);      // past the tension end
    EXPECT_GT(Capacity(1, 0), Capacity(1, -0.5 * fyd * As));
}

TEST_F(ColumnMomentCapacityTest, WorkingStressSquashPointAndBlock) {
    common::Materials.DesignMethod = 0;
    Capacity(3, 0);
    const double fc = common::ConcreteStrength(3), fy = common::SteelStrength(3);
    const double fcd = fc / common::MaterialFactor(3);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[1], fcd * 2400 + fy * 4 * 400 / 127.38, 1e-3);
    // Step 1 cuts a block of the full depth c (73.7 > 60): the whole section.
    const double c = 1.2 * 60 - 1.8 + 0.5;
    const double e = 30;
    double N = 0.85 * fcd * 2400;
    for (double z : {-26.0, -26.0, 26.0, 26.0}) {
        const double s = (z + c - e) * 15 * fcd / c;
        N += std::copysign(std::min(std::fabs(s), static_cast<double>(fy)), s) * 400 / 127.38;
    }
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[2], N, 1e-3);
}

TEST_F(ColumnMomentCapacityTest, ExistingMemberBarsAndClassStrengths) {
    model::Model.ColumnTable[1].MaterialNumber = 2;
    model::Model.OptionBit1 = 1;
    model::Model.Setting6_6 = 20;  // the project's column bar shortfall, per cent
    model::ExistingRebar.CorrosionPercent = 10;
    const double As = 4 * 400 / 127.38;
    double m = 0;
    ColumnMomentCapacity(1, -1, 0, m);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[41], -4200 * As * 0.72, 1e-6);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[1], 0.85 * 250 * 2400 + 4200 * As * 0.72, 1e-6);
    EXPECT_EQ(ColumnCapacityWork.DesignConcreteStrength, 250);
    // A member of the project's materials keeps all its bars.
    model::Model.ColumnTable[1].MaterialNumber = 0;
    ColumnMomentCapacity(1, -1, 0, m);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[41], -4200 * As, 1e-6);
    // The assessment option off: all bars too.
    model::Model.ColumnTable[1].MaterialNumber = 2;
    model::Model.OptionBit1 = 0;
    ColumnMomentCapacity(1, -1, 0, m);
    EXPECT_NEAR(ColumnCapacityWork.SectionCurveN[41], -4200 * As, 1e-6);
    model::Model.ColumnTable[1].MaterialNumber = 0;
}

TEST_F(ColumnMomentCapacityTest, SteelSectionLine) {
    common::Materials.CurrentSteelClass = 7;
    common::Materials.SteelClassStrength[7] = 2400;
    const double fcd = common::ConcreteStrength(3) / common::MaterialFactor(3);
    const double G = 2400 * fcd, W = 40 * 60 * 60 / 6.0;
    EXPECT_NEAR(Capacity(3, G / 2), G / 2 / 2400 * W / 100000, 1e-6 * G / 2400 * W / 100000);
    EXPECT_EQ(Capacity(3, -1), 0);  // no bars: any tension gives 0
}

TEST_F(ColumnMomentCapacityTest, CircleCapacity) {
    joints::JointSettings.ColumnCover = 4;
    double m = -1;
    CircularColumnCapacity(30, 0, 20, 0, m, 0);
    EXPECT_EQ(m, 0);
    CircularColumnCapacity(30, 8, 20, 0, m, 0);
    EXPECT_EQ(ColumnCapacityWork.CurveStepCount, 20);
    EXPECT_DOUBLE_EQ(ColumnCapacityWork.CircleBarPos[1], -26);
    EXPECT_NEAR(ColumnCapacityWork.CircleBarPos[3], 0, 1e-12);
    EXPECT_DOUBLE_EQ(ColumnCapacityWork.CircleBarPos[5], 26);
    EXPECT_GT(m, 0);
    // The class strengths carry more than the design strengths.
    double mk = 0;
    CircularColumnCapacity(30, 8, 20, 0, mk, 1);
    EXPECT_GT(mk, m);
    // At the squash load nothing is left.
    const double squash = 0.85 * 250 / 1.5 * 3.14 * 900 + 4200 / 1.15 * 8 * 400 / 127.38;
    CircularColumnCapacity(30, 8, 20, squash, m, 0);
    EXPECT_NEAR(m, 0, 1e-5);
}

TEST_F(ColumnMomentCapacityTest, TurnOfThePolygonSection) {
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonX[1] = 10, w.WorkPolygonY[1] = 0;
    w.WorkPolygonX[2] = 0, w.WorkPolygonY[2] = 20;
    w.WorkPolygonX[3] = 10, w.WorkPolygonY[3] = 0;
    w.WorkPolygonCount = 3;
    SectionWorkspace.SectionBarCount = 1;
    SectionWorkspace.SectionBarX[1] = 10, SectionWorkspace.SectionBarY[1] = 0;
    model::Model.NodeTable[7].Angle = 90;
    joints::RotateColumnSection(7, 0);
    EXPECT_NEAR(w.WorkPolygonX[1], 0, 1e-5);
    EXPECT_NEAR(w.WorkPolygonY[1], 10, 1e-5);
    EXPECT_NEAR(w.WorkPolygonX[2], -20, 1e-5);
    EXPECT_NEAR(w.WorkPolygonY[2], 0, 1e-5);
    EXPECT_EQ(w.WorkPolygonX[3], w.WorkPolygonX[1]);
    EXPECT_NEAR(SectionWorkspace.SectionBarX[1], 0, 1e-9);
    EXPECT_NEAR(SectionWorkspace.SectionBarY[1], 10, 1e-9);
    EXPECT_NEAR(w.PolygonMinX, -20, 1e-5);
    // The offset takes the angle back: nothing moves.
    joints::RotateColumnSection(7, 90);
    EXPECT_NEAR(w.WorkPolygonX[1], 0, 1e-5);
    model::Model.NodeTable[7].Angle = 0;
}

class DemoColumnCapacityTest : public JointsFixture {};

// A rectangular demo column laid out from its ".COL" and ".SMX" records:
// its symmetric bars give one capacity for both faces of a direction, and
// more bars carry more moment.
TEST_F(DemoColumnCapacityTest, RectangularColumnFromItsRecords) {
    const model::ProjectModel& pm = model::Model;
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= pm.ColumnCount && column == 0; ++c) {
        const model::ColumnEntry& e = pm.ColumnTable[c];
        if (e.SizeX > 0 && e.SizeY > 0 && e.SizeX != e.SizeY) column = c;
    }
    ASSERT_GT(column, 0);
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    const std::int32_t divisor = pm.ColumnDivisor > 0 ? pm.ColumnDivisor : 1000;
    const std::int32_t node = pm.ColumnTable[column].Number % divisor;
    common::SetElementMaterial(pm.ColumnTable[column].MaterialNumber);
    combined::ColumnSectionLayout(node, column, 0, col, bars);
    joints::MeasureColumnSection();
    SectionWorkspace.SectionArea = static_cast<float>(pm.ColumnTable[column].SizeX) * pm.ColumnTable[column].SizeY;
    ASSERT_GT(SectionWorkspace.SectionBarCount, 3);
    const double P = 50000;  // 50 t
    double m1 = 0, m2 = 0, m3 = 0, m4 = 0;
    ColumnMomentCapacity(column, 1, P, m1);
    ColumnMomentCapacity(column, 2, P, m2);
    ColumnMomentCapacity(column, 3, P, m3);
    ColumnMomentCapacity(column, 4, P, m4);
    EXPECT_GT(m1, 0);
    EXPECT_GT(m3, 0);
    EXPECT_NEAR(m1, m2, 1e-6 * m1);
    EXPECT_NEAR(m3, m4, 1e-6 * m3);
    // The deeper direction carries more.
    const bool deeperInY = pm.ColumnTable[column].SizeY > pm.ColumnTable[column].SizeX;
    EXPECT_EQ(m3 > m1, deeperInY);
    // A bar taken off lowers the capacity.
    SectionWorkspace.SectionBarDiameter[1] = 0;
    double less = 0;
    ColumnMomentCapacity(column, 1, P, less);
    EXPECT_LT(less, m1);
}

}  // namespace
}  // namespace dralip::test
