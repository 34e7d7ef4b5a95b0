// The sloped slab of the demo (zovdemo --sloped-slab) on a plan of long
// bays (9 x 4 m): the slab pass designs the direction whose two edges of
// the other direction are the long ones with the edge-case least diameter,
// which the same slab laid flat does not get.

#include "golden_dump.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlopedSlabTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slopedSlab = true;
        s.spanX = 9.0;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(SlopedSlabTest, LongEdgesOfASlopedSlabAskTheEdgeCaseDiameter) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    ASSERT_NE(e.V6, e.V16);
    SlabDesign = SlabDesignState{};
    DesignSlabs();
    D sloped;
    rt::Get(SlabDesignFileNo, slab, sloped);
    e.V16 = e.V6;
    SlabDesign = SlabDesignState{};
    DesignSlabs();
    D flat;
    rt::Get(SlabDesignFileNo, slab, flat);
    const double least = SlabDesign.Options.EdgeCaseDiameter;
    // The X bars, whose direction has the two 9 m edges (Y1, Y2) more than
    // twice as long as its own two supports, are at least the edge-case
    // diameter on the sloped slab; the flat slab's are thinner.
    EXPECT_GE(sloped.Get(D::XStraightCode), least);
    EXPECT_LT(flat.Get(D::XStraightCode), least);
    // The Y direction is designed alike.
    EXPECT_EQ(sloped.Get(D::YStraightCode), flat.Get(D::YStraightCode));
    EXPECT_EQ(sloped.Get(D::YStraightSpacing), flat.Get(D::YStraightSpacing));
}

}  // namespace
}  // namespace virmon::test
