/*
 * Checks reduction factors, period limits, amplitude, design spectrum shapes and table
 * interpolation against values worked by hand. The tests use local objects alone, so they can run
 * in any order. DesignSpectrum and Dd3SpectralAcceleration both read a SpectrumModel and write
 * derived values back into it; some tests check the returned ordinate, others the fields left
 * behind. Because of that write-back, a model that has been through one call is no longer the same
 * input for the next.
 */
#include "engineering/seismic/seismic_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// Below the corner the factor rises from 1.5 to R: 1.5 + (8 - 1.5) x 0.1 / 0.15 = 5.8333, with
// Flag 1. Beyond it R is returned unchanged, with Flag 0.
TEST(ReductionFactor, TdyBelowAndAboveTheFirstCorner) {
    const ReductionFactor low = ReductionFactorTdy(8, 0.1, 0.15);
    EXPECT_NEAR(low.Ra, 5.8333, 1e-4);
    EXPECT_EQ(low.Flag, 1);
    const ReductionFactor high = ReductionFactorTdy(8, 0.5, 0.15);
    EXPECT_DOUBLE_EQ(high.Ra, 8);
    EXPECT_EQ(high.Flag, 0);
}

TEST(ReductionFactor, NewCodeAtExactlyTbUsesTheRisingBranch) {
    const ReductionFactor at = ReductionFactorNewCode(8, 1.0, 3, 0.4, 0.4);
    EXPECT_EQ(at.Flag, 1);
    EXPECT_DOUBLE_EQ(at.Ra, 8);
    const ReductionFactor mid = ReductionFactorNewCode(8, 1.0, 3, 0.2, 0.4);
    EXPECT_DOUBLE_EQ(mid.Ra, 5.5);
    const ReductionFactor above = ReductionFactorNewCode(8, 1.2, 3, 0.8, 0.4);
    EXPECT_EQ(above.Flag, 2);
    EXPECT_NEAR(above.Ra, 8 / 1.2, 1e-12);
}

