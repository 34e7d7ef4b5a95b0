// The own moment capacities of a wall panel storey on the demo project, read
// through the printing program's start-up, under ultimate strength and under
// working stresses: a plain concrete panel worked by hand, and the viewer's
// shear-wall check giving the same capacities from the same records.

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam_shear_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/wall_end_zone_options.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/wall/panel_reinforcement_work.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

class PanelSectionMomentsTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallShearSpec(BeamShearFixture::Spec());
        s.workingStress = WorkingStress();
        return s;
    }
    virtual bool WorkingStress() const { return false; }

    // The section of panel record p from its line, with its material set.
    shear_punching::PanelPlan PlanOf(std::int32_t p, VM& pan) {
        rt::Get(model::PanelFileNo, p, pan);
        const std::int32_t beam = pan.Get(VM::PanelLink);
        const model::BeamEntry& e = model::Model.BeamTable[beam];
        B br;
        rt::Get(model::BeamFileNo, beam, br);
        shear_punching::PanelLine line;
        line.x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), line.y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        line.x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), line.y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        line.axis = e.LineAxis, line.width = e.Width;
        line.startInner = br.Get(B::StartSupportInner), line.endInner = br.Get(B::EndSupportInner);
        common::SetElementMaterial(e.MaterialNumber);
        return shear_punching::PanelPlanOf(line);
    }

    // A plain concrete rectangle h deep and b wide under N (kgf): the block
    // 0.85·fc over the depth k1·c carries N, a = k1·c = N / (0.85·fc·b), and
    // M = N·(h/2 − a/2) about the centre. The demo's first panel is 460 × 30
    // cm; at N = 100 t, X (h 460, b 30) and Y (h 30, b 460):
    //   ultimate, fc 250: a = 15.686, M = 100·(2.30 − 0.07843) = 222.16 t·m;
    //                     a = 1.0230, M = 100·(0.15 − 0.005115) = 14.488 t·m;
    //   working, fc 100:  a = 39.216, M = 100·(2.30 − 0.19608) = 210.39 t·m;
    //                     a = 2.5575, M = 100·(0.15 − 0.012788) = 13.721 t·m.
    static double PlainMoment(double N, double fc, double h, double b) {
        const double a = N / (0.85 * fc * b);
        return N * (h / 2 - a / 2);
    }

    void PlainPanelByHand(float concrete, double handX, double handY) {
        ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
        VM pan;
        const shear_punching::PanelPlan plan = PlanOf(1, pan);
        ASSERT_NEAR(plan.dimX, 460, 1e-4);
        ASSERT_NEAR(plan.dimY, 30, 1e-4);
        // The demo's C25: 250 kgf/cm² under ultimate strength, the allowable
        // 10·Int(250 / (2.5 + 24) + 0.8) = 100 under working stresses.
        ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 250);
        ASSERT_FLOAT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), concrete);
        const double N = 100;  // t
        const shear_punching::PanelSectionMoments m = shear_punching::PanelSectionMomentsOf(plan.dimX, plan.dimY, {}, N);
        const double X = PlainMoment(N * 1000, concrete, plan.dimX, plan.dimY) / 100000;
        const double Y = PlainMoment(N * 1000, concrete, plan.dimY, plan.dimX) / 100000;
        EXPECT_NEAR(X, handX, 0.005);
        EXPECT_NEAR(Y, handY, 0.005);
        EXPECT_NEAR(m.X, X, 0.002 * X);
        EXPECT_NEAR(m.Y, Y, 0.002 * Y);
    }

    // Every demo panel: the printer's own capacities and the viewer's from
    // its own section of the same records, at the gravity axial force (the
    // viewer keeps its bars in single precision: agreement to 1e-6).
    void ViewerGivesTheSame() {
        int compared = 0;
        const auto& opt = model::Options.Value;
        const shear_punching::ShearPunchingSettingValues& o = shear_punching::ShearPunchingSettings;
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            VM pan;
            const shear_punching::PanelPlan plan = PlanOf(p, pan);
            VR bars;
            rt::Get(model::PanelRebarFileNo, p, bars);
            const double N = pan.Get(VM::AxialForce, 1) + pan.Get(VM::AxialForce, 2);
            const shear_punching::PanelSectionMoments printed =
                shear_punching::PanelSectionMomentsOf(plan.dimX, plan.dimY, shear_punching::PanelSectionBars(plan.dimX, plan.dimY, bars, o), N);
            virmon::PanelWork w;
            w.Panel = p;
            w.Dx = plan.dimX, w.Dy = plan.dimY;
            w.SectionThickness = std::min(w.Dx, w.Dy), w.Lw = std::max(w.Dx, w.Dy);
            w.L = w.Lw / 100;
            w.Cover = opt[12][1];
            w.EndMin = opt[13][7];
            w.EndThicknessFactor = model::WallEndZoneThicknessFactor(model::Options);
            w.EndLengthFactor = model::WallEndZoneLengthFactor(model::Options);
            ASSERT_TRUE(virmon::BuildPanelSection(w, bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter),
                                                  bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode)));
            const double X = virmon::PanelMomentCapacity(1000 * N, -1, 0, 0) / 100000;
            const double Y = virmon::PanelMomentCapacity(1000 * N, -3, 0, 0) / 100000;
            EXPECT_GT(printed.X, 1) << p;
            EXPECT_NEAR(printed.X, X, 1e-6 * std::fabs(X)) << p;
            EXPECT_NEAR(printed.Y, Y, 1e-6 * std::fabs(Y)) << p;
            ++compared;
        }
        EXPECT_GE(compared, 1);
    }
};

class PanelSectionMomentsWorkingStressTest : public PanelSectionMomentsTest {
protected:
    bool WorkingStress() const override { return true; }
};

TEST_F(PanelSectionMomentsTest, APlainPanelUnderUltimateStrengthByHand) {
    ASSERT_EQ(common::Materials.DesignMethod, 1);
    PlainPanelByHand(250, 222.157, 14.488);
}

TEST_F(PanelSectionMomentsWorkingStressTest, APlainPanelUnderWorkingStressesByHand) {
    ASSERT_EQ(common::Materials.DesignMethod, 0);
    PlainPanelByHand(100, 210.392, 13.721);
}

TEST_F(PanelSectionMomentsTest, TheViewerGivesTheSameCapacities) { ViewerGivesTheSame(); }

TEST_F(PanelSectionMomentsWorkingStressTest, TheViewerGivesTheSameCapacities) { ViewerGivesTheSame(); }

}  // namespace
}  // namespace dralip::test
