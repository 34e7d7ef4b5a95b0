// The span-code rules of the printed slab span direction, the corners
// passed as the plan passes them: C1 = a1 x b1, C2 = a1 x b2, C3 = a2 x b2,
// C4 = a2 x b1. a1 is x = 0, b1 y = 0, b2 y = 4 (or sloped); a2 leans
// (x = 6 + slope y), so only the corners on a1 are right (mask 18: edge a1),
// and with no support on a1 the span code decides. The second test moves
// a2 and b2 and leans b1 too: span code 2's rules and a span-code-0 slab
// without right corners whose a edges are nearly parallel. Angles are drawn
// with y down (+y is 270) and folded to 0..180.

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
    // The outline of slab 1: a1 x = 0, a2 x = a2Offset + a2Slope y,
    // b1 y = b1Slope x, b2 y = b2Offset + b2Slope x.
    struct Outline {
        float a2Offset = 6, a2Slope = 0, b1Slope = 0, b2Offset = 4, b2Slope = 0;
    };
    // Slab 1 on the outline; supports of a1, a2, b1, b2; span code and the
    // two rib values 20 and 50.
    static double RunOutline(const Outline& o, std::int16_t code, std::int32_t sa1, std::int32_t sa2,
                             std::int32_t sb1, std::int32_t sb2) {
        model::FloorEntry& f = model::Model.FloorTable[1];
        const std::int32_t a1 = XAxis(1, 0), a2 = XAxis(2, o.a2Offset, o.a2Slope), b1 = YAxis(1, 0, o.b1Slope),
                           b2 = YAxis(2, o.b2Offset, o.b2Slope);
        f.V9 = static_cast<std::int16_t>(a1);
        f.V10 = static_cast<std::int16_t>(a2);
        f.V11 = static_cast<std::int16_t>(b1);
        f.V12 = static_cast<std::int16_t>(b2);
        f.V5 = code;
        f.V7 = 20;
        f.V8 = 50;
        auto& r = model::ResultFiles.FloorResults[1];
        r.EdgeSupportMember[0] = sa1, r.EdgeSupportMember[1] = sa2, r.EdgeSupportMember[2] = sb1, r.EdgeSupportMember[3] = sb2;
        const std::int32_t pairs[5][2] = {{0, 0}, {a1, b1}, {a1, b2}, {a2, b2}, {a2, b1}};
        double x[5], y[5];
        for (int k = 1; k <= 4; ++k) {
            x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
            y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
        }
        return SlabSpanDirection(1, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    }
    // a2 x = 6 + a2Slope y, b2 y = 4 + b2Slope x, no support on a2.
    static double Run(float a2Slope, float b2Slope, std::int16_t code, std::int32_t sa1, std::int32_t sb1,
                      std::int32_t sb2) {
        Outline o;
        o.a2Slope = a2Slope;
        o.b2Slope = b2Slope;
        return RunOutline(o, code, sa1, 0, sb1, sb2);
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

struct OutlineCase {
    const char* name;
    float a2Offset, a2Slope, b1Slope, b2Offset, b2Slope;
    std::int16_t code;
    std::int32_t sa1, sa2, sb1, sb2;
    double angle;
    std::int32_t edge, support;
};

TEST_F(SlabSpanCodes, ExchangedRolesAndNearlyParallelPairs) {
    const OutlineCase cases[] = {
        // Span code 2 on a1 x = 0, a2 x = 6, b1 y = 0, b2 y = 4 + 0.1 x: C1 (0, 0),
        // C2 (0, 4), C3 (6, 4.6), C4 (6, 0). The corners on b1 are right (mask 6,
        // edge 1) but b1 has no support. g = angle(b1, b2) = atan 0.1 = 5.71 < 10:
        // the mean of E(1) = 270 and E(3) = 270, plus 90, is 360. |a1| + |a2| = 8.6
        // is not above 1.2 (6 + 6.030). d1 = C4 -> C1 = 180, d2 = C3 -> C2 =
        // 174.29 are 5.71 apart; t1 = 0, t2 = 5.71: edge 4 with a1's support; the
        // angle stays 360, folded 0.
        {"code2_g6_edge_a1", 6, 0, 0, 4, 0.1f, 2, 5, 6, 0, 0, 0, 4, 5},
        // No support on a1: t2 = 5.71 is not below 5, so no edge; the angle stays 0.
        {"code2_g6_no_edge", 6, 0, 0, 4, 0.1f, 2, 0, 6, 0, 0, 0, 0, 0},
        // b2 y = 4 + 0.4 x: g = 21.8 >= 10; |b2| = 6 sqrt(1.16) = 6.462, 0.95 |b2| =
        // 6.139 >= |b1| = 6: edge 2 (a2), C3 (6, 6.4) -> C2 (0, 4) = 180 - atan(2.4 / 6)
        // = 158.20.
        {"code2_g22_edge_a2", 6, 0, 0, 4, 0.4f, 2, 5, 6, 0, 0, 158.1986, 2, 6},
        // Span code 0, a2 x = 2 + 0.02 y, b1 y = 0.1 x, b2 y = 8 - 0.1 x: C1 (0, 0),
        // C2 (0, 8), C3 (2.15569, 7.78443), C4 (2.00401, 0.20040); corners 84.3,
        // 83.1, 85.4, 84.3: none right. gA = atan 0.02 = 1.146 < 3 and below gB =
        // 11.42: |a1| = 8 and |a2| = 7.58555 count as 0.8 and 0.75855. |b1| + |b2| =
        // 2.01400 + 2.16644 >= 1.55855; 0.95 |b2| = 2.05812 >= |b1|: edge 2 (a2),
        // C3 -> C2 = 180 + atan 0.1 = 185.71, folded 5.71. Taken at full length a
        // would give edge 1 (0.95 x 7.586 < 8) and 90.
        {"code0_pair_a_lengths_tenth", 2, 0.02f, 0.1f, 8, -0.1f, 0, 5, 6, 7, 8, 5.7106, 2, 6},
        // a2 x = 2 + 0.001 y: gA = 0.057 < 0.1, the first direction stays: middle
        // of C1C4 (1.00010, 0.10001) to middle of C2C3 (1.00390, 7.89961),
        // 270 + atan(0.00380 / 7.79960) = 270.028, folded 90.028; edge 0.
        {"code0_pair_a_below_tenth", 2, 0.001f, 0.1f, 8, -0.1f, 0, 5, 6, 7, 8, 90.0279, 0, 0},
    };
    for (const OutlineCase& c : cases) {
        SlabSpan = SlabSpanState{};
        const Outline o{c.a2Offset, c.a2Slope, c.b1Slope, c.b2Offset, c.b2Slope};
        const double angle = RunOutline(o, c.code, c.sa1, c.sa2, c.sb1, c.sb2);
        EXPECT_NEAR(angle, c.angle, 1e-3) << c.name;
        EXPECT_EQ(SlabSpan.SlabSpanEdge, c.edge) << c.name;
        EXPECT_EQ(SlabSpan.SlabSpanSupport, c.support) << c.name;
    }
}

}  // namespace
}  // namespace dralip::test