// Under code 3 the factor depends on the zone value: 0.15 gives 1.3 and 0.4 gives 1.4. Code 5
// without the new code has no factor and returns 0.
TEST(PeriodLimit, WallRuleFactorsByCode) {
    struct Case {
        int newCode, code;
        float zone;
        double factor;
    } cases[] = {{1, 6, 0, 1.4}, {0, 3, 0.15f, 1.3}, {0, 3, 0.4f, 1.4}, {0, 5, 0.4f, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WallRulePeriodFactor(c.newCode, c.code, c.zone), c.factor);
}

// The empirical limit is 1.4 x 0.5 = 0.7. It replaces an analysis period of 0.9, while a period of
// 0.6 is already shorter and is kept.
TEST(PeriodLimit, TheEmpiricalLimitGovernsOnlyBelowTheAnalysisPeriod) {
    const PeriodLimit a = LimitPeriod(1.4, 0.5, 0.9);
    EXPECT_TRUE(a.Limited);
    EXPECT_DOUBLE_EQ(a.T1Used, 0.7);
    const PeriodLimit b = LimitPeriod(1.4, 0.5, 0.6);
    EXPECT_FALSE(b.Limited);
    EXPECT_DOUBLE_EQ(b.T1Used, 0.6);
}

TEST(SeismicAmplitude, TakesTheLargerMagnitudeAndNeedsAHeight) {
    // Starts false so that the first call has to set it; the call with zero height must then clear
    // it again, and returns 0 instead of dividing.
    bool valid = false;
    EXPECT_DOUBLE_EQ(SeismicAmplitude(-0.03, 0.02, 15, valid), 0.002);
    EXPECT_TRUE(valid);
    EXPECT_DOUBLE_EQ(SeismicAmplitude(0.03, 0.02, 0, valid), 0);
    EXPECT_FALSE(valid);
}

// Family 1 has no lower corner set and takes 0.15, so T = 0.1 gives 1 + 1.5 x 0.1 / 0.15 = 2.0.
// Family 5 takes its corners from SD1 / SDS = 0.4: the plateau starts at 0.2 x 0.4 = 0.08, and T =
// 8 lies on the branch falling with T squared.
TEST(DesignSpectrum, FamiliesAtTheirCorners) {
    struct Case {
        float code;
        double t;
        double expected;
    } cases[] = {
        {1, 0.0, 1.0}, {1, 0.1, 2.0}, {1, 0.4, 2.5}, {1, 0.8, 2.5 * 0.574349177},
        {5, 0.0, 0.4}, {5, 0.08, 1.0}, {5, 1.0, 0.4}, {5, 8.0, 6 * 0.4 / 64},
    };
    for (const Case& c : cases) {
        // A new model for each row: defaults written by one call would otherwise be taken as given
        // values by the next.
        SpectrumModel m;
        m.SpectrumCode = c.code;
        m.CornerPeriodB = 0.4f;
        m.GroundMotionLevel = 2;
        m.Sds[2] = 1.0f;
        m.Sd1[2] = 0.4f;
        EXPECT_NEAR(DesignSpectrum(c.t, m), c.expected, 1e-6) << c.code << " " << c.t;
    }
}

// Each family by its own formula, at the periods that pick its branches.
TEST(DesignSpectrum, EveryFamilyOnEachBranch) {
    // A zero in a row mostly means "not given", which makes the family supply its default. For the
    // IRAN rows the falling branch carries a factor growing from 1 at Ts to 1.7 at 4 s: at T = 1
    // it is 1 + 0.7 x (1 - 0.5) / (4 - 0.5) = 1.1.
    struct Case {
        const char* what;
        float code, variant;
        int seismicCode, mapSpectrum, level;
        float a;            // effective acceleration
        double ca, cornerA;
        float cornerB, damping;
        double t, expected;
    } cases[] = {
        // TDY75: 1/|T + 0.8 - T0| capped at 1.
        {"tdy75 capped", 0, 0, 0, 0, 2, 0, 0, 0, 0.6f, 0, 0.2, 1.0},
        {"tdy75 falling", 0, 0, 0, 0, 2, 0, 0, 0, 0.6f, 0, 1.0, 1 / 1.2},
        // TDY97/2007: the lower corner 0.15 of TB = 0.4 belongs to the plateau.
        {"tdy plateau from TA", 1, 0, 5, 0, 2, 0, 0, 0, 0.4f, 0, 0.15, 2.5},
        {"tdy falling", 1, 0, 5, 0, 2, 0, 0, 0, 0.4f, 0, 0.8, 2.5 * std::pow(0.5, 0.8)},
        {"unknown family is tdy", 7, 0, 5, 0, 2, 0, 0, 0, 0.4f, 0, 0.075, 1.75},
        // TBDY2018 shape, level 2 with SDS 1.0 and SD1 0.5: TA 0.1, TB 0.5.
        {"tbdy at 0", 5, 0, 6, 1, 2, 0, 0, 0, 0, 0, 0.0, 0.4},
        {"tbdy rising", 5, 0, 6, 1, 2, 0, 0, 0, 0, 0, 0.05, 0.7},
        {"tbdy plateau", 5, 0, 6, 1, 2, 0, 0, 0, 0, 0, 0.5, 1.0},
        {"tbdy sd1/T", 5, 0, 6, 1, 2, 0, 0, 0, 0, 0, 1.0, 0.5},
        {"tbdy beyond TL", 5, 0, 6, 1, 2, 0, 0, 0, 0, 0, 8.0, 6 * 0.5 / 64},
        {"map spectrum under family 1", 1, 0, 6, 1, 2, 0, 0, 0, 0.4f, 0, 1.0, 0.5},
        // A level outside 1..4 computes with SDS 1.0 and SD1 0.4.
        {"tbdy level 0", 5, 0, 6, 1, 0, 0, 0, 0, 0, 0, 1.0, 0.4},
        {"tbdy level 5", 5, 0, 6, 1, 5, 0, 0, 0, 0, 0, 0.3, 1.0},
        // Eurocode: damping 0.05 gives eta 1; TC 0.5 takes S 1 and TB 0.15.
        {"eurocode at 0", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0, 0.0, 1.0},
        {"eurocode rising", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0, 0.075, 1.75},
        {"eurocode plateau", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0, 0.3, 2.5},
        {"eurocode TC/T", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0, 1.0, 1.25},
        {"eurocode beyond 3 s", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0, 4.0, 2.5 * (0.5 / 3) * (3.0 / 4) * (3.0 / 4)},
        {"eurocode soft soil", 2, 0, 2, 0, 2, 0, 0, 0, 0.8f, 0, 0.5, 2.25},
        {"eurocode damping 0.10", 2, 0, 2, 0, 2, 0, 0, 0, 0.5f, 0.1f, 0.3, 2.5 * std::sqrt(7.0 / 12)},
        // SNIP 1991 (5): TB 0.1 for TC 0.4; 2.2 on the plateau, then 0.7/T down to 0.8.
        {"snip5 rising", 4, 5, 0, 0, 2, 0, 0, 0, 0.4f, 0, 0.05, 1.75},
        {"snip5 plateau", 4, 5, 0, 0, 2, 0, 0, 0, 0.4f, 0, 0.4, 2.2},
        {"snip5 just above TC", 4, 5, 0, 0, 2, 0, 0, 0, 0.4f, 0, 0.41, 0.7 / 0.41},
        {"snip5 floor", 4, 5, 0, 0, 2, 0, 0, 0, 0.4f, 0, 2.0, 0.8},
        // SNIP 2001 (6): 2.5·√(0.4/T) whatever TC is.
        {"snip6 falling", 4, 6, 0, 0, 2, 0, 0, 0, 0.5f, 0, 1.6, 1.25},
        // SNIP 2006 (7): no rising branch; the floor follows TC.
        {"snip7 at 0", 4, 7, 0, 0, 2, 0, 0, 0, 0.5f, 0, 0.0, 2.5},
        {"snip7 falling", 4, 7, 0, 0, 2, 0, 0, 0, 0.5f, 0, 1.0, 1.25},
        {"snip7 floor 1.2", 4, 7, 0, 0, 2, 0, 0, 0, 1.0f, 0, 3.0, 1.2},
        {"snip other", 4, 0, 0, 0, 2, 0, 0, 0.1, 0.4f, 0, 1.6, 1.25},
        // IRAN, high seismicity (A 0.35, Ts 0.5, T0 raised to 0.1): S0 1, S 1.5.
        {"iran rising", 6, 0, 7, 0, 2, 0.35f, 0, 0, 0.5f, 0, 0.05, 1.75},
        {"iran plateau", 6, 0, 7, 0, 2, 0.35f, 0, 0, 0.5f, 0, 0.3, 2.5},
        {"iran falling", 6, 0, 7, 0, 2, 0.35f, 0, 0, 0.5f, 0, 1.0, 1.1 * 2.5 * 0.5},
        {"iran beyond 4 s", 6, 0, 7, 0, 2, 0.35f, 0, 0, 0.5f, 0, 5.0, 1.7 * 2.5 * 0.5 / 5},
        // A 0.2 with Ts 0.85: S0 1.1, S 2.25.
        {"iran low plateau", 6, 0, 7, 0, 2, 0.2f, 0, 0, 0.85f, 0, 0.5, 3.25},
        {"iran low rising", 6, 0, 7, 0, 2, 0.2f, 0, 0, 0.85f, 0, 0.05, 1.1 + 2.15 * 0.5},
        {"iran by seismic code 7", 1, 0, 7, 0, 2, 0.35f, 0, 0, 0.5f, 0, 0.3, 2.5},
    };
    for (const Case& c : cases) {
        SpectrumModel m;
        m.SpectrumCode = c.code;
        m.SpectrumVariant = c.variant;
        m.SeismicCode = c.seismicCode;
        m.MapSpectrum = c.mapSpectrum;
        m.GroundMotionLevel = c.level;
        m.EffectiveAcceleration = c.a;
        m.SpectrumCa = c.ca;
        m.CornerPeriodA = c.cornerA;
        m.CornerPeriodB = c.cornerB;
        m.DampingRatio = c.damping;
        m.Sds[2] = 1.0f;
        m.Sd1[2] = 0.5f;
        // The tolerance absorbs the float fields: 0.4f widened to double is off by about 6e-9.
        EXPECT_NEAR(DesignSpectrum(c.t, m), c.expected, 1e-6) << c.what;
    }
}

// The defaults a family takes are kept in the model.
TEST(DesignSpectrum, DefaultsAreKept) {
    SpectrumModel eurocode;
    eurocode.SpectrumCode = 2;
    eurocode.CornerPeriodB = 0.5f;
    // Called for what it stores in the model; the ordinate is not needed.
    DesignSpectrum(1.0, eurocode);
    EXPECT_FLOAT_EQ(eurocode.BehaviourFactorX, 5);
    EXPECT_FLOAT_EQ(eurocode.DampingRatio, 0.05f);
    EXPECT_DOUBLE_EQ(eurocode.CornerPeriodA, 0.15);

    SpectrumModel snip;
    snip.SpectrumCode = 4;
    snip.SpectrumVariant = 5;
    // The default lower corner follows TC: 0.7 gives 0.2, where the SNIP 1991 rows above with TC
    // 0.4 use 0.1.
    snip.CornerPeriodB = 0.7f;
    DesignSpectrum(1.0, snip);
    EXPECT_DOUBLE_EQ(snip.CornerPeriodA, 0.2);

    SpectrumModel iran;
    iran.SpectrumCode = 6;
    iran.EffectiveAcceleration = 0.2f;
    DesignSpectrum(1.0, iran);
    // The missing Ca is filled from the effective acceleration, a float, so the expected value is
    // widened from 0.2f; a plain 0.2 would differ.
    EXPECT_DOUBLE_EQ(iran.SpectrumCa, static_cast<double>(0.2f));
    EXPECT_DOUBLE_EQ(iran.CornerPeriodA, 0.1);
    EXPECT_NEAR(iran.CornerPeriodB, 0.4, 1e-6);

    // The TBDY2018 shape's stand-in SDS and SD1 hold for the call only.
    SpectrumModel tbdy;
    tbdy.SpectrumCode = 5;
    DesignSpectrum(1.0, tbdy);
    EXPECT_EQ(tbdy.Sds[2], 0);
    EXPECT_EQ(tbdy.Sd1[2], 0);
}

TEST(DesignSpectrum, TdyTakesTheDefaultCornerAndKeepsIt) {
    SpectrumModel m;
    m.SpectrumCode = 1;
    m.CornerPeriodB = 0.4f;
    DesignSpectrum(0.05, m);
    EXPECT_DOUBLE_EQ(m.CornerPeriodA, 0.15);
}

TEST(DesignSpectrum, Ubc97IsRelativeToCv) {
    SpectrumModel m;
    m.SpectrumCode = 3;
    m.EffectiveAcceleration = 0.4f;
    m.SpectrumCa = 0.44;
    EXPECT_NEAR(DesignSpectrum(0.2, m), 2.5 * 0.44 / 0.4, 1e-6);
    EXPECT_NEAR(DesignSpectrum(2.0, m), 0.5, 1e-6);
    EXPECT_NEAR(m.CornerPeriodB, 0.3636, 1e-4);
}

TEST(DesignSpectrum, Tdy75HasNoPoleAtTheSoilPeriod) {
    SpectrumModel m;
    m.SpectrumCode = 0;
    m.CornerPeriodB = 0.8f;
    // The denominator |0 + 0.8 - 0.8| is zero here, and the result must still be the cap of 1.
    EXPECT_DOUBLE_EQ(DesignSpectrum(0.0, m), 1.0);
    EXPECT_NEAR(DesignSpectrum(1.2, m), 1 / 1.2, 1e-6);
}

TEST(Dd3SpectralAcceleration, MissingPairIsDerivedFromDd2) {
    SpectrumModel m;
    m.Sds[2] = 1.15f;
    m.Sd1[2] = 0.6f;
    const float plateau = Dd3SpectralAcceleration(0.3, m);
    // Read after the call, which fills the empty level 3 pair: 1.15 / 2.3 = 0.5 and 0.6 / 3 = 0.2.
    // Their corner is 0.2 / 0.5 = 0.4, so T = 0.3 is on the plateau.
    EXPECT_NEAR(m.Sds[3], 0.5, 1e-6);
    EXPECT_NEAR(m.Sd1[3], 0.2, 1e-6);
    EXPECT_NEAR(plateau, 0.5, 1e-6);
    SpectrumModel none;
    // With no level 2 pair to derive from, the result is still 0.2 at 1 s, not zero.
    EXPECT_FLOAT_EQ(Dd3SpectralAcceleration(1.0, none), 0.2f);
}

}  // namespace
}  // namespace engineering

