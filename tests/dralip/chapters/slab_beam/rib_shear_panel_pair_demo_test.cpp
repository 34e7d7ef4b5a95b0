// The printed rib shear of the demo's deck (system code 501 or more) read
// by the printer's own readers: the project's panel concrete class (4 in
// the header of this demo) with the slab steel, the panel steel class being
// 0 ("the slab's"), the same pair the viewer's slab sheet and design pass
// take on this demo.

#include <gtest/gtest.h>

#include "../../print_fixture.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/slab_beam/rib_shear.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

class RibShearPanelPairDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        s.printValues = true;
        return s;
    }
};

TEST_F(RibShearPanelPairDemo, TheDeckTakesThePanelConcreteWithTheSlabSteel) {
    int deck = 0;
    for (int k = 1; k <= model::Model.FloorCount && deck == 0; ++k)
        if (model::Model.FloorTable[k].V13 >= 501 && model::Model.FloorTable[k].V24 == 0) deck = k;
    ASSERT_GT(deck, 0);
    ASSERT_EQ(MaterialInputs.PlateConcreteClass, 4);
    ASSERT_EQ(MaterialInputs.PlateSteelClass, 0);
    ASSERT_EQ(model::Model.FloorSteelClass, 2);
    ASSERT_NE(model::Model.FloorConcreteClass, 4);
    std::int32_t concrete = 0, steel = 0;
    slab_beam::RibShearClasses(slab_beam::SlabRibTypeCode(deck), concrete, steel);
    EXPECT_EQ(concrete, 4);
    EXPECT_EQ(steel, 2);
    // Options line 4: 160, 200, 250, 300, 350, so class 4 is 300 kg/cm2;
    // line 5: 2200, 4200, 5000, 4200, 5000, so the slabs' class 2 is 4200.
    const slab_beam::RibShearInputs in = slab_beam::ProjectRibShearInputs(slab_beam::SlabRibTypeCode(deck));
    EXPECT_DOUBLE_EQ(in.ConcreteStrength, 300);
    EXPECT_DOUBLE_EQ(in.SteelStrength, 4200);
}

}  // namespace
}  // namespace dralip::test
