// The finite-element pictures' computations, from the examples of their rules:
// contour levels, the plate value at a joint and the column's deflected line.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/column_deflected_line.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/plate_contour_levels.h"
#include "virmon/fea/plate_joint_value.h"

namespace virmon {
namespace {

using JR = model::FeaJointResultRecord;
using MR = model::FeaMemberRecord;

// ---- The model of the value and level tests ----

class FeaPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        FeaDisplay = FeaDisplayState{};
    }
    void TearDown() override { model::FeaModel = model::FeaModelTables{}; }
    // n joints on storey 1 of slab 1.
    void Joints(int n) {
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = n;
        t.FeaCaseCount = 15;
        t.KoorG.assign(static_cast<std::size_t>(n) + 1, {});
        t.FeaGdep.assign(static_cast<std::size_t>(n) + 1, {});
        for (int j = 1; j <= n; ++j) {
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::Storey, 1);
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::JointSlab, 1);
        }
    }
    JR& R(int j) { return model::FeaModel.FeaGdep[static_cast<std::size_t>(j)]; }
};

TEST_F(FeaPictureTest, JointValueByComponentWithClippingAndDiaphragm) {
    Joints(1);
    FeaDisplay.FeaLoadCase = 10;
    struct Case {
        int component, row, page, mode;
        float stored, row1, row2;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {1, 4, 1, 0, 25, 0, 0, 0, "M11 of 25 is a peak: 0"},
        {1, 4, 1, 0, -19.9f, 0, 0, -19.9f, "-19.9 stays"},
        {2, 5, 1, 0, 7, 0, 0, 7, "M22"},
        {6, 6, 1, 0, -21, 0, 0, 0, "M12 peak"},
        {3, 3, 1, 0, 2.5f, 0, 0, 0, "Q12 of 2.5 is a peak"},
        {3, 3, 1, 0, 1.5f, 0, 0, 1.5f, "Q12"},
        {4, 1, 1, 0, 30, 30, 0, 30, "N11 is not clipped"},
        {5, 2, 1, 0, -40, 0, -40, -40, "N22"},
        {4, 1, 3, 0, 3, 3, -4, -5, "diaphragm resultant in X, negative with row 2"},
        {4, 1, 3, 1, 3, 3, -4, -4, "diaphragm row 2 under X"},
    };
    for (const Case& c : cases) {
        R(1) = JR{};
        R(1).SetStress(10, c.row, c.stored);
        if (c.row1 != 0) R(1).SetStress(10, 1, c.row1);
        if (c.row2 != 0) R(1).SetStress(10, 2, c.row2);
        FeaDisplay.FeaComponent = c.component;
        FeaDisplay.TopBarPage = c.page;
        FeaDisplay.DiaphragmForceMode = c.mode;
        EXPECT_NEAR(FeaJointValue(1, 0), c.expected, 1e-5) << c.what;
    }
    // Diaphragm mode 2 reads shell-force row 9.
    R(1).SetStress(10, 9, 6.5f);
    FeaDisplay.DiaphragmForceMode = 2;
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 1)), 6.5f);
    // Set 1 reads rows 7 to 12.
    FeaDisplay.TopBarPage = 1;
    FeaDisplay.FeaComponent = 2;
    R(1).SetStress(10, 11, 4);
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 1)), 4);
    // Soil stress: -(dz) x the bed factor.
    model::Model.SubgradeModulus = 1000;
    R(1).SetDisp(10, 3, -0.002f);
    FeaDisplay.FeaComponent = 7;
    EXPECT_NEAR(FeaJointValue(1, 0), 2.0, 1e-6);
    // The moment sweep: the same rotated moment for M11 and M22, unclipped.
    R(1).SetStress(10, 4, 25);
    R(1).SetStress(10, 5, 5);
    R(1).SetStress(10, 6, 2);
    FeaDisplay.FeaMomentRotation = 1;
    FeaDisplay.FeaMomentAngle = 0;
    FeaDisplay.FeaComponent = 1;
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 0)), 25);
    FeaDisplay.FeaMomentAngle = 0.5f;
    const double a = 0.5;
    const double rotated = std::cos(a) * std::cos(a) * 25 + std::sin(a) * std::sin(a) * 5 + 2 * std::sin(a) * std::cos(a) * 2;
    EXPECT_NEAR(FeaJointValue(1, 0), rotated, 1e-4);
    FeaDisplay.FeaComponent = 2;
    EXPECT_NEAR(FeaJointValue(1, 0), rotated, 1e-4);
    // A masonry wall panel's in-plane force as a stress over its width.
    FeaDisplay.FeaMomentRotation = 0;
    FeaDisplay.FeaComponent = 4;
    FeaDisplay.TopBarPage = 1;
    R(1).SetStress(10, 1, 8);
    FeaDisplay.FeaToolViewState = 1;
    FeaDisplay.FeaMainViewKind = 3;
    // A risky-building assessment of a concrete building keeps the force.
    model::Model.OptionBit2 = 1;
    model::BuildingClass.MasonryClass = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 0)), 8);
    model::BuildingClass.MasonryClass = 2;
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 0)), 10 * 8 / 20.0f);
    R(1).SetDisp(0, JR::WallThicknessRow, 25);
    EXPECT_FLOAT_EQ(static_cast<float>(FeaJointValue(1, 0)), 10 * 8 / 25.0f);
    model::BuildingClass = model::BuildingClassState{};
}

