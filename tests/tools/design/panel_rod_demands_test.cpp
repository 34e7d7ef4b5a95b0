// The demands of a retrofit panel's connection, worked by hand on the
// existing demo building with its wall panels: a four-node wall takes its
// connection shear from its beam's end forces (the third and fourth case
// lists), as the retrofit panel shear check does; the rods along the
// columns and along the beam follow from it and from the storey shear,
// with the frame's own concrete in the beam-side rib and a friction share
// that turns negative.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/retrofit_panel_shear.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class PanelRodDemandsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.existing = true;
        return s;
    }
    // The demo's retrofit panel (".SWL" record), a 30 cm panel of material
    // set 2 (concrete of 300 kg/cm²) on storey 2 between the columns 13 and
    // 14 (30 x 30, material set 1, concrete class 6 of 160 kg/cm²).
    static std::int32_t RetrofitPanel() {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            B beam;
            rt::Get(BeamFileNo, b, beam);
            if (FrameColumn(Model.BeamTable[b], beam.Get(B::StartColumn))) return n;
        }
        return 0;
    }
};

TEST_F(PanelRodDemandsTest, AFourNodeWallTakesItsConnectionShearFromTheBeamEndForces) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(ResultFiles.ExistingRebarMode, 1);
    const std::int32_t n = RetrofitPanel();
    ASSERT_GT(n, 0);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    const std::int32_t b = swl.Get(C::PanelLink);
    const std::int32_t sc = [&] {
        B beam;
        rt::Get(BeamFileNo, b, beam);
        return beam.Get(B::StartColumn);
    }();
    ASSERT_EQ(Model.BeamTable[b].Width, 30);
    ASSERT_EQ(Model.ColumnTable[sc].SizeX, 30);

    // A four-node wall: end forces 45 and -60 t in the cases 9 and 10, shears
    // of 5 t in the same cases (the shear lists are not the connection's).
    swl.Set(C::WallFirstJoint, 7.0f);
    // The storey shear: 100 t in the case 11, so the seismic axial force is
    // the larger of the cases 11 and 12 (30 and -10 t), above the gravity
    // load of the case 1 (18.75 t).
    swl.Set(C::ShearY, 11, 100.0f);
    swl.Set(C::AxialForce, 11, 30.0f);
    swl.Set(C::AxialForce, 12, -10.0f);
    ASSERT_FLOAT_EQ(swl.Get(C::AxialForce, 1), 18.75f);
    rt::Put(PanelFileNo, n, swl);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    beam.Set(B::LeftTorsion, 9, 45.0f);
    beam.Set(B::RightTorsion, 10, -60.0f);
    beam.Set(B::LeftShear, 9, 5.0f);
    beam.Set(B::RightShear, 10, -5.0f);
    rt::Put(BeamFileNo, b, beam);
    // The start column in a concrete of 250 kg/cm² (material set 3), still
    // another set than the panel's.
    Model.ColumnTable[sc].MaterialNumber = 3;

    DesignPanelRods();
    K k;
    rt::Get(BeamRebarFileNo, b, k);
    // Class 6: fctN = 1.106 x sqrt(160) / 1.5 = 9.32661; one rib
    // Vb = 0.85 x 9.32661 x 30 x 25 / 1000 = 5.94571 t. A 20 mm rod in class
    // 6 with the panel's steel carries Vr = 2.3232 t. Storey height 6 - 3 m:
    // Int(250 / 50) = 5 ribs, at least Int(250 / 30) = 8 rods. The columns'
    // existing bars (2 per side, across the panel) count no area, Fc = 0.
    // T = 60: Int((60 - 5 x 5.94571) / 2.3232) + 1 = Int(13.030) + 1 = 14
    // (from the shears, T = 5, the count would fall to the least, 8).
    EXPECT_EQ(k.Get(K::ColumnRibCount), 5);
    EXPECT_EQ(k.Get(K::ColumnRodCount), 14);
    // Along the beam: clear length 5 - 2 x 0.15 = 4.7 m, Int(4.7 / 0.5) = 9
    // ribs. The frame's 250 kg/cm²: fctE = 1.106 x sqrt(250) / 1.5 =
    // 11.65826, VbE = 7.43214; the beam's 3 bars of 14 mm give Fb = 4200 /
    // 1.15 x 4.61901 / 1000 = 16.86943, and Vb + Fb > VbE puts VbE in place
    // of Vb. Columns: Vcol = 0.85 x 9.32661 x 900 / 1000 = 7.13486.
    // Ff = 1.4 x (18.75 - 30) = -15.75.
    // R = 100 - 9 x 7.43214 - 7.13486 + 15.75 = 41.72586;
    // Int(41.72586 / 2.3232) + 1 = Int(17.961) + 1 = 18 rods, 4.7 / 18 = 0.26
    // m apart. (Vb kept: 24; Ff clipped at 0: 12.)
    EXPECT_EQ(k.Get(K::BeamRibCount), 9);
    EXPECT_EQ(k.Get(K::BeamRodCount), 18);
    EXPECT_EQ(k.Get(K::BeamRodDiameter), 20);
    EXPECT_EQ(k.Get(K::BeamRibGap), 25);

    // The retrofit panel shear check reads the same connection shear.
    RetrofitPanelShear = RetrofitPanelShearState{};
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = b;
    RunCommand(33);
    EXPECT_DOUBLE_EQ(RetrofitPanelShear.Vpy, 60.0);
}

}  // namespace
}  // namespace virmon::test
