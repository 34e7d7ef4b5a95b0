// The joint shear demand and capacity by code, worked out by hand from the
// code rules: the factor gamma of each code and joint kind, the capacity,
// the Eurocode axial-load cut and the demand of the bars or of the bar
// forces less the column shear.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

// A 50 x 40 column, C25 (fck 250, fcd 170), S420, one governing group per
// direction with As = 20 cm² and bj = 50 cm.
JointShearWork Joint(int nx, int ny, bool confined) {
    JointShearWork w;
    w.B = 50;
    w.H = 40;
    w.Area = 2000;
    w.Fck = 250;
    w.Fcd = 170;
    w.Fyk = 4200;
    w.Fyd = 3652;
    w.NX = nx;
    w.NY = ny;
    w.Confined = confined;
    w.Interior = nx >= 2 && ny >= 2;
    w.X.Vcol = 5;
    w.Y.Vcol = 3;
    w.Groups.assign(1, JointShearGroup{});
    for (int d = 1; d <= 2; ++d) {
        if ((d == 1 ? nx : ny) == 0) continue;
        JointShearGroup g;
        g.Dir = d;
        g.S1 = 20;
        g.S2 = 12;
        g.BjT = 50;
        g.BjE = 45;
        g.F1 = 80000;
        g.F2 = 90000;
        w.Groups.push_back(g);
        (d == 1 ? w.GX : w.GY) = static_cast<int>(w.Groups.size()) - 1;
    }
    return w;
}

class JointShearCapacity : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        JointShear = JointShearState{};
        JointShear.Options.Loaded = true;
        JointShear.Options.FactorConfined = 0.6;
        JointShear.Options.FactorUnconfined = 0.45;
    }
    void TearDown() override {
        common::Materials = common::MaterialState{};
        JointShear = JointShearState{};
    }
};

TEST_F(JointShearCapacity, TheFactorAndCapacityOfEachCode) {
    const double root = std::sqrt(250.0), root10 = std::sqrt(25.0);
    const struct {
        int code, nx, ny;
        bool confined;
        double gx, gy, vx, vy;
    } cases[] = {
        // UBC97: 5.3 confined, 4.0 not, 3.2 where fewer than two beams.
        {3, 2, 1, true, 5.3, 3.2, 5.3 * 50 * 50 * root / 1000, 3.2 * 50 * 40 * root / 1000},
        {3, 2, 2, false, 4.0, 4.0, 4.0 * 50 * 50 * root / 1000, 4.0 * 50 * 40 * root / 1000},
        // TDY 1997 and 2007: the project's factors on fcd.
        {5, 2, 2, true, 0.6, 0.6, 0.6 * 50 * 50 * 170 / 1000.0, 0.6 * 50 * 40 * 170 / 1000.0},
        {1, 2, 1, false, 0.45, 0.45, 0.45 * 50 * 50 * 170 / 1000.0, 0.45 * 50 * 40 * 170 / 1000.0},
        // TBDY 2018: 1.7 confined, 1.0 not, on the root of fck in MPa.
        {6, 2, 2, true, 1.7, 1.7, 1.7 * 50 * 50 * root10 / 100, 1.7 * 50 * 40 * root10 / 100},
        {6, 2, 1, false, 1.0, 1.0, 50 * 50 * root10 / 100, 50 * 40 * root10 / 100},
        // IBC 2015: an unconfined joint of three beams takes 1.2 both ways,
        // of two beams 1.2 only in the direction of the two.
        {8, 2, 1, false, 1.2, 1.2, 1.2 * 50 * 50 * root10 / 100, 1.2 * 50 * 40 * root10 / 100},
        {8, 2, 0, false, 1.2, 1.0, 1.2 * 50 * 50 * root10 / 100, 0},
        // IRAN 2018: 0.72 for one beam, else 1.2 or 0.9.
        {7, 1, 0, false, 0.72, 0.72, 0.72 * 50 * 50 * 10.197 * root10 / 1000, 0},
        {7, 2, 2, false, 0.9, 0.9, 0.9 * 50 * 50 * 10.197 * root10 / 1000, 0.9 * 50 * 40 * 10.197 * root10 / 1000},
        // TDY 1975 and SNIP have no rule: no capacity.
        {0, 2, 2, true, 0.6, 0.6, 0, 0},
    };
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        JointShearWork w = Joint(c.nx, c.ny, c.confined);
        JointDemandAndCapacity(w, VR{});
        const std::string at = "code " + std::to_string(c.code) + " nx " + std::to_string(c.nx);
        EXPECT_NEAR(w.X.Gamma, c.gx, 1e-9) << at;
        EXPECT_NEAR(w.Y.Gamma, c.gy, 1e-9) << at;
        EXPECT_NEAR(w.X.Vmax, c.vx, 1e-6) << at;
        if (c.ny > 0) {
            EXPECT_NEAR(w.Y.Vmax, c.vy, 1e-6) << at;
        }
        // Ve = 1.25 fyk As - Vcol, As the larger bar sum.
        EXPECT_NEAR(w.X.Ve, 0.00125 * 4200 * 20 - 5, 1e-9) << at;
        EXPECT_DOUBLE_EQ(w.X.As, 20);
    }
}