TEST_F(FeaPictureTest, LevelsOfNoDataAndOfEqualValues) {
    Joints(3);
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.TopBarPage = 1;
    struct Case {
        int component;
        double L1, L10, L0, L6;
    };
    // All zero: -0.9 .. 0.9 (L10 raised to 1.0 but for Q12, whose L6 becomes 0).
    const Case cases[] = {{1, -0.9, 1.0, 0, 0.1}, {2, -0.9, 1.0, 0, 0.1}, {3, -0.9, 0.9, -1.0, 0}};
    for (const Case& c : cases) {
        FeaDisplay.FeaComponent = c.component;
        const std::array<double, 12> L = FeaPlateContourLevels();
        EXPECT_NEAR(L[1], c.L1, 1e-5) << c.component;
        EXPECT_NEAR(L[10], c.L10, 1e-5) << c.component;
        EXPECT_NEAR(L[6], c.L6, 1e-5) << c.component;
        EXPECT_NEAR(FeaDisplay.FeaLevels[0], c.L0, 1e-5) << c.component;
    }
    EXPECT_NEAR(FeaPlateContourLevels()[11], 1.0, 1e-5);
    // Equal values of 4: the range becomes 0 .. 8.
    for (int j = 1; j <= 3; ++j) R(j).SetStress(1, 4, 4);
    FeaDisplay.FeaComponent = 1;
    const std::array<double, 12> L = FeaPlateContourLevels();
    EXPECT_GE(L[1], 0);
    EXPECT_LE(L[10], 8.4 + 1e-5);
    EXPECT_LT(L[1], 4);
    EXPECT_GT(L[10], 4);
}

// Equal values that land on a level are counted in no band; the first
// levels then stand as they are. 1.25: range 0 .. 2.5, step 0.25, levels
// 0.25 .. 2.5 (1.25 is L5) and L10 = 2.625; span 2.375 < 5, the tails are
// looked at with nothing counted: lo 1, hi 10 (walking on would turn the
// levels over). 5: range 0 .. 10, step 1, 5 is L5, L10 = 10.5; span 9.5,
// no richest band: lo 1, hi 10 (one band would shut every value out).
TEST_F(FeaPictureTest, LevelsStandWhenEveryValueLiesOnALevel) {
    Joints(3);
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.TopBarPage = 1;
    struct Case {
        float value;
        double L1, L10;
    };
    for (const Case& c : {Case{1.25f, 0.25, 2.625}, Case{5, 1, 10.5}}) {
        for (int j = 1; j <= 3; ++j) R(j).SetStress(1, 4, c.value);
        const std::array<double, 12> L = FeaPlateContourLevels();
        EXPECT_NEAR(L[1], c.L1, 1e-6) << c.value;
        EXPECT_NEAR(L[10], c.L10, 1e-6) << c.value;
        EXPECT_NEAR(L[2], c.L1 + (c.L10 - c.L1) / 9, 1e-6) << c.value;
        EXPECT_NEAR(L[0], c.L1 - (c.L10 - c.L1) / 18, 1e-6) << c.value;
    }
}

