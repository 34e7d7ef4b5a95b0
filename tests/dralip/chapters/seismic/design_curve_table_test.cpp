// The printed code spectrum table, worked by hand for every code: the rows
// at the corner periods, where the stepped rows stop, the scaled values, the
// formula lines beside the rows and the defaults kept in the project.

#include <cmath>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/design_curve_table.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using seismic::BuildSpectrumTable;
using seismic::CurvePoints;

class DesignCurveTableTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::ProjectModel& m = model::Model;
        m.SpectrumPeriodA = 0;
        m.SpectrumPeriodB = 0.4;
        m.ZoneCoefficient = 0.4f;
        m.ZoneCoefficientCa = 0;
        m.ImportanceFactor = 1;
        m.EffectiveImportance = 1;
        m.BehaviourFactorX = 8;
        model::SeismicResults.ModeCount = 0;
        for (int i = 0; i <= 5000; ++i) Engine.ReportTextLines[i].clear();
    }
    void TearDown() override {
        common::Language.EnglishFlag = 0;
        SeismicFixture::TearDown();
    }
    static float T(int i) { return CurvePoints.Periods[i]; }
    static float S(int i) { return CurvePoints.Values[i]; }
    static const std::string& L(int i) { return Engine.ReportTextLines[i]; }
    // The last row before the first row with period and value 0.
    static int Rows() {
        int n = 1;
        while (n < 200 && !(T(n + 1) == 0 && S(n + 1) == 0)) ++n;
        return n;
    }
};

// TDY with TB 0.4, TA 0, I 1, Ao 0.4 and no modal period: TA becomes 0.15;
// the stepped rows 0.5, 0.6, ... stop after row 21 (t = 2.2, 2.5 (0.4 /
// 2.2)^0.8 = 0.639 < 0.7 past row 20), then (5.0, 2.5 * 0.08^0.8 = 0.331).
// Values scaled by I Ao = 0.4: 0.4 * 1000 * v / 100.
TEST_F(DesignCurveTableTest, TdyRowsStopPastRowTwentyAndEndAtFiveSeconds) {
    int count = 0;
    BuildSpectrumTable(1, count);
    EXPECT_EQ(count, 22);
    EXPECT_EQ(Rows(), 22);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.15f);
    EXPECT_FLOAT_EQ(T(1), 0);
    EXPECT_FLOAT_EQ(S(1), 4.0f);    // 0.4 * 1000 / 100
    EXPECT_FLOAT_EQ(T(2), 0.15f);
    EXPECT_FLOAT_EQ(S(2), 10.0f);   // 0.4 * 2500 / 100
    EXPECT_FLOAT_EQ(T(3), 0.4f);
    EXPECT_FLOAT_EQ(S(3), 10.0f);
    EXPECT_FLOAT_EQ(T(4), 0.5f);
    EXPECT_FLOAT_EQ(S(4), 0.4f * 2091 / 100);  // 2.5 * 0.8^0.8 = 2.0913
    EXPECT_FLOAT_EQ(T(21), 2.2f);
    EXPECT_FLOAT_EQ(S(21), 0.4f * 639 / 100);
    EXPECT_FLOAT_EQ(T(22), 5.0f);
    EXPECT_FLOAT_EQ(S(22), 0.4f * 331 / 100);
    EXPECT_EQ(L(17), "Ta> T        Sa=1+1.5 T/Ta");
    EXPECT_EQ(L(20), "                            0.8 ");
    EXPECT_EQ(L(21), "    T > Tb   Sa=2.5 (Tb / T)");
    EXPECT_TRUE(L(5).empty());
}

// A long first period keeps the rows going: t must pass 1.5 T1 as well.
TEST_F(DesignCurveTableTest, TdyRowsFollowTheFirstPeriod) {
    model::SeismicResults.ModeCount = 1;
    model::SeismicResults.Period[1] = 1.8;  // 1.5 T1 = 2.7: rows up to t = 2.8
    int count = 0;
    BuildSpectrumTable(1, count);
    EXPECT_EQ(count, 28);
    EXPECT_NEAR(T(27), 2.8f, 1e-6);
    EXPECT_FLOAT_EQ(T(28), 5.0f);
}

// Kinds outside 2..10 build the TDY table.
TEST_F(DesignCurveTableTest, OtherKindsAreTdy) {
    for (const int kind : {0, 11, -3}) {
        int count = 0;
        BuildSpectrumTable(kind, count);
        EXPECT_EQ(count, 22) << kind;
        EXPECT_FLOAT_EQ(S(2), 10.0f) << kind;
    }
}

