// The step outlines that both programs draw beside a stair flight's
// finite-element results, worked by hand on a two-tread flight.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/geometry/stair_step_lines.h"

namespace engineering {
namespace {

// Records 0..count along y, 0.3 m apart, edge A at x = 0 and edge B at x = 1,
// one point per edge.
std::vector<StairStep> Flight(const std::vector<float>& levels) {
    std::vector<StairStep> steps(levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        StairStep& s = steps[k];
        s.AX[0] = 0, s.BX[0] = 1;
        s.AY[0] = s.BY[0] = 0.3f * static_cast<float>(k);
        s.Level = levels[k];
    }
    return steps;
}

void ExpectLine(const StairLine& l, float x1, float y1, float z1, float x2, float y2, float z2, const char* what) {
    EXPECT_FLOAT_EQ(l.x1, x1) << what;
    EXPECT_FLOAT_EQ(l.y1, y1) << what;
    EXPECT_FLOAT_EQ(l.z1, z1) << what;
    EXPECT_FLOAT_EQ(l.x2, x2) << what;
    EXPECT_FLOAT_EQ(l.y2, y2) << what;
    EXPECT_FLOAT_EQ(l.z2, z2) << what;
}

// Ascending 0.15, 0.30 (end 0.45): the treads at 0.18 and 0.33, each with
// its front, back and two side edges; risers at both edges from 0.03 (one
// step below the first tread) to 0.18 and from 0.18 to 0.33; none at the end.
TEST(StairStepLines, AnAscendingFlightWorkedByHand) {
    std::vector<StairStep> steps = Flight({0.15f, 0.30f, 0.45f});
    const std::vector<StairLine> lines = StairStepLines(steps);
    ASSERT_EQ(lines.size(), 12u);
    ExpectLine(lines[0], 0, 0, 0.18f, 1, 0, 0.18f, "front of tread 0");
    ExpectLine(lines[1], 0, 0.3f, 0.18f, 1, 0.3f, 0.18f, "back of tread 0: the next front");
    ExpectLine(lines[2], 0, 0, 0.18f, 0, 0.3f, 0.18f, "side A");
    ExpectLine(lines[3], 1, 0, 0.18f, 1, 0.3f, 0.18f, "side B");
    ExpectLine(lines[4], 0, 0.3f, 0.33f, 1, 0.3f, 0.33f, "front of tread 1");
    ExpectLine(lines[8], 0, 0, 0.03f, 0, 0, 0.18f, "first riser, edge A");
    ExpectLine(lines[9], 1, 0, 0.03f, 1, 0, 0.18f, "first riser, edge B");
    ExpectLine(lines[10], 0, 0.3f, 0.18f, 0, 0.3f, 0.33f, "second riser, edge A");
    // The table keeps the raised treads and their back ends; the end record
    // keeps its level.
    EXPECT_FLOAT_EQ(steps[0].Level, 0.18f);
    EXPECT_FLOAT_EQ(steps[2].Level, 0.45f);
    EXPECT_FLOAT_EQ(steps[0].AY[1], 0.3f);
    EXPECT_FLOAT_EQ(steps[1].BY[1], 0.6f);
}

// Descending 0.45, 0.30 (end 0.15): no riser below the first tread; the
// last, from 0.33 down to the end's 0.15.
TEST(StairStepLines, ADescendingFlightEndsWithARiser) {
    std::vector<StairStep> steps = Flight({0.45f, 0.30f, 0.15f});
    const std::vector<StairLine> lines = StairStepLines(steps);
    ASSERT_EQ(lines.size(), 12u);
    ExpectLine(lines[8], 0, 0.3f, 0.48f, 0, 0.3f, 0.33f, "riser of tread 1, edge A");
    ExpectLine(lines[10], 0, 0.6f, 0.33f, 0, 0.6f, 0.15f, "riser at the end, edge A");
}

// One tread: ascending its only riser is below it (from 0.18 − (0.30 −
// 0.18) = 0.06, the end record keeping its 0.30), descending at its end;
// a table with no tread draws nothing.
TEST(StairStepLines, OneTreadAndNone) {
    std::vector<StairStep> up = Flight({0.15f, 0.30f});
    std::vector<StairLine> lines = StairStepLines(up);
    ASSERT_EQ(lines.size(), 6u);
    ExpectLine(lines[4], 0, 0, 0.06f, 0, 0, 0.18f, "riser below");
    std::vector<StairStep> down = Flight({0.30f, 0.15f});
    lines = StairStepLines(down);
    ASSERT_EQ(lines.size(), 6u);
    ExpectLine(lines[4], 0, 0.3f, 0.33f, 0, 0.3f, 0.15f, "riser at the end");
    std::vector<StairStep> none = Flight({0.15f});
    EXPECT_TRUE(StairStepLines(none).empty());
}

}  // namespace
}  // namespace engineering
