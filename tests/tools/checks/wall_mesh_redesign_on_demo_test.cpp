// The shear-wall check's search for a stronger web when the web is a welded
// mesh, on the demo's 35 x 150 wall along Y read by the real readers: first
// a larger mesh of the library (only the mesh number of the record changes),
// else the web goes over to bars (count and diameter from the wall's own
// vertical steel over the web between its end zones, then bars searched
// with the stirrup steel).
//
// The wall: t = 35, L = 150, cover 3, so c = 32 and the X end length
// 4c = 128 and, with the 7 legs across it, the X web length (7 - 4) x 32 =
// 96; end zone e = max(20, 1 x 35, 0.1 x 150) = 35. Its record holds ties of
// 10 mm, s1 20 and s2 10. The mesh steel is taken as class 3 (5000 kg/cm²,
// fyd 5000 / 1.15 = 4347.83) to tell it from the stirrups' class 2
// (4200 / 1.15 = 3652.17). The X design shear is brought to 108 t.

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double MeshFyd = 5000 / 1.15, StirrupFyd = 4200 / 1.15;

class WallMeshRedesignOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.beamDetails = true;
        s = demo::WithWallShearMembers(s);
        s.rebarLibraries = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
        saved = model::BarLibraries;
    }
    void TearDown() override {
        model::BarLibraries = saved;
        StartupFixture::TearDown();
    }
    // The started demo's wall along Y, its records and the mesh steel.
    void Find() {
        ASSERT_EQ(Start(), StartOutcome::Started);
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount && w == 0; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            const model::ColumnEntry& e = Model.ColumnTable[i];
            if (r.Get(VM::WallDirection) == 2 && e.SizeY > e.SizeX && ColumnSectionKindOf(i) == 1) w = i;
        }
        ASSERT_GT(w, 0);
        ASSERT_EQ(Model.ColumnTable[w].SizeX, 35);
        ASSERT_EQ(Model.ColumnTable[w].SizeY, 150);
        n = ColumnPositionOf(w);
        rt::Get(model::ColumnFileNo, w, col);
        rt::Get(model::VerticalRebarFileNo, w, bars);
        ASSERT_EQ(bars.Get(VR::TieDiameter), 10);
        ASSERT_EQ(bars.Get(VR::TieSpacing), 20);
        ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);
        MemberBars.Options.MeshSteelClass = 3;
        ASSERT_EQ(common::Materials.SteelClassStrength[3], 5000);
    }
    // The silent check of the stored web with earthquake shears +-vx in X
    // and 1 t in Y.
    void Check(double vx) {
        VM r = col;
        for (int k = 9; k <= 10; ++k) r.Set(VM::ShearX, k, static_cast<float>(k == 9 ? vx : -vx));
        for (int k = 11; k <= 12; ++k) r.Set(VM::ShearY, k, static_cast<float>(k == 11 ? 1 : -1));
        rt::Put(model::ColumnFileNo, w, r);
        rt::Put(model::VerticalRebarFileNo, w, bars);
        WallShearCheck(w, n, 0);
    }
    // The X earthquake shear giving an X design shear of `target`.
    void CheckAt(double target) {
        double lo = 0, hi = 1000;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            Check(mid);
            (WallShear.VdX < target ? lo : hi) = mid;
        }
        Check((lo + hi) / 2);
        ASSERT_TRUE(WallShear.Checked);
        ASSERT_NEAR(WallShear.VdX, target, 1e-3);
        ASSERT_NEAR(WallShear.Lengths.EndX, 128, 1e-9);
        ASSERT_NEAR(WallShear.Lengths.WebX, 96, 1e-9);
        ASSERT_NEAR(WallShear.Lengths.e, 35, 1e-9);
        ASSERT_LT(WallShear.VdY, 5);
    }
    model::BarLibraryState saved;
    std::int32_t w = 0, n = 0;
    VM col;
    VR bars;
};

void SetMesh(std::int32_t m, float dia, float spacing, std::int16_t mult, float area, std::int16_t usable) {
    model::MeshEntry& e = model::BarLibraries.MeshLibrary[m];
    e.MeshDiameter2 = dia;
    e.MeshSpacing2 = spacing;
    e.BarsPerPlace2 = mult;
    e.V9 = e.V10 = area;
    e.MeshUsable = usable;
}