TEST_F(FeaPictureTest, LevelsZoomIntoARichBandAndMakeZeroALevel) {
    // 100 joints: 90 near 1, the rest spread from -10 to 10.
    Joints(100);
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaComponent = 2;
    FeaDisplay.TopBarPage = 1;
    for (int j = 1; j <= 90; ++j) R(j).SetStress(1, 5, 1 + 0.001f * static_cast<float>(j));
    for (int j = 91; j <= 100; ++j) R(j).SetStress(1, 5, -10 + 2.0f * static_cast<float>(j - 91));
    const std::array<double, 12> L = FeaPlateContourLevels();
    // Zoomed: the span is far below the raw 20, and most values lie inside it.
    EXPECT_LT(L[10] - L[1], 10);
    int inside = 0;
    for (int j = 1; j <= 100; ++j) {
        const double v = FeaJointValue(j, 0);
        inside += v > L[1] && v < L[10];
    }
    EXPECT_GE(inside, 90);
    for (int i = 1; i < 10; ++i) EXPECT_LT(L[static_cast<std::size_t>(i)], L[static_cast<std::size_t>(i + 1)]);
    // A straddling range gets an exact zero, N22 does not.
    for (int j = 1; j <= 100; ++j) R(j).SetStress(1, 5, -5 + 0.1f * static_cast<float>(j));
    const std::array<double, 12> Z = FeaPlateContourLevels();
    bool zero = false;
    for (int i = 1; i <= 10; ++i) zero |= Z[static_cast<std::size_t>(i)] == 0;
    EXPECT_TRUE(zero);
    for (int j = 1; j <= 100; ++j) R(j).SetStress(1, 2, -5 + 0.1f * static_cast<float>(j));
    FeaDisplay.FeaComponent = 5;
    const std::array<double, 12> N = FeaPlateContourLevels();
    zero = false;
    for (int i = 1; i <= 10; ++i) zero |= N[static_cast<std::size_t>(i)] == 0;
    EXPECT_FALSE(zero);
    // N22 on page 1 reverses the fill colours.
    EXPECT_EQ(FeaDisplay.FeaBandColour[0], (std::array<std::int32_t, 3>{255, 100, 100}));
    EXPECT_EQ(FeaDisplay.FeaBandColour[10], (std::array<std::int32_t, 3>{40, 70, 220}));
    EXPECT_EQ(FeaDisplay.FeaBandRgb[0], 255 + 256 * 100 + 65536 * 100);
}

// Worked by hand: the first pass trims sparse tails when the first levels
// span less than 5; a wider span zooms into its richest band at once.
TEST_F(FeaPictureTest, LevelsTrimSparseTailsOrZoomIntoTheRichestBand) {
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.TopBarPage = 1;
    // Values 0, 0.5, 197 x 2.1 and 4.0: step 0.4, levels 0.4, 0.8 .. 3.6 and
    // L10 = 4.0 + 0.2; span 3.8. Counted (0 lies below level 1): 0.5 in band
    // 1, 2.1 in band 5 (2.0 .. 2.4), 4.0 in band 9: 199 values. From the
    // bottom band 1 holds 1/199 (below 1 % and 2 %), bands 2 to 4 none, band
    // 5 passes 5 %: lo 4. From the top likewise: hi 6. L10 = L6 + 0.2 = 2.6,
    // L1 = L4 - 0.2 = 1.4, step 1.2 / 9; no peak pass follows.
    Joints(200);
    R(1).SetStress(1, 4, 0);
    R(2).SetStress(1, 4, 0.5f);
    for (int j = 3; j <= 199; ++j) R(j).SetStress(1, 4, 2.1f);
    R(200).SetStress(1, 4, 4.0f);
    std::array<double, 12> L = FeaPlateContourLevels();
    EXPECT_NEAR(L[1], 1.4, 1e-5);
    EXPECT_NEAR(L[2], 1.4 + 1.2 / 9, 1e-5);
    EXPECT_NEAR(L[10], 2.6, 1e-5);
    EXPECT_NEAR(L[0], 1.4 - 0.6 / 9, 1e-5);
    EXPECT_NEAR(L[11], 2.6 + 0.6 / 9, 1e-5);
    // Values 0, 8 x 5.3, 9.3, 9.4 and 10: step 1, levels 1 .. 9 and 10.5,
    // span 9.5. Band 5 holds 8 of 11 (73 %), band 9 three; the target 0.95
    // takes band 9 at k = 4: lo 4, hi 9. L10 = L9 + 0.5 = 9.5, L1 = L4 - 0.5
    // = 3.5, step 6 / 9; 73 % is not above 80 %: no further pass.
    Joints(12);
    R(1).SetStress(1, 4, 0);
    for (int j = 2; j <= 9; ++j) R(j).SetStress(1, 4, 5.3f);
    R(10).SetStress(1, 4, 9.3f);
    R(11).SetStress(1, 4, 9.4f);
    R(12).SetStress(1, 4, 10);
    L = FeaPlateContourLevels();
    EXPECT_NEAR(L[1], 3.5, 1e-5);
    EXPECT_NEAR(L[5], 3.5 + 4 * 6.0 / 9, 1e-5);
    EXPECT_NEAR(L[10], 9.5, 1e-5);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaLevels[10], 9.5f);
}

