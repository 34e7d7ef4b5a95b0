// The building's performance level of the linear assessment, which the
// viewer's capacity ratio report and the printed linear performance tables
// both decide by: each limit at, just under and just over its value, and
// the single-precision comparison with the tolerance.

#include "engineering/performance/linear_performance_level.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(LinearPerformanceLevel, EachLimitAtAndOverItsValue) {
    const float t = 0.02f;
    struct Case {
        const char* what;
        LinearDamageShares s;
        std::int32_t level;
    } cases[] = {
        {"nothing damaged", {}, 1},
        {"beams LS at 10 %", {.BeamLS = 0.10}, 1},
        {"beams LS over 10 %", {.BeamLS = 0.11}, 2},
        {"one beam CP", {.BeamCP = 0.01}, 2},
        {"column LS at the tolerance", {.ColumnLS = 0.02}, 1},
        {"column LS over the tolerance", {.ColumnLS = 0.021}, 2},
        {"column CC under a tenth of it", {.ColumnCC = 0.0019}, 1},
        {"column CC over a tenth of it", {.ColumnCC = 0.0021}, 2},
        {"beams CP at 30 %", {.BeamCP = 0.30}, 2},
        {"beams CP over 30 %", {.BeamCP = 0.31}, 3},
        {"column CP under 20 %", {.ColumnCP = 0.19}, 2},
        {"column CP at 20 %", {.ColumnCP = 0.20}, 3},
        // The top storey's and the plastic columns' collapse shares count
        // only once a column share has missed immediate occupancy.
        {"top storey CP alone", {.TopColumnCP = 0.40}, 1},
        {"top storey CP under 40 %", {.ColumnLS = 0.03, .TopColumnCP = 0.39}, 2},
        {"top storey CP at 40 %", {.ColumnLS = 0.03, .TopColumnCP = 0.40}, 3},
        {"top storey CC over the tolerance", {.ColumnLS = 0.03, .TopColumnCC = 0.03}, 3},
        {"column CC over the tolerance", {.ColumnCC = 0.03}, 3},
        {"beams CC over the tolerance", {.BeamCC = 0.03}, 3},
        {"beams CC over 20 %", {.BeamCC = 0.21}, 4},
        {"plastic columns at 30 %", {.PlasticColumn = 0.30}, 4},
        {"collapse share of the plastic columns", {.ColumnLS = 0.03, .PlasticColumnCC = 0.03}, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(LinearPerformanceLevel(c.s, t), c.level) << c.what;
}

// A share is taken in single precision against the tolerance: 0.0200000001
// is 0.02f and so not above it.
TEST(LinearPerformanceLevel, SharesRoundToSinglePrecision) {
    EXPECT_EQ(LinearPerformanceLevel({.ColumnLS = 0.0200000001}, 0.02f), 1);
    EXPECT_EQ(LinearPerformanceLevel({.ColumnLS = 0.0201}, 0.02f), 2);
}

}  // namespace
}  // namespace engineering