// The web is mesh 2 (6 mm at 150 mm, single, 2 cm²/m each way). With the
// X concrete share Vc the web as it stands carries
//   Vc + 0.785 x 128 / 10 x 4.348 + 0.2826 x 96 / 15 x 4.348 = Vc + 43.69 + 7.86
// short of 108 for any Vc below 56. In the search (a = multiplicity x
// 0.00785 d², sE = min(10, spacing / 10)):
//   mesh 1, 12 mm at 100, 1 cm²/m: carries but is weaker than mesh 2;
//   mesh 3, 12 mm at 100, 3 cm²/m: carries but is not offered;
//   mesh 4, 8 mm at 100 twice, 3 cm²/m: a = 1.0048, Vc + 1.0048 x 12.8 x
//     4.348 + 1.0048 x 9.6 x 4.348 = Vc + 55.92 + 41.94: taken.
// Only the mesh number is written (10004); the ties stay 10 / 20 / 10. Read
// again: web bar 8 mm at 100 / 10 / 2 = 5 cm, ties 10 mm at 10:
//   SX = 0.785 x 128 / 10 x 4.348 = 43.69 and 0.5024 x 96 / 5 x 4.348 = 41.94;
//   SY web 0.5024 x 300 / 5 x 4.348 = 131.06 (no end term under earthquake).
TEST_F(WallMeshRedesignOnDemo, ALargerMeshChangesOnlyTheMeshNumber) {
    Find();
    auto& lib = model::BarLibraries;
    lib.MeshCount = 4;
    SetMesh(1, 12, 100, 1, 1, 1);
    SetMesh(2, 6, 150, 1, 2, 0);
    SetMesh(3, 12, 100, 1, 3, 0);
    SetMesh(4, 8, 100, 2, 3, 1);
    bars.Set(VR::WebBarCode, std::int16_t{10002});
    CheckAt(108);
    ASSERT_LT(WallShear.X.Vc, 50);
    ASSERT_GT(WallShear.X.Vc + 55.92 + 41.94, 108);
    EXPECT_TRUE(WallShear.RedesignedX);
    EXPECT_FALSE(WallShear.RedesignedY);
    VR stored;
    rt::Get(model::VerticalRebarFileNo, w, stored);
    EXPECT_EQ(stored.Get(VR::WebBarCode), 10004);
    EXPECT_EQ(stored.Get(VR::TieDiameter), 10);
    EXPECT_EQ(stored.Get(VR::TieSpacing), 20);
    EXPECT_EQ(stored.Get(VR::TieSpacingConfined), 10);
    EXPECT_EQ(stored.Get(VR::WebBarCount), bars.Get(VR::WebBarCount));
    EXPECT_NEAR(WallShear.fyd, MeshFyd, 1e-3);
    EXPECT_NEAR(WallShear.Bars.s1, 5, 1e-12);
    EXPECT_NEAR(WallShear.SX.S, 0.785 * 128 / 10 * MeshFyd / 1000, 1e-4);  // single-precision table values
    EXPECT_NEAR(WallShear.SX.W, 0.5024 * 96 / 5 * MeshFyd / 1000, 1e-4);  // single-precision table values
    EXPECT_NEAR(WallShear.SY.S, 0, 1e-12);
    EXPECT_NEAR(WallShear.SY.W, 0.5024 * 300 / 5 * MeshFyd / 1000, 1e-4);  // single-precision table values
}

// No mesh in the library: the web goes over to bars. Av is the largest of
// the wall's areas at bytes 84-95 (the wall is longer in Y): max(1.5, 3.2,
// 2.0) = 3.2 (those at 144-155, up to 6.0, are not read). Over
// Lweb = 150 - 2 x 35 = 80, from 10 mm (the least web bar; 8 mm skipped):
// n = round(3.2 / 0.785 = 4.08) = 4, sp = Int(80 / 4) + 1 = 21, so 10 mm,
// Int(80 / 21) = 3 bars. Then bars from 10 mm with the stirrup steel
// (fyd 3652.17), s from 10 down, sE = min(10, s):
//   s = 10: Vc + (0.785 x 128 / 10 + 0.785 x 96 / 10) x 3.652 = Vc + 64.22;
//   s =  9: Vc + (11.164 + 8.373) x 3.652 = Vc + 71.36, taken
// (with the mesh steel, s = 10 would already give Vc + 76.45). Written
// 10 mm, 9, 9; read again: SX = 0.785 x 128 / 9 x 3.652 = 40.77 and
// 0.785 x 96 / 9 x 3.652 = 30.58.
TEST_F(WallMeshRedesignOnDemo, WithoutAMeshTheWebGoesOverToBars) {
    Find();
    model::BarLibraries.MeshCount = 0;
    bars.Set(VR::WebBarCode, std::int16_t{10008});
    const float ax[] = {1.5f, 3.2f, 2.0f}, ay[] = {6.0f, 1.0f, 1.0f};
    for (int k = 1; k <= 3; ++k) {
        bars.Set(VR::CaseSteelAreaX(k), ax[k - 1]);
        bars.Set(VR::CaseSteelAreaY(k), ay[k - 1]);
    }
    CheckAt(108);
    const double vc = WallShear.X.Vc;
    ASSERT_LT(vc + 64.22, 107);
    ASSERT_GT(vc + 71.36, 109);
    ASSERT_GT(vc + 76.45, 109);
    EXPECT_TRUE(WallShear.RedesignedX);
    EXPECT_FALSE(WallShear.RedesignedY);
    VR stored;
    rt::Get(model::VerticalRebarFileNo, w, stored);
    EXPECT_EQ(stored.Get(VR::WebBarCode), 10);
    EXPECT_EQ(stored.Get(VR::WebBarCount), 3);
    EXPECT_EQ(stored.Get(VR::TieDiameter), 10);
    EXPECT_EQ(stored.Get(VR::TieSpacing), 9);
    EXPECT_EQ(stored.Get(VR::TieSpacingConfined), 9);
    EXPECT_FALSE(WallShear.Bars.Mesh);
    EXPECT_NEAR(WallShear.fyd, StirrupFyd, 1e-3);
    EXPECT_NEAR(WallShear.SX.S, 0.785 * 128 / 9 * StirrupFyd / 1000, 1e-4);  // single-precision table values
    EXPECT_NEAR(WallShear.SX.W, 0.785 * 96 / 9 * StirrupFyd / 1000, 1e-4);  // single-precision table values
}

}  // namespace
}  // namespace virmon::test
