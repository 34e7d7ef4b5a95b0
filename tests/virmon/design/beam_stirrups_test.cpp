// The stirrup choice of a beam from the stirrup demands of its two regions.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_fixture.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "virmon/design/beam_design.h"
#include "virmon/rebar_options/option_values.h"

namespace {

using virmon::BeamDesign;

// fck 250, stirrup steel 4200, γc 1.5, γs 1.15 under TBDY2018; stirrups of
// 8, 10, 12 and 14 mm (rows 1 to 4); cover 3 cm; a beam 50 cm deep with
// 16 mm bars: dw = 47, s0 = min(Int(47 / 2), 20) = 20; smax = Int(50 / 4)
// = 12 (Int(8 x 16 / 10) = 12, cap 15), so s0 > 17 steps by 5: 20, 15.
// Zones Lz = max(50 + 50, 50, 2 x 50) = 100 cm.
class BeamStirrupsTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        auto& m = common::Materials;
        m.CurrentStirrupClass = 4;
        m.SeismicCodeIndex = 6;
        auto& lib = model::BarLibraries;
        const float bars[] = {8, 10, 12, 14, 16, 20};
        for (int i = 0; i < 6; ++i) lib.BarTable[2][i + 1] = bars[i];
        lib.BarGroupFrom14[2] = 4;
        BeamDesign = virmon::BeamDesignState{};
        BeamDesign.TopBarDiameter = BeamDesign.BottomBarDiameter = 16;
        virmon::RebarOptionValues = virmon::RebarOptionValuesState{};  // be 60 cm
        engineering::SectionDesign.Ts500Rules = 0;
    }
    void Beam(int b, int h = 50) {
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.Width = static_cast<std::int16_t>(b);
        e.Depth = static_cast<std::int16_t>(h);
    }
    struct Result {
        double d = 0, u = 0, w = 0, v = 0;
        std::int32_t sets = 0;
    };
    Result Design(double A, double x, double a) {
        Result r;
        virmon::DesignBeamStirrups(1, A, A, 0, 0, x, x, r.d, r.u, r.w, r.v, r.sets, 2, a);
        return r;
    }
};

// Below a spacing threshold a single set becomes two sets; a beam wider
// than be has two sets already and keeps two. Where doubling is not
// allowed the spacings below the threshold are skipped and the next
// diameter is taken.
TEST_F(BeamStirrupsTest, BelowTheThresholdOneSetBecomesTwo) {
    BeamDesign.Options.StirrupSpacingThresholds[0] = 25;  // 8 mm and less
    struct Case {
        int b;
        double allowed;
        double d;
        std::int32_t sets;
    };
    // b 30: 1 set (RoundUp(27 / 60) - 1 = 0), doubled to 2 at 20 < 25.
    // b 70: 2 sets (70 > 60; RoundUp(67 / 60) - 1 = 1), still 2.
    // Not allowed: 8 mm skips 20 and 15; 10 mm has no threshold: 1 set at 20.
    const Case cases[] = {{30, 1, 8, 2}, {70, 1, 8, 2}, {30, 0, 10, 1}};
    for (const Case& c : cases) {
        Beam(c.b);
        BeamDesign.Options.DoubleStirrupAllowed[0] = c.allowed;
        const Result r = Design(1, 250, 0);
        EXPECT_EQ(r.d, c.d) << c.b << "/" << c.allowed;
        EXPECT_EQ(r.sets, c.sets) << c.b << "/" << c.allowed;
        EXPECT_EQ(r.u, 20) << c.b << "/" << c.allowed;
    }
}

