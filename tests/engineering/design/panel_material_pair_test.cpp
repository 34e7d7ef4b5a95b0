#include "engineering/design/panel_material_pair.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// The slab starts with classes (3, 2); from system code 501 the panel pair
// replaces them class by class, a panel class of 0 keeping the slab's.
TEST(PanelMaterialPair, TakesThePanelClassesFrom501) {
    struct Case {
        std::int32_t code, concrete, steel;
        bool applies;
        std::int32_t wantConcrete, wantSteel;
    } cases[] = {
        {500, 4, 5, false, 3, 2},  // below 501: the slab's pair
        {501, 0, 5, true, 3, 5},   // no panel concrete class: the slab's concrete, the panel steel
        {501, 0, 0, true, 3, 2},   // neither set: the slab's pair
        {501, 4, 5, true, 4, 5},   // both panel classes
        {650, 4, 0, true, 4, 2},   // panel steel 0: the slab's steel
        {905, 6, 3, true, 6, 3},
    };
    for (const Case& c : cases) {
        SlabClassPair pair{3, 2};
        EXPECT_EQ(ApplyPanelMaterialPair(c.code, c.concrete, c.steel, pair), c.applies) << c.code;
        EXPECT_EQ(pair.Concrete, c.wantConcrete) << c.code;
        EXPECT_EQ(pair.Steel, c.wantSteel) << c.code;
    }
}

}  // namespace
}  // namespace engineering
