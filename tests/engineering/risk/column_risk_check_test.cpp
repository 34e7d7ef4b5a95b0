// The column check of the risky-building rules that the viewer's report and
// the printed check share: one column worked by hand (legs from the tie
// code, shear capacity, class, the +X row's N, Mgqe, guarded Mr and limits),
// the jacket under both rule sets, the elongated-column orientation under
// both, the wall-like shear factor and a section without area.

#include "engineering/risk/column_risk_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engineering::risk {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnRiskCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 40 x 60 rectangle (long in Y): ties ø10/10 with 10 cm end
        // zones, one cross tie each way (code 11).
        bars.Set(VR::TieDiameter, std::int16_t{10});
        bars.Set(VR::TieSpacing, std::int16_t{10});
        bars.Set(VR::TieSpacingConfined, std::int16_t{10});
        bars.Set(VR::TieLegCode, std::int16_t{11});
        rec.Set(VM::AxialForce, 1, 100.0f);
        rec.Set(VM::AxialForce, 2, 20.0f);
        rec.Set(VM::AxialForce, 10, 60.0f);  // +X
        rec.Set(VM::TopMomentX, 1, 5.0f);
        rec.Set(VM::TopMomentX, 2, 1.0f);
        rec.Set(VM::TopMomentX, 10, 20.0f);
        rec.Set(VM::BottomMomentX, 1, -4.0f);
        rec.Set(VM::BottomMomentX, 2, -1.0f);
        rec.Set(VM::BottomMomentX, 10, 22.0f);
        in.Kind = 1;
        in.Own = {200, 2200};
        in.Partner = {300, 4200};
        in.Area = 2400;
        in.Bx = 40;
        in.By = 60;
        in.Cover = 3;
        in.HookOption = 1;
        in.LiveLoadFactor = 0.3;
        in.CeX = in.CeY = 1.0;
        in.Rx = in.Ry = 8;
        in.BalancedShear = {0, 10, 12, 8, 9};
        in.Forces = &rec;
        in.Bars = &bars;
    }
    VM rec;
    VR bars;
    ColumnRiskInputs in;
};

TEST_F(ColumnRiskCheckTest, AnOrdinaryColumnWorkedByHand) {
    for (const ColumnRiskRules& rules : {ViewerColumnRiskRules, PrintedColumnRiskRules}) {
        const ColumnRiskResult k = CheckColumnRisk(in, rules);
        // Legs 2·1 + 2 = 4 each way, Ash = 0.00785·10²·4 = 3.14 cm².
        EXPECT_DOUBLE_EQ(k.LegsX, 4);
        EXPECT_DOUBLE_EQ(k.LegsY, 4);
        EXPECT_NEAR(k.AshX, 3.14, 1e-12);
        // fctm = 1.106·√200 = 15.6412; Vcr = 0.65·15.6412·2400/1000·(1 + 0.7·120/2400) = 25.2543.
        const double vcr = 0.65 * 15.641202 * 2.4 * 1.035;
        EXPECT_NEAR(k.Vcr, vcr, 1e-4);
        // Vr,x = 0.8·Vcr + 3.14·40·2200/10/1000 = 20.2034 + 27.632.
        EXPECT_NEAR(k.VrX, 0.8 * vcr + 27.632, 1e-4);
        EXPECT_NEAR(k.VrY, 0.8 * vcr + 41.448, 1e-4);
        // Ductile: 3.14 >= 0.06·10·(40 − 6)·200/2200 = 1.8545 with the hooks;
        // Ve/Vr = 12/47.835 = 0.25 < 0.7: class A.
        EXPECT_EQ(k.Ductile, 1);
        EXPECT_EQ(k.Class, 1);
        // Row +X: N = 100 + 0.3·20 + 60/6 = 116; M1 = 5 + 0.3 + 20 = 25.3,
        // M2 = −4 − 0.3 + 22 = 17.7; no curve: Mr = 2.53 and m = 10.
        const ColumnRiskRow& w = k.Rows[2];
        EXPECT_NEAR(w.N, 116, 1e-4);
        EXPECT_NEAR(w.Moment, 25.3, 1e-4);
        EXPECT_NEAR(w.Capacity, 2.53, 1e-5);
        EXPECT_NEAR(w.M, 10, 1e-9);
        // ν = 116000/200/2400 = 0.24167: class A limits 5 − 0.14167·5 = 4.2917
        // and 0.035 − 0.14167·0.045 = 0.028625.
        EXPECT_NEAR(w.Nu, 0.241667, 1e-6);
        EXPECT_NEAR(w.Limits.MomentLimit, 4.291667, 1e-6);
        EXPECT_NEAR(w.Limits.DriftLimit, 0.028625, 1e-6);
        EXPECT_TRUE(w.OverMoment);
        EXPECT_FALSE(w.OverDrift);  // no drift height
        EXPECT_TRUE(k.OverMoment);
    }
}

