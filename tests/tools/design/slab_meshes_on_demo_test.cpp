// The slab pass on the demo with its bar libraries (welded meshes allowed in
// slabs): the strip meshes that serve support extras where the edge's strip
// fits the sheet, and the slabs of a floor group that keep their bars.

#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_links.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabMeshesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarLibraries = true;
        s.slabGroups = groups;
        return s;
    }
    D Designed(int slab) {
        D r;
        rt::Get(SlabDesignFileNo, slab, r);
        return r;
    }
    bool groups = false;
    gui::DialogResponder responder;
};

// Slab 1, the front left 5 x 4 m bay: its outer Y1 edge has a strip of
// 4 / 4 = 1.0 m (no neighbour, no support widths in the demo's results),
// which fits the 1.2 m sheet of "TR131/257"; its outer X1 edge's strip of
// 5 / 4 = 1.25 m does not. With only the strip meshes offered, Y1's extra
// (below 2.566 cm²/m, the mesh's direction-2 area) becomes 10000 +
// 1 x 1000 + 7 mm x 10 at 150 / 10 = 15 cm; X1 keeps bars.
TEST_F(SlabMeshesOnDemo, AStripMeshServesAnEdgeWhoseStripFitsItsSheet) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    ASSERT_EQ(SlabDesign.Options.MeshInUse, 1);
    auto& lib = model::BarLibraries;
    int strips = 0;
    for (int k = 1; k <= lib.MeshCount; ++k) {
        const bool strip = lib.MeshLibrary[k].MeshName.find("TR") != std::string::npos;
        if (!strip) lib.MeshLibrary[k].MeshUsable = 0;
        strips += strip && lib.MeshLibrary[k].MeshUsable != 0;
    }
    ASSERT_EQ(strips, 2);
    DesignSlabs();
    const D r = Designed(1);
    ASSERT_GT(r.Get(D::AsyLeft), 0.01f);
    ASSERT_LE(r.Get(D::AsyLeft), 2.566f);
    EXPECT_EQ(r.Get(D::YLeftAddCode), 11070);
    EXPECT_EQ(r.Get(D::YLeftAddSpacing), 15);
    EXPECT_LT(r.Get(D::XLeftAddCode), 1000);
}

class SlabGroupMeshesOnDemo : public SlabMeshesOnDemo {
protected:
    SlabGroupMeshesOnDemo() { groups = true; }
};

// Slab 4, the ordinary slab joined to the storey's slab group through slab 1,
// keeps its main bars and extras as bars; slab 5 beside it, in no group,
// takes meshes (codes count x 1000 + diameter x 10, above 1000).
TEST_F(SlabGroupMeshesOnDemo, ASlabOfAFloorGroupKeepsItsBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(SlabLinks.Slabs[4].GroupNumber, 1);
    ASSERT_EQ(SlabLinks.Slabs[5].GroupNumber, 0);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    DesignSlabs();
    const D grouped = Designed(4), alone = Designed(5);
    for (auto f : {D::XStraightCode, D::YStraightCode, D::XLeftAddCode, D::XRightAddCode, D::YLeftAddCode,
                   D::YRightAddCode})
        EXPECT_LT(grouped.Get(f), 1000) << "field " << f.offset;
    EXPECT_GT(alone.Get(D::XStraightCode), 1000);
    EXPECT_GT(alone.Get(D::YStraightCode), 1000);
}

}  // namespace
}  // namespace virmon::test
