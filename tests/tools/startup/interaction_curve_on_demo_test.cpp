// The rectangular interaction curve of the column interaction diagram on the
// demo's existing building: the required reinforcement with the design
// strengths, the existing bars with the actual strengths and their areas
// reduced by the corrosion found in the survey.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_interaction.h"

namespace virmon::test {
namespace {

class InteractionCurveOnExistingDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
    // The bar area of the section the last diagram laid out (cm²).
    static double LaidOutSteel(double& diameter) {
        double sum = 0;
        diameter = 0;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            const double d = ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter;
            sum += d * d / 127.38;
            diameter = std::max(diameter, d);
        }
        return sum;
    }
};

TEST_F(InteractionCurveOnExistingDemo, ExistingBarsCarryTheirActualStrengthsLessTheCorrosion) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::ColumnEntry& e = Model.ColumnTable[1];
    ASSERT_EQ(e.MaterialNumber, 1);
    const double bh = static_cast<double>(e.SizeX) * e.SizeY;
    gui::Picture plot{600, 500};
    const InteractionDiagramState& d = InteractionDiagram;

    // The required reinforcement: design strengths, whole bars.
    ColumnInteractionDiagram(1, plot);
    ASSERT_TRUE(d.EButtonShown);
    EXPECT_EQ(d.EButtonCaption, "E1");
    double designed = 0;
    const double As = LaidOutSteel(designed);
    ASSERT_GT(As, 0);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    EXPECT_FLOAT_EQ(static_cast<float>(fck), 160.0f);  // the tested concrete of the survey
    const double fcd = fck / common::MaterialFactor(3), fyd = fyk / common::Materials.SteelMaterialFactor;
    EXPECT_NEAR(d.XCurveN[1], 0.85 * fcd * bh + fyd * As, 1e-6 * d.XCurveN[1]);
    EXPECT_NEAR(d.XCurveN[41], -fyd * As, 1e-6 * fyd * As);
    EXPECT_NEAR(d.YCurveN[1], d.XCurveN[1], 1e-6 * d.XCurveN[1]);

    // The existing bars (12 mm, 10 % corrosion): actual strengths, 0.9 of
    // every bar's area.
    ColumnInteractionDiagram(-1, plot);
    EXPECT_EQ(d.EButtonCaption, "E2");
    double found = 0;
    const double Ae = LaidOutSteel(found);
    EXPECT_EQ(found, 12);
    EXPECT_EQ(ExistingRebar.CorrosionPercent, 10);
    EXPECT_NEAR(d.XCurveN[1], 0.85 * fck * bh + fyk * 0.9 * Ae, 1e-6 * d.XCurveN[1]);
    EXPECT_NEAR(d.XCurveN[41], -fyk * 0.9 * Ae, 1e-6 * fyk * Ae);
    EXPECT_NEAR(d.YCurveN[41], d.XCurveN[41], 1e-6 * fyk * Ae);
    // The capacities listed are read off these curves.
    EXPECT_FALSE(d.Lines.empty());
}

}  // namespace
}  // namespace virmon::test
