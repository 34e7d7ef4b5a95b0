// The welded mesh of the demo's polygon wall (the L of 300 and 200 cm legs,
// 25 thick) under working stress design: the wall's design shears raise the
// mesh area of the second direction where the least web mesh and the
// concrete do not carry them.

#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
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

class PolygonWallMeshShear : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }
};

// The wall: Lx = 600 / 2 = 300 and Ly = 400 / 2 = 200 cm (half the sums of
// the outline's |dx| and |dy|), thickness 2·3 + 19 = 25, A = 11 875 cm².
// Under working stress (S420, C25): fyd = 2200 / 1.15 = 1913.04, fctd =
// 1.106·√100 / 1 = 11.06, Vc = 0.65·11.06·11 875 / 1000 = 85.37 t.
// Least mesh a0 = 0.0015·50·25 = 1.875 cm²/m (mesh and bars of one class).
// One cm²/m a face carries Ly/15·fyd/1000 = 25.507 t along X and
// Lx/15·fyd/1000 = 38.261 t along Y.
//   VdX 200 > 1.875·25.507 + 85.37 = 133.2: a = 200 / 25.507 = 7.841;
//   VdX 120 < 133.2: a stays 1.875;
//   VdY 250 > 1.875·38.261 + 85.37 = 157.1: a = 250 / 38.261 = 6.534;
//   VdX 200 and VdY 320: a = 7.841, then 320 > 157.1 (the least mesh's
//   share, not the raised one's, 385.4) gives a = 320 / 38.261 = 8.364.
// Every mesh holds 2.0 cm²/m in the first direction; of those whose
// second direction holds a (8.0, 7.6, 2.0, 8.5 cm²/m) the tightest is taken.
TEST_F(PolygonWallMeshShear, TheWallShearsRaiseTheMeshOfTheSecondDirection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    const VerticalDesignOptions savedOptions = MemberBars.Options;
    const std::int32_t savedMesh = ColumnRun.PolygonWallMeshOption;
    C original;
    rt::Get(model::ColumnFileNo, wall, original);
    struct Case {
        float VX, VY;
        std::int16_t mesh;
    };
    for (const Case c : {Case{200, 0, 1}, Case{120, 0, 3}, Case{0, 250, 2}, Case{200, 320, 4}}) {
        SCOPED_TRACE(testing::Message() << c.VX << ' ' << c.VY);
        common::Materials.DesignMethod = 0;
        MemberBars.Options.WallMeshOption = 1;
        MemberBars.Options.MeshSteelClass = 0;
        ColumnRun.PolygonWallMeshOption = 1;
        auto& lib = model::BarLibraries;
        const float second[] = {8.0f, 7.6f, 2.0f, 8.5f};
        for (int i = 1; i <= 4; ++i)
            lib.MeshLibrary[i] = {"Q" + std::to_string(i), 0, 0, 150, 150, 1, 8, 1, 8, 2.0f, second[i - 1], 0, 1};
        lib.MeshCount = 4;
        // The X earthquake's shears along X, the Y earthquake's along Y.
        C col = original;
        for (int i = 1; i <= 22; ++i) col.Set(C::ShearX, i, 0.0f), col.Set(C::ShearY, i, 0.0f);
        for (int i : {9, 10}) col.Set(C::ShearX, i, c.VX);
        for (int i : {11, 12}) col.Set(C::ShearY, i, c.VY);
        rt::Put(model::ColumnFileNo, wall, col);
        DesignColumns(0);
        ASSERT_EQ(common::Materials.DesignMethod, 0);
        EXPECT_NEAR(WallShear.VdX, c.VX, 1e-3);
        EXPECT_NEAR(WallShear.VdY, c.VY, 1e-3);
        EXPECT_NEAR(ColumnRunWork.SectionArea, 11875, 1e-3);
        R r;
        rt::Get(model::VerticalRebarFileNo, wall, r);
        EXPECT_EQ(r.Get(R::WebBarCode), 10000 + c.mesh);
        // Int(min(300, 200) / 15) + 1 = 14 places of one wire.
        EXPECT_EQ(r.Get(R::WebBarCount), 14);
    }
    rt::Put(model::ColumnFileNo, wall, original);
    common::Materials.DesignMethod = savedMethod;
    MemberBars.Options = savedOptions;
    ColumnRun.PolygonWallMeshOption = savedMesh;
}

}  // namespace
}  // namespace virmon::test