TEST_F(JointShearCapacity, TheBarForcesReplaceFykAsWhenTheYieldIsChecked) {
    common::Materials.SeismicCodeIndex = 6;
    JointShear.Options.BeamYieldOption = 2;
    JointShearWork w = Joint(2, 2, true);
    JointDemandAndCapacity(w, VR{});
    EXPECT_NEAR(w.X.Ve, 0.00125 * 90000 - 5, 1e-9);
    EXPECT_NEAR(w.Y.Ve, 0.00125 * 90000 - 3, 1e-9);
}

TEST_F(JointShearCapacity, EurocodeCutsTheAxialLoadRatioAndTakesTheInteriorFactor) {
    common::Materials.SeismicCodeIndex = 2;
    VR r;
    r.Set(VR::CaseAxialForceX(2), 1000.0f);  // far above the crushing ratio
    r.Set(VR::CaseAxialForceY(2), 68.0f);    // nu = 68000 / (2000 x 170) = 0.2
    JointShearWork w = Joint(2, 2, true);
    JointDemandAndCapacity(w, r);
    const double eta = 0.6 * (1 - 250.0 / 2500);
    EXPECT_NEAR(w.X.Eta, eta, 1e-12);
    EXPECT_NEAR(w.X.Nu, 0.999 * eta, 1e-12);
    EXPECT_NEAR(w.Y.Nu, 0.2, 1e-6);
    EXPECT_NEAR(w.X.Vmax, 1.0 * eta * 170 * std::sqrt(0.001) * 45 * 50 / 1000, 1e-6);
    EXPECT_NEAR(w.Y.Vmax, 1.0 * eta * 170 * std::sqrt(1 - 0.2 / eta) * 45 * 40 / 1000, 1e-4);
    EXPECT_NEAR(w.X.Ve, 0.0012 * 3652 * 20 - 5, 1e-9);
    // An exterior joint takes 0.8.
    JointShearWork e = Joint(2, 1, true);
    JointDemandAndCapacity(e, r);
    EXPECT_NEAR(e.X.Vmax, 0.8 * w.X.Vmax, 1e-9);
}

TEST_F(JointShearCapacity, ADirectionWithoutAGroupHasOnlyTheColumnShear) {
    common::Materials.SeismicCodeIndex = 6;
    JointShearWork w = Joint(2, 0, false);
    JointDemandAndCapacity(w, VR{});
    EXPECT_FALSE(w.Y.HasBeams);
    EXPECT_DOUBLE_EQ(w.Y.Ve, -3);
}

}  // namespace
}  // namespace virmon
