// The step lines of corner stairs and straight flights on a 4 m x 4 m slab
// on storey 2 (level 6): their levels, the reverse flag, the curved flight.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/view3d/slab_geometry.h"

namespace {

using namespace virmon;
using model::Model;

class StairLines : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        SlabOutline = SlabOutlineState{};
        Model.SlabDivisor = 100;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 4;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 4;
        model::FloorEntry& f = Model.FloorTable[1];
        f.Number = 201;
        f.V9 = 1001, f.V10 = 1002, f.V11 = 2001, f.V12 = 2002;
    }
    model::FloorEntry& F() { return Model.FloorTable[1]; }
};

// Corner stair about corner 1 (A = P1 (0, 0), B = P2 (4, 0), C = P3, D = P4),
// levels 0 and 90 cm: Za = 6.0, Zb = 6.9, n = int(0.9 / 0.17) = 5.
//  - Not reversed (1200): both raised by (Za - Zb) / 5 = -0.18: Zb = 6.72,
//    Za = 5.82, line k at 6.72 - 0.18 k. The outline: P4 (before corner 1)
//    at Za = 6.0, P2 (after it) at Zb = 6.9, P1 and P3 half-way, 6.45.
//  - Reversed (1201): Za = 6.9, Zb = 6.0, no raise: line k at 6.0 + 0.18 k;
//    P4 at 6.9, P2 at 6.0.
TEST_F(StairLines, CornerStairLevelsAndTheReverseFlag) {
    const struct {
        std::int32_t code;
        double first, step, p4, p2;
    } cases[] = {{1200, 6.72, -0.18, 6.0, 6.9}, {1201, 6.0, 0.18, 6.9, 6.0}};
    for (const auto& c : cases) {
        F().V25 = 3;
        F().V15 = 5;
        F().V27 = c.code;
        F().V6 = 0;
        F().V16 = 90;
        SlabGeometry(1, 0);
        ASSERT_EQ(SlabOutline.StairStepCount, 5) << c.code;
        for (int k = 0; k <= 5; ++k)
            EXPECT_NEAR(SlabOutline.StairStepTable[k].Level, c.first + c.step * k, 1e-5) << c.code << " line " << k;
        EXPECT_NEAR(SlabOutline.SlabPointZ[4], c.p4, 1e-9) << c.code;
        EXPECT_NEAR(SlabOutline.SlabPointZ[0], c.p4, 1e-9) << c.code;
        EXPECT_NEAR(SlabOutline.SlabPointZ[2], c.p2, 1e-9) << c.code;
        EXPECT_NEAR(SlabOutline.SlabPointZ[1], 6.45, 1e-9) << c.code;
        EXPECT_NEAR(SlabOutline.SlabPointZ[3], 6.45, 1e-9) << c.code;
    }
}

// Curved flight (1202) about corner 1, levels 0 and 20 cm: n = 2 (int(0.2 /
// 0.17) = 1, at least 2). rO = |AB| = 4, rI = |AE| = 2.8 (E 1.2 m from B
// towards A), theta0 = 0 (A towards B), the sweep 45 + 45 = 90 degrees from
// the diagonal A-C to each of A's axes: 45 degrees a step, a quarter of it
// between points. Line 1 point 0 at 45 degrees: (2.8284, 2.8284) outside,
// (1.9799, 1.9799) inside; its point 3 at 78.75 degrees: (0.7804, 3.9231).
// Line 2 point 0 at 90 degrees: (0, 4) and (0, 2.8). Levels: Za = 6.0, Zb =
// 6.2, raised by -0.1: line k at 6.1 - 0.1 k.
TEST_F(StairLines, ACurvedFlightSweepsAQuarterTurnAboutItsCorner) {
    F().V25 = 3;
    F().V15 = 5;
    F().V27 = 1202;
    F().V6 = 0;
    F().V16 = 20;
    SlabGeometry(1, 0);
    ASSERT_EQ(SlabOutline.StairStepCount, 2);
    const auto& t = SlabOutline.StairStepTable;
    EXPECT_EQ(t[1].LastPoint, 3);
    EXPECT_NEAR(t[0].X1[0], 4, 1e-5);
    EXPECT_NEAR(t[0].Y1[0], 0, 1e-5);
    EXPECT_NEAR(t[0].X2[0], 2.8, 1e-5);
    EXPECT_NEAR(t[1].X1[0], 2.8284, 1e-4);
    EXPECT_NEAR(t[1].Y1[0], 2.8284, 1e-4);
    EXPECT_NEAR(t[1].X2[0], 1.9799, 1e-4);
    EXPECT_NEAR(t[1].Y2[0], 1.9799, 1e-4);
    EXPECT_NEAR(t[1].X1[3], 0.7804, 1e-4);
    EXPECT_NEAR(t[1].Y1[3], 3.9231, 1e-4);
    EXPECT_NEAR(t[2].X1[0], 0, 1e-5);
    EXPECT_NEAR(t[2].Y1[0], 4, 1e-5);
    EXPECT_NEAR(t[2].Y2[0], 2.8, 1e-5);
    for (int k = 0; k <= 2; ++k) EXPECT_NEAR(t[k].Level, 6.1 - 0.1 * k, 1e-5) << k;
}

// A straight flight (kind 1, slope 1: P1 and P2 at the second level, 0 cm;
// P4 and P3 at the first, 300 cm): 18 risers from 6.0 up to 9.0; it climbs,
// so line w lies at 6 + 3 (w + 1) / 18: line 0 at 6.1667, line 18 at 9.1667.
TEST_F(StairLines, AnUpwardFlightStartsOneRiserUp) {
    F().V25 = 1;
    F().V15 = 1;
    F().V6 = 300;
    F().V16 = 0;
    SlabGeometry(1, 0);
    ASSERT_EQ(SlabOutline.StairStepCount, 18);
    EXPECT_NEAR(SlabOutline.StairStepTable[0].Level, 6.1667, 1e-4);
    EXPECT_NEAR(SlabOutline.StairStepTable[18].Level, 9.1667, 1e-4);
    // Each row advances 4 / 18 along its side per riser.
    EXPECT_NEAR(SlabOutline.SlabPointY[40], 4.0 / 18, 1e-9);
    EXPECT_NEAR(SlabOutline.SlabPointY[41], 1, 1e-9);
}

}  // namespace
