// The viewer's shear-wall check on a wall whose web is a welded mesh, on the
// demo read by the real readers: the web bar is the mesh's transverse wire
// at its spacing over its multiplicity, with the mesh's steel; the printed
// rows read the same web of the same demo
// (tests/dralip/chapters/shear_punching/wall_mesh_web_test.cpp).

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/option_flags.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallMeshWebOnDemo : public StartupFixture {
protected:
    // The printed rows' demo of these walls.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.beamDetails = true;
        s = demo::WithWallShearMembers(s);
        s.rebarLibraries = true;  // the welded-mesh library
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
};

// The wall along Y, 35 x 150, ties of 10 mm at 10 cm in its end zones, its
// web made the library's mesh 8 ("Q377/377d", two 6 mm wires each 150 mm):
// s1 = 150 / 10 / 2 = 7.5 cm, a = 0.00785 x 6² = 0.2826 cm², the end tie
// 0.785 cm². With the mesh's fyd = steel class strength / gamma_s, in X the
// end share fyd 0.785 x 4 (35 - 3) / 10 / 1000 and the web share
// fyd 0.2826 x 96 / 7.5 / 1000 (the 3 web ties across the thickness).
TEST_F(WallMeshWebOnDemo, AMeshWebTakesItsTransverseWiresAndItsSteel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t w = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && w == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        const model::ColumnEntry& e = Model.ColumnTable[i];
        if (r.Get(VM::WallDirection) == 2 && e.SizeY > e.SizeX && ColumnSectionKindOf(i) == 1) w = i;
    }
    ASSERT_GT(w, 0);
    ASSERT_EQ(Model.ColumnTable[w].SizeX, 35);
    ASSERT_EQ(Model.ColumnTable[w].SizeY, 150);
    const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[8];
    ASSERT_EQ(mesh.MeshDiameter2, 6);
    ASSERT_EQ(mesh.BarsPerPlace2, 2);
    ASSERT_EQ(mesh.MeshSpacing2, 150);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, w, bars);
    ASSERT_EQ(bars.Get(VR::TieDiameter), 10);
    ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);
    bars.Set(VR::WebBarCode, std::int16_t{10008});
    rt::Put(model::VerticalRebarFileNo, w, bars);

    WallShearCheck(w, ColumnPositionOf(w), 2);
    ASSERT_TRUE(WallShear.Checked);
    const auto& mat = common::Materials;
    const double fyd = mat.SteelClassStrength[model::MeshSteelClass()] / mat.SteelMaterialFactor;
    EXPECT_TRUE(WallShear.Bars.Mesh);
    EXPECT_DOUBLE_EQ(WallShear.Bars.WebDiameter, 6);
    EXPECT_DOUBLE_EQ(WallShear.Bars.s1, 7.5);
    EXPECT_NEAR(WallShear.fyd, fyd, 1e-3);  // single-precision table values
    EXPECT_NEAR(WallShear.SX.S, fyd * 0.785 * 4 * 32 / 10 / 1000, 1e-5);
    EXPECT_NEAR(WallShear.SX.W, fyd * 0.2826 * 96 / 7.5 / 1000, 1e-5);
}

}  // namespace
}  // namespace virmon::test
