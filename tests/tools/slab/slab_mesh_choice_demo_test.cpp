// The welded mesh of a slab with nothing in either span direction: the
// design run and the redesign at a trial thickness take it as bearing in X
// and raise the X span steel to the least mesh steel.

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_redesign.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabMeshChoiceDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarLibraries = true;
        return s;
    }
    gui::DialogResponder responder;
};

struct Mesh {
    std::int32_t x = 0, sx = 0, y = 0, sy = 0;
    bool operator==(const Mesh&) const = default;
};

Mesh MeshOf(const D& d) {
    return {d.Get(D::XStraightCode), d.Get(D::XStraightSpacing), d.Get(D::YStraightCode), d.Get(D::YStraightSpacing)};
}

TEST_F(SlabMeshChoiceDemo, AnEmptyTwoWaySlabTakesTheLeastMeshInX) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::BarLibraries.MeshCount, 0);
    const int slab = 1;  // the front left 5 x 4 m bay, two-way, solid
    model::FloorEntry& e = model::Model.FloorTable[slab];
    ASSERT_EQ(e.V5, 0);
    // Unloaded: no moment and no steel in either span direction.
    e.V3 = 0;
    e.V4 = 0;
    // One mesh in the library, unlike in its two directions: 8 mm at 150 mm
    // (0.503·100/15 = 3.35 cm²/m) and 4 mm at 250 mm (0.126·100/25 = 0.503).
    auto& lib = model::BarLibraries;
    model::MeshEntry& m = lib.MeshLibrary[1];
    m.MeshName = "R335";
    m.MeshUsable = 1;
    m.BarsPerPlace1 = 1;
    m.MeshDiameter1 = 8;
    m.MeshSpacing1 = 150;
    m.V9 = 3.35f;
    m.BarsPerPlace2 = 1;
    m.MeshDiameter2 = 4;
    m.MeshSpacing2 = 250;
    m.V10 = 0.503f;
    lib.MeshCount = 1;
    lib.MeshUseFloors = 1;  // meshes for floor slabs
    // No moment in either span direction and no least ratio of two-way
    // sections, so both span steels come out 0.
    model::Options.Value[9][2] = 0;
    D stored;
    rt::Get(model::SlabDesignFileNo, slab, stored);
    for (auto f : {D::MxLeft, D::MxRight, D::MxSpan, D::MyLeft, D::MyRight, D::MySpan}) stored.Set(f, 0.0f);
    rt::Put(model::SlabDesignFileNo, slab, stored);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    DesignSlabs();
    D run;
    rt::Get(model::SlabDesignFileNo, slab, run);
    OptimiseSlab(slab, 0);
    const D& again = SlabDesign.Work.Design;
    for (const D* d : std::initializer_list<const D*>{&run, &again}) {
        EXPECT_EQ(d->Get(D::MxSpan), 0);
        EXPECT_EQ(d->Get(D::MySpan), 0);
    }
    // Taken as bearing in X (S420, 15 cm, cover 2, no mesh class of its
    // own, k = 1): (0.003 - 0.001)·100·(15 - 2) = 2.6 cm²/m in X, 0 in Y.
    // The one-way least ratio, less 0.001 for a steel
    // above 3000, over the depth h - cover, and over the ratio k of the slab
    // steel's strength to the mesh steel's; Y keeps 0.
    const auto& s = engineering::SectionDesign;
    const double strength = common::Materials.SteelClassStrength[SlabDesign.Work.SteelClass];
    const double mesh = common::Materials.SteelClassStrength[SlabDesign.Options.MeshSteelClass];
    const double k = mesh > 0 ? strength / mesh : 1;
    const double Amin = (s.SlabMinRatioPlain - (strength > 3000 ? 0.001 : 0)) * 100 * (e.V2 - s.SlabCover);
    ASSERT_GT(Amin / k, 0.503);
    ASSERT_LE(Amin / k, 3.35);
    // So the mesh lies with its 8 mm wires in X: 0.1/0.503 = 0.2 in Y, and
    // turned it would need Amin/k <= 0.503 in X.
    const Mesh inX{1080, 15, 1040, 25};
    EXPECT_EQ(MeshOf(run), inX) << "design run";
    EXPECT_EQ(MeshOf(again), inX) << "redesign";
}

}  // namespace
}  // namespace virmon::test
