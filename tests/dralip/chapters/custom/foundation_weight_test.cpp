// The self weight of the continuous footings in the foundation loads: the
// base plate over the footing's width and the web above it over the height
// less the plate, on the demo's footing with a 40 x 80 cm web on a 120 cm
// base slab 25 cm thick.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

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
    ASSERT_EQ(e.V18, 25);  // the base slab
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
        f.V18 = c.plate;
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

// The other foundation members and the slabs at foundation level, on the
// demo with its geotechnical data, its slab variety and a slab on the
// ground; concrete of 2.5 t/m³ (option 20.4 of the shipped options file).
// Each kind's share is the sum less the sum with that kind's first entry
// cleared, which ends its table there:
// - the four single footings under the columns off the front line and the
//   raft, a × b × h as loaded (the demo sizes them from their loads): 110,
//   150, 100 and 110 square, 60 high: Gf 1.1 · 2.5 · 1.1 · 0.6 + 1.5 · 2.5 ·
//   1.5 · 0.6 + 1.0 · 2.5 · 1.0 · 0.6 + 1.815 = 1.815 + 3.375 + 1.5 + 1.815
//   = 8.505 t;
// - two tie beams of 50 × 30 over the 4 m between the footings of x = 0 and
//   x = 5: Gf 2 × 4 · 2.5 · 0.5 · 0.3 = 3 t;
// - the 60 cm mat under the last bay in X, 5 × 8 m = 40 m² with a floor
//   load of 150 (1.50 t/m²): Gf 40 · 2.5 · 0.6 = 60 t, Qf 40 · 150 / 100 = 60 t;
// - the two catalogue slabs of storey 2 (kind 2), each a 5 × 4 m bay, 32
//   and 20 cm, live load 0.2 t/m²: Gf 20 · 2.5 · (0.32 + 0.20) = 26 t, Qf
//   2 × 20 · 0.2 = 8 t (area · q, in t);
// - the slab on the ground (storey 0), 5 × 4 m, 15 cm, 0.5 t/m²: Gf 20 ·
//   2.5 · 0.15 = 7.5 t, Qf 20 · 0.5 = 10 t.
// A footing table with its second entry cleared counts the first alone:
// the gap ends the table (the share of the others, 8.505 − 1.815 = 6.69 t).
class FoundationMembersWeightTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.geotechnical = s.slabVariety = s.groundSlab = true;
        return s;
    }
};

TEST_F(FoundationMembersWeightTest, EachMemberKindWorkedByHand) {
    ASSERT_DOUBLE_EQ(model::Options.ConcreteUnitWeight(), 2.5);
    model::ProjectModel& m = model::Model;
    const FoundationWeight all = SumFoundationLoads();
    const auto without = [&](auto&& clear, auto&& restore) {
        clear();
        const FoundationWeight w = SumFoundationLoads();
        restore();
        return FoundationWeight{all.Gf - w.Gf, all.Qf - w.Qf};
    };
    // The loaded members the hand values take.
    int footings = 0;
    while (m.SingleFootingTable[footings + 1].V1 != 0) ++footings;
    ASSERT_EQ(footings, 4);
    const int sides[4] = {110, 150, 100, 110};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m.SingleFootingTable[k].V2, sides[k - 1]) << k;
        EXPECT_EQ(m.SingleFootingTable[k].V3, sides[k - 1]) << k;
        EXPECT_EQ(m.SingleFootingTable[k].V6, 60) << k;
    }
    ASSERT_NE(m.TieBeamTable[2].V3, 0);
    ASSERT_EQ(m.TieBeamTable[3].V3, 0);
    ASSERT_EQ(m.SlabFoundationTable[1].V7, 150);
    long catalogue = 0, ground = 0;
    for (long s = 1; s <= m.FloorCount; ++s) {
        if (m.FloorTable[s].V25 == 2) ++catalogue;
        if (m.FloorTable[s].Number / m.SlabDivisor == 0) ground = s;
    }
    ASSERT_EQ(catalogue, 2);
    ASSERT_GT(ground, 0);

    struct Case {
        const char* what;
        std::function<void()> clear, restore;
        double gf, qf;
    };
    std::int16_t keep = 0;
    std::vector<std::uint8_t> kinds;
    std::int32_t number = 0;
    const Case cases[] = {
        {"single footings", [&] { keep = m.SingleFootingTable[1].V1, m.SingleFootingTable[1].V1 = 0; },
         [&] { m.SingleFootingTable[1].V1 = keep; }, 8.505, 0},
        {"the footings after a gap", [&] { keep = m.SingleFootingTable[2].V1, m.SingleFootingTable[2].V1 = 0; },
         [&] { m.SingleFootingTable[2].V1 = keep; }, 6.69, 0},
        {"tie beams", [&] { keep = m.TieBeamTable[1].V3, m.TieBeamTable[1].V3 = 0; }, [&] { m.TieBeamTable[1].V3 = keep; }, 3, 0},
        {"the mat", [&] { keep = m.SlabFoundationTable[1].V2, m.SlabFoundationTable[1].V2 = 0; },
         [&] { m.SlabFoundationTable[1].V2 = keep; }, 60, 60},
        {"the catalogue slabs of storey 2",
         [&] {
             kinds.clear();
             for (long s = 1; s <= m.FloorCount; ++s) kinds.push_back(m.FloorTable[s].V25), m.FloorTable[s].V25 = 0;
         },
         [&] {
             for (long s = 1; s <= m.FloorCount; ++s) m.FloorTable[s].V25 = kinds[static_cast<std::size_t>(s - 1)];
         },
         26, 8},
        {"the slab on the ground", [&] { number = m.FloorTable[ground].Number, m.FloorTable[ground].Number = 2 * m.SlabDivisor + 99; },
         [&] { m.FloorTable[ground].Number = number; }, 7.5, 10},
    };
    for (const Case& c : cases) {
        const FoundationWeight share = without(c.clear, c.restore);
        EXPECT_NEAR(share.Gf, c.gf, 1e-4) << c.what;
        EXPECT_NEAR(share.Qf, c.qf, 1e-4) << c.what;
    }
    // Nothing else: the strip's share is the rest.
    EXPECT_GT(all.Gf, 8.505 + 3 + 60 + 26 + 7.5);
    EXPECT_NEAR(all.Qf, 60 + 8 + 10, 1e-4);
}

}  // namespace
}  // namespace dralip::test
