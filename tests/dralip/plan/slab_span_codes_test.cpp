// The span-code rules of the printed slab span direction, the corners
// passed as the plan passes them: C1 = a1 x b1, C2 = a1 x b2, C3 = a2 x b2,
// C4 = a2 x b1. a1 is x = 0, b1 y = 0, b2 y = 4 (or sloped); a2 leans
// (x = 6 + slope y), so only the corners on a1 are right (mask 18: edge a1),
// and with no support on a1 the span code decides. Angles are drawn with y
// down (+y is 270) and folded to 0..180.

#include "dralip/plan/slab_span.h"

#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

class SlabSpanCodes : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
    }
    void TearDown() override {
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        PlanTest::TearDown();
    }
    // Slab 1 on a1 x = 0, a2 x = 6 + a2Slope y, b1 y = 0, b2 y = 4 + b2Slope x;
    // supports of a1, a2, b1, b2; span code and the two rib values.
    static double Run(float a2Slope, float b2Slope, std::int16_t code, std::int32_t sa1, std::int32_t sb1,
                      std::int32_t sb2) {
        model::FloorEntry& f = model::Model.FloorTable[1];
        const std::int32_t a1 = XAxis(1, 0), a2 = XAxis(2, 6, a2Slope), b1 = YAxis(1, 0), b2 = YAxis(2, 4, b2Slope);
        f.V9 = static_cast<std::int16_t>(a1);
        f.V10 = static_cast<std::int16_t>(a2);
        f.V11 = static_cast<std::int16_t>(b1);
        f.V12 = static_cast<std::int16_t>(b2);
        f.V5 = code;
        f.V7 = 20;
        f.V8 = 50;
        auto& r = model::ResultFiles.FloorResults[1];
        r.EdgeSupportMember[0] = sa1, r.EdgeSupportMember[1] = 0, r.EdgeSupportMember[2] = sb1, r.EdgeSupportMember[3] = sb2;
        const std::int32_t pairs[5][2] = {{0, 0}, {a1, b1}, {a1, b2}, {a2, b2}, {a2, b1}};
        double x[5], y[5];
        for (int k = 1; k <= 4; ++k) {
            x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
            y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
        }
        return SlabSpanDirection(1, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    }
};

struct Case {
    const char* name;
    float a2Slope, b2Slope;
    std::int16_t code;
    std::int32_t sa1, sb1, sb2;
    double angle;
    std::int32_t edge, support;
};

TEST_F(SlabSpanCodes, ByHand) {
    const Case cases[] = {
        // Span code 1, g = atan 0.25 = 14.04 >= 10: |a1| = 4, |a2| = 4 sqrt(1.0625);
        // 0.95 |a2| = 3.917 < 4: edge 1 (b1), its direction C1 -> C2 = +y: 90.
        {"code1_g14_edge_b1", 0.25f, 0, 1, 0, 7, 8, 90, 1, 7},
        // g = atan 0.4 = 21.8: 0.95 |a2| = 0.95 x 4 sqrt(1.16) = 4.093 >= 4: edge 3 (b2),
        // C4 (6, 0) -> C3 (7.6, 4): 360 - atan(4 / 1.6) = 291.80, folded 111.80.
        {"code1_g22_edge_b2", 0.4f, 0, 1, 0, 7, 8, 111.8014, 3, 8},
        // g = atan 0.1 = 5.71 < 10: the mean of C4 -> C1 (180) and C3 -> C2 (180)
        // less 90 = 90; d1 = E(1) = 270, d2 = E(3) = 275.71 are 5.71 apart; t1 = 0,
        // t2 = 5.71: edge 1 with b1's support, the angle stays 90.
        {"code1_g6_t1", 0.1f, 0, 1, 0, 7, 8, 90, 1, 7},
        // No support on b1: t2 = 5.71 is not below 5, so no edge; the angle stays 90.
        {"code1_g6_no_edge", 0.1f, 0, 1, 0, 0, 8, 90, 0, 0},
        // Span code 0, b2 sloped 0.1 as well: only corner 1 (a1 x b1) is right
        // (the a1 x b2 corner is 84.3); |a1| = 4 is not above |b1| = 6: edge 4
        // (a1), support only; the angle of the first line, middle of C1C4 (3, 0)
        // to middle of C2C3 (3.5897, 4.3590), C3 = (7 / 0.975, 4 + 0.7 / 0.975):
        // 360 - atan(4.3590 / 0.5897) = 277.70, folded 97.70.
        {"code0_one_right_corner", 0.25f, 0.1f, 0, 5, 7, 8, 97.7050, 4, 5},
    };
    for (const Case& c : cases) {
        SlabSpan = SlabSpanState{};
        const double angle = Run(c.a2Slope, c.b2Slope, c.code, c.sa1, c.sb1, c.sb2);
        EXPECT_NEAR(angle, c.angle, 1e-3) << c.name;
        EXPECT_EQ(SlabSpan.SlabSpanEdge, c.edge) << c.name;
        EXPECT_EQ(SlabSpan.SlabSpanSupport, c.support) << c.name;
    }
}

}  // namespace
}  // namespace dralip::test
