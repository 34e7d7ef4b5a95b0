// The mesh of the demo's polygon wall is chosen with the strength ratio of
// the wall's own bar and mesh steel classes, whatever ratio an earlier slab
// or wall left in the section design store.

#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;
using model::Model;

class PolygonWallMeshRatio : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }
};

// The wall of polygon_wall_mesh_shear_test: Lx 300, Ly 200, t 25, working
// stress, fyd 1913.04, Vc 85.37 t, VdX 200 t; meshes of 2.0 cm²/m in the
// first direction and 8.0, 7.6, 2.0, 8.5 in the second.
//   Bars and mesh of one class, k = 1: a0 = 1.875, a = 200 / 25.507 = 7.841;
//     uA = 0.9375 for every mesh, uB 0.980 / 1.032 / - / 0.922: mesh 1.
//   Mesh steel 5000 under bars of 4200, k = 0.84: a0 = 1.875 / 0.84 = 2.232
//     (142.3 t < 200 t raises it), a = 200 / (25.507 / 0.84) = 6.587;
//     uA = 2.232·0.84 / 2.0 = 0.9375, uB = 6.587·0.84 / (8.0, 7.6, 8.5) =
//     0.692 / 0.728 / 0.651: the largest sum is mesh 2.
// The store is left at another ratio before each run (0.84 after a slab of
// S420 under mesh of 5000, 1.0 after a wall of one class).
TEST_F(PolygonWallMeshRatio, TheWallsOwnClassesSetTheRatioOfItsMeshChoice) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    const VerticalDesignOptions savedOptions = MemberBars.Options;
    const std::int32_t savedMesh = ColumnRun.PolygonWallMeshOption;
    const double savedRatio = engineering::SectionDesign.SteelRatioFactor;
    auto& steel = common::Materials.SteelClassStrength;
    const float savedClass3 = steel[3];
    C original;
    rt::Get(model::ColumnFileNo, wall, original);
    struct Case {
        std::int32_t meshClass;
        double leftOver;
        std::int16_t mesh;
    };
    for (const Case c : {Case{0, 0.84, 1}, Case{0, 1.25, 1}, Case{3, 1.0, 2}, Case{3, 0.84, 2}}) {
        SCOPED_TRACE(testing::Message() << c.meshClass << ' ' << c.leftOver);
        common::Materials.DesignMethod = 0;
        MemberBars.Options.WallMeshOption = 1;
        MemberBars.Options.MeshSteelClass = c.meshClass;
        steel[3] = 5000;
        ASSERT_EQ(steel[std::clamp(MemberBars.Options.BarSteelClass, 0, 10)], 4200);
        ColumnRun.PolygonWallMeshOption = 1;
        auto& lib = model::BarLibraries;
        const float second[] = {8.0f, 7.6f, 2.0f, 8.5f};
        for (int i = 1; i <= 4; ++i)
            lib.MeshLibrary[i] = {"Q" + std::to_string(i), 0, 0, 150, 150, 1, 8, 1, 8, 2.0f, second[i - 1], 0, 1};
        lib.MeshCount = 4;
        C col = original;
        for (int i = 1; i <= 22; ++i) col.Set(C::ShearX, i, 0.0f), col.Set(C::ShearY, i, 0.0f);
        for (int i : {9, 10}) col.Set(C::ShearX, i, 200.0f);
        rt::Put(model::ColumnFileNo, wall, col);
        engineering::SectionDesign.SteelRatioFactor = c.leftOver;
        DesignColumns(0);
        EXPECT_NEAR(WallShear.VdX, 200, 1e-3);
        R r;
        rt::Get(model::VerticalRebarFileNo, wall, r);
        EXPECT_EQ(r.Get(R::WebBarCode), 10000 + c.mesh);
    }
    rt::Put(model::ColumnFileNo, wall, original);
    common::Materials.DesignMethod = savedMethod;
    MemberBars.Options = savedOptions;
    ColumnRun.PolygonWallMeshOption = savedMesh;
    engineering::SectionDesign.SteelRatioFactor = savedRatio;
    steel[3] = savedClass3;
}

}  // namespace
}  // namespace virmon::test