// UBC97, Ca 0 (taken as 0.4) and Cv 0.4: Ts = 0.4 and T0 = 0.08 kept; row
// 31 stands at 5.0 s with the value of row 30's step t = Ts + 2.7 = 3.1 s:
// Cv / 3.1 = 0.129, printed 1 x round(129.03) / 100 = 1.29 (not the
// spectrum at 5 s, 0.4 / 5 = 0.8).
TEST_F(DesignCurveTableTest, UbcKeepsItsCornerPeriods) {
    model::Model.SpectrumPeriodB = 0.7;
    int count = 0;
    BuildSpectrumTable(2, count);
    EXPECT_EQ(count, 40);
    EXPECT_DOUBLE_EQ(model::Model.ZoneCoefficientCa, 0.4);
    EXPECT_NEAR(model::Model.SpectrumPeriodB, 0.4, 1e-7);  // Cv / Ca / 2.5 of the single Cv
    EXPECT_NEAR(model::Model.SpectrumPeriodA, 0.08f, 1e-7);
    EXPECT_FLOAT_EQ(S(1), 4.0f);    // Ca 0.4 -> 1 * 400 / 100
    EXPECT_FLOAT_EQ(S(2), 10.0f);   // 2.5 Ca
    EXPECT_FLOAT_EQ(T(4), 0.5f);
    EXPECT_FLOAT_EQ(S(4), 8.0f);    // 0.4 / 0.5 = 0.8
    EXPECT_FLOAT_EQ(T(31), 5.0f);
    EXPECT_FLOAT_EQ(T(30), 3.1f);
    EXPECT_FLOAT_EQ(S(30), 1.29f);  // t = 3.1
    EXPECT_FLOAT_EQ(S(31), 1.29f);
    EXPECT_EQ(Rows(), 31);
    EXPECT_EQ(L(23), "     T > Ts   Sa= (Cv / T)");
}

// EUROCODE with TC 0.5: TB 0.15 kept, S 1; η = √(7 / (100 ξ + 2)).
TEST_F(DesignCurveTableTest, EurocodeDampingGivesEta) {
    struct Case {
        double damping, eta;
    };
    for (const Case c : {Case{0.05, 1.0}, Case{0.10, std::sqrt(7.0 / 12.0)}}) {
        model::Model.SpectrumPeriodA = 0;
        model::Model.SpectrumPeriodB = 0.5;
        seismic::ChapterInputs.SpectrumDampingRatio = c.damping;
        int count = 0;
        BuildSpectrumTable(3, count);
        EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.15f);
        // I Ao = 0.4: 0.4 * round(1000 v) / 100.
        const auto scaled = [](double v) { return static_cast<float>(0.4 * std::nearbyint(1000 * v) / 100); };
        EXPECT_FLOAT_EQ(S(1), scaled(1.0)) << c.damping;
        EXPECT_FLOAT_EQ(T(2), 0.075f);
        EXPECT_FLOAT_EQ(S(2), scaled(1 + 0.5 * (2.5 * c.eta - 1))) << c.damping;
        EXPECT_FLOAT_EQ(S(3), scaled(2.5 * c.eta)) << c.damping;
        EXPECT_FLOAT_EQ(T(4), 0.5f);
        EXPECT_FLOAT_EQ(T(5), 0.6f);
        EXPECT_FLOAT_EQ(S(5), scaled(2.5 * c.eta * 0.5 / 0.6)) << c.damping;
        // Past TD = 3: 2.5 η (TC / 3) (3 / T)²; row 31 at 5 s.
        EXPECT_FLOAT_EQ(T(31), 5.0f);
        EXPECT_FLOAT_EQ(S(31), scaled(2.5 * c.eta * (0.5 / 3) * 0.36)) << c.damping;
    }
}

// The corner thresholds hold on the single values: TC of exactly 0.6 is not
// above 0.6 (TB 0.15, S 1.0 for EUROCODE; TB 0.1 for SNIP 1991).
TEST_F(DesignCurveTableTest, CornerThresholdsOnSingles) {
    model::Model.SpectrumPeriodB = 0.6f;  // the single 0.6 held as a double
    int count = 0;
    BuildSpectrumTable(3, count);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.15f);
    EXPECT_FLOAT_EQ(S(1), 4.0f);  // S = 1.0, scaled by I Ao = 0.4
    model::Model.SpectrumPeriodA = 0;
    BuildSpectrumTable(4, count);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.1f);
}

// SNIP 2001: the rows after the last stepped row repeat it up to row 40.
TEST_F(DesignCurveTableTest, Snip2001RepeatsItsLastRow) {
    model::Model.Setting8_1 = 1;
    model::Model.Setting8_2 = 1;
    model::Model.BehaviourFactorX = 1;
    model::Model.ZoneCoefficient = 1;
    int count = 0;
    BuildSpectrumTable(5, count);
    // 2.5 (0.4 / t)^0.5 < 0.8 first at t = 4.0 (0.79): row 39.
    EXPECT_NEAR(T(39), 4.0f, 1e-6);
    EXPECT_FLOAT_EQ(T(40), T(39));
    EXPECT_FLOAT_EQ(S(40), S(39));
    EXPECT_FLOAT_EQ(S(39), 79.1f / 10);  // 1 * 791 / 100
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.1f);
    EXPECT_EQ(L(7), "Tb < T        Sa=2.5 (0.4 / T)");
}

