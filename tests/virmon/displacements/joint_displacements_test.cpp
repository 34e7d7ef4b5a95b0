// The plan displacement of a diaphragm point by case: the formulas with
// their lever arms and sources, and the demo project's earthquake results
// read through the seismic-result reader.

#include <gtest/gtest.h>

#include <cmath>

#include "model/passes/seismic_pass.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/displacements/joint_displacements.h"

namespace {

using virmon::JointDisplacementX;
using virmon::JointDisplacementY;

class JointDisplacementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        model::ResultFiles.WallDirectionTable1 = {};
        model::ResultFiles.WallDirectionTable2 = {};
        model::SeismicResultsState& s = model::SeismicResults;
        s.DiaphragmCount = 2;
        const int d = 2;
        s.CentreX[d] = 4;  // the reference point of diaphragm 2
        s.CentreY[d] = 3;
        for (int c = 1; c <= 16; ++c) {
            s.CaseDispX[static_cast<std::size_t>(c)][d] = 0.01 * c;
            s.CaseDispY[static_cast<std::size_t>(c)][d] = -0.02 * c;
            s.CaseRot[static_cast<std::size_t>(c)][d] = 0.001 * c;
        }
        for (int k = 1; k <= 4; ++k) {
            s.SeismicDisp[k][d] = 0.1 * k;
            s.SeismicRot[k][d] = 0.002 * k;
            s.InfillDispX[k][d] = 0.3 * k;
            s.InfillDispY[k][d] = 0.4 * k;
            s.InfillRot[k][d] = 0.005 * k;
            // The rigidity centre of diaphragm 2's row with the walls, per case.
            model::ResultFiles.WallDirectionTable1[d][k] = 10 * k;
            model::ResultFiles.WallDirectionTable2[d][k] = 20 * k;
        }
        s.WindDisp[1][d] = 0.07;
        s.WindRot[1][d] = 0.003;
        s.WindDisp[2][d] = 0.08;
        s.WindRot[2][d] = 0.004;
        model::DiaphragmBlocks.ThermalTable[d] = {25.0f, 0.002f, -0.001f};
        // Two modes of two diaphragms: X1 X2 Y1 Y2 R1 R2, ten times the values.
        s.Shape = {{}, {0, 0.1, 0.5, 0.2, -0.3, 0.01, 0.02}, {0, 1, 2, 3, 4, 5, 6}};
    }
};

TEST_F(JointDisplacementsTest, EachCaseTakesItsSourceAndLeverArm) {
    const double x = 7, y = 8;  // 3 m right of and 5 m above the reference point
    struct Case {
        int c;
        double ux, uy;
    };
    const Case cases[] = {
        {1, 0.01 + 5 * 0.001, -0.02 + 3 * 0.001},
        {8, 0.08 + 5 * 0.008, -0.16 + 3 * 0.008},
        {9, 0.1 + 5 * 0.002, 3 * 0.002},
        {10, 0.2 + 5 * 0.004, 3 * 0.004},  // no Y translation
        {11, 5 * 0.006, 0.3 + 3 * 0.006},
        {12, 5 * 0.008, 0.4 + 3 * 0.008},  // no X translation
        {13, 0.07 + 5 * 0.003, 3 * 0.003},
        {14, 5 * 0.004, 0.08 + 3 * 0.004},
        {15, 3 * 25 * 0.00001 + 0.002, 5 * 25 * 0.00001 - 0.001},
        {16, 0, 0},
        // The wall cases turn about their own reference points.
        {17, 0.3 + (8 - 20) * 0.005, 0.4 + (7 - 10) * 0.005},
        {20, 1.2 + (8 - 80) * 0.02, 1.6 + (7 - 40) * 0.02},
        {21, 0, 0},
        {24, 0, 0},
        {0, 0, 0},
        // Mode 1 of diaphragm 2: X 0.5, Y -0.3, R 0.02, a tenth each.
        {25, 0.05 + 5 * 0.002, -0.03 + 3 * 0.002},
        {26, 0.2 + 5 * 0.6, 0.4 + 3 * 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_NEAR(JointDisplacementX(x, y, 2, c.c), c.ux, 1e-6);
        EXPECT_NEAR(JointDisplacementY(x, y, 2, c.c), c.uy, 1e-6);
    }
}

TEST_F(JointDisplacementsTest, DiaphragmZeroNeverMoves) {
    model::SeismicResults.CaseDispX[1][0] = 1;
    model::DiaphragmBlocks.ThermalTable[0] = {25.0f, 0.5f, 0.5f};
    for (int c : {1, 9, 12, 15, 17, 25}) {
        EXPECT_EQ(JointDisplacementX(7, 8, 0, c), 0.0f) << c;
        EXPECT_EQ(JointDisplacementY(7, 8, 0, c), 0.0f) << c;
    }
}

TEST_F(JointDisplacementsTest, AtTheReferencePointOnlyTheTranslationActs) {
    EXPECT_NEAR(JointDisplacementX(4, 3, 2, 9), 0.1, 1e-7);
    EXPECT_NEAR(JointDisplacementY(4, 3, 2, 9), 0.0, 1e-7);
    EXPECT_NEAR(JointDisplacementY(4, 3, 2, 11), 0.3, 1e-7);
    EXPECT_NEAR(JointDisplacementX(4, 3, 2, 3), 0.03, 1e-7);
}

// A row beyond the tables is error 9; a mode that was not read has no shape
// and moves nothing (the printer's storey points take the same routine).
TEST_F(JointDisplacementsTest, OutsideTheTablesIsError9) {
    EXPECT_THROW(JointDisplacementX(0, 0, 1112, 1), rt::VbError);
    EXPECT_EQ(JointDisplacementX(0, 0, 1, 27), 0.0f);  // mode 3 was not read
    EXPECT_EQ(JointDisplacementY(0, 0, 1, 27), 0.0f);
}

TEST(JointDisplacementsOnDemo, TheEarthquakeMotionOfTheDemoReachesTheJoints) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    model::SeismicResults = model::SeismicResultsState{};
    model::ReadSeismicResults();
    const model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_GE(s.DiaphragmCount, 2);
    const int top = s.DiaphragmCount;
    // The demo's rows move as their translations: more at the top, and only
    // along the earthquake's direction.
    const double x = s.CentreX[top], y = s.CentreY[top];
    const float ux = JointDisplacementX(x, y, top, 9);
    EXPECT_GT(ux, 0.0f);
    EXPECT_EQ(ux, static_cast<float>(s.SeismicDisp[1][top]));
    EXPECT_GT(ux, JointDisplacementX(x, y, 1, 9));
    EXPECT_EQ(JointDisplacementY(x, y, top, 9), 0.0f);
    EXPECT_GT(JointDisplacementY(x, y, top, 11), 0.0f);
    // ".DIS" cases: the diaphragm values of the file's blocks.
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(JointDisplacementX(x, y, top, c), static_cast<float>(s.CaseDispX[static_cast<std::size_t>(c)][top])) << c;
}

}  // namespace
