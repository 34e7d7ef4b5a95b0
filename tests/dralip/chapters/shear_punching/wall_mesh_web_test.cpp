// The printed rows of a column-type wall whose web is a welded mesh, on the
// demo read by the real readers: the web bar is the mesh's transverse wire at
// its spacing over its multiplicity, with the mesh's steel; the viewer's
// check reads the same web of the same demo
// (tests/tools/checks/wall_mesh_web_on_demo_test.cpp).

#include <gtest/gtest.h>

#include <cmath>

#include "beam_shear_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_rows.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/option_flags.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallMeshWebTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallShearSpec(BeamShearFixture::Spec());
        s.rebarLibraries = true;  // the welded-mesh library
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = shear_punching::ShearPunchingSettings;
    }
    void TearDown() override {
        shear_punching::ShearPunchingSettings = saved;
        BeamShearFixture::TearDown();
    }
    shear_punching::ShearPunchingSettingValues saved;
};

// The wall along Y, 35 x 150, ties of 10 mm at 10 cm in its end zones, its
// web made the library's mesh 8 (transverse wire phi at S mm, m per place;
// the demo's "Q377/377d", two 6 mm wires each 150 mm: s1 = 150 / 10 / 2 =
// 7.5 cm, a = 0.00785 x 36 = 0.2826 cm²): s1 = S / 10 / m, a = 0.00785 phi².
// In X, with the mesh's
//   fyd = steel class strength / gamma_s,
//   Vr = 0.65 fctd (35 x 150) / 1000 + fyd 0.785 x 4 (35 - 3) / 10 / 1000
//        + fyd a x 96 / s1 / 1000
// (96 cm: the 3 web ties across the thickness, 3 x 32).
TEST_F(WallMeshWebTest, AMeshWebTakesItsTransverseWiresAndItsSteel) {
    auto& o = shear_punching::ShearPunchingSettings;
    o.WallShearAreaOption = 0;
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    model::ProjectModel& pm = model::Model;
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= pm.ColumnCount && m == 0; ++k) {
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        const model::ColumnEntry& e = pm.ColumnTable[k];
        if (v.Get(VM::WallDirection) == 2 && e.SizeY > e.SizeX && pm.NodeTable[e.Number % pm.ColumnDivisor].Kind == 1) m = k;
    }
    ASSERT_GT(m, 0);
    ASSERT_EQ(pm.ColumnTable[m].SizeX, 35);
    ASSERT_EQ(pm.ColumnTable[m].SizeY, 150);
    const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[8];
    ASSERT_EQ(mesh.MeshDiameter2, 6);
    ASSERT_EQ(mesh.BarsPerPlace2, 2);
    ASSERT_EQ(mesh.MeshSpacing2, 150);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, m, bars);
    ASSERT_EQ(bars.Get(VR::TieDiameter), 10);
    ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);
    bars.Set(VR::WebBarCode, std::int16_t{10008});
    rt::Put(model::VerticalRebarFileNo, m, bars);

    common::SetElementMaterial(pm.ColumnTable[m].MaterialNumber);
    const auto& mat = common::Materials;
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double Vc = 0.65 * 1.106 * std::sqrt(fc) / common::MaterialFactor(5) * 35 * 150 / 1000;
    const double fyd = mat.SteelClassStrength[model::MeshSteelClass()] / mat.SteelMaterialFactor;
    const double s1 = 7.5, a = 0.2826;
    const double expected = Vc + fyd * 0.785 * 4 * 32 / 10 / 1000 + fyd * a * 96 / s1 / 1000;
    EXPECT_NEAR(shear_punching::ColumnWallShearRows(m).X.Vr, expected, 1e-4);
}

}  // namespace
}  // namespace dralip::test