// SNIP 2006 drops the lower corner period for the rest of the run, ends
// its falling branch at B (0.8 for TC 0.4) and states 2.5 TC / T.
TEST_F(DesignCurveTableTest, Snip2006ClearsTheLowerCorner) {
    model::Model.SpectrumPeriodA = 0.3f;
    model::Model.Setting8_1 = 1;
    model::Model.Setting8_2 = 1;
    model::Model.BehaviourFactorX = 1;
    model::Model.ZoneCoefficient = 1;
    int count = 0;
    BuildSpectrumTable(6, count);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0);
    // 2.5 * 0.4 / t < 0.8 first at t = 1.3 (0.769): row 11 becomes B.
    EXPECT_NEAR(T(11), 1.3f, 1e-6);
    EXPECT_FLOAT_EQ(S(11), 8.0f);
    EXPECT_FLOAT_EQ(T(12), 3.0f);   // ⌊1.3⌋ + 2
    EXPECT_FLOAT_EQ(S(12), 8.0f);
    EXPECT_EQ(L(7), "  Tb<T   Sd=2.5·(0.4/T)");
}

// TBDY 2018 with Sds 1.0 and Sd1 0.4 (Sds 0 takes both, whatever Sd1 is):
// TA 0.08, TB 0.4; the step becomes 0.2 after the row at 2.0 s and row 40
// stands just below 6 s.
TEST_F(DesignCurveTableTest, TbdyStepsAndStopsBelowTheLongPeriodCorner) {
    model::Model.Setting11_6Tens = 2;
    model::Model.SpectralAccelerationS = 0;
    model::Model.SpectralAcceleration1 = 0.9f;
    for (const int kind : {8, 10}) {
        int count = 0;
        BuildSpectrumTable(kind, count);
        EXPECT_EQ(count, 40);
        EXPECT_FLOAT_EQ(S(1), 0.4f);
        EXPECT_NEAR(T(2), 0.08f, 1e-7);
        EXPECT_FLOAT_EQ(S(2), 1.0f);
        EXPECT_NEAR(T(4), 0.45f, 1e-6);
        EXPECT_FLOAT_EQ(S(5), 0.8f);
        EXPECT_GT(T(20), 2.0f);
        EXPECT_NEAR(T(21), 2.2f, 1e-5);
        EXPECT_NEAR(T(40), 6.0f, 1e-5);
        EXPECT_LT(T(40), 6.0f);
        EXPECT_FLOAT_EQ(S(40), 0.067f);  // 0.4 / 6 rounded to 0.001
        EXPECT_EQ(L(2), std::string(15, ' ') + "T  < Ta       Sae=(0.4 + 0.6·T/Ta)·Sds");
        EXPECT_EQ(L(4), std::string(15, ' ') + "Tb < T < Tl=6 Sae=Sdı/T");
        EXPECT_EQ(L(6), std::string(15, ' ') + "Ta=0.2·Sdı/Sds=0.08, Tb=Sdı/Sds=0.4");
    }
}

// IRAN with A 0.35 and Ts 0.5: S 1.5, S0 1.0; the row at t = 1.5 has N =
// 0.7 * 1.0 / 3.5 + 1 = 1.2, row 40 (t = 4.2) N = 1.7; English zone lines.
TEST_F(DesignCurveTableTest, IranFactorsAndZoneLines) {
    model::Model.ZoneCoefficient = 0.35f;
    model::Model.SpectrumPeriodB = 0.5;
    common::Language.EnglishFlag = 1;
    int count = 0;
    BuildSpectrumTable(9, count);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.1f);
    EXPECT_FLOAT_EQ(S(1), 1.0f);
    EXPECT_FLOAT_EQ(S(2), 2.5f);
    EXPECT_NEAR(T(13), 1.5f, 1e-6);
    EXPECT_FLOAT_EQ(S(13), static_cast<float>(std::nearbyint(1000 * 1.2 * 2.5 * 0.5 / 1.5) / 1000));
    EXPECT_NEAR(T(40), 4.2f, 1e-5);
    EXPECT_FLOAT_EQ(S(40), static_cast<float>(std::nearbyint(1000 * 1.7 * 2.5 * 0.5 / 4.2) / 1000));
    EXPECT_EQ(L(17), "              S= 1.5, So= 1.0");
    EXPECT_EQ(L(21), "I. ve II. ZONE   : T<Ts => N=1");
    EXPECT_EQ(L(24), "III. ve IV. ZONE : T<Ts => N=1");
}

// AZERBAYCAN: the first value below 0.7 becomes (t + 0.5, 0.7) and ends
// the table: with TB 0.05, 2.5 (0.05 / t)^0.5 is 0.754 at t = 0.55 and
// 0.693 at t = 0.65, so row 9 is (1.15, 0.7).
TEST_F(DesignCurveTableTest, AzerbaijanEndsAtItsFloor) {
    model::Model.SpectrumPeriodB = 0.05;
    int count = 0;
    BuildSpectrumTable(7, count);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.1f);
    EXPECT_NEAR(T(8), 0.55f, 1e-6);
    EXPECT_FLOAT_EQ(S(8), 0.754f);
    EXPECT_NEAR(T(9), 1.15f, 1e-6);
    EXPECT_FLOAT_EQ(S(9), 0.7f);
    EXPECT_EQ(Rows(), 9);
}

}  // namespace
}  // namespace dralip::test
