// The design shear of a shear-wall panel worked by hand, under the rules of
// the viewer's panel checks and of the printed panel capacity chapter: they
// agree where the seismic and wind shears are positive and part where a
// group's sign or the variant with both terms subtracted decides.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engineering/walls/panel_design_shear.h"

namespace engineering {
namespace {

struct ShearCase {
    const char* name;
    std::vector<std::pair<int, float>> slots;
    std::array<float, 7> factors;  // the one combination's group factors 1..6
    double R;
    double viewer, printed;
};

TEST(PanelDesignShear, GroupsVariantsAndRulesWorkedByHand) {
    const ShearCase cases[] = {
        // Q is the live pattern of largest magnitude with its sign, the first of equal ones.
        {"live 5 and -7 take -7", {{2, 5}, {3, -7}}, {0, 0, 1, 0, 0, 0, 0}, 0, -7, -7},
        {"live 7 and -7 take the first", {{2, 7}, {3, -7}}, {0, 0, 1, 0, 0, 0, 0}, 0, 7, 7},
        // 1.4 x 2 + 1.6 x 1 + 1 x 0.5 (soil) + 1 x 0.25 (vertical) = 5.15.
        {"dead, live, soil and vertical", {{1, 2}, {4, 1}, {8, 0.5f}, {15, 0.25f}}, {0, 1.4f, 1.6f, 1, 0, 0, 1}, 0, 5.15, 5.15},
        // E = 3 from the first seismic slot: +3 comes first in both.
        {"first seismic slot -3", {{9, -3}}, {0, 0, 0, 0, 1, 0, 0}, 0, 3, 3},
        // From a later slot the printed group keeps the sign: -3 + 0 first.
        {"second seismic slot -3", {{10, -3}}, {0, 0, 0, 0, 1, 0, 0}, 0, 3, -3},
        {"wind -2", {{13, -2}}, {0, 0, 0, 0, 0, 1, 0}, 0, 2, -2},
        // G -1, E 3, W 2: -1 + 3 + 2 = 4, -1 - 3 + 2 = -2, -1 + 3 - 2 = 0 and,
        // in the viewer's only, -1 - 3 - 2 = -6.
        {"both terms subtracted", {{1, -1}, {9, 3}, {13, 2}}, {0, 1, 0, 0, 1, 1, 0}, 0, -6, 4},
        // The time history over R = 2 enters the seismic group: -10 / 2 = -5.
        {"time history over R", {{21, -10}}, {0, 0, 0, 0, 1, 0, 0}, 2, 5, -5},
        {"time history above the seismic slots", {{9, 4}, {22, 12}}, {0, 0, 0, 0, 1, 0, 0}, 2, 6, 6},
        {"no time history without R", {{21, -10}}, {0, 0, 0, 0, 1, 0, 0}, 0, 0, 0},
    };
    for (const ShearCase& c : cases) {
        PanelShears F{};
        for (const auto& [slot, v] : c.slots) F[static_cast<std::size_t>(slot)] = v;
        CombinationFactorRows rows;
        for (int j = 1; j <= 6; ++j) rows[1][j] = c.factors[static_cast<std::size_t>(j)];
        EXPECT_NEAR(PanelDesignShear(F, c.R, rows, 1), c.viewer, 1e-6) << c.name;
        EXPECT_NEAR(PanelDesignShear(F, c.R, rows, 1, PrintedPanelShearRules), c.printed, 1e-6) << c.name;
    }
}

TEST(PanelDesignShear, TheLargestCombinationAndNone) {
    PanelShears F{};
    F[1] = 2, F[9] = 3;
    CombinationFactorRows rows;
    rows[1][1] = 1.4f;                  // 2.8
    rows[2][1] = 1, rows[2][4] = 1;     // 2 + 3 = 5
    rows[3][1] = 0.9f, rows[3][4] = 1;  // 1.8 + 3 = 4.8, 1.8 - 3 = -1.2
    EXPECT_NEAR(PanelDesignShear(F, 0, rows, 3), 5, 1e-6);
    EXPECT_NEAR(PanelDesignShear(F, 0, rows, 1), 2.8, 1e-6);
    EXPECT_EQ(PanelDesignShear(F, 0, rows, 0), 0);
}

}  // namespace
}  // namespace engineering
