// The slab pass's crack-width bar change on the demo's balcony slab: only
// the directions designed for their span moments take part.

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabCrackDirections : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.cantileverSlab = true;
        return s;
    }
    // The slab's record after a slab pass with the crack width limit `limit` (mm).
    D Designed(int slab, double limit) {
        model::Options.Value[6][2] = limit;
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        D r;
        rt::Get(SlabDesignFileNo, slab, r);
        return r;
    }
    gui::DialogResponder responder;
};

// The balcony (the last slab) has neither a beam nor a neighbour at its two
// X edges (case 6, free - free) and in Y a free front edge against a back
// edge with no support moment (case 6 again, free - simply supported): both
// design flags are 0 (its reach of 1.5 m plus a quarter of the 4 m slab
// behind is far below the 10 m reach limit), so even a limit of 0.001 mm
// leaves its bars as they are. An inner slab (slab 1, flags 1) takes larger
// bars at that limit.
TEST_F(SlabCrackDirections, ASlabWithoutADesignedDirectionKeepsItsBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int balcony = model::Model.FloorCount;
    const D plain = Designed(balcony, 0), tight = Designed(balcony, 0.001);
    SlabDesign.Work.Slab = balcony;
    ReadSlabResult(balcony, SlabDesign.Work.Result);
    SlabDesign.Work.Design = plain;
    std::int32_t caseX = 0, caseY = 0;
    SlabSupportCases(balcony, caseX, caseY);
    EXPECT_EQ(caseX, 6);
    EXPECT_EQ(caseY, 6);
    for (auto f : {D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing, D::YStraightCode,
                   D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing})
        EXPECT_EQ(tight.Get(f), plain.Get(f)) << "field " << f.offset;
    const D inner0 = Designed(1, 0), inner1 = Designed(1, 0.001);
    EXPECT_TRUE(inner1.Get(D::XStraightCode) != inner0.Get(D::XStraightCode) ||
                inner1.Get(D::XStraightSpacing) != inner0.Get(D::XStraightSpacing));
}

}  // namespace
}  // namespace virmon::test
