// The thickness trials of the slab optimisation priced by hand on the demo's
// two-way slab: concrete and steel by their class strengths (item 3 or 5 by
// the design method for 220, item 9 or 10 for the steel), steel by the bars of
// the trial, a trial too thin for its sections, and a slab under 8 cm.

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/design/panel_choice.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabThicknessCostsDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    static int TwoWaySlab() {
        for (int i = 1; i <= model::Model.FloorCount; ++i) {
            const model::FloorEntry& e = model::Model.FloorTable[i];
            if (e.V5 == 0 && e.V8 < 1 && e.V25 == 0) return i;
        }
        return 0;
    }
    gui::DialogResponder responder;
};

TEST_F(SlabThicknessCostsDemo, ATrialCostByHand) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = TwoWaySlab();
    ASSERT_GT(slab, 0);
    auto& prices = model::CodeTables.UnitPrices;
    prices[1] = 100;
    prices[3] = 200;
    prices[5] = 300;
    prices[9] = 1000;
    prices[10] = 2000;
    SlabOptimisationCommand(slab);
    const std::int32_t cc = SlabDesign.Work.ConcreteClass, sc = SlabDesign.Work.SteelClass;
    common::Materials.ConcreteClassStrength[cc] = 220;
    const float fyk = common::Materials.SteelClassStrength[sc];
    const double h0 = model::Model.FloorTable[slab].V2;
    // Concrete 220: above 200 with the flag set (item 5), not above 225
    // without it (item 3). Steel by its class strength under either method:
    // 4200 > 3500 is item 10, 3500 is not (item 9); under allowable stress
    // the working value of 4200 (2200) would have been item 9.
    struct Case {
        int method;
        float steel;
        double concretePrice, steelPrice;
    } cases[] = {{0, 4200, 200, 2000}, {1, 4200, 300, 2000}, {0, 3500, 200, 1000}, {1, 3500, 300, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.steel);
        common::Materials.DesignMethod = c.method;
        common::Materials.SteelClassStrength[sc] = c.steel;
        SlabOptimisationCommand(slab);
        // The buffer holds the last trial, h0 + 3.
        const D& d = SlabDesign.Work.Design;
        const double t = h0 + 3;
        ASSERT_EQ(SizeTrials.Size[7][1], t);
        ASSERT_GT(SizeTrials.Cost[7][1], 0) << "the thickest trial is sufficient";
        auto per = [&](model::I16 code, model::I16 spacing) {
            const double s = d.Get(spacing);
            std::int32_t n = 1;
            const double dia = common::DecodeBarCode(d.Get(code), n);
            return s > 0 ? dia * dia * n * 0.00785 * 100 / s : 0.0;
        };
        const double A = per(D::XStraightCode, D::XStraightSpacing) + per(D::XBentDiameter, D::XBentSpacing) +
                         per(D::YStraightCode, D::YStraightSpacing) + per(D::YBentDiameter, D::YBentSpacing);
        ASSERT_GT(A, 0);
        const double steelPrice = c.steelPrice;
        // Cc = t · price / 100, Cs = steel price · 0.000785 · A, K rounded,
        // the cost K / 1000 · 10000 = 10 K.
        const double K = std::nearbyint(t * c.concretePrice / 100 + steelPrice * 0.000785 * A);
        EXPECT_EQ(SizeTrials.Cost[7][1], 10 * K);
    }
    common::Materials.SteelClassStrength[sc] = fyk;
}

// The thinnest trial of an 8 cm slab is 5 cm: with the 2 cm slab cover its
// depth is 3 cm, below 4, so each section returns the concrete strength fc;
// against S = fc - 1 the excess is Nearest(fc - (fc - 1)) = 1 and the trial
// is insufficient (cost 0). The 11 cm trial (depth 9) carries the demo's
// moments and keeps a cost.
TEST_F(SlabThicknessCostsDemo, ATrialTooThinForItsSectionsCostsNothing) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = TwoWaySlab();
    ASSERT_GT(slab, 0);
    model::Model.FloorTable[slab].V2 = 8;
    SlabOptimisationCommand(slab);
    ASSERT_EQ(engineering::SectionDesign.SlabCover, 2);
    EXPECT_EQ(SizeTrials.Size[1][1], 5);
    EXPECT_EQ(SizeTrials.Cost[1][1], 0);
    EXPECT_EQ(SizeTrials.Size[7][1], 11);
    EXPECT_GT(SizeTrials.Cost[7][1], 0);
}

TEST_F(SlabThicknessCostsDemo, ASlabUnder8IsTriedFrom5To11AndKeeps8) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = TwoWaySlab();
    ASSERT_GT(slab, 0);
    model::Model.FloorTable[slab].V2 = 6;
    SlabOptimisationCommand(slab);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(SizeTrials.Size[i][1], 4 + i) << i;
    EXPECT_EQ(model::Model.FloorTable[slab].V2, 8);
}

}  // namespace
}  // namespace virmon::test