TEST_F(FeaPictureTest, ThermalInPlaneForcesReachZeroAndExtremesAtFreeSlabJoints) {
    Joints(4);
    FeaDisplay.FeaLoadCase = 15;
    FeaDisplay.FeaComponent = 4;
    FeaDisplay.TopBarPage = 1;
    model::Model.CurrentStorey = 1;
    for (int j = 1; j <= 4; ++j) R(j).SetStress(15, 1, -3);
    const std::array<double, 12> thermal = FeaPlateContourLevels();
    EXPECT_NEAR(thermal[10], 0.15, 1e-5);  // the range reaches up to 0 (and half a step over)
    EXPECT_NEAR(thermal[1], -2.7, 1e-5);
    FeaDisplay.FeaLoadCase = 14;
    for (int j = 1; j <= 4; ++j) R(j).SetStress(14, 1, -1 - static_cast<float>(j));
    R(4).SetDisp(0, JR::AttachBitsRow, 4);  // a column's joint is not free
    FeaPlateContourLevels();
    EXPECT_FLOAT_EQ(FeaDisplay.FeaGmin, -4);
    EXPECT_EQ(FeaDisplay.FeaGminJoint, 3);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaGmax, -2);
    EXPECT_EQ(FeaDisplay.FeaGmaxJoint, 1);
}

// ---- The column's deflected line ----

class ColumnLineTest : public FeaPictureTest {
protected:
    void Column(float height, float dxTop, float ryTop) {
        Joints(2);
        model::FeaModelTables& t = model::FeaModel;
        t.KoorG[1].Set(model::FeaJointRecord::Z, height);
        t.KoorG[1].Set(model::FeaJointRecord::X, 2);
        t.KoorG[2].Set(model::FeaJointRecord::X, 2);
        R(1).SetDisp(1, 1, dxTop);
        R(1).SetDisp(1, 5, ryTop);
        t.FeaMemberCount = 1;
        t.FeaMember.assign(2, {});
        t.FeaMember[1].Set(MR::Kind, 2);
        t.FeaMember[1].Set(MR::Element, 1);
        t.FeaMember[1].Set(MR::I, 1);
        t.FeaMember[1].Set(MR::J, 2);
        FeaDisplay.FeaLoadCase = 1;
    }
    std::array<FeaPoint, 11> q;
};

TEST_F(ColumnLineTest, StraightWithoutMagnificationAndCubicWithIt) {
    Column(3, 0.01f, 0.001f);
    ColumnDeflectedLine(1, 0, q);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(q[static_cast<std::size_t>(i)].X, 2) << i;
        EXPECT_NEAR(q[static_cast<std::size_t>(i)].Z, 3 - 0.3 * i, 1e-5) << i;
    }
    ColumnDeflectedLine(1, 10, q);
    EXPECT_NEAR(q[0].X, 2 + 10 * 0.01, 1e-5);  // the top's displacement magnified
    EXPECT_NEAR(q[10].X, 2, 1e-5);
    // Mid-length: the cubic with slope -ry at the top and 0 at the foot.
    const double L = 3, uI = 0.01, tI = -0.001;
    const double a3 = 2 * uI / (L * L * L) + tI / (L * L), a2 = (-tI - 3 * a3 * L * L) / (2 * L);
    EXPECT_NEAR(q[5].X, 2 + 10 * (a3 * 3.375 + a2 * 2.25 + tI * 1.5 + uI), 1e-5);
}

