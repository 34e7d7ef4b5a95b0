// The slab tests of the shear-wall to diaphragm transfer check on the demo
// project (storey 1: 3 x 2 slabs of 5 x 4 m): the ribbed-slab test, the
// point-in-polygon test on a slab's corners and the gathering of a
// diaphragm's slabs up to the threshold area.

#include <cstdint>

#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/wall_effect/diaphragm_slabs.h"
#include "model/project/project_model.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class DiaphragmSlabsTest : public SlabBeamFixture {};

// Bars given per rib: kind 0 with a system or rib system code of 100 or
// more; kind 2 of systems 1 and 2, or 4 and 5 with a rib system code; never
// without rib width and spacing, never a stair. Kind 2 of system 6 with a
// rib system code is not ribbed here (the viewer's slab sheet takes every
// system from 4 up).
TEST_F(DiaphragmSlabsTest, WhichSlabsHaveRibs) {
    struct Case {
        std::uint8_t kind;
        std::int32_t system;
        std::int16_t ribSystem, width, spacing;
        bool ribs;
    };
    const Case cases[] = {
        {0, 0, 50, 12, 50, false},  {0, 150, 0, 12, 50, true},  {0, 150, 0, 0, 50, false},
        {2, 420, 0, 12, 50, false}, {2, 420, 250, 12, 50, true}, {2, 120, 0, 12, 50, true},
        {1, 150, 150, 12, 50, false}, {2, 620, 250, 12, 50, false}, {2, 520, 100, 12, 0, false},
    };
    model::FloorEntry& e = model::Model.FloorTable[1];
    for (const Case& c : cases) {
        e.V25 = c.kind, e.V30 = c.system, e.V13 = c.ribSystem, e.V7 = c.width, e.V8 = c.spacing;
        EXPECT_EQ(slab_beam::IsJoistSlab(1), c.ribs) << int(c.kind) << " " << c.system << " " << c.ribSystem;
    }
}

// A 5 x 4 rectangle: on an edge or a corner inside; 0.0004 m below the
// bottom edge still inside with the narrow tolerance, 0.002 m not; left of
// the left edge outside whatever the distance; the wide tolerance takes
// 0.05 m.
TEST_F(DiaphragmSlabsTest, PointsOnAndNearASlabsOutline) {
    const float xs[6] = {0, 0, 5, 5, 0, 0}, ys[6] = {0, 0, 0, 4, 4, 0};
    struct Case {
        double x, y;
        int mode, inside;
    };
    const Case cases[] = {
        {2, 2, 0, 1},       {2.5, 0, 0, 1},     {0, 0, 0, 1},    {5, 4, 0, 1},   {2, -0.0004, 0, 1},
        {2, -0.002, 0, 0},  {-0.0001, 2, 0, 0}, {-3, 2, 0, 0},   {2, 4.05, 1, 1}, {2, 4.05, 0, 0},
        {6, 2, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PointInPolygon(c.x, c.y, xs, ys, 5, c.mode), c.inside) << c.x << " " << c.y;
    EXPECT_EQ(PointInPolygon(1, 1, xs, ys, 1, 0), 0);
}

// Slab 1 (20 m²) with its neighbours 2 and 4: the threshold of a zero mass
// value is 20 m², reached after one expansion (60 m²); 50 m² likewise;
// 200 m² after the fifth expansion (the storey's six slabs, 120 m²); with
// both neighbours stairs slab 1 stays alone and 200 m² is not reached; a
// stair as the first slab gathers nothing.
TEST_F(DiaphragmSlabsTest, TheDiaphragmAreaOfTheSlabsAWallTouches) {
    for (int s = 1; s <= 6; ++s) ASSERT_EQ(model::Model.FloorTable[s].V25, 0) << s;
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 0), 1);
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 500), 1);
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 2000), 1);
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 20000), 1);  // 2000 m², far off: five slabs expanded all the same
    model::Model.FloorTable[2].V25 = model::Model.FloorTable[4].V25 = 1;
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 2000), 0);
    model::Model.FloorTable[1].V25 = 1;
    EXPECT_EQ(SlabDiaphragmAreaReached(1, 0), 0);
}

}  // namespace
}  // namespace dralip::test
