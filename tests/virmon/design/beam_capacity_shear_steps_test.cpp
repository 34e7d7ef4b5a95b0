// The steps of the beams' capacity shear check on one record, worked by
// hand: the bounds of the capacity shears, the stirrup spacing in force,
// the new stirrups (never thinner than the present ones, a second set
// before any stirrup above 12 mm) and the corner top bars.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/design/beam_capacity_shear_steps.h"
#include "virmon/design/beam_design.h"

namespace virmon {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class CapacityShearSteps : public ::testing::Test {
protected:
    void SetUp() override {
        bars = model::BarLibraries;
        materials = common::Materials;
        axes = common::Axes;
        beamCount = model::Model.BeamCount;
        lineAxis = model::Model.BeamTable[1].LineAxis;
        BeamDesign = BeamDesignState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        // Beam bars 8, 10, 12, 14, 16 mm; the longitudinal bars from 12 mm.
        auto& lib = model::BarLibraries;
        const float table[] = {8, 10, 12, 14, 16};
        for (int k = 1; k <= 5; ++k) lib.BarTable[2][k] = table[k - 1];
        lib.BarGroupCount[2] = 5;
        lib.BarGroupFrom12[2] = 3;
        engineering::SectionDesign.BeamCover = 3;
    }
    void TearDown() override {
        model::BarLibraries = bars;
        common::Materials = materials;
        common::Axes = axes;
        model::Model.BeamCount = beamCount;
        model::Model.BeamTable[1].LineAxis = lineAxis;
        BeamDesign = BeamDesignState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
    }
    model::BarLibraryState bars;
    common::MaterialState materials;
    common::AxisState axes;
    std::int32_t beamCount = 0;
    std::int16_t lineAxis = 0;
};

// The start from the beam's own record: dead 10, live 4 (cases 3 to 6
// empty), earthquakes 3, -5 (X) and 2, -1 (Y): G1 = |10 + 4| = 14, F1 =
// 1.4 x 10 + 1.6 x 4 = 20.4. The end from the last span's: dead -8, live
// -2, earthquakes 1, 1 and 4, 0: G2 = 10, F2 = |1.4 x -8 + 1.6 x -2| = 14.4.
// With a = b = 2 (a code above 5, its factor 2) and c = 0:
// C1 = 14 + 2 x 5 = 24, C2 = 10 + 2 x 4 = 18. With c = 0.3: C1 = 14 + 2 x 5 +
// 0.3 x 2 x 2 = 25.2, C2 = 10 + 2 x 4 + 0.3 x 2 x 1 = 18.6. Under a code of
// 5 or below a = Rx / 2 = 4, b = Ry / 2 = 3: C1 = 14 + 4 x 5 = 34, C2 =
// max(10 + 4 x 1, 10 + 3 x 4) = 22.
TEST_F(CapacityShearSteps, TheBoundsOfTheCapacityShears) {
    B own, last;
    const float start[] = {10, 4, 0, 0, 0, 0, 0, 0, 3, -5, 2, -1};
    const float end[] = {-8, -2, 0, 0, 0, 0, 0, 0, 1, 1, 4, 0};
    for (int k = 1; k <= 12; ++k) {
        own.Set(B::LeftShear, k, start[k - 1]);
        last.Set(B::RightShear, k, end[k - 1]);
    }
    auto& o = BeamDesign.Options;
    o.DeadLoadFactor = 1.4;
    o.LiveLoadFactor = 1.6;
    o.SeismicShearFactor = 2;
    common::Materials.BehaviourFactorX = 8;
    common::Materials.BehaviourFactorY = 6;
    model::Model.BeamCount = 1;
    model::Model.BeamTable[1].LineAxis = 1001;
    struct Case {
        int code, flags;
        double slope;  // of the beam's axis, degrees
        std::int32_t beam;
        double ve1, ve2, out1, out2;
    };
    const Case cases[] = {
        {6, 0, 0, 1, 30, 50, 24, 18},       // capped above at both ends
        {6, 0, 0, 1, 15, 5, 20.4, 14.4},    // raised to the factored gravity shears
        {6, 0, 0, 1, 22, 16, 22, 16},       // between the bounds: kept
        {6, 128, 0, 1, 30, 50, 25.2, 18.6}, // every beam with the other direction's 0.3
        {6, 128, 0, 2, 30, 50, 24, 18},     // beyond the beam count: no 0.3
        {6, 1, 10, 1, 30, 50, 25.2, 18.6},  // a skew above 5 degrees
        {6, 1, 4, 1, 30, 50, 24, 18},       // a skew of 4 degrees
        {5, 0, 0, 1, 40, 50, 34, 22},       // the behaviour factors' halves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.flags << " " << c.slope << " " << c.beam << " " << c.ve1);
        common::Materials.SeismicCodeIndex = c.code;
        o.OrthogonalCombinationFlags = c.flags;
        common::Axes.XAxisTable[1].Coefficient1 = static_cast<float>(std::tan(c.slope * std::numbers::pi / 180));
        ShearEnds Ve{c.ve1, c.ve2};
        BoundCapacityShears(c.beam, own, last, Ve);
        EXPECT_NEAR(Ve.v1, c.out1, 1e-5);
        EXPECT_NEAR(Ve.v2, c.out2, 1e-5);
    }
}

// The zone spacing where it is set and closer than the middle one; 30 cm
// where the spacing in force is 0.
TEST_F(CapacityShearSteps, TheSpacingInForce) {
    const struct {
        std::int16_t zone, middle;
        double s;
    } cases[] = {{10, 15, 10}, {20, 15, 15}, {15, 15, 15}, {0, 12, 12}, {0, 0, 30}, {5, 0, 30}};
    for (const auto& c : cases) {
        K r;
        r.Set(K::StirrupSpacing2, c.zone);
        r.Set(K::StirrupSpacing, c.middle);
        EXPECT_EQ(StirrupSpacingInForce(r), c.s) << c.zone << " " << c.middle;
    }
}

// A 60 cm beam (d = 57 at both ends), fyw 3652, zone cap 15 (60 / 4 = 15 is
// not below it), spacing limit 10, bar factor 8 on the 12 mm top bars:
// s from 15 down to max(min(10, 15, 15, Int(8 x 12 / 10) = 9), 7) = 9.
// One set of 8 mm: Asw = 2 x 0.00785 x 64 = 1.0048, it carries 57 x 1.0048
// x 3652 / s / 1000 = 209.17 / s t (13.94 at 15, 20.92 at 10, 23.24 at 9).
// 10 mm: 325.8 / s (21.72 at 15); two sets of 8 mm: 418.3 / s.
TEST_F(CapacityShearSteps, TheNewStirrups) {
    struct Case {
        const char* what;
        std::int16_t sets, present;
        double W, threshold, d, s;
        std::int16_t setsAfter;
    };
    const Case cases[] = {
        {"8 mm at 15 carries 13", 1, 8, 13, 10, 8, 15, 1},
        {"8 mm at 10 carries 20", 1, 8, 20, 10, 8, 10, 1},
        {"never thinner than the present 10 mm", 1, 10, 13, 10, 10, 15, 1},
        // 8 mm cannot carry 30 down to 9; below the threshold 10 (at 9) the
        // second set is allowed: two sets of 8 and 10 mm only while the
        // threshold 10 is at least s (15 is above it), so no diameter up to
        // 12 mm; the next is 14 mm, above 12: the 12 mm before it at 15.
        {"a second set before a stirrup above 12 mm", 1, 8, 30, 10, 12, 15, 2},
        // Threshold 20: already at 15 the second set; two sets of 8 mm carry
        // 30 at 418.3 / 30 = 13.9, so at 13.
        {"two sets of 8 mm at 13", 1, 8, 30, 20, 8, 13, 2},
        // No threshold, two sets already: no diameter carries 1000, nothing changes.
        {"two sets and nothing carries", 2, 8, 1000, 0, 8, 30, 2},
        // No threshold, one set: the second set is added; with no threshold
        // no diameter up to 12 mm may take it: 12 mm at 15.
        {"one set and nothing carries", 1, 8, 1000, 0, 12, 15, 2},
    };
    auto& o = BeamDesign.Options;
    o.ZoneSpacingCap = 15;
    o.ZoneDepthDivisor = 4;
    o.ZoneSpacingLimit = 10;
    o.ZoneBarFactor = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; ++k) {
            o.StirrupSpacingThresholds[k] = c.threshold;
            o.DoubleStirrupAllowed[k] = 1;
        }
        K r;
        r.Set(K::StirrupSets, c.sets);
        r.Set(K::StirrupDiameter, c.present);
        r.Set(K::TopHangerDiameter, std::int16_t{12});
        r.Set(K::BottomStraightDiameter, std::int16_t{14});
        double d = c.present, s = 30;
        ChooseCapacityStirrups(r, ShearEnds{c.W, c.W}, 60, 60, 3652, 60, d, s);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(r.Get(K::StirrupSets), c.setsAfter);
    }
}

