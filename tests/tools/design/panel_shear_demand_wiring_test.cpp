// The panel run's shear demand on the demo's first panel (material set 1,
// concrete of 160 kg/cm², on axis 2001): the slope of the panel's axis
// brings in the orthogonal share, and the wall shear that the wall's
// seismic design leaves lifts the capped design shear to its half.

#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

class PanelShearDemandWiringTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
};

TEST_F(PanelShearDemandWiringTest, AxisSlopeAndWallShearReachTheSeismicDesignShear) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    C swl;
    rt::Get(PanelFileNo, 1, swl);
    const model::BeamEntry& e = Model.BeamTable[swl.Get(C::PanelLink)];
    ASSERT_EQ(e.LineAxis, 2001);
    common::SetElementMaterial(e.MaterialNumber);
    auto& mat = common::Materials;
    mat.DesignMethod = 1;
    mat.DesignCodeIndex = 1;
    mat.MemberBehaviourMode = 0;
    mat.BehaviourFactorX = 8;
    mat.BehaviourFactorY = 6;
    ColumnRun.NonRcDeadFactor = 1.4;
    ColumnRun.NonRcLiveFactor = 1.6;
    ColumnRun.WallShearFactorOption = 1;
    ColumnRun.ConcreteTensionRuleOption = 0;
    ColumnRun.Seismic.OrthogonalEffectMask = 2;
    PanelRun.WallShearOptionBits = 2;
    MemberBars.Options.WebSteelRatio = 0.0025;
    ASSERT_DOUBLE_EQ(common::ConcreteStrength(mat.CurrentConcreteClass), 250);
    ASSERT_DOUBLE_EQ(common::SteelStrength(mat.CurrentStirrupClass), 4200);
    ASSERT_FLOAT_EQ(mat.SteelMaterialFactor, 1.15f);
    ASSERT_DOUBLE_EQ(common::MaterialFactor(5), 1.5);
    for (int k = 1; k <= 22; ++k) {
        swl.Set(C::AxialForce, k, 0.0f);
        swl.Set(C::ShearX, k, 0.0f);
        swl.Set(C::ShearY, k, 0.0f);
    }
    swl.Set(C::ShearX, 1, 10.0f);
    swl.Set(C::ShearX, 9, 40.0f);
    swl.Set(C::ShearY, 11, 400.0f);
    MemberBars.Column = swl;
    // Panel 500 x 30 over 3 m, f1 x f2 = 2 x 5; behaviour factors 8 and 6
    // give Rx = 4 and Ry = 3. Gravity envelope in X: 1.4 x 10 = 14, then
    // 10 + 40 = 50 with the case 9. fctd = 1.106 x sqrt(250) / 1.5 =
    // 11.65826, Vc = 0.65 x 11.65826 x 15000 = 113668.07 kg; fyd = 4200 /
    // 1.15 = 3652.174, so the bars carry (Vd - Vc) / (0.3 x 10000 x 5 x
    // 3652.174) and A = 15000 x rho x 3 / 5.
    const struct {
        const char* what;
        float slope;
        double wallShear, area;
    } rows[] = {
        // Va = 2 x 5 x (50 + 0) = 500, Vb = 10 + 4 x 40 = 170: Vd = 170 t;
        // 170000 - Vc = 56331.93, rho = 0.0010283 < 0.0025: 22.5 cm².
        {"square axis, no wall shear", 0, 0, 22.5},
        // atan(0.2) = 11.3 degrees > 5: o = 0.3; Va = 10 x (50 + 120) =
        // 1700, Vb = 170 + 3 x 0.3 x 400 = 530: rho = 416331.93 /
        // 54782608.7 = 0.0075997, A = 68.3974.
        {"sloped axis", 0.2f, 0, 68.3974},
        // Q / 2 = 600 > 170: Vb = 600 above Va = 500, Vd = 500 t:
        // rho = 386331.93 / 54782608.7 = 0.0070521, A = 63.4688.
        {"wall shear", 0, 1200, 63.4688},
    };
    for (const auto& r : rows) {
        common::Axes.YAxisTable[1].Coefficient1 = r.slope;
        PanelRunWork.WallShear = r.wallShear;
        PanelShearDemand(e, 500, 30, 3, 2, 5);
        EXPECT_NEAR(MemberBars.Rebar.Get(R::ShearSteelArea), r.area, 1e-3) << r.what;
    }
}

}  // namespace
}  // namespace virmon::test
