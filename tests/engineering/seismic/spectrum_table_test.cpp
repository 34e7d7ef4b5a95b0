#include "engineering/seismic/spectrum_table.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace engineering {
namespace {

int LastRow(const SpectrumTable& t, int count) {
    for (int i = 2; i <= count; ++i)
        if (t.T[i] == 0 && t.S[i] == 0) return i - 1;
    return count;
}

TEST(SpectrumTable, TdyGridStopsBelowPlateauShareAndEndsAtFiveSeconds) {
    SpectrumInputs in;
    in.A = 0.4;
    in.I = 1;
    in.TB = 0.4f;
    SpectrumTable t;
    int count = 0;
    SpectrumFormulaText(1, count, in, t);
    EXPECT_DOUBLE_EQ(in.TA, 0.15);
    EXPECT_FLOAT_EQ(t.T[2], 0.15f);
    EXPECT_FLOAT_EQ(t.T[4], 0.5f);
    EXPECT_FLOAT_EQ(t.T[count], 5.0f);
    // With T1 = 0 the table stops at row 24 (2.5 s, value below 0.7); row 25 is 5.0 s.
    EXPECT_EQ(count, 25);
    EXPECT_FLOAT_EQ(t.T[24], 2.5f);
    EXPECT_LT(t.S[24] / 4.0, 0.7);
    // Values are scaled by I·A and given in m/s² (x10).
    EXPECT_FLOAT_EQ(t.S[2], 10.0f);
    EXPECT_FLOAT_EQ(t.S[1], 4.0f);
    EXPECT_EQ(t.L[7], "Ta< T < Tb   Sa=2.5");
}

TEST(SpectrumTable, UnknownKindsAreTdy) {
    for (int kind : {0, 12, 13}) {
        SpectrumInputs in;
        in.A = 0.3;
        in.I = 1;
        in.TB = 0.6f;
        SpectrumTable t;
        int count = 0;
        SpectrumFormulaText(kind, count, in, t);
        EXPECT_DOUBLE_EQ(in.TA, 0.15) << kind;
        EXPECT_FLOAT_EQ(t.T[count], 5.0f) << kind;
    }
}

TEST(SpectrumTable, Ubc97CornersFromCvAndCa) {
    SpectrumInputs in;
    in.A = 0.4;
    in.Ca = 0.44;
    in.I = 1;
    SpectrumTable t;
    int count = 0;
    SpectrumFormulaText(2, count, in, t);
    EXPECT_NEAR(in.TB, 0.3636, 1e-4);
    EXPECT_NEAR(in.TA, 0.0727, 1e-4);
    EXPECT_EQ(LastRow(t, count), 31);
    EXPECT_FLOAT_EQ(t.T[31], 5.0f);
    EXPECT_NEAR(t.S[31], 0.8, 1e-6);  // 0.08 scaled by I and given x10
    EXPECT_NEAR(t.S[2], 11.0, 1e-5);  // 2.5 Ca
}

TEST(SpectrumTable, EurocodeEtaIsRoundedFromTheDamping) {
    struct Case {
        double damping;
        double plateau;  // 2.5·S·η scaled by A·I = 1 and x10
    } cases[] = {{0.05, 25.0}, {0.01, 50.0}, {0.0, 25.0}};
    for (const Case& c : cases) {
        SpectrumInputs in;
        in.A = 1;
        in.I = 1;
        in.TB = 0.5f;
        in.Damping = c.damping;
        SpectrumTable t;
        int count = 0;
        SpectrumFormulaText(3, count, in, t);
        EXPECT_NEAR(t.S[3], c.plateau, 1e-4) << c.damping;
        EXPECT_DOUBLE_EQ(in.TA, 0.15);
        EXPECT_DOUBLE_EQ(in.Rx, 5.0);
    }
}

TEST(SpectrumTable, TbdyCornersRowsAndDoubledStep) {
    SpectrumInputs in;
    in.Level = 2;
    in.Sds[2] = 1.0;
    in.Sd1[2] = 0.4;
    in.TL = 6;
    SpectrumTable t;
    int count = 0;
    SpectrumFormulaText(8, count, in, t);
    EXPECT_FLOAT_EQ(t.T[2], 0.08f);
    EXPECT_FLOAT_EQ(t.T[3], 0.4f);
    EXPECT_FLOAT_EQ(t.T[4], 0.45f);
    EXPECT_FLOAT_EQ(t.T[5], 0.5f);
    EXPECT_NEAR(t.S[1], 0.4, 1e-6);
    EXPECT_NEAR(t.S[3], 1.0, 1e-6);
    EXPECT_NEAR(t.S[5], 0.8, 1e-6);
    // Steps of 0.1 up to the first period above 2.0 s, then 0.2.
    // (The running period is not rounded: the row at 2.0 s lies just above 2.0.)
    int first = 0;
    for (int i = 6; i <= count; ++i)
        if (t.T[i] > 1.95f) {
            first = i;
            break;
        }
    ASSERT_GT(first, 0);
    EXPECT_NEAR(t.T[first] - t.T[first - 1], 0.1, 1e-4);
    EXPECT_NEAR(t.T[first + 1] - t.T[first], 0.2, 1e-4);
    // The table stops after the first period above TL.
    const int last = LastRow(t, count);
    EXPECT_NEAR(t.T[last], 6.0, 1e-4);
    EXPECT_LT(t.T[last - 1], 6.0f);
    EXPECT_EQ(t.L[7], "Tb < T < Tl=6 Sae=Sdı/T");
}

TEST(SpectrumTable, AMasonryBuildingGetsItsLabelUnderEveryCode) {
    common::Language.EnglishFlag = 1;
    for (int kind : {1, 2, 3, 8, 9}) {
        SpectrumInputs in;
        in.A = 0.3;
        in.I = 1;
        in.MasonryFlag = 1;
        SpectrumTable t;
        int count = 0;
        SpectrumFormulaText(kind, count, in, t);
        EXPECT_EQ(t.L[11], "Masonry building accept Sa=2.5 ") << kind;
    }
    common::Language = common::LanguageState{};
}

TEST(SpectrumTable, IranZoneLabelsFollowTheLanguage) {
    SpectrumInputs in;
    in.A = 0.35;
    in.TB = 0.7f;
    SpectrumTable t;
    int count = 0;
    common::Language.EnglishFlag = 1;
    SpectrumFormulaText(9, count, in, t);
    EXPECT_EQ(t.L[21], "I. ve II. ZONE   : T<Ts => N=1");
    EXPECT_EQ(t.L[17], "              S= 1.75, So= 1.1");
    common::Language = common::LanguageState{};
}

// The SNIP and AZERBAYCAN tables: each code's corner default, where its grid
// stops and the row that closes it. All factors 1, T1 = 0 (no modal file).
TEST(SpectrumTable, SnipAndAzerbaijanGridsStopByTheirOwnRules) {
    struct Case {
        int kind;
        float tb;
        double ta;         // the corner default it sets
        int stopRow;       // the row where the grid stops
        float stopT, stopS;  // that row after scaling
        int closeRow;      // the row that closes the table
        float closeT, closeS;
    };
    // SNIP 1991: 0.7/T below 0.8 from 0.9 s, then floor(0.9) + 2 = 2 s.
    // SNIP 2001: 2.5 (0.4/T)^0.5 below 0.8 at 4.0 s; the rest repeat it.
    // SNIP 2006: 2.5 Tb/T below the floor 0.8 at 1.3 s, held at the floor;
    // then floor(1.3) + 2 = 3 s at the floor.
    // AZERBAYCAN: 2.5 (Tb/T)^0.5 below 0.7 at 2.6 s, that row moved to 3.1 s.
    for (const Case& c : {Case{4, 0.4f, 0.1, 13, 0.9f, 7.78f, 14, 2.0f, 3.5f},
                          Case{5, 0.4f, 0.1, 39, 4.0f, 7.91f, 40, 4.0f, 7.91f},
                          Case{6, 0.4f, 0.0, 11, 1.3f, 8.0f, 12, 3.0f, 8.0f},
                          Case{7, 0.2f, 0.1, 27, 3.1f, 0.7f, 27, 3.1f, 0.7f}}) {
        SpectrumInputs in;
        in.A = in.I = in.Rx = in.Ko = in.Kw = 1;
        in.TB = c.tb;
        in.TA = c.kind == 6 ? 0.3 : 0;
        SpectrumTable t;
        int count = 0;
        SpectrumFormulaText(c.kind, count, in, t);
        EXPECT_EQ(count, 40) << c.kind;
        EXPECT_DOUBLE_EQ(in.TA, c.ta) << c.kind;
        EXPECT_FLOAT_EQ(t.T[c.stopRow], c.stopT) << c.kind;
        EXPECT_NEAR(t.S[c.stopRow], c.stopS, 1e-4) << c.kind;
        EXPECT_FLOAT_EQ(t.T[c.closeRow], c.closeT) << c.kind;
        EXPECT_NEAR(t.S[c.closeRow], c.closeS, 1e-4) << c.kind;
        if (c.kind != 5) {
            EXPECT_EQ(LastRow(t, count), c.closeRow) << c.kind;
        }
    }
}

TEST(SpectrumTable, SnipLabelsAndTheirAbsence) {
    SpectrumInputs in;
    in.TB = 0.4f;
    SpectrumTable t;
    int count = 0;
    SpectrumFormulaText(4, count, in, t);
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(t.L[i].empty()) << i;
    SpectrumFormulaText(6, count, in, t);
    EXPECT_EQ(t.L[7], "  Tb<T   Sd=2.5·(1/T)");
    SpectrumTable a;
    SpectrumFormulaText(5, count, in, a);
    EXPECT_EQ(a.L[7], "Tb < T        Sa=2.5 (0.4 / T)");
}

}  // namespace
}  // namespace engineering