TEST_F(ColumnLineTest, DampingModesZeroLengthAndWallMeshEnds) {
    struct Case {
        float k;
        int mode;
        const char* what;
    };
    // Large magnification: the rotations are scaled so the middle stays within reach.
    Column(3, 0.01f, 0.05f);
    ColumnDeflectedLine(1, 100, q);
    const float dampedMid = q[5].X;
    FeaDisplay.FeaMode = 21;  // no rotations at all
    ColumnDeflectedLine(1, 100, q);
    const float noSlopeMid = q[5].X;
    EXPECT_NEAR(noSlopeMid, 2 + 100 * 0.005, 1e-4);  // the cubic through the ends with zero slopes
    EXPECT_NE(dampedMid, noSlopeMid);
    // By hand, L = 3, uI = 0.01, theta I = -0.05, uJ = theta J = 0:
    // a3 = 0.02 / 27 - 0.05 / 9 = -0.0048148, a2 = (0.05 + 0.13) / 6 = 0.03,
    // u(1.5) = -0.01625 + 0.0675 - 0.075 + 0.01 = -0.01375. Magnified 100
    // times that is 1.375 above 0.2: theta I becomes -0.05 x 0.2 / 1.375 =
    // -0.0072727, a3 = -0.0000673, a2 = 0.0015152, u(1.5) = 0.0022727.
    EXPECT_NEAR(dampedMid, 2 + 100 * 0.0022727, 1e-4);
    FeaDisplay.FeaMode = 13;
    ColumnDeflectedLine(1, 1, q);
    const float tenth = q[5].X;
    // Mode 13: theta I = -0.005, a3 = 0.0001852, a2 = 0, u(1.5) = 0.003125.
    EXPECT_NEAR(tenth, 2 + 0.003125, 1e-5);
    FeaDisplay.FeaMode = 0;
    ColumnDeflectedLine(1, 1, q);
    EXPECT_NE(tenth, q[5].X);
    EXPECT_NEAR(q[5].X, 2 - 0.01375, 1e-5);  // 0.01375 not above 0.2: not damped
    // Zero length: L = 1, every point at the common end in plan.
    Column(0, 0, 0);
    ColumnDeflectedLine(1, 5, q);
    for (const FeaPoint& p : q) EXPECT_FLOAT_EQ(p.X, 2);
    // A wall-meshed column takes its ends from the member record.
    Column(3, 0, 0);
    model::FeaModel.ColumnWallMesh = {0, 1};
    model::FeaModel.FeaMember[1].Set(MR::XI, 7.0f);
    model::FeaModel.FeaMember[1].Set(MR::XJ, 7.0f);
    model::FeaModel.FeaMember[1].Set(MR::ZI, 6.0f);
    ColumnDeflectedLine(1, 0, q);
    EXPECT_FLOAT_EQ(q[0].X, 7);
    EXPECT_FLOAT_EQ(q[0].Z, 6);
    (void)sizeof(Case);
}

// The demo's finite-element run through the real readers: its plate moments
// give levels that hold the storey's values and the extremes of its slabs.
TEST_F(FeaPictureTest, DemoPlateMomentsGiveLevelsAroundTheirValues) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--storeys", "2"}));
    ASSERT_EQ(model::ReadFeaModelFile(model::Paths.ProjectBasePath + ".Fea3D", model::FeaModel).Result,
              model::FeaReadOutcome::Read);
    model::Settings.Fea3DOnlyStory = 1;
    model::Model.CurrentStorey = 2;
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaMainViewState = 100;
    FeaDisplay.TopBarPage = 1;
    const std::array<double, 12> L = FeaPlateContourLevels();
    float lowest = 1e9f, highest = -1e9f;
    for (std::int32_t j = 1; j <= model::FeaModel.FeaJointCount; ++j) {
        if (model::FeaModel.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey) != 2) continue;
        const float v = static_cast<float>(FeaJointValue(j, 0));
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0);   // support moments over the column lines
    EXPECT_GT(highest, 0);  // span moments between them
    EXPECT_LE(L[1], highest);
    EXPECT_GE(L[10], lowest);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaLevels[1], static_cast<float>(L[1]));
}

}  // namespace
}  // namespace virmon