TEST_F(ColumnRiskCheckTest, AJacketByEachRuleSet) {
    in.Kind = 3;
    in.Jacket = true;
    in.LegsX = in.LegsY = 2;
    const ColumnRiskResult viewer = CheckColumnRisk(in, ViewerColumnRiskRules);
    const ColumnRiskResult printed = CheckColumnRisk(in, PrintedColumnRiskRules);
    // The concrete is the jacketed column's in both.
    EXPECT_DOUBLE_EQ(viewer.Fc, 300);
    EXPECT_DOUBLE_EQ(printed.Fc, 300);
    // The ties' steel: the partner's on screen, the jacket's own in print.
    EXPECT_DOUBLE_EQ(viewer.Fy, 4200);
    EXPECT_DOUBLE_EQ(printed.Fy, 2200);
    // Mr 2.53 times 0.9 on screen: m = 25.3/2.277 = 11.11; in print 10.
    EXPECT_NEAR(viewer.Rows[2].M, 10 / 0.9, 1e-9);
    EXPECT_NEAR(printed.Rows[2].M, 10, 1e-9);
    // A polygon keeps the legs of its section geometry.
    EXPECT_DOUBLE_EQ(viewer.LegsX, 2);
}

// 150 >= 5 x 25 and 125 >= 5 x 25 are wall-like; 120 < 125 is not, so a
// 25 x 120 keeps what its section geometry gave it (0, or 2 for a column
// the table holds as a wall along Y; 1 along X).
TEST(ColumnRiskOrientation, ElongatedColumnsOrTheFlagOfTheSection) {
    struct Case {
        double bx, by;
        std::int32_t stored, expected;
    } cases[] = {{150, 25, 0, 1}, {25, 150, 0, 2}, {25, 120, 0, 0}, {25, 120, 2, 2}, {120, 25, 1, 1}, {125, 25, 0, 1}, {25, 150, 1, 2}};
    for (const Case& c : cases) EXPECT_EQ(ElongatedColumnOrientation(c.bx, c.by, c.stored), c.expected) << c.bx << "x" << c.by;
}

TEST(ColumnRiskShear, WallLikeDemandsFromTheRecord) {
    EXPECT_DOUBLE_EQ(WallShearFactor(3, 8, false), 3);
    EXPECT_DOUBLE_EQ(WallShearFactor(5, 8, false), 4);
    EXPECT_DOUBLE_EQ(WallShearFactor(3, 8, true), 4);
    VM rec;
    rec.Set(VM::ShearX, 1, 2.0f);
    rec.Set(VM::ShearX, 2, 1.0f);
    rec.Set(VM::ShearX, 9, -3.0f);
    rec.Set(VM::ShearX, 10, 4.0f);
    rec.Set(VM::ShearY, 1, -1.0f);
    rec.Set(VM::ShearY, 12, 2.0f);
    const auto v = RecordShearDemands(rec, 0.5, 2, 3);
    EXPECT_DOUBLE_EQ(v[1], 2.5 + 3 * 2);
    EXPECT_DOUBLE_EQ(v[2], 2.5 + 4 * 2);
    EXPECT_DOUBLE_EQ(v[3], 1);
    EXPECT_DOUBLE_EQ(v[4], 1 + 2 * 3);
}

TEST_F(ColumnRiskCheckTest, ASectionWithoutAreaGivesNoVerdictAndNoSums) {
    in.Area = 0;
    const ColumnRiskResult k = CheckColumnRisk(in, ViewerColumnRiskRules);
    EXPECT_FALSE(k.Rows[2].Defined);
    EXPECT_FALSE(k.OverMoment);
    float all[5] = {}, over[5] = {}, drift[5] = {};
    AddRowShears(k.Rows[2], 2, {all, over, drift});
    EXPECT_FLOAT_EQ(all[2], 0);
    in.Area = 2400;
    const ColumnRiskResult d = CheckColumnRisk(in, PrintedColumnRiskRules);
    AddRowShears(d.Rows[2], 2, {all, over, drift});
    EXPECT_FLOAT_EQ(all[2], 12);
    EXPECT_FLOAT_EQ(over[2], 12);  // over m
    EXPECT_FLOAT_EQ(drift[2], 0);
}

