// The overstrength factor of a storey, the one rule the viewer's transfer
// check and the printed transfer chapter use: D above the rigid basement,
// the basement storeys' own value at or below it, worked by hand.

#include <gtest/gtest.h>

#include "engineering/seismic/basement_overstrength.h"

namespace engineering {
namespace {

TEST(StoreyOverstrength, TheBasementStoreysTakeTheirOwnValue) {
    // D 3, R 8 both ways. Shares 6/10 in X and 9/10 in Y: ux = 0.4 x 8 / 1.5
    // = 2.1333, Dx = (0.6 x 0.6 x 3 + 2.1333 x 1.5) / 2.7333 = 1.5659; uy =
    // 0.5333, Dy = (0.9 x 1.8 + 0.8) / 1.4333 = 1.6884: the larger, 1.6884.
    // All the shear above the basement (6/6 and 9/9): 0.6 D = 1.8. No shear
    // in X: 1.5.
    struct Row {
        const char* what;
        float level, bx, by;
        bool code;
        float shares[4];
        float ry;
        double expected;
    };
    const Row rows[] = {
        {"a basement storey", 3, 3, 0, true, {10, 6, 10, 9}, 8, 1.68837},
        {"Ry of 0 takes Rx", 3, 3, 0, true, {10, 6, 10, 9}, 0, 1.68837},
        {"every share above the basement", 3, 0, 3, true, {6, 6, 9, 9}, 8, 1.8},
        {"no base shear in X", 3, 3, 0, true, {0, 6, 10, 9}, 8, 1.5},
        {"a storey below the basement top", 2, 3, 3, true, {10, 10, 10, 10}, 8, 1.8},
        {"above the higher basement level", 3.01f, 3, 2, true, {10, 6, 10, 9}, 8, 3},
        {"a basement of 0.2 m is none", 0.1f, 0.1f, 0.1f, true, {10, 6, 10, 9}, 8, 3},
        {"a code without the basement rule", 3, 3, 0, false, {10, 6, 10, 9}, 8, 3},
    };
    for (const Row& r : rows) {
        StoreyOverstrengthInputs in;
        in.StoreyLevel = r.level;
        in.BasementLevelX = r.bx;
        in.BasementLevelY = r.by;
        in.BasementCode = r.code;
        for (int k = 0; k < 4; ++k) in.Shares[k] = r.shares[k];
        in.Rx = 8;
        in.Ry = r.ry;
        in.D = 3;
        EXPECT_NEAR(StoreyOverstrength(in), r.expected, 1e-4) << r.what;
    }
    // D of 1 with half the shear above: 0.6 x 0.5 + 2.6667 x 1.5 over 3.1667 = 1.3579, raised to 1.5.
    StoreyOverstrengthInputs small;
    small.StoreyLevel = 0;
    small.BasementLevelX = small.BasementLevelY = 3;
    small.BasementCode = true;
    small.Shares[0] = small.Shares[2] = 10;
    small.Shares[1] = small.Shares[3] = 5;
    small.Rx = small.Ry = 8;
    small.D = 1;
    EXPECT_FLOAT_EQ(StoreyOverstrength(small), 1.5f);
}

// A storey between the two basement levels (4 m, the levels 3 m and 6 m):
// with the higher level as the basement top it is a basement storey and
// takes the basement value (shares 6/10 and 9/10, D 3, R 8: 1.6884 as
// above); with the lower level as the top it is above it and takes D = 3.
// At or below both levels (3 m) both rules take the basement value.
TEST(StoreyOverstrength, BasementTopRuleOfEachProgram) {
    const struct {
        BasementTop top;
        float level;
        double expected;
    } cases[] = {
        {BasementTop::Higher, 4, 1.68837}, {BasementTop::Lower, 4, 3},
        {BasementTop::Higher, 3, 1.68837}, {BasementTop::Lower, 3, 1.68837},
        {BasementTop::Higher, 6.01f, 3},   {BasementTop::Lower, 6.01f, 3},
    };
    for (const auto& c : cases) {
        StoreyOverstrengthInputs in;
        in.Top = c.top;
        in.StoreyLevel = c.level;
        in.BasementLevelX = 3;
        in.BasementLevelY = 6;
        in.BasementCode = true;
        const float shares[4] = {10, 6, 10, 9};
        for (int k = 0; k < 4; ++k) in.Shares[k] = shares[k];
        in.Rx = in.Ry = 8;
        in.D = 3;
        EXPECT_NEAR(StoreyOverstrength(in), c.expected, 1e-4) << (c.top == BasementTop::Lower ? "lower " : "higher ") << c.level;
    }
}

}  // namespace
}  // namespace engineering
