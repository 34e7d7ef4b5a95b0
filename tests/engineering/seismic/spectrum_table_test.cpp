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

}  // namespace
}  // namespace engineering
