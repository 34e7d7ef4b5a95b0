// The live-load reduction factor of columns and walls.

#include "virmon/columns/live_load_factor.h"

#include <gtest/gtest.h>

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

struct Case {
    double reductionSwitch;
    int permille;
    float n2, nk;
    int loadCase;
    double expected;
};

VM Record(const Case& c) {
    VM r;
    r.Set(VM::LiveLoadPermille, static_cast<std::int16_t>(c.permille));
    r.Set(VM::AxialForce, 2, c.n2);
    if (c.loadCase != 2) r.Set(VM::AxialForce, c.loadCase, c.nk);
    return r;
}

TEST(LiveLoadReductionFactor, TableOfCases) {
    const Case cases[] = {
        {0, 850, 100, 0, 2, 1},      // bit 0 clear
        {2, 850, 100, 0, 2, 1},
        {4, 850, 100, 400, 3, 1},
        {1, 850, 100, 0, 2, 0.85},
        {3, 850, 100, 0, 2, 0.85},   // other bits ignored
        {0.6, 850, 100, 0, 2, 0.85}, // the switch rounds to 1
        {1, 0, 100, 0, 2, 1},
        {1, -5, 100, 0, 2, 1},
        {1, 1200, 100, 0, 2, 1},
        {1, 1000, 100, 0, 2, 1},
        {1, 850, 100, 0, 1, 0.85},   // case 1 as case 2
        {1, 800, 100, 0, 3, 1},      // N(3) = 0: not reduced
        {1, 800, 100, -50, 3, 1},
        {1, 800, 100, 60, 3, 1},     // N(3) below the reduced 80
        {1, 800, 100, 80, 3, 1},     // equal: not reduced
        {1, 800, 100, 160, 3, 0.5},
        {1, 800, 100, 400, 7, 0.4},  // 0.2 raised to the floor
        {1, 800, 100, 160, 22, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.reductionSwitch << " permille " << c.permille << " case " << c.loadCase
                                        << " N " << c.nk);
        EXPECT_NEAR(LiveLoadReductionFactor(Record(c), c.loadCase, c.reductionSwitch), c.expected, 1e-9);
    }
}

}  // namespace
}  // namespace virmon
