// A shear-wall panel's plan from its beam line (both axis families, the
// centre moved by the support offsets) and the factor of the bar loss.

#include "engineering/walls/panel_moment_terms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_state.h"

namespace {

using B = model::BeamRecord;

class PanelPlan : public testing::Test {
protected:
    void SetUp() override {
        common::Axes = common::AxisState{};
        auto& x = common::Axes.XAxisTable;
        auto& y = common::Axes.YAxisTable;
        x[1] = {0, 0, "1"};    // x = 0
        x[2] = {0, 5, "2"};    // x = 5
        x[3] = {0.5, 1, "3"};  // x = 0.5·y + 1
        y[1] = {0, 0, "A"};    // y = 0
        y[2] = {0, 4, "B"};    // y = 4
    }
    void TearDown() override { common::Axes = common::AxisState{}; }
    static model::BeamRecord Offsets(float a, float b) {
        model::BeamRecord r;
        r.Set(B::StartSupportInner, a);
        r.Set(B::EndSupportInner, b);
        return r;
    }
};

// On Y axis A (y = 0) from X axis 1 to X axis 2: L = 5, offsets 0.2 and
// 0.3: clear length 4.5 m along X, θ = atan(0) = 0, centre x = (0.2 +
// 4.7)/2 = 2.45.
TEST_F(PanelPlan, AlongAYAxisTheClearLengthRunsAlongX) {
    model::BeamEntry e;
    e.LineAxis = 2001, e.StartAxis = 1001, e.EndAxis = 1002, e.Width = 25;
    const engineering::PanelPlan p = engineering::PanelPlanOf(e, Offsets(0.2f, 0.3f));
    EXPECT_NEAR(p.Length, 5, 1e-6);
    EXPECT_NEAR(p.SizeX, 450, 1e-4);
    EXPECT_EQ(p.SizeY, 25);
    EXPECT_NEAR(p.Theta, 0, 1e-12);
    EXPECT_NEAR(p.CentreX, 2.45, 1e-6);
    EXPECT_NEAR(p.CentreY, 0, 1e-6);
    EXPECT_NEAR(p.AbsCos, 1, 1e-12);
}

// On X axis 3 (x = 0.5·y + 1) from Y axis A to Y axis B: P1 = (1, 0), P2 =
// (3, 4), L = √20 = 4.47214; θ = atan(0.5) + π/2 = 2.03444, |cos| =
// 0.44721, |sin| = 0.89443. Offsets √5/10 = 0.22361 at both ends, along
// u = (0.44721, 0.89443): clear ends (1.1, 0.2) and (2.9, 3.8), centre
// (2, 2); clear length 100·(4.47214 − 0.44721) = 402.49 cm along Y.
TEST_F(PanelPlan, AlongAnXAxisTheClearLengthRunsAlongYAQuarterTurnOn) {
    model::BeamEntry e;
    e.LineAxis = 1003, e.StartAxis = 2001, e.EndAxis = 2002, e.Width = 30;
    const float off = static_cast<float>(std::sqrt(5.0) / 10);
    const engineering::PanelPlan p = engineering::PanelPlanOf(e, Offsets(off, off));
    EXPECT_NEAR(p.Length, std::sqrt(20.0), 1e-5);
    EXPECT_EQ(p.SizeX, 30);
    EXPECT_NEAR(p.SizeY, 402.492, 1e-2);
    EXPECT_NEAR(p.Theta, 2.034444, 1e-6);
    EXPECT_NEAR(p.AbsCos, 0.447214, 1e-6);
    EXPECT_NEAR(p.AbsSin, 0.894427, 1e-6);
    EXPECT_NEAR(p.CentreX, 2, 1e-5);
    EXPECT_NEAR(p.CentreY, 2, 1e-5);
}

// Both programs' rule: (1 − wall/100)·(1 − member/100) for an existing
// panel of its own material set in a retrofit project; else 1.
TEST(PanelBarLoss, OnlyAnExistingPanelOfARetrofitLosesBars) {
    struct Case {
        bool own, retrofit;
        int mode;
        double wall, member, factor;
    };
    for (const Case& c : {Case{true, true, 1, 10, 0, 0.9}, Case{true, true, 2, 10, 20, 0.72},
                          Case{true, true, 1, 0, 20, 0.8}, Case{true, true, 0, 10, 0, 1},
                          Case{false, true, 1, 10, 0, 1}, Case{true, false, 1, 10, 0, 1},
                          Case{true, true, 1, 0, 0, 1}}) {
        EXPECT_NEAR(engineering::PanelBarLossFactor(c.own, c.retrofit, c.mode, c.wall, c.member), c.factor, 1e-12)
            << c.own << c.retrofit << c.mode << " " << c.wall << " " << c.member;
    }
}

}  // namespace
