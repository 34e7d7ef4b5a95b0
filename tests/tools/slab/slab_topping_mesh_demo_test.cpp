// The welded mesh of a precast panel slab is chosen for its topping slab's
// steel: a heavily loaded topping between wide ribs gets a mesh that carries
// its moment, not the least mesh of the bearing direction.

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_redesign.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabToppingMeshDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarLibraries = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(SlabToppingMeshDemo, TheMeshCarriesTheToppingSlabsMoment) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;  // the front left 5 x 4 m bay
    ASSERT_GT(model::BarLibraries.MeshCount, 0);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    // A precast panel system (code 505: system 5, a 5 cm topping) bearing in
    // X, so the topping's steel goes to the Y mesh; ribs 12 cm wide and
    // 100 cm apart, 12 cm deep, with a live load of 8 t/m².
    e.V5 = 1;
    e.V7 = 12;
    e.V13 = 505;
    e.V8 = 100;
    e.V2 = 12;
    e.V3 = 0.5f;
    e.V4 = 8;
    SlabDesign.Options.MeshInUse = 1;
    OptimiseSlab(slab, 0);
    const D& d = SlabDesign.Work.Design;
    // The slab moment between the ribs: (1.4·0.5 + 1.6·8)·1.0²/12 = 1.125 tm/m;
    // its steel is at least M / (fyd·d) whatever the lever arm, with
    // fyd = 4200/1.15 = 3652 and d = 12 - 1 = 11 for system 5:
    // 112500 / (3652·11) = 2.80 cm²/m. The least mesh of the 12 cm slab
    // alone (0.002·100·(12 - cover), over the strength ratio) is smaller.
    const double g = BeamDesign.Options.DeadLoadFactor, q = BeamDesign.Options.LiveLoadFactor;
    const double M = (g * 0.5 + q * 8) * 1.0 * 1.0 / 12;
    const double fyk = common::SteelStrength(SlabDesign.Work.SteelClass);
    const double least = M * 100000 / (fyk / 1.15 * (12 - 1));
    const std::int32_t code = d.Get(D::YStraightCode);
    const double spacing = d.Get(D::YStraightSpacing);
    ASSERT_GT(code, 1000) << "no mesh in Y";
    ASSERT_GT(spacing, 0);
    const double wire = (code % 1000) / 100.0;  // cm
    const double area = (code / 1000) * wire * wire * 0.7854 * 100 / spacing;
    EXPECT_GE(area, least) << "mesh " << code << " at " << spacing;
}

}  // namespace
}  // namespace virmon::test