// The limits of a wall section's row: the wall limit rule, then the
// participation rule for the rows along the wall. ν, τ and Ve/Vr are set
// through a section of 1000 cm² with fc = fct = 100.
RiskLimits WallRowLimits(std::int32_t cls, double nu, double tau, std::int32_t zone, std::int32_t orientation, bool alongX,
                         double veOverVr, double storeyDrift, double participation, bool rules2019) {
    MemberRiskRowInputs in;
    in.Row = alongX ? 2 : 4;
    in.Area = 1000;
    in.Fc = in.Fct = 100;
    in.N = nu * 100;
    in.Ve = tau * 100;
    in.Vr = in.Ve / veOverVr;
    in.WallSection = true;
    in.Class = cls;
    in.Orientation = orientation;
    in.BoundaryZone = zone;
    in.StoreyDrift = storeyDrift;
    in.Participation = participation;
    in.Rules2019 = rules2019;
    return MemberRiskRow(in).Limits;
}

TEST(WallRiskRow, TheRowLimitsWorkedByHand) {
    struct Case {
        int cls;
        double nu, tau;
        int zone;
        double m, d;
    };
    for (const Case& c : std::vector<Case>{{1, 0.05, 0.5, 1, 6.0, 0.03},
                                           {1, 0.05, 1.1, 1, 4.75, 0.0225},
                                           {1, 0.05, 1.5, 1, 3.5, 0.015},
                                           {1, 0.175, 0.9, 0, 3.0, 0.0125},
                                           {1, 0.25, 0.5, 0, 2.0, 0.010},
                                           {1, 0.1, 0.5, 0, 4.0, 0.015},
                                           {2, 0.4, 1.1, 1, 3.0, 0.015},
                                           {2, 0.4, 0.9, 0, 4.0, 0.02},
                                           {2, 0.4, 1.3, 0, 2.0, 0.01}}) {
        // A wall along Y judged in an X row: the participation rule never applies.
        const RiskLimits l = WallRowLimits(c.cls, c.nu, c.tau, c.zone, 2, true, 0.5, 0.001, 0.9, false);
        EXPECT_NEAR(l.MomentLimit, c.m, 1e-9) << c.cls << " " << c.nu << " " << c.tau;
        EXPECT_NEAR(l.DriftLimit, c.d, 1e-9) << c.cls << " " << c.nu << " " << c.tau;
    }
    // A wall along X, X drift 0.005, participation 0.55: 2013 lifts its X rows even above Ve/Vr 1.
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 1.4, 0.005, 0.55, false).MomentLimit, 100.0);
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, false, 1.4, 0.005, 0.55, false).MomentLimit, 4.0);
    // 2019: 0.45 only below Ve/Vr 1; 0.40 exactly keeps the limits; a drift of 0.0075 never lifts.
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 0.9, 0.005, 0.45, true).MomentLimit, 100.0);
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 1.0, 0.005, 0.45, true).MomentLimit, 4.0);
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 0.9, 0.005, 0.40, true).MomentLimit, 4.0);
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 0.9, 0.0075, 0.9, false).MomentLimit, 4.0);
    // 2013 takes 0.5: 0.45 keeps the limits.
    EXPECT_EQ(WallRowLimits(2, 0.1, 0.5, 0, 1, true, 0.8, 0.005, 0.45, false).MomentLimit, 4.0);
    const RiskLimits lifted = WallRowLimits(1, 0.05, 0.5, 1, 2, false, 0.5, 0.005, 0.6, false);
    EXPECT_EQ(lifted.MomentLimit, 100.0);
    EXPECT_NEAR(lifted.DriftLimit, 0.03, 1e-12);  // the drift limit never changes
}

// The drift of a row: |u1 − u2| times the caller's factor (the viewer's
// walls take Ce, the columns and the printed walls R) over the height.
TEST(WallRiskRow, DriftTakesTheCallersFactor) {
    MemberRiskRowInputs in;
    in.Area = 1000;
    in.Fc = in.Fct = 100;
    in.WallSection = true;
    in.Displacement = 0.002;
    in.DriftFactor = 2.5;
    in.Height = 3;
    EXPECT_NEAR(MemberRiskRow(in).Drift, 0.002 * 2.5 / 3, 1e-15);
    in.Height = 0;
    EXPECT_EQ(MemberRiskRow(in).Drift, 0);
    EXPECT_FALSE(MemberRiskRow(in).OverDrift);
}

}  // namespace
}  // namespace engineering::risk
