/*
 * Checks three steps of column design against hand-worked numbers: the choice of one governing
 * seismic case, the envelope over user combinations, and the minimum eccentricity moment. The
 * forces go in as arrays indexed by load case number, with case 1 the dead load, and each result
 * carries a code telling which case, combination and end produced it. The first two steps return
 * new values, while the eccentricity step changes its force block in place. Every test builds its
 * own forces and settings, so the tests run in any order.
 */
#include "engineering/design/column_design_forces.h"

#include <gtest/gtest.h>

namespace {

using engineering::ColumnCaseForces;
using engineering::GoverningSeismicCase;
using engineering::SeismicCaseSettings;

// Load case k is bit k of a result code. Bit 0 is left for the top end and the combination number
// starts at bit 23, so combination 3, case 10, top end is 3 x 8388608 + 1024 + 1 = 25166849.
constexpr std::int32_t Bit(int k) { return 1 << k; }

// Dead load 100 t; seismic x cases 9 (+20 t) and 10 (-30 t), wind 13 (no axial force).
ColumnCaseForces SeismicColumn() {
    ColumnCaseForces f;
    f.N[1] = 100;
    f.N[9] = 20;
    f.N[10] = -30;
    f.Tx[1] = 2;
    f.Bx[1] = -1;
    f.Tx[9] = 10;
    f.Bx[9] = -8;
    f.Tx[10] = 5;
    f.Bx[10] = -4;
    // Equal signs at both ends, unlike the seismic cases: with the dead load the ends are 2 + 1 =
    // 3 and -1 + 1 = 0.
    f.Tx[13] = 1;
    f.Bx[13] = 1;
    return f;
}

TEST(GoverningSeismicCase, DefaultSettingsTakeTheLeastCompressionAndTheSmallerEnd) {
    // Case 9: N 100 - 20 = 80, ends -8 / 7 (smaller: bottom 7). Case 10: N 70,
    // ends 7 / -5 (bottom -5), moments close (2 per 10 t) so the lower axial
    // force wins. Case 13 has no axial force: the larger end (top 3), N 100.
    const auto g = GoverningSeismicCase(1, SeismicColumn(), SeismicCaseSettings{});
    EXPECT_EQ(g.LoadCase, 10);
    EXPECT_DOUBLE_EQ(g.N, 70);
    // The sign that lowers the axial force goes to the moments too. Case 9 is subtracted (2 - 10 =
    // -8, -1 + 8 = 7) and case 10 added (2 + 5 = 7, -1 - 4 = -5).
    EXPECT_DOUBLE_EQ(g.M, -5);
    EXPECT_EQ(g.Code, Bit(10));
}

TEST(GoverningSeismicCase, CasesAndCodesTable) {
    struct Row {
        const char* name;
        double T10, T13;
        std::int32_t combination;
        int loadCase;
        double N, M;
        std::int32_t code;
    };
    const Row rows[] = {
        // Top end of case 10 smaller: -3 + 2 = -1 against bottom -5.
        {"top end of case 10", -3, 1, 3, 10, 70, -1, 3 * (1 << 23) + Bit(10) + 1},
        // Wind moment far larger than the axial step: the larger moment wins.
        {"wind moment governs", 5, 50, 0, 13, 100, 52, Bit(13) + 1},
        {"combination number", 5, 1, 2, 10, 70, -5, 2 * (1 << 23) + Bit(10)},
    };
    for (const Row& r : rows) {
        ColumnCaseForces f = SeismicColumn();
        // Just the top ends vary. The bottom ends stay at -5 for case 10 and 0 for the wind in
        // every row.
        f.Tx[10] = r.T10;
        f.Tx[13] = r.T13;
        SeismicCaseSettings s;
        s.CombinationNumber = r.combination;
        const auto g = GoverningSeismicCase(1, f, s);
        EXPECT_EQ(g.LoadCase, r.loadCase) << r.name;
        EXPECT_DOUBLE_EQ(g.N, r.N) << r.name;
        EXPECT_DOUBLE_EQ(g.M, r.M) << r.name;
        EXPECT_EQ(g.Code, r.code) << r.name;
    }
}

TEST(GoverningSeismicCase, EqualEndsGiveTheBottomAndAnyOtherDirectionIsTheSecond) {
    ColumnCaseForces f;
    f.N[1] = 50;
    f.N[11] = 10;
    f.Ty[11] = 4;
    f.By[11] = -4;
    // The forces exist in y alone, so a direction read as x would give a zero moment and fail
    // here.
    for (int direction : {0, 2, 3}) {
        const auto g = GoverningSeismicCase(direction, f, SeismicCaseSettings{});
        EXPECT_EQ(g.LoadCase, 11) << direction;
        EXPECT_EQ(g.Code, Bit(11)) << direction;  // bottom end: no 1
        EXPECT_DOUBLE_EQ(g.M, 4) << direction;    // -(-4)
        EXPECT_DOUBLE_EQ(g.N, 40) << direction;
    }
}

TEST(GoverningSeismicCase, VerticalSeismicAndTimeHistoryScale) {
    ColumnCaseForces f = SeismicColumn();
    SeismicCaseSettings s;
    s.SeismicCodeIndex = 6;
    s.VerticalSeismicOption = 1;
    s.Sds = 1.0;  // the dead load lowered by 0.2 Sds
    auto g = GoverningSeismicCase(1, f, s);
    // Case 10 leaves 100 - 30 = 70, and the vertical earthquake takes off another 0.2 x 1.0 x 100
    // = 20.
    EXPECT_DOUBLE_EQ(g.N, 70 - 20);
    // Time-history mode: the seismic cases scaled, case 21 joins.
    s = SeismicCaseSettings{};
    // The settings start afresh above, otherwise the vertical earthquake would still take its 20 t
    // off.
    s.TimeHistoryMode = 2;
    s.SeismicCaseScale = 0.5;
    f.N[21] = 90;
    g = GoverningSeismicCase(1, f, s);
    EXPECT_EQ(g.LoadCase, 21);
    // Case 21 enters unscaled: 100 - 90 = 10, where half of it would leave 55. The halved cases 9
    // and 10 leave 90 and 85.
    EXPECT_DOUBLE_EQ(g.N, 10);
}

// ---- Envelope ----

using engineering::ColumnDesignEnvelope;
using engineering::EnvelopeSettings;
using engineering::GoverningPair;
using engineering::UserCombination;
using engineering::WallHeightRule;

// Runs the envelope for a 0.4 x 0.6 m section with the wall rule inactive and both governing pairs
// empty, so the combinations and the dead load alone decide.
engineering::DesignForceBlock Envelope(const ColumnCaseForces& f, const EnvelopeSettings& s) {
    const auto m = engineering::RectangleModuli(0.4, 0.6);
    return ColumnDesignEnvelope(f, s, m.Area, m.W1, m.W2, WallHeightRule{}, GoverningPair{}, GoverningPair{});
}

TEST(ColumnDesignEnvelope, WithoutCombinationsTheDeadLoadGoverns) {
    ColumnCaseForces f;
    f.N[1] = 100;
    f.Tx[1] = 3;
    f.Bx[1] = -5;
    const auto b = Envelope(f, EnvelopeSettings{});
    EXPECT_DOUBLE_EQ(b.GravityAxialForce, 100);
    // The end with the larger magnitude is taken with its sign: |-5| is above 3.
    EXPECT_DOUBLE_EQ(b.GravityMomentX, -5);
    EXPECT_EQ(b.Codes[0], 0);  // bottom end, no load case
    EXPECT_DOUBLE_EQ(b.SeismicMomentX, -5);
    EXPECT_DOUBLE_EQ(b.SeismicAxialForceX, 100);
    EXPECT_EQ(b.Codes[1], 0);
}

TEST(ColumnDesignEnvelope, EqualLivePatternsKeepTheFirst) {
    ColumnCaseForces f;
    f.N[1] = 100;
    f.N[2] = 10;
    f.N[3] = 20;
    f.Tx[1] = 1;
    f.Tx[2] = 2;
    f.Tx[3] = 2;
    EnvelopeSettings s;
    s.Combinations = {UserCombination{1.4, 1.6}};
    const auto b = Envelope(f, s);
    EXPECT_NEAR(b.GravityMomentX, 1.4 + 3.2, 1e-12);
    EXPECT_EQ(b.Codes[0], (1 << 23) + Bit(2) + 1);  // combination 1, pattern 2, top end
    // The axial force is a maximum of its own, here from pattern 3, though the moment's code names
    // pattern 2, which would give 156.
    EXPECT_NEAR(b.GravityAxialForce, 140 + 1.6 * 20, 1e-12);
}

TEST(ColumnDesignEnvelope, SeismicScaleAndWindSkip) {
    struct Row {
        const char* name;
        UserCombination c;
        std::int32_t timeHistory;
        double expected;
        std::int32_t code;
    };
    const Row rows[] = {
        {"seismic", {1, 0, 0, 1, 0, 0}, 0, 10, (1 << 23) + Bit(9) + 1},
        {"time history scale", {1, 0, 0, 1, 0, 0}, 2, 8, (1 << 23) + Bit(9) + 1},
        // Wind moments below case 9 at both ends: the x envelope stays at the dead load.
        {"wind below seismic", {1, 0, 0, 0, 1, 0}, 0, 0, 1},
    };
    for (const Row& r : rows) {
        ColumnCaseForces f;
        f.N[1] = 100;
        f.Tx[9] = 10;
        f.Bx[9] = 6;
        f.Tx[13] = 2;
        f.Bx[13] = 1;
        EnvelopeSettings s;
        s.Combinations = {r.c};
        s.TimeHistoryMode = r.timeHistory;
        // Set in every row, but it counts only in time-history mode 2: 0.8 x 10 = 8, while the
        // first row keeps 10.
        s.SeismicCaseScale = 0.8;
        const auto b = Envelope(f, s);
        EXPECT_NEAR(b.SeismicMomentX, r.expected, 1e-12) << r.name;
        EXPECT_EQ(b.Codes[1], r.code) << r.name;
    }
}

TEST(ColumnDesignEnvelope, WallCriticalHeightRaisesTheSeismicMoment) {
    ColumnCaseForces f;
    f.N[1] = 100;
    f.N[9] = -40;
    f.Tx[9] = 5;
    EnvelopeSettings s;
    s.Combinations = {UserCombination{1, 0, 0, 1, 0, 0}};
    WallHeightRule wall;
    wall.Active = true;
    wall.WallHeight = 30;
    wall.CriticalHeight = 6;
    wall.BaseMomentX = 200;
    wall.TopX = 12;    // 200 (30 - 12 + 6) / 30 = 160
    wall.BottomX = 9;  // 200 (30 - 9 + 6) / 30 = 180
    const auto m = engineering::RectangleModuli(0.3, 5);
    auto b = ColumnDesignEnvelope(f, s, m.Area, m.W1, m.W2, wall, GoverningPair{}, GoverningPair{});
    EXPECT_NEAR(b.SeismicMomentX, 180, 1e-9);
    // The earthquake acts with both signs, so the -40 t of case 9 gives 60 or 140 t.
    EXPECT_NEAR(b.SeismicAxialForceX, 140, 1e-9);
    // A critical height of 0 switches the rule off even though Active stays true.
    wall.CriticalHeight = 0;  // no rule
    b = ColumnDesignEnvelope(f, s, m.Area, m.W1, m.W2, wall, GoverningPair{}, GoverningPair{});
    // The area is 1.5 m², so the axial stress is 140 / 1.5 = 93.3 against 60 / 1.5 = 40 for the
    // other sign. The 5 of moment adds the same to both, and the axial force decides.
    EXPECT_NEAR(b.SeismicMomentX, -5, 1e-9);  // the minimum with its 140 t governs by stress
    EXPECT_NEAR(b.SeismicAxialForceX, 140, 1e-9);
}

TEST(SectionModuli, RectangleAndCircle) {
    const auto r = engineering::RectangleModuli(0.4, 0.6);
    EXPECT_NEAR(r.Area, 0.24, 1e-12);
    // W1 squares the first side, 0.6 x 0.4² / 6, and W2 the second, 0.4 x 0.6² / 6. Swapped
    // arguments would swap the moduli.
    EXPECT_NEAR(r.W1, 0.016, 1e-12);
    EXPECT_NEAR(r.W2, 0.024, 1e-12);
    // The argument is the diameter: π 0.5² / 4 for the area and π 0.5³ / 32 for the modulus.
    const auto c = engineering::CircleModuli(0.5);
    EXPECT_NEAR(c.Area, 0.19635, 1e-5);
    EXPECT_NEAR(c.W1, 0.0122718, 1e-7);
}

TEST(MinimumEccentricity, SignsAndRules) {
    struct Row {
        const char* name;
        bool option;
        double Mg, deadTop, Ms;
        double expectMg, expectMs;
    };
    // b 0.4: e = max(0.1 b, 0.025) = 0.04, or 0.015 + 0.03 b = 0.027.
    const Row rows[] = {
        {"raised, sign of the dead-load moment", false, 1, 2, -1, 4, 2},
        {"dead-load moment 0 counts as negative", false, 1, 0, 0, -4, 2},
        {"large moment kept with its sign", false, -10, 5, 3, -10, 3},
        {"tension rule option", true, 0, 1, 0, 2.7, 1.35},
    };
    for (const Row& r : rows) {
        engineering::DesignForceBlock b;
        b.GravityAxialForce = 100;
        b.GravityMomentX = r.Mg;
        // Tension on purpose: the minimum uses the magnitude, 50 x 0.04 = 2. The raised seismic
        // moment comes out positive even where the gravity one turns negative.
        b.SeismicAxialForceX = -50;
        b.SeismicMomentX = r.Ms;
        engineering::ApplyMinimumEccentricity(b, r.deadTop, 0, 0.4, 0.6, r.option);
        EXPECT_NEAR(b.GravityMomentX, r.expectMg, 1e-9) << r.name;
        EXPECT_NEAR(b.SeismicMomentX, r.expectMs, 1e-9) << r.name;
    }
    // Without axial force the minimum is 0, so a moment present stays and an absent one is not
    // raised.
    engineering::DesignForceBlock none;
    none.GravityMomentX = 0.5;
    engineering::ApplyMinimumEccentricity(none, 1, 1, 0.4, 0.6, false);
    EXPECT_EQ(none.GravityMomentX, 0.5);
    EXPECT_EQ(none.GravityMomentY, 0);
}

}  // namespace
