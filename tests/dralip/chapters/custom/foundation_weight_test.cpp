// The self weight of the continuous footings in the foundation loads: the
// base plate over the footing's width and the web above it over the height
// less the plate, on the demo's footing with a 40 x 80 cm web on a 120 cm
// base slab 25 cm thick.

#include <gtest/gtest.h>

#include <cmath>

#include "../../print_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/custom/geotechnical_loads.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class FoundationWeightTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.footingCantilevers = true;
        return s;
    }
    // The weight the continuous footings add: the sum less the sum without them.
    static double FootingWeight() {
        model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
        const double all = SumFoundationLoads().Gf;
        const std::int16_t axis = e.V5;
        e.V5 = 0;
        const double without = SumFoundationLoads().Gf;
        e.V5 = axis;
        return all - without;
    }
};

TEST_F(FoundationWeightTest, PlateAndWebOverTheFootingsLength) {
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    ASSERT_NE(e.V5, 0);
    ASSERT_EQ(e.V2, 80);
    ASSERT_EQ(e.V3, 40);
    ASSERT_EQ(e.V4, 120);
    ASSERT_EQ(e.V17, 25);
    const double L = std::hypot(common::AxisCrossX(e.V5, e.V7) - common::AxisCrossX(e.V5, e.V6),
                                common::AxisCrossY(e.V5, e.V7) - common::AxisCrossY(e.V5, e.V6)) +
                     (e.V8 + e.V9) / 100.0;
    ASSERT_GT(L, 3);
    const double gamma = model::Options.ConcreteUnitWeight();
    ASSERT_GT(gamma, 0);
    EXPECT_NEAR(FootingWeight(), L * gamma * (0.40 * (0.80 - 0.25) + 0.25 * 1.20), 1e-9);

    struct Case {
        const char* what;
        std::int16_t height, web, base, plate;
        double area;  // m²
    };
    const Case cases[] = {
        {"no plate given: the web over the whole height", 80, 40, 120, 0, 0.40 * 0.80},
        {"a plate as high as the footing: the plate alone", 80, 40, 120, 80, 0.80 * 1.20},
        {"a plate higher than the footing: no web", 80, 40, 120, 90, 0.90 * 1.20},
        {"a web as wide as the base", 60, 50, 50, 20, 0.50 * 0.40 + 0.20 * 0.50},
    };
    model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    for (const Case& c : cases) {
        f.V2 = c.height;
        f.V3 = c.web;
        f.V4 = c.base;
        f.V17 = c.plate;
        EXPECT_NEAR(FootingWeight(), L * gamma * c.area, 1e-9) << c.what;
    }
}

// The beam on the footing is not part of the footing's section.
TEST_F(FoundationWeightTest, TheBeamOnTheFootingAddsNothing) {
    model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    const double plain = FootingWeight();
    f.V12 = 40;
    f.V13 = 60;
    EXPECT_NEAR(FootingWeight(), plain, 1e-12);
}

}  // namespace
}  // namespace dralip::test