namespace engineering {
namespace {

TEST(InterpolateSpectrum, InsideBelowAndAbove) {
    // Each pair is value first, period second. The repeated 2.5 forms the plateau.
    const std::vector<std::pair<double, double>> rows = {{1.0, 0.0}, {2.5, 0.15}, {2.5, 0.4}, {1.25, 0.8}};
    // A period before the first row extends the first segment: -0.15 gives 1 - 1.5 = -0.5 and
    // counts as found. A period past the last row is not extended and gives 0, not found.
    struct Case {
        double t, value;
        bool found;
    } cases[] = {{0.075, 1.75, true}, {0.3, 2.5, true}, {0.6, 1.875, true}, {-0.15, -0.5, true}, {1.0, 0, false}};
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_NEAR(InterpolateSpectrum(rows, c.t, found), c.value, 1e-12) << c.t;
        EXPECT_EQ(found, c.found) << c.t;
    }
    // Starts true so that the call must clear it: a single row has no segment to interpolate on.
    bool found = true;
    EXPECT_EQ(InterpolateSpectrum({{1.0, 0.5}}, 0.2, found), 0);
    EXPECT_FALSE(found);
}

// A row is a top-storey row above the rigid base when it stands at or above
// the storey ending the building height, or has no row above it (the top of
// a lower block); never at or below the base plus 0.1 m.
TEST(IsTopStoreyRow, ByLevelOrByTheMissingRowAbove) {
    // The base is 3.0 and the building's end 9.0. At 9.0 the level alone decides, even with a row
    // linked above; at 6.0 the link decides; 3.05 is within 0.1 m of the base, so a missing link
    // does not make it a top row.
    struct Case {
        double level;
        int linkAbove;
        bool top;
    } cases[] = {{9.0, 0, true}, {9.0, 4, true}, {6.0, 0, true}, {6.0, 3, false}, {3.05, 0, false}, {3.0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(IsTopStoreyRow(c.level, 3.0f, 9.0f, c.linkAbove), c.top) << c.level << " " << c.linkAbove;
}

}  // namespace
}  // namespace engineering