// A 30 cm beam, cover 3, bars from 12 mm, least top bar 12 mm, largest bar
// spacing 15: n = Int(30 / 15) + 1 = 3 bars, at least one per stirrup leg.
//  - 2 sets under 2 x 14 mm (A0 = 2 x 196 / 127.3 = 3.079): 12 mm, n = 4,
//    4 x 1.1304 = 4.52 > A0: 4 x 12 mm.
//  - 1 set under 3 x 16 mm (A0 = 6.033), target spacing min((30 - 6) / 2, 10)
//    = 10: 12 mm, n = 3 gives 3.39, m = Int(5.337) = 5, 0.97 x 5.337 > 5: 6,
//    30 / 5 = 6 below 10; 14 mm (a = 1.5386), n = 3 gives 4.62, m = 3, 0.97
//    x 3.921 > 3: 4, 30 / 3 = 10: 4 x 14 mm.
TEST_F(CapacityShearSteps, TheCornerTopBars) {
    auto& o = BeamDesign.Options;
    o.MinTopBarDiameter = 12;
    o.MaxBarSpacing = 15;
    const struct {
        std::int16_t sets, count, diameter, newCount, newDiameter;
    } cases[] = {{2, 2, 14, 4, 12}, {1, 3, 16, 4, 14}};
    for (const auto& c : cases) {
        K r;
        r.Set(K::StirrupSets, c.sets);
        r.Set(K::TopHangerCount, c.count);
        r.Set(K::TopHangerDiameter, c.diameter);
        ChooseCornerTopBars(r, 30);
        EXPECT_EQ(r.Get(K::TopHangerCount), c.newCount) << c.count << " x " << c.diameter;
        EXPECT_EQ(r.Get(K::TopHangerDiameter), c.newDiameter) << c.count << " x " << c.diameter;
    }
}

}  // namespace
}  // namespace virmon
