// The height a masonry wall's neighbour adds to its unbraced height, the
// one rule the viewer's assessment and the printer's pier table share.

#include <gtest/gtest.h>

#include <map>

#include "engineering/masonry/wall_bracing.h"
#include "model/project/project_model.h"

namespace engineering::masonry {
namespace {

using VM = model::VerticalMemberRecord;

class UnbracedNeighbourTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        // A slab's material row is its 24th value. Floor 1 is concrete
        // (material 1, kind 1), floor 2 timber (material 2, kind 5). Floor 3
        // is a concrete slab spanning one way along Y (fifth value 2) and
        // floor 4 a two-way timber slab (fifth value 0, material 0 of kind 0
        // beside it): the fifth value names no material.
        model::Model.FloorTable[1].V24 = 1;
        model::Model.MaterialTable[1].V5 = 1;
        model::Model.FloorTable[2].V24 = 2;
        model::Model.MaterialTable[2].V5 = 5;
        model::Model.FloorTable[3].V5 = 2;
        model::Model.FloorTable[3].V24 = 1;
        model::Model.FloorTable[4].V5 = 0;
        model::Model.FloorTable[4].V24 = 2;
        // Line 1 the wall in question; line 2 under it, line 3 over it.
        // Wall record 5 stands above (3.0 m), record 6 below (2.8 m, on line 2).
        Wall(5, 3.0f, 3);
        Wall(6, 2.8f, 2);
    }
    void TearDown() override { model::ResetProjectModel(); }
    void Wall(std::int32_t r, float height, std::int32_t line) {
        VM w;
        w.Set(VM::Height, height);
        w.Set(VM::PanelLink, line);
        walls[r] = w;
    }
    float Height(std::int32_t line, std::int32_t above, std::int32_t below) {
        const UnbracedWallSources src{
            [this](std::int32_t l) {
                model::BeamRecord b;
                b.Set(model::BeamRecord::LeftSlab, slab[l]);
                return WallLineBraced(b);
            },
            [this](std::int32_t r) -> std::optional<VM> {
                const auto it = walls.find(r);
                return it == walls.end() ? std::nullopt : std::optional<VM>(it->second);
            }};
        return UnbracedNeighbourHeight(line, above, below, src);
    }
    std::map<std::int32_t, VM> walls;
    std::map<std::int32_t, std::int16_t> slab;  // slab beside each line, 0 none
};

// Worked by hand: no tie beam on line 1 takes the wall above, 100 x 3.0 =
// 300 cm; a tie beam there (V9 20) looks below instead: line 2 has neither
// tie beam nor slab, 100 x 2.8 = 280 cm; a tie beam on line 2 or a concrete
// slab beside it stops it (0); a timber slab does not brace, so 280 again;
// a timber slab beside line 1 itself leaves the rule running, a concrete
// one stops everything. The one-way concrete slab (floor 3) braces like
// floor 1 and the two-way timber slab (floor 4) does not, like floor 2.
TEST_F(UnbracedNeighbourTest, AboveWhenNoTieBeamElseTheUnbracedWallBelow) {
    const struct {
        const char* name;
        std::int16_t tieBeam1, tieBeam2, slab1, slab2;
        std::int32_t above, below;
        float expected;
    } cases[] = {
        {"wall above, no tie beam", 0, 0, 0, 0, 5, 6, 300},
        {"tie beam: the wall below", 20, 0, 0, 0, 5, 6, 280},
        {"wall above missing (0): the wall below", 0, 0, 0, 0, 0, 6, 280},
        {"wall above -1 counts as none", 0, 0, 0, 0, -1, 6, 280},
        {"wall above past the file adds nothing", 0, 0, 0, 0, 9, 6, 0},
        {"below has a tie beam", 20, 15, 0, 0, 5, 6, 0},
        {"below braced by concrete", 20, 0, 0, 1, 5, 6, 0},
        {"below beside timber", 20, 0, 0, 2, 5, 6, 280},
        {"no wall below", 20, 0, 0, 0, 5, 0, 0},
        {"own line beside timber", 0, 0, 2, 0, 5, 6, 300},
        {"own line braced by concrete", 0, 0, 1, 0, 5, 6, 0},
        {"own line beside a one-way concrete slab", 0, 0, 3, 0, 5, 6, 0},
        {"own line beside a two-way timber slab", 0, 0, 4, 0, 5, 6, 300},
        {"below beside a one-way concrete slab", 20, 0, 0, 3, 5, 6, 0},
        {"below beside a two-way timber slab", 20, 0, 0, 4, 5, 6, 280},
    };
    for (const auto& c : cases) {
        model::Model.BeamTable[1].V9 = c.tieBeam1;
        model::Model.BeamTable[2].V9 = c.tieBeam2;
        slab[1] = c.slab1;
        slab[2] = c.slab2;
        EXPECT_FLOAT_EQ(Height(1, c.above, c.below), c.expected) << c.name;
    }
    EXPECT_EQ(Height(0, 5, 6), 0.0f);  // no line member
}

}  // namespace
}  // namespace engineering::masonry
