// The highest basement storey of a masonry building from its walls' dead
// loads per project storey.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/masonry/basement_storeys.h"

namespace engineering::masonry {
namespace {

struct Wall {
    int storey;
    double deadLoad;
    bool basement;
};

// A storey counts when its basement walls carry more than a fifth of its
// masonry dead load: 1 t of 5 t is exactly a fifth and does not count, 1 t
// of 4 t (0.25) does; the highest storey that counts wins; a storey beyond
// the building's storey count or outside the tables is passed over.
TEST(BasementWallShares, HighestStoreyAboveAFifth) {
    const struct {
        const char* name;
        std::vector<Wall> walls;
        int storeys, expected;
    } cases[] = {
        {"no wall", {}, 3, 0},
        {"exactly a fifth", {{1, 1, true}, {1, 4, false}}, 3, 0},
        {"a quarter", {{1, 1, true}, {1, 3, false}}, 3, 1},
        {"storeys 0 and 2: the higher", {{0, 2, true}, {2, 1, true}, {2, 3, false}}, 3, 2},
        {"storey 2 above a counted storey 1 is below a fifth", {{1, 2, true}, {2, 1, true}, {2, 9, false}}, 3, 1},
        {"beyond the storey count", {{1, 1, true}, {3, 1, true}}, 2, 1},
        {"outside the tables", {{-1, 1, true}, {100, 1, true}}, 100, 0},
        {"the ground storey alone", {{0, 5, true}}, 3, 0},
    };
    for (const auto& c : cases) {
        BasementWallShares shares;
        for (const Wall& w : c.walls) shares.Add(w.storey, w.deadLoad, w.basement);
        EXPECT_EQ(shares.HighestBasementStorey(c.storeys), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace engineering::masonry
