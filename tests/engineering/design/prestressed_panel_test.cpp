/*
 * Takes a trial panel through its design stages and compares the results with hand-worked figures.
 * HandPanel supplies the input, tests alter a few of its fields, and RunTrial feeds each stage the
 * results of the ones before it. Failure codes link the stages: 0 means nothing failed, and a
 * later failed check replaces the code of an earlier one. The last tests give the same input to
 * DesignPanelStrands, which works through a table of strand sizes until one is accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <functional>
#include <limits>

#include "engineering/design/prestressed_panel_checks.h"
#include "engineering/design/prestressed_panel_losses.h"

namespace {

using namespace engineering;

// The hand-worked panel: 15 cm panel, 1.2 m wide, 5 cm topping, 300 kg/m²,
// Ay 1400 cm², Iy 30000 cm⁴, centroid 7.2 cm above the soffit; G 0.6 and
// Q 0.2 t/m²; C40 (class value 400); 3/8" Grade270 strand (0.953 cm,
// 0.548 cm², fpu 18600.3); span 6.1 m on a 0.1 m support (clear 6.0 m);
// clear width 5 m; S420 and C25 for the joint.
PanelTrialInput HandPanel() {
    PanelTrialInput in;
    in.H = 15;
    in.htop = 5;
    in.B = 1.2;
    in.PanelWeight = 300;
    in.Ay = 1400;
    in.Iy = 30000;
    in.Yalt = 7.2;
    in.G = 0.6;
    in.Q = 0.2;
    in.L = 6.1;
    in.a = 0.1;
    in.W = 5.0;
    in.fc = 400;
    in.Es = 2000000;
    in.fpu = 18600.3;
    in.d = 0.953;
    in.A = 0.548;
    in.ProjectSteelStrength = 4200;
    in.ProjectConcreteStrength = 250;
    return in;
}

// Keeps the results of all four stages, so a test can trace a final code back to the loss or
// stress behind it.
struct TrialRun {
    PanelTrial t;
    PanelLosses l;
    PanelStresses s;
    PanelChecks c;
};

TrialRun RunTrial(const PanelTrialInput& in) {
    TrialRun r;
    r.t = FormPanelTrial(in);
    r.l = PanelPrestressLosses(r.t);
    r.s = PanelStressChecks(r.t, r.l);
    // The stress code is handed on, so the code that comes out covers both sets of checks. This
    // call must therefore come after the stress checks.
    r.c = PanelStrengthChecks(r.t, r.l, r.s, r.s.FailureCode);
    return r;
}

TEST(PrestressedPanelTest, HandPanelSectionAndStrandCount) {
    const PanelTrial t = FormPanelTrial(HandPanel());
    ASSERT_TRUE(t.Usable);
    EXPECT_NEAR(t.lnet, 6.0, 1e-12);
    EXPECT_EQ(t.hpas, 2.0);
    EXPECT_NEAR(t.Gkaplama, 0.18, 1e-12);
    // Area-weighted centroid of panel and topping: (1400 × 7.2 + 600 × 17.5) / 2000 = 10.29 cm
    // above the soffit. The topping counts at its full 5 × 120 cm, with no reduction for its
    // weaker concrete.
    EXPECT_NEAR(t.Ykalt, 10.29, 1e-9);
    // Parallel-axis sum: 30000 + 1400 × 3.09² for the panel, 1250 + 600 × 7.21² for the topping.
    EXPECT_NEAR(t.Ik, 75807.8, 1e-6);
    // Differs from Ik only in the panel's lever arm, which is (20 - 10.29) - 7.2 = 2.51 cm instead
    // of 3.09. The topping terms are the same.
    EXPECT_NEAR(t.Ik2, 71260.6, 1e-6);
    // Centroid height less hpas less half a strand: 7.2 - 2.0 - 0.4765.
    EXPECT_NEAR(t.ef, 4.7235, 1e-12);
    EXPECT_NEAR(t.Ff, 27211.8297, 1e-3);
    // Initial force of one strand, 0.65 × 18600.3 × 0.548. Ff17 below is this force less 17 %,
    // 5499.1.
    EXPECT_NEAR(t.F01, 6625.42686, 1e-5);
    // Ff / Ff17 = 4.95: the minimum of 8 strands.
    EXPECT_EQ(t.n, 8);
}

TEST(PrestressedPanelTest, HandPanelLosses) {
    const TrialRun r = RunTrial(HandPanel());
    const PanelLosses& l = r.l;
    EXPECT_NEAR(l.fcir, 0.61407458, 1e-7);
    EXPECT_NEAR(l.ES, 3.62474342, 1e-7);
    EXPECT_NEAR(l.fcds, 0.36268261, 1e-7);
    EXPECT_NEAR(l.CR, 2.85380058, 1e-7);
    // Panel area over the perimeter of its enclosing rectangle, in inches: 1400 / (2 × (120 + 15))
    // / 2.54.
    EXPECT_NEAR(l.Kv, 2.04141149, 1e-7);
    EXPECT_NEAR(l.SH, 9.20831397, 1e-7);
    EXPECT_NEAR(l.RE, 2.31743861, 1e-7);
    // The sum of ES, CR, SH and RE, in ksi.
    EXPECT_NEAR(l.TOK, 18.00429658, 1e-7);
    // TOK as a share of the initial stress 0.65·fpu, about 171.9 ksi.
    EXPECT_NEAR(l.loss, 0.10473065, 1e-7);
    // Force of the 8 strands after the computed losses: 8 × 6625.43 × (1 - 0.10473). P0 on the
    // next line takes a flat 10 % instead, so the two differ whenever the loss is above the
    // minimum.
    EXPECT_NEAR(l.Ps, 47452.3328, 1e-3);
    EXPECT_NEAR(l.P0, 47703.0734, 1e-3);
    // Transfer length of 50 strand diameters, in metres.
    EXPECT_NEAR(l.lt, 0.4765, 1e-12);
}

TEST(PrestressedPanelTest, LossesBelowTenPercentAreRaisedToTen) {
    // The reduced steel modulus of a user-defined steel: TOK 6.87 ksi, below
    // 10 % of 0.65·fpu.
    PanelTrialInput in = HandPanel();
    // ES, CR and SH scale with the steel modulus, here by 0.275, while RE rises slightly as they
    // shrink. The total is then about 4 % of the initial stress.
    in.Es = 550000;
    const TrialRun r = RunTrial(in);
    EXPECT_NEAR(r.l.TOK, 6.87243156, 1e-7);
    // Compared exactly, because the minimum replaces the computed ratio.
    EXPECT_EQ(r.l.loss, 0.10);
    EXPECT_NEAR(r.l.Ffl, 0.9 * r.t.F01, 1e-9);
    EXPECT_NEAR(r.l.Ps, r.l.P0, 1e-9);
}

TEST(PrestressedPanelTest, HandPanelStresses) {
    const TrialRun r = RunTrial(HandPanel());
    const PanelStresses& s = r.s;
    // 0.60 × 356.9 kg/cm², which is 35 MPa, 5 MPa below the class. The service limits use the full
    // 40 MPa: 0.45 × 407.9 = 183.5. Both lower limits are -1.6 times the root of their strength in
    // kg/cm².
    EXPECT_NEAR(s.TransferUpper, 214.140405, 1e-5);
    EXPECT_NEAR(s.TransferLower, -30.226904, 1e-5);
    EXPECT_NEAR(s.ServiceUpper, 183.548918, 1e-5);
    EXPECT_NEAR(s.ServiceLower, -32.313920, 1e-5);
    // stress and outcome of checks 1 to 11 (0 first line, 1 second line).
    const struct {
        double f;
        PanelStressOutcome o;
    } expected[11] = {
        {76.5758737, PanelStressOutcome::WithinUpper}, {-11.9704801, PanelStressOutcome::AboveLower},
        {63.6249439, PanelStressOutcome::WithinUpper}, {63.6249439, PanelStressOutcome::WithinUpper},
        {0.5486627, PanelStressOutcome::WithinUpper},  {0.5486627, PanelStressOutcome::WithinUpper},
        {49.2717360, PanelStressOutcome::WithinUpper}, {17.6090024, PanelStressOutcome::WithinUpper},
        {48.1486212, PanelStressOutcome::WithinUpper}, {3.6255942, PanelStressOutcome::WithinUpper},
        {26.2834695, PanelStressOutcome::WithinUpper},
    };
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(s.Checks[i].Number, i + 1);
        EXPECT_NEAR(s.Checks[i].Stress, expected[i].f, 1e-6);
        EXPECT_EQ(s.Checks[i].Outcome, expected[i].o);
    }
    // Checks 3 and 4 have the same stress, 63.62, so only this flag shows that they belong to
    // different load stages.
    EXPECT_TRUE(s.Checks[2].Service);
    EXPECT_FALSE(s.Checks[3].Service);
    EXPECT_EQ(s.FailureCode, 0);
}

TEST(PrestressedPanelTest, StressOutcomeAtTheLimits) {
    const struct {
        double f, upper, lower;
        PanelStressOutcome o;
    } cases[] = {
        {100, 100, -30, PanelStressOutcome::WithinUpper},  // exactly the upper limit passes
        {0, 100, -30, PanelStressOutcome::AboveLower},     // 0 goes to the second test
        {-30, 100, -30, PanelStressOutcome::Failed},       // exactly the lower limit fails
        {-29.999, 100, -30, PanelStressOutcome::AboveLower},
        {100.001, 100, -30, PanelStressOutcome::Failed},  // compression above the upper limit fails
        {0, 100, 0, PanelStressOutcome::Failed},
        {std::numeric_limits<double>::quiet_NaN(), 100, -30, PanelStressOutcome::Failed},
    };
    // Stresses above 0 are held against the upper limit, and the rest must lie strictly above the
    // lower one. With a lower limit of 0, a stress of 0 therefore passes neither test. NaN fails
    // both comparisons and must end as Failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(ClassifyPanelStress(c.f, c.upper, c.lower), c.o);
    }
}

TEST(PrestressedPanelTest, CheckLinesNameTheirStress) {
    EXPECT_STREQ(PanelStressCheckLines(1).FirstLine, "0< falton <  0.60·fck_transfer  >> fealton=");
    EXPECT_STREQ(PanelStressCheckLines(3).SecondLine, "   falts > -1.6·ûfck_servis      ò");
    EXPECT_STREQ(PanelStressCheckLines(11).FailureLine, "Serviste topping ust gerilmesi sınırı geçiyor ñ");
    // Only the support service checks 3 and 5 end without a limit to print.
    for (std::int32_t k = 1; k <= 11; ++k) {
        const std::string first = PanelStressCheckLines(k).FirstLine;
        EXPECT_EQ(first.back() == '=', k != 3 && k != 5) << k;
    }
}

TEST(PrestressedPanelTest, HandPanelStrengthShearAndDeflection) {
    const TrialRun r = RunTrial(HandPanel());
    const PanelChecks& c = r.c;
    // (1.4 × 0.6 + 1.6 × 0.2) × 1.2 m = 1.392 t/m, times 6.0² / 8. The factors are the input's
    // defaults, as HandPanel sets none.
    EXPECT_NEAR(c.Mu, 6.264, 1e-9);
    EXPECT_NEAR(c.rhoP, 0.00208481943, 1e-10);
    EXPECT_NEAR(c.fps, 18017.7836304, 1e-6);
    // Stress block depth: 8 × 0.548 × 18017.8 / (0.85 × 407.9 × 120).
    EXPECT_NEAR(c.ac, 1.8985954, 1e-6);
    EXPECT_NEAR(c.PhiMn, 11.7827607, 1e-6);
    EXPECT_TRUE(c.StrengthPasses);
    // The modulus of rupture 0.62276·√40 MPa enters as 40.2 kg/cm².
    EXPECT_NEAR(c.Mcr, 8.8540253, 1e-6);
    // 1.2·Mcr = 10.62 t·m stays below φMn = 11.78.
    EXPECT_TRUE(c.DuctilityPasses);
    // lnet 6.0 m: rows at x = 0.1 to 3.0 m.
    ASSERT_EQ(c.Rows.size(), 30u);
    EXPECT_NEAR(c.Rows.back().x, 3.0, 0);
    // Transfer factor (x + 10) / 47.65 up to x = 37.65 cm, then 1.
    EXPECT_NEAR(c.Rows[0].TransferFactor, 20 / 47.65, 1e-12);
    EXPECT_NEAR(c.Rows[2].TransferFactor, 40 / 47.65, 1e-12);
    // At x = 40 cm the formula would give 50 / 47.65 = 1.049, so this is the first row where the
    // cap acts.
    EXPECT_EQ(c.Rows[3].TransferFactor, 1);
    EXPECT_NEAR(c.Rows[0].fpc, 4.5364074, 1e-6);
    EXPECT_NEAR(c.Rows[0].fpe, 36.8051987, 1e-6);
    EXPECT_NEAR(c.Rows[0].Mcr, 447495.890, 1e-3);
    EXPECT_NEAR(c.Rows[0].PhiVcw, 12901.1101, 1e-3);
    EXPECT_NEAR(c.Rows[0].PhiVci, 40972.1845, 1e-3);
    EXPECT_NEAR(c.Rows[0].Vc, 5988.12517, 1e-4);  // φVcimin
    // 1.392 t/m × (3.0 - 0.1) m. The joint check takes this first-row shear as Vd1.
    EXPECT_NEAR(c.Rows[0].Vu, 4.0368, 1e-9);
    EXPECT_NEAR(c.Rows[29].Vu, 0, 1e-12);
    for (const auto& row : c.Rows) EXPECT_TRUE(row.Passes) << row.x;
    EXPECT_NEAR(c.Vd1, 4.0368, 1e-9);
    EXPECT_NEAR(c.fyd, 365.217391, 1e-6);
    EXPECT_NEAR(c.minAsw, 5.75, 1e-9);
    // Proportional to the clear width W, here 5 m. The narrow-joint cases further down rely on
    // this: 0.4 m leaves 3.67 t.
    EXPECT_NEAR(c.Vr, 45887.2296, 1e-3);
    EXPECT_NEAR(c.As1, 1.08394303, 1e-8);
    // The larger of As1 and the minimum is adopted. As1 follows Vd1, so it governs only under
    // heavy load.
    EXPECT_EQ(c.AsAdopted, c.minAsw);
    EXPECT_TRUE(c.HorizontalShearPasses);
    const PanelDeflections& d = c.Deflection;
    // Negative because the prestress bends the panel upwards, against the loads.
    EXPECT_NEAR(d.Ongerme, -0.99753397, 1e-8);
    // 0.3 t/m² on a 1.2 m panel is 3.6 kg/cm: 5·3.6·600⁴/(384·Eci·Iy).
    EXPECT_NEAR(d.Panel, 0.59765586, 1e-8);
    EXPECT_NEAR(d.ToppingAni, 0.22987792, 1e-8);
    EXPECT_NEAR(d.KaplamaIlk, 0.14516446, 1e-8);
    // Same stiffness as the line above, so the two deflections are in the ratio of their loads,
    // 0.2 to 0.18.
    EXPECT_NEAR(d.HareketliAni, 0.16129384, 1e-8);
    EXPECT_NEAR(d.Final, 0.68016118, 1e-8);
    EXPECT_NEAR(c.DeflectionLimit, 600.0 / 360, 1e-12);
    EXPECT_EQ(c.FailureCode, 0);
    EXPECT_TRUE(c.Accepted);
}

TEST(PrestressedPanelTest, FailureCodeIsTheLastFailedCheck) {
    // Heavier live loads need more strands; the prestress overloads the
    // transfer stresses, then the shear rows and the strength give way.
    const struct {
        const char* name;
        std::function<void(PanelTrialInput&)> change;
        std::int32_t n, stressCode, code;
        bool strength, accepted;
        double As;  // reinforcement adopted for the joint
    } cases[] = {
        {"hand panel", [](PanelTrialInput&) {}, 8, 0, 0, true, true, 5.75},
        // falton 274.9 above the transfer limit 214.1 fails check 1; the last
        // failed stress check is the topping (11); shear rows fail (14).
        {"Q 3.0", [](PanelTrialInput& in) { in.Q = 3.0; }, 26, 11, 14, true, false, 5.75},
        {"Q 3.6", [](PanelTrialInput& in) { in.Q = 3.6; }, 30, 11, 14, false, false, 6.16726209},
        // Clear width 0.4 m: Vr 3.67 t below Vd1 4.04 t.
        {"narrow joint", [](PanelTrialInput& in) { in.W = 0.4; }, 8, 0, 15, true, false, 5.75},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PanelTrialInput in = HandPanel();
        k.change(in);
        const TrialRun r = RunTrial(in);
        EXPECT_EQ(r.t.n, k.n);
        EXPECT_EQ(r.s.FailureCode, k.stressCode);
        // With Q 3.6 the strength fails too, but the shear rows are checked later and their 14
        // remains. That is why StrengthPasses is compared separately.
        EXPECT_EQ(r.c.FailureCode, k.code);
        EXPECT_EQ(r.c.StrengthPasses, k.strength);
        EXPECT_EQ(r.c.Accepted, k.accepted);
        // At Q 3.6, Vd1 is 22.97 t and As1 = 1.0839 × 22.97 / 4.0368 = 6.167, above the 5.75
        // minimum. At Q 3.0 it is 5.27, so the minimum holds.
        EXPECT_NEAR(r.c.AsAdopted, k.As, 1e-7);
    }
    PanelTrialInput in = HandPanel();
    in.Q = 3.0;
    const TrialRun r = RunTrial(in);
    EXPECT_NEAR(r.s.Checks[0].Stress, 274.9172796, 1e-6);
    // The code for this run is 11, so the failure of check 1 can be seen only in its own outcome.
    EXPECT_EQ(r.s.Checks[0].Outcome, PanelStressOutcome::Failed);
    EXPECT_NEAR(r.c.Deflection.Final, 2.04049436, 1e-7);
}

TEST(PrestressedPanelTest, ShortClearSpanHasNoTableRows) {
    PanelTrialInput in = HandPanel();
    in.L = 0.25;  // lnet 0.15 m: x = 0.1 is already beyond lnet / 2
    const TrialRun r = RunTrial(in);
    // Rows are empty for an unusable trial as well, so this separates a short but valid span from
    // a rejected one.
    ASSERT_TRUE(r.t.Usable);
    EXPECT_TRUE(r.c.Rows.empty());
    // Without a first row there is no shear to take over. Vd1 and As1 stay 0 and the joint passes.
    EXPECT_EQ(r.c.Vd1, 0);
    EXPECT_EQ(r.c.As1, 0);
    EXPECT_TRUE(r.c.HorizontalShearPasses);
}

TEST(PrestressedPanelTest, ZeroFactoredMomentIncrementKeepsVciFinite) {
    PanelTrialInput in = HandPanel();
    in.Q = 0;
    // With no live load and a dead load factor of 1, the factored moment exceeds the unfactored
    // one by nothing. That increment is a divisor in Vci, so it is held at 0.001.
    in.GammaG = 1;
    const TrialRun r = RunTrial(in);
    ASSERT_EQ(r.c.Rows.size(), 30u);
    for (const auto& row : r.c.Rows) {
        EXPECT_EQ(row.Mmax, 0.001);
        EXPECT_TRUE(std::isfinite(row.PhiVci));
        EXPECT_EQ(row.Vc, r.c.PhiVcimin);
    }
}

TEST(PrestressedPanelTest, UnusableInputsFailTheTrialWithoutDividingByZero) {
    const struct {
        const char* name;
        std::function<void(PanelTrialInput&)> change;
    } cases[] = {
        {"zero span", [](PanelTrialInput& in) { in.L = 0; }},
        {"span within the support", [](PanelTrialInput& in) { in.L = 0.1; }},
        {"zero strand area", [](PanelTrialInput& in) { in.A = 0; }},
        {"strand of next to no area", [](PanelTrialInput& in) { in.A = 1e-12; }},
        {"zero strand diameter", [](PanelTrialInput& in) { in.d = 0; }},
        {"zero area", [](PanelTrialInput& in) { in.Ay = 0; }},
        {"zero inertia", [](PanelTrialInput& in) { in.Iy = 0; }},
        {"zero centroid height", [](PanelTrialInput& in) { in.Yalt = 0; }},
        {"centroid at the top", [](PanelTrialInput& in) { in.Yalt = in.H; }},
        {"zero panel width", [](PanelTrialInput& in) { in.B = 0; }},
        {"zero fpu", [](PanelTrialInput& in) { in.fpu = 0; }},
        {"concrete below the transfer strength", [](PanelTrialInput& in) { in.fc = 40; }},
        {"zero steel strength", [](PanelTrialInput& in) { in.ProjectSteelStrength = 0; }},
        {"strand above the section",
         [](PanelTrialInput& in) {
             // The strand centre lies 2.0 + 0.4765 cm above the soffit, outside a 2 cm section
             // without topping. Yalt = 1 keeps the centroid inside, so the strand position alone
             // makes the trial unusable.
             in.H = 2;
             in.Yalt = 1;
             in.htop = 0;
         }},
    };
    // The strand of 1e-12 cm² is not zero, yet it would call for some 2.7e12 strands, more than a
    // 32-bit count can hold. A test for zero alone would let it through.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PanelTrialInput in = HandPanel();
        k.change(in);
        // All four stages still run, so each must accept an unusable trial and pass the rejection
        // on.
        const TrialRun r = RunTrial(in);
        EXPECT_FALSE(r.t.Usable);
        EXPECT_EQ(r.s.FailureCode, kPanelUnusableTrial);
        EXPECT_EQ(r.c.FailureCode, kPanelUnusableTrial);
        EXPECT_FALSE(r.c.Accepted);
        EXPECT_TRUE(r.c.Rows.empty());
        EXPECT_EQ(r.l.Ps, 0);
        for (const auto& c : r.s.Checks) EXPECT_EQ(c.Outcome, PanelStressOutcome::Failed);
    }
}

TEST(PrestressedPanelTest, WithoutToppingTheCompositeIsThePanel) {
    PanelTrialInput in = HandPanel();
    in.htop = 0;
    const TrialRun r = RunTrial(in);
    ASSERT_TRUE(r.t.Usable);
    EXPECT_NEAR(r.t.Ykalt, in.Yalt, 1e-12);
    EXPECT_NEAR(r.t.Ik, in.Iy, 1e-9);
    // Ik2 keeps its panel term about the composite top.
    EXPECT_NEAR(r.t.Ik2, in.Iy + in.Ay * std::pow(in.H - 2 * in.Yalt, 2), 1e-9);
    EXPECT_TRUE(std::isfinite(r.c.Deflection.Final));
    for (const auto& c : r.s.Checks) EXPECT_TRUE(std::isfinite(c.Stress));
}

}  // namespace

namespace {

using namespace engineering;

// The strand sizes 1 to 6: diameter, Grade250 and Grade270 areas, sixteenths of an inch.
const PanelStrand kStrands[6] = {{0.635, 0.2322, 0, 4},       {0.794, 0.3742, 0, 5},   {0.953, 0.5161, 0.5484, 6},
                                 {1.111, 0.6968, 0.7418, 7}, {1.27, 0.929, 0.9871, 8}, {1.524, 1.3035, 1.4, 10}};

TEST(PrestressedPanelTest, StrandSizesAreTriedUntilOneIsAccepted) {
    // Sizes 1 and 2 (Grade250) fail the cracking moment (1.2·Mcr 8.10 and
    // 8.01 t·m above φMn 7.82 and 7.72); size 3 (Grade270) is accepted.
    for (std::int32_t first : {0, 1, 2, 3}) {
        SCOPED_TRACE(first);
        // A start of 0 is treated as size 1. Sizes count from 1, so size 3 is kStrands[2].
        const PanelDesign d = DesignPanelStrands(HandPanel(), first, kStrands);
        EXPECT_EQ(d.Size, 3);
        EXPECT_EQ(d.Grade, 2);
        EXPECT_EQ(d.Trial.n, 8);
        EXPECT_EQ(d.Trial.In.fpu, kPanelFpuGrade270);
        EXPECT_EQ(d.Trial.In.A, 0.5484);
        // Slightly below the hand panel's 0.68016, because the table's strand area is 0.5484
        // instead of 0.548.
        EXPECT_NEAR(d.Checks.Deflection.Final, 0.67986993, 1e-8);
    }
    PanelTrialInput in = HandPanel();
    const PanelDesign one = DesignPanelStrands(in, 1, kStrands);
    in.d = 0.635;
    in.A = 0.2322;
    in.fpu = kPanelFpuGrade250;
    // Repeats the size 1 trial by itself to show why the search moves on: φMn 7.82 is below
    // 1.2·Mcr 8.10, which gives code 13.
    const TrialRun first = RunTrial(in);
    EXPECT_EQ(first.c.FailureCode, 13);
    EXPECT_NEAR(first.c.PhiMn, 7.81922806, 1e-7);
    EXPECT_EQ(first.t.n, 13);
    EXPECT_EQ(one.Size, 3);
}

TEST(PrestressedPanelTest, EverySizeFailingGivesSizeSeven) {
    PanelTrialInput in = HandPanel();
    in.W = 0.1;  // the joint fails at every size (Vr 0.92 t)
    for (std::int32_t first : {6, 9}) {
        SCOPED_TRACE(first);
        const PanelDesign d = DesignPanelStrands(in, first, kStrands);
        // One past the last size means none was accepted. Trial and Checks still hold the last
        // attempt, so Size must be tested before they are used as a design. A start of 9 is
        // brought back to 6.
        EXPECT_EQ(d.Size, 7);
        EXPECT_EQ(d.Grade, 2);
        EXPECT_EQ(d.Trial.In.d, 1.524);  // the one trial, size 6
        EXPECT_EQ(d.Checks.FailureCode, 15);
    }
    EXPECT_EQ(DesignPanelStrands(in, 1, kStrands).Size, 7);
    // Unusable at every size: no division, size 7.
    PanelTrialInput zero = HandPanel();
    zero.L = 0;
    const PanelDesign d = DesignPanelStrands(zero, 1, kStrands);
    EXPECT_EQ(d.Size, 7);
    EXPECT_EQ(d.Checks.FailureCode, kPanelUnusableTrial);
}

TEST(PrestressedPanelTest, DeflectionLimitField) {
    const struct {
        double lnet;
        std::int16_t field;
    } cases[] = {{6.0, 167}, {-6.0, 167}, {0, 0}, {3.6, 100}, {1079.0, 29972}, {1080.0, 0}, {5000.0, 0}};
    // The field is lnet / 360 in hundredths of a centimetre, rounded and without sign: 6.0 m gives
    // 1.667 cm, so 167. 1079 m still gives 29972, but 1080 m would reach 30000 and gives 0, which
    // keeps larger spans from overflowing 16 bits.
    for (const auto& c : cases) EXPECT_EQ(PanelDeflectionLimitField(c.lnet), c.field) << c.lnet;
}

}  // namespace
