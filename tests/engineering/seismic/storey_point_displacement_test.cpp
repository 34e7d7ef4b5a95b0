// The displacement of a point of a rigid storey floor under one case: the
// centre value of the case plus the floor's turn about the row's reference
// point, worked by hand from set tables.

#include <gtest/gtest.h>

#include "engineering/seismic/storey_point_displacement.h"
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
    }
    void TearDown() override { model::SeismicResults = model::SeismicResultsState{}; }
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
