// The force values of the frame drawing by case: the span moment from the
// end shears, the span moment of a beam's design span from its free-span
// moment (dead part, live part, combination and patterns), the live-load
// patterns, the capacity line over a beam of segments, the foundation-beam
// span moment, the value texts and the label size. Expected values are
// worked by hand from the formulas.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "virmon/displacements/frame_forces.h"
#include "virmon/displacements/frame_member_drawings.h"

namespace {

using namespace virmon;
using BR = model::BeamRecord;
using FR = model::FoundationRecord;

TEST(FrameForces, TheShearRuleTakesTheMomentBetweenShearsOfOneSignOrAtTheShearZero) {
    const struct {
        double Vi, Vj, Mi, Mj, L, span;
    } rows[] = {
        {4, 2, 3, 1, 5, 3 * 5 - 3},           // one sign, positive: (Vi + Vj) / 2 L - Mi
        {-4, -2, 3, 1, 5, 1 + 3 * 5},         // one sign, negative: Mj - (Vi + Vj) / 2 L
        {6, -4, 2, 0, 5, 36.0 / 10 * 2.5 - 2},  // the shear changes sign: Vi^2 / (Vi - Vj) L / 2 - Mi
        {0, -3, 1, 0, 4, -1},                 // one end without shear
        {0, 0, 1, 1, 4, 0},                   // no shear at all
        {2, 2, 1, 1, 4, 2 * 4 - 1},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(ShearRuleSpanMoment(r.Vi, r.Vj, r.Mi, r.Mj, r.L), r.span, 1e-12) << r.Vi << " " << r.Vj;
}

TEST(FrameForces, TheLivePatternsLoadSpansByStoreyAndParity) {
    const struct {
        int pattern, storey, parity, top;
        bool loaded;
    } rows[] = {
        {2, 1, 1, 3, true},  {3, 1, 1, 3, false}, {4, 1, 1, 3, true},  {3, 1, 0, 3, true},
        {4, 1, 0, 3, false}, {3, 2, 1, 3, true},  {5, 1, 0, 3, true},  {6, 1, 0, 3, true},
        {7, 1, 0, 3, false}, {5, 3, 1, 3, true},  {6, 3, 1, 3, true},  {7, 3, 1, 3, false},
        {8, 1, 0, 3, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PatternLoadsSpan(r.pattern, r.storey, r.parity, r.top), r.loaded)
            << "pattern " << r.pattern << " storey " << r.storey << " parity " << r.parity;
}

// A beam of free-span moment 10 whose dead shears are 3 at both ends, live
// case 3 shears 1, live case 4 shears 2; hogging end moments 2 (dead), 0.5
// (case 3) and 0.8 (case 4).
BR DesignSpanBeam(int parity) {
    BR r;
    r.Set(BR::SpanMoment, 10.0f);
    r.Set(BR::DesignLiveCase, std::uint8_t{3});
    r.Set(BR::PatternIndex, static_cast<std::uint8_t>(parity));
    const float v[5] = {0, 3, 0, 1, 2}, m[5] = {0, 2, 0, 0.5f, 0.8f};
    for (int c : {1, 3, 4}) {
        r.Set(BR::LeftShear, c, v[c]);
        r.Set(BR::RightShear, c, -v[c]);
        r.Set(BR::LeftMoment, c, m[c]);
        r.Set(BR::RightMoment, c, -m[c]);
    }
    return r;
}

FrameCaseChoice Factored(int caseIndex) {
    FrameCaseChoice c;
    c.Case = caseIndex;
    c.TopStorey = 3;
    c.DeadFactor = 1.4;
    c.LiveFactor = 1.6;
    return c;
}

TEST(FrameForces, TheDesignSpanSplitsTheFreeSpanMomentIntoItsDeadAndLiveParts) {
    const BR r = DesignSpanBeam(1);
    // By hand: G = 6, Q = 2 (case 3), g G + q Q = 11.6; A = 10 + 1.4 x 2 + 1.6 x 0.5 = 13.6 = B.
    const double sG = 6 / 11.6, sQ = 2 / 11.6, AB = 27.2;
    const double Md = (sG * AB - 2 - 2) / 2;
    const double Ml = (sQ * AB - 0.5 - 0.5) / 2;
    EXPECT_NEAR(DesignSpanMoment(r, 1, Factored(1), false), Md, 1e-6);
    EXPECT_NEAR(DesignSpanMoment(r, 1, Factored(16), false), Md, 1e-6);
    // A combination of 1.4 G + 1.6 Q with the design live factor shows M0.
    FrameCaseChoice combo = Factored(1);
    combo.ComboCount = 2;
    combo.ComboCase = {0, 1, 2, 0, 0};
    combo.ComboFactor = {0, 1.4, 1.6, 0, 0};
    EXPECT_NEAR(DesignSpanMoment(r, 1, combo, false), 10, 1e-6);
    // Another live factor: Md x f1 + Ml x f2; the measure pass takes Md alone.
    combo.ComboFactor = {0, 1.0, 1.0, 0, 0};
    EXPECT_NEAR(DesignSpanMoment(r, 1, combo, false), Md + Ml, 1e-6);
    // (The measure pass takes live case 4, whose shears are larger.)
    const double den4 = 1.4 * 6 + 1.6 * 4, A4 = 10 + 1.4 * 2 + 1.6 * 0.8;
    EXPECT_NEAR(DesignSpanMoment(r, 1, combo, true), (6 / den4 * 2 * A4 - 4) / 2, 1e-6);
    // A combination without live entry: the dead part times its factor.
    combo.ComboCount = 1;
    combo.ComboFactor = {0, 1.2, 0, 0, 0};
    EXPECT_NEAR(DesignSpanMoment(r, 1, combo, false), 1.2 * Md, 1e-6);
}

TEST(FrameForces, APatternThatLeavesTheSpanUnloadedHasNoSpanValue) {
    const BR r = DesignSpanBeam(1);  // parity 1 in storey 1: pattern 3 unloaded, 4 loaded
    const double sQ = 2 / 11.6, AB = 27.2;
    EXPECT_EQ(DesignSpanMoment(r, 1, Factored(3), false), NoSpanValue);
    EXPECT_EQ(DesignSpanMoment(r, 1, Factored(3), true), 0);
    EXPECT_NEAR(DesignSpanMoment(r, 1, Factored(4), false), (sQ * AB - 0.8 - 0.8) / 2, 1e-6);
    EXPECT_NEAR(DesignSpanMoment(r, 1, Factored(2), false), (sQ * AB - 0 - 0) / 2, 1e-6);
    // The measure pass takes the live case with the larger shears (4 here).
    const double G = 6, Q = 4, den = 1.4 * G + 1.6 * Q, A = 10 + 1.4 * 2 + 1.6 * 0.8;
    EXPECT_NEAR(DesignSpanMoment(r, 1, Factored(1), true), (G / den * 2 * A - 4) / 2, 1e-6);
    // No free-span moment, or a case beyond the gravity cases: 0.
    EXPECT_EQ(DesignSpanMoment(r, 1, Factored(8), false), 0);
    BR none = r;
    none.Set(BR::SpanMoment, 0.0f);
    EXPECT_EQ(DesignSpanMoment(none, 1, Factored(1), false), 0);
}

TEST(FrameForces, EndMomentsTakeTheCaseSlotTheCombinationAndTheSeismicSignOfThePerformanceMode) {
    BR r;
    for (int c = 1; c <= 22; ++c) {
        r.Set(BR::LeftMoment, c, static_cast<float>(c));
        r.Set(BR::RightMoment, c, static_cast<float>(-2 * c));
    }
    FrameCaseChoice c = Factored(9);
    EXPECT_EQ(BeamCaseMoments(r, c).I, 9);
    EXPECT_EQ(BeamCaseMoments(r, c).J, -18);
    c.PerformanceMode = true;
    EXPECT_EQ(BeamCaseMoments(r, c).I, -9);  // the linear pass reverses case 9
    c.Case = 10;
    EXPECT_EQ(BeamCaseMoments(r, c).I, 10);
    c.Case = 11;
    c.AnalysisSet = 3;
    c.Pass = 2;  // the nonlinear pass keeps its sign
    EXPECT_EQ(BeamCaseMoments(r, c).I, 11);
    FrameCaseChoice combo = Factored(1);
    combo.ComboCount = 2;
    combo.ComboCase = {0, 1, 9, 0, 0};
    combo.ComboFactor = {0, 1.0, -0.5, 0, 0};
    EXPECT_DOUBLE_EQ(BeamCaseMoments(r, combo).I, 1 - 4.5);
    EXPECT_DOUBLE_EQ(BeamCaseMoments(r, combo).J, -2 + 9);
}

// The sign of cases 9 and 11 by the analysis set drawn: reversed on the
// linear set and on the first of the two passes, kept on the nonlinear set,
// on the second pass and when no set is chosen; without the signed cases
// (no nonlinear analysis) never reversed.
TEST(FrameForces, TheSignedSeismicCasesReverseOnTheLinearPassesOnly) {
    const struct {
        bool signedCases;
        int caseIndex, set, pass;
        bool reversed;
    } rows[] = {{true, 9, 1, 1, true},   {true, 11, 1, 1, true},  {true, 10, 1, 1, false}, {true, 12, 1, 1, false},
                {true, 9, 2, 1, false},  {true, 9, 3, 1, true},   {true, 11, 3, 2, false}, {true, 9, 0, 1, false},
                {false, 9, 1, 1, false}, {false, 11, 3, 1, false}};
    for (const auto& r : rows) {
        FrameCaseChoice c;
        c.PerformanceMode = r.signedCases;
        c.Case = r.caseIndex;
        c.AnalysisSet = r.set;
        c.Pass = r.pass;
        EXPECT_EQ(c.SeismicSignReversed(), r.reversed) << r.signedCases << " " << r.caseIndex << " " << r.set << " " << r.pass;
    }
}

TEST(FrameForces, CapacitiesBelongToTheFramesAcrossTheirDirection) {
    FrameCaseChoice c;
    const struct {
        int caseIndex, direction, k;
    } rows[] = {{21, 1, 0}, {22, 1, 0}, {23, 1, 3}, {24, 1, 4}, {21, 2, 1}, {22, 2, 2},
                {23, 2, 0}, {24, 2, 0}, {20, 2, 0}, {1, 1, 0}};
    for (const auto& r : rows) {
        c.Case = r.caseIndex;
        c.Direction = r.direction;
        EXPECT_EQ(c.CapacityDirection(), r.k) << r.caseIndex << " " << r.direction;
    }
}

TEST(FrameForces, ABeamOfTwoSegmentsDrawsOneStraightCapacityLine) {
    // First segment 6 m, a second of 4 m after it: capacities 10 and 8.
    const EndPair m = CapacityLineMoments(10, 8, 0, 6, 4, 1);
    const double slope = 18.0 / 10;
    EXPECT_NEAR(m.I, 10, 1e-9);
    EXPECT_NEAR(m.J, -(10 - slope * 6), 1e-9);
    // The second segment continues the same line to -8 at the far end.
    const EndPair n = CapacityLineMoments(10, 8, 6, 4, 0, 1);
    EXPECT_NEAR(n.I, 10 - slope * 6, 1e-9);
    EXPECT_NEAR(-n.J, 10 - slope * 10, 1e-9);
    EXPECT_NEAR(n.J, 8, 1e-9);
    // Directions 2 and 4 reverse; a lone segment keeps its capacities.
    EXPECT_NEAR(CapacityLineMoments(10, 8, 0, 6, 4, 2).I, -10, 1e-9);
    const EndPair lone = CapacityLineMoments(10, 8, 0, 6, 0, 3);
    EXPECT_NEAR(lone.I, 10, 1e-9);
    EXPECT_NEAR(lone.J, 8, 1e-9);
}

// Beam end moments of cases 1 and 2 (gravity): I 2 + 1, J -4 - 0.5.
BR GravityBeam() {
    BR r;
    r.Set(BR::LeftMoment, 1, 2.0f);
    r.Set(BR::LeftMoment, 2, 1.0f);
    r.Set(BR::RightMoment, 1, -4.0f);
    r.Set(BR::RightMoment, 2, -0.5f);
    return r;
}

TEST(FrameForces, TheBeamCapacityLineTakesOffTheGravityMomentsInTheRemainingCapacityMode) {
    const BR r = GravityBeam();
    const struct {
        int caseIndex, direction;
        bool remaining;
        double I, J;
    } rows[] = {
        {21, 2, false, 10, 8},           // -X on a frame of the second family: the capacities
        {22, 2, false, -10, -8},         // +X: reversed
        {21, 2, true, 10 - 3, 8 + 4.5},  // remaining: I - (2 + 1), J - (-4 - 0.5)
        {22, 2, true, -10 - 3, -8 + 4.5},
        {23, 1, true, 10 - 3, 8 + 4.5},  // -Y on a frame of the first family
        {21, 1, true, 0, 0},             // -X does not belong to a first-family frame
        {24, 2, false, 0, 0},
    };
    for (const auto& row : rows) {
        FrameCaseChoice c;
        c.Case = row.caseIndex;
        c.Direction = row.direction;
        c.RemainingCapacity = row.remaining;
        const EndPair m = BeamCapacityMoments(10, 8, 0, 6, 0, r, c);
        EXPECT_NEAR(m.I, row.I, 1e-6) << row.caseIndex << " " << row.direction << " " << row.remaining;
        EXPECT_NEAR(m.J, row.J, 1e-6) << row.caseIndex << " " << row.direction << " " << row.remaining;
    }
}

TEST(FrameForces, AColumnTakesTheCapacitiesOfItsEndsWithTheGravityMomentsOfTheFramesPlane) {
    using CR = model::MemberCapacityRecord;
    using VM = model::VerticalMemberRecord;
    CR cap;
    for (int k = 1; k <= 4; ++k) {
        cap.Set(model::CapacityValue(CR::CapacityMomentTop, k), static_cast<float>(30 + k));
        cap.Set(model::CapacityValue(CR::CapacityMomentBottom, k), static_cast<float>(40 + k));
    }
    VM r;  // gravity end moments: X set top 1 + 2, bottom -1 - 1; Y set top 5 + 5, bottom 7 + 7
    r.Set(VM::TopMomentX, 1, 1.0f);
    r.Set(VM::TopMomentX, 2, 2.0f);
    r.Set(VM::BottomMomentX, 1, -1.0f);
    r.Set(VM::BottomMomentX, 2, -1.0f);
    for (int slot : {1, 2}) {
        r.Set(VM::TopMomentY, slot, 5.0f);
        r.Set(VM::BottomMomentY, slot, 7.0f);
    }
    const struct {
        int caseIndex, direction;
        bool remaining;
        double top, bottom;
    } rows[] = {
        {21, 2, false, 31, 41}, {22, 2, false, 32, 42},
        {21, 2, true, 31 - 3, 41 + 2},   // taken off for -X
        {22, 2, true, 32 + 3, 42 - 2},   // added for +X
        {23, 1, true, 33 - 10, 43 - 14}, // the Y set on a first-family frame
        {24, 1, true, 34 + 10, 44 + 14},
        {23, 2, true, 0, 0}, {22, 1, false, 0, 0},
    };
    for (const auto& row : rows) {
        FrameCaseChoice c;
        c.Case = row.caseIndex;
        c.Direction = row.direction;
        c.RemainingCapacity = row.remaining;
        const EndPair m = ColumnCapacityEnds(cap, r, c);
        EXPECT_NEAR(m.I, row.top, 1e-6) << row.caseIndex << " " << row.direction << " " << row.remaining;
        EXPECT_NEAR(m.J, row.bottom, 1e-6) << row.caseIndex << " " << row.direction << " " << row.remaining;
    }
}

TEST(FrameForces, TheTimeHistoryStepTakesTheEndsOfTheFramesPlaneAndItsRatioTheBehaviourFactor) {
    using F = model::MemberForceRecord;
    F f;
    for (int k = 1; k <= 7; ++k) f.Set(F::Force(k), static_cast<float>(k));
    // Direction 2 (second family): the first plane's top (3) and bottom (2); else the second plane's 5 and 4.
    EXPECT_DOUBLE_EQ(StepEnds(f, 2).I, 3);
    EXPECT_DOUBLE_EQ(StepEnds(f, 2).J, 2);
    EXPECT_DOUBLE_EQ(StepEnds(f, 1).I, 5);
    EXPECT_DOUBLE_EQ(StepEnds(f, 1).J, 4);
    FrameCaseChoice c;
    c.Case = 50;
    c.BehaviourX = 8;
    c.BehaviourY = 6;
    c.Direction = 1;  // a first-family frame takes the Y factor
    EXPECT_DOUBLE_EQ(TimeHistoryRatio(2.1, 2.1, c), 6);
    c.Direction = 2;
    EXPECT_DOUBLE_EQ(TimeHistoryRatio(4.2, 2.1, c), 16);
    EXPECT_DOUBLE_EQ(TimeHistoryRatio(4.2, 0, c), 0);
}

TEST(FrameForces, TheCapacityAndTimeHistoryTitlesNameTheDirectionModeAndTime) {
    FrameCaseChoice c;
    const struct {
        int caseIndex;
        bool remaining;
        double time;
        const char* title;
    } rows[] = {
        {21, false, 0, "-X dir. Seismic Balanced Capacity"},
        {22, true, 0, "+X dir. Seismic Remains Capacity"},
        {23, false, 0, "-Y dir. Seismic Balanced Capacity"},
        {24, true, 0, "+Y dir. Seismic Remains Capacity"},
        {50, false, 2.345, "Time History T=2.35sn"},
        {50, false, 0.5, "Time History T=0.50sn"},
    };
    common::Language.EnglishFlag = 1;
    for (const auto& r : rows) {
        c.Case = r.caseIndex;
        c.RemainingCapacity = r.remaining;
        EXPECT_EQ(FrameCaseTitle(c, r.time), r.title);
    }
    common::Language.EnglishFlag = 0;
    c.Case = 22;
    c.RemainingCapacity = true;
    EXPECT_EQ(FrameCaseTitle(c, 0), "+X yonu Deprem Artık Kapasite");
    c.RemainingCapacity = false;
    EXPECT_EQ(FrameCaseTitle(c, 0), "+X yonu Deprem Den. Kapasite");
}

TEST(FrameForces, TheFirstOrderBandTakesTheLateralCaseOfTheFramesPlane) {
    using M = model::Mc1Record;
    M r;
    for (int g = 1; g <= 6; ++g) {
        r.Set(M::TopMomentX(g), static_cast<float>(10 + g));
        r.Set(M::BottomMomentX(g), static_cast<float>(20 + g));
        r.Set(M::TopMomentY(g), static_cast<float>(30 + g));
        r.Set(M::BottomMomentY(g), static_cast<float>(40 + g));
    }
    const struct {
        int caseIndex, direction;
        double A, B;
    } rows[] = {{9, 2, 11, 21}, {9, 1, 31, 41}, {14, 2, 16, 26}, {11, 1, 33, 43}, {8, 2, 0, 0}, {15, 1, 0, 0}};
    for (const auto& row : rows) {
        const BandValues v = Mc1BandValues(r, row.caseIndex, row.direction);
        EXPECT_DOUBLE_EQ(v.A, row.A) << row.caseIndex << " " << row.direction;
        EXPECT_DOUBLE_EQ(v.B, row.B) << row.caseIndex << " " << row.direction;
    }
}

FR FoundationBeam(float deadShearJ) {
    FR r;
    r.Set(FR::X1, 0.0f);
    r.Set(FR::Y1, 0.0f);
    r.Set(FR::X2, 6.0f);
    r.Set(FR::Y2, 0.0f);
    for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.2f);
    r.Set(FR::FoundationValue1, 1, -3.0f);
    r.Set(FR::FoundationValue2, 1, 3.0f);
    r.Set(FR::FoundationValue3, 1, -5.0f);
    r.Set(FR::FoundationValue4, 1, deadShearJ);
    return r;
}

TEST(FrameForces, AFoundationBeamTakesItsSpanMomentWhereItsShearVanishes) {
    FrameCaseChoice c = Factored(1);
    // L' = 0.2 + (6 - 0.4) + 0.2 = 6; M1 = M2 = 3, V1 = V2 = 5: x0 = (6 - 6 + 30) / 10 = 3.
    const FoundationSpan s = FoundationSpanMoment(FoundationBeam(5), c);
    ASSERT_TRUE(s.Has);
    EXPECT_NEAR(s.Position, 3, 1e-6);
    EXPECT_NEAR(s.Moment, 3 * 5 / 2.0 - 3, 1e-6);
    // Dead shears of one sign, or a case beyond the gravity cases: none.
    EXPECT_FALSE(FoundationSpanMoment(FoundationBeam(-5), c).Has);
    c.Case = 9;
    EXPECT_FALSE(FoundationSpanMoment(FoundationBeam(5), c).Has);
    // A span of another span type (an end or a footing part) in case 1: none.
    c.Case = 1;
    for (std::int16_t type : {1, 2, 3, 4}) {
        FR r = FoundationBeam(5);
        r.Set(FR::SpanType, type);
        EXPECT_FALSE(FoundationSpanMoment(r, c).Has) << type;
    }
}

TEST(FrameForces, ValueTextsAreCutToTwoDecimalsDownwardsAndLabelSizesAreBounded) {
    model::Options.ForceUnitFactor = 1;
    EXPECT_EQ(DiagramValueText(12.349), "12.34");
    EXPECT_EQ(DiagramValueText(-12.341), "-12.35");
    EXPECT_EQ(DiagramValueText(3), "3");
    model::Options.ForceUnitFactor = 10;
    EXPECT_EQ(DiagramValueText(1.5), "15");
    model::Options.ForceUnitFactor = 1;
    EXPECT_EQ(FrameTextSize(30), 7);
    EXPECT_EQ(FrameTextSize(60), 10);
    EXPECT_EQ(FrameTextSize(600), 72);
}

}  // namespace
