// The thickness trials of the slab optimisation priced by hand on the demo's
// two-way slab: concrete by its class strength (item 3 or 5 by the design
// method for 220), steel by the bars of the trial, and a slab under 8 cm.

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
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
    const std::int32_t cc = SlabDesign.Work.ConcreteClass;
    common::Materials.ConcreteClassStrength[cc] = 220;
    const double h0 = model::Model.FloorTable[slab].V2;
    struct Case {
        int method;
        double concretePrice;  // 220: above 200 with the flag set, not above 225 without
    } cases[] = {{0, 200}, {1, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        common::Materials.DesignMethod = c.method;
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
        const double steelPrice = common::SteelStrength(SlabDesign.Work.SteelClass) > 3500 ? 2000 : 1000;
        // Cc = t · price / 100, Cs = steel price · 0.000785 · A, K rounded,
        // the cost K / 1000 · 10000 = 10 K.
        const double K = std::nearbyint(t * c.concretePrice / 100 + steelPrice * 0.000785 * A);
        EXPECT_EQ(SizeTrials.Cost[7][1], 10 * K);
    }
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
