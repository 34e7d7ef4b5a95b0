// The displacement of a point of a rigid storey floor under one case: the
// centre value of the case plus the floor's turn about the row's reference
// point, worked by hand from set tables.

#include <gtest/gtest.h>

#include "engineering/seismic/storey_point_displacement.h"
#include "model/passes/seismic_pass.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace engineering::seismic {
namespace {

class StoreyPointDisplacement : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = model::SeismicResults;
        s = model::SeismicResultsState{};
        s.DiaphragmCount = 2;
        s.CentreX[2] = 4;  // the reference point of row 2: (4, 6)
        s.CentreY[2] = 6;
        s.CaseDispX[1][2] = 0.010;
        s.CaseDispY[1][2] = 0.020;
        s.CaseRot[1][2] = 0.001;
        s.SeismicDisp[3][2] = 0.030;  // case 11: Y earthquake
        s.SeismicRot[3][2] = 0.002;
        s.SeismicDisp[1][2] = 0.040;  // case 9: X earthquake
        s.SeismicRot[1][2] = 0.0005;
        // Two modes of two rows: X 1..2, Y 3..4, rotations 5..6.
        s.Shape = {{}, std::vector<double>(7, 0.0), {0, 0.5, 0.8, 0.3, 0.6, 0.01, 0.02}};
        // The further seismic pair: X (case 13) and Y (case 14).
        s.WindDisp[1][2] = 0.050;
        s.WindRot[1][2] = 0.003;
        s.WindDisp[2][2] = 0.060;
        s.WindRot[2][2] = 0.004;
        // The linear case 15 of row 2: slope 200 (x 0.00001), base values
        // 0.001 in X and 0.002 in Y.
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        model::DiaphragmBlocks.ThermalTable[2] = {200.0f, 0.001f, 0.002f};
        // The further cases 17 (k = 1) and 20 (k = 4), each with its own
        // reference point: (1, 2) for case 17, (10, 3) for case 20.
        s.InfillDispX[1][2] = 0.070;
        s.InfillDispY[1][2] = 0.080;
        s.InfillRot[1][2] = 0.005;
        s.InfillDispX[4][2] = 0.011;
        s.InfillDispY[4][2] = 0.012;
        s.InfillRot[4][2] = -0.001;
        model::ResultFiles.WallDirectionTable1[2][1] = 1;
        model::ResultFiles.WallDirectionTable2[2][1] = 2;
        model::ResultFiles.WallDirectionTable1[2][4] = 10;
        model::ResultFiles.WallDirectionTable2[2][4] = 3;
    }
    void TearDown() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        model::ResultFiles.WallDirectionTable1 = {};
        model::ResultFiles.WallDirectionTable2 = {};
    }
};

TEST_F(StoreyPointDisplacement, CentreValueAndTurnOfEachCase) {
    struct Case {
        const char* name;
        double x, y;
        std::int32_t row, loadCase;
        double inX, inY;
    } cases[] = {
        // 0.010 + (9 - 6) x 0.001 = 0.013; 0.020 + (7 - 4) x 0.001 = 0.023.
        {"case 1 at (7, 9)", 7, 9, 2, 1, 0.013, 0.023},
        // At the reference point: the centre values alone.
        {"case 1 at the reference", 4, 6, 2, 1, 0.010, 0.020},
        // Case 11 moves X only by the turn: (9 - 6) x 0.002 = 0.006; Y
        // 0.030 + (7 - 4) x 0.002 = 0.036.
        {"case 11", 7, 9, 2, 11, 0.006, 0.036},
        // Case 9: X 0.040 + 3 x 0.0005 = 0.0415; Y only 3 x 0.0005 = 0.0015.
        {"case 9", 7, 9, 2, 9, 0.0415, 0.0015},
        // Case 26 is mode 2, each value over 10: X 0.8/10 + 3 x 0.02/10 =
        // 0.086; Y 0.6/10 + 3 x 0.002 = 0.066.
        {"case 26, mode 2", 7, 9, 2, 26, 0.086, 0.066},
        // Case 13, the further X case: X 0.050 + (9 - 6) x 0.003 = 0.059;
        // Y only the turn (7 - 4) x 0.003 = 0.009.
        {"case 13", 7, 9, 2, 13, 0.059, 0.009},
        // Case 14, the further Y case: X only (9 - 6) x 0.004 = 0.012; Y
        // 0.060 + (7 - 4) x 0.004 = 0.072.
        {"case 14", 7, 9, 2, 14, 0.012, 0.072},
        // Case 15, the linear value, no turn: X (7 - 4) x 200 x 0.00001 +
        // 0.001 = 0.007; Y (9 - 6) x 200 x 0.00001 + 0.002 = 0.008.
        {"case 15", 7, 9, 2, 15, 0.007, 0.008},
        // At the reference point the linear value is the base value alone.
        {"case 15 at the reference", 4, 6, 2, 15, 0.001, 0.002},
        // Case 17 turns about its own point (1, 2), not the row's (4, 6):
        // X 0.070 + (9 - 2) x 0.005 = 0.105; Y 0.080 + (7 - 1) x 0.005 = 0.110.
        {"case 17", 7, 9, 2, 17, 0.105, 0.110},
        // Case 20 about (10, 3): X 0.011 + (9 - 3) x (-0.001) = 0.005;
        // Y 0.012 + (7 - 10) x (-0.001) = 0.015.
        {"case 20", 7, 9, 2, 20, 0.005, 0.015},
        // Cases 18 and 19 hold nothing here: their own point (0, 0) and no
        // values give 0.
        {"case 18", 7, 9, 2, 18, 0, 0},
        // Mode 7 of case 31 is not among the modes read: nothing moves.
        {"case 31, a mode not read", 7, 9, 2, 31, 0, 0},
        {"case 16", 7, 9, 2, 16, 0, 0},
        {"case 21", 7, 9, 2, 21, 0, 0},
        {"case 24", 7, 9, 2, 24, 0, 0},
        {"case 0", 7, 9, 2, 0, 0, 0},
        {"case -3", 7, 9, 2, -3, 0, 0},
        {"the ground row", 7, 9, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StoreyPointDisplacementX(c.x, c.y, c.row, c.loadCase), c.inX, 1e-7) << c.name;
        EXPECT_NEAR(StoreyPointDisplacementY(c.x, c.y, c.row, c.loadCase), c.inY, 1e-7) << c.name;
    }
}

}  // namespace
}  // namespace engineering::seismic