// The zone rules, the minimum stirrups and a demand no stirrup covers.
TEST_F(BeamStirrupsTest, ZonesMinimumAndUncoveredDemands) {
    struct Case {
        const char* what;
        int b;
        double A, x, a;
        std::int32_t fixity, ts500;
        double zoneMode;
        Result expected;
    };
    // 8 mm, one set: Av = 2 x 64 / 127.3 = 1.0055 cm²; at 20 cm,
    // Int(250 / 20) + 1 = 13 stirrups carry 13.07 cm² of each region.
    const Case cases[] = {
        // No zone mode: the middle spacing alone.
        {"plain", 30, 10, 250, 0, 0, 0, 0, {8, 20, 0, 0, 1}},
        // Zones on: covered at 20 with zones of smax 12 at both ends.
        {"zones", 30, 10, 250, 1, 0, 0, 1, {8, 20, 12, 12, 1}},
        // A cantilever keeps no zone lengths, the zones still take smax.
        {"cantilever", 30, 10, 250, 1, 3, 0, 1, {8, 20, 12, 12, 1}},
        // Regions of 60 cm: 120 < 2 x 100, no zones (t = 1), smax over all.
        {"short", 30, 1, 60, 1, 0, 0, 1, {8, 12, 0, 0, 1}},
        // Aw,min = 0.3 x 1.106 x √250 / 1.5 x 55 / (4200 / 1.15) = 0.0527
        // cm²/cm; 1.0055 / 20 = 0.0503 is below it, 1.0055 / 15 = 0.0670 not.
        {"minimum", 55, 1, 250, 0, 0, 1, 0, {8, 15, 0, 0, 1}},
        // 1000 cm²: no row covers it; smax over the beam, the last 14 mm.
        {"uncovered", 30, 1000, 250, 0, 0, 0, 0, {14, 12, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Beam(c.b);
        BeamDesign.EndFixity = c.fixity;
        BeamDesign.Options.StirrupZoneMode = c.zoneMode;
        engineering::SectionDesign.Ts500Rules = c.ts500;
        const Result r = Design(c.A, c.x, c.a);
        EXPECT_EQ(r.d, c.expected.d) << c.what;
        EXPECT_EQ(r.u, c.expected.u) << c.what;
        EXPECT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_EQ(r.v, c.expected.v) << c.what;
        EXPECT_EQ(r.sets, c.expected.sets) << c.what;
    }
}

// No demand, the sets of a wide beam with 12 mm stirrups, and a zone
// spacing reached with zones still open.
TEST_F(BeamStirrupsTest, NoDemandWideTwelvesAndTheZoneSpacingReached) {
    common::NumberText.Etr5cm = 0;
    struct Case {
        const char* what;
        int b, h;
        double A, minDiameter, zoneMode;
        Result expected;
    };
    const Case cases[] = {
        // A1 + A2 = 0: the first row of at least 8 mm, u = the largest
        // spacing 20, no zones, one set.
        {"none", 30, 50, 0, 8, 1, {8, 20, 0, 0, 1}},
        // 12 mm the first row allowed: b 50 > 45 gives two sets
        // (50 < 60 and RoundUp(47 / 60) - 1 = 0 give one); Av = 4 x 144 /
        // 127.3 = 4.52, 13 x 4.52 covers 1 cm² at 20.
        {"wide twelves", 50, 50, 1, 12, 0, {12, 20, 0, 0, 2}},
        {"narrow twelves", 40, 50, 1, 12, 0, {12, 20, 0, 0, 1}},
        // h 25: dw = 22, s0 = 11 <= smax + 5 (smax = max(Int(25 / 4), 7) =
        // 7), steps of 1; zones Lz = max(25 + 50, 50, 2 x 25) = 75. 8 mm (Av
        // 1.0055) covers 33 cm² at no s of 11 to 8 (at 8: Int(250 / 8) + 1 =
        // 32, and 10 + 21 + 1 = 32 with zones, 32.18 < 33); s = 7 = smax
        // with zones open goes on to 10 mm (not 36 x 1.0055 at 7): Av = 1.571,
        // 23 x 1.571 = 36.1 at 11 closes both zones, so u = 11, w = v = 7.
        {"zone spacing reached", 30, 25, 33, 8, 1, {10, 11, 7, 7, 1}},
    };
    for (const Case& c : cases) {
        Beam(c.b, c.h);
        BeamDesign.Options.MinStirrupDiameter = c.minDiameter;
        BeamDesign.Options.StirrupZoneMode = c.zoneMode;
        const Result r = Design(c.A, 250, 1);
        EXPECT_EQ(r.d, c.expected.d) << c.what;
        EXPECT_EQ(r.u, c.expected.u) << c.what;
        EXPECT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_EQ(r.v, c.expected.v) << c.what;
        EXPECT_EQ(r.sets, c.expected.sets) << c.what;
    }
}

// Under the two older seismic codes the zone spacing is the option's limit
// (10 cm) rather than Int(h / 4) = 12; under the oldest code the least
// stirrup area takes 0.1 in place of 0.3.
TEST_F(BeamStirrupsTest, OlderCodesTakeTheZoneLimitAndTheLowerMinimum) {
    struct Case {
        const char* what;
        std::int32_t code;
        int b;
        double A, a;
        std::int32_t ts500;
        double zoneMode;
        Result expected;
    };
    const Case cases[] = {
        // smax = 10 (Int(8 x 16 / 10) = 12 and the cap 15 are larger); at 20
        // each region: Int(150 / 20) + Int(100 / 10) + 1 = 18 stirrups, 18.1 cm².
        {"zones, code 1", 1, 30, 10, 1, 0, 1, {8, 20, 10, 10, 1}},
        {"zones, code 0", 0, 30, 10, 1, 0, 1, {8, 20, 10, 10, 1}},
        // Aw,min = 0.1 x 1.106 x √250 / 1.5 x 55 / (4200 / 1.15) = 0.01757
        // cm²/cm; 1.0055 / 20 = 0.0503 is above it, so 20 stands.
        {"minimum, code 0", 0, 55, 1, 0, 1, 0, {8, 20, 0, 0, 1}},
        // Code 1 keeps 0.3: 0.0527 > 0.0503 at 20, so 15.
        {"minimum, code 1", 1, 55, 1, 0, 1, 0, {8, 15, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        Beam(c.b);
        BeamDesign.Options.StirrupZoneMode = c.zoneMode;
        engineering::SectionDesign.Ts500Rules = c.ts500;
        const Result r = Design(c.A, 250, c.a);
        EXPECT_EQ(r.d, c.expected.d) << c.what;
        EXPECT_EQ(r.u, c.expected.u) << c.what;
        EXPECT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_EQ(r.v, c.expected.v) << c.what;
        EXPECT_EQ(r.sets, c.expected.sets) << c.what;
    }
}

}  // namespace
