// The stress record of a beam at a column-beam joint, its steel strength
// under the viewer's and the printer's rules and the link across the joint,
// worked by hand.

#include "engineering/joints/joint_beam_stress.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/materials_state.h"

namespace engineering {
namespace {

// V1 = -5, V2 = -2 t·m, the largest earthquake value 3 t·m, R = 4,
// S_DS = 0.75, h = 50 cm: Me = 12, Mv = 2/3 x 0.75 x 5 + 12 = 14.5,
// Mt = 7 + 14.5 = 21.5, Mb = 14.5 - 5 = 9.5, z = 0.4 m, forces 53.75 t and
// 23.75 t; over 10 cm² of top bars 1000 x 53.75 / 10 = 5375 kgf/cm², and
// no bottom bars count as 1 cm²: 23750.
TEST(JointBeamStress, WorkedByHand) {
    JointBeamStressInput in;
    in.Dead = -5;
    in.Live = -2;
    in.Seismic = 3;
    in.R = 4;
    in.SDS = 0.75;
    in.Depth = 50;
    in.TopBars = 10;
    in.BottomBars = 0;
    const JointBeamStress s = JointBeamStressOf(in);
    EXPECT_NEAR(s.Seismic, 12, 1e-12);
    EXPECT_NEAR(s.TopMoment, 21.5, 1e-12);
    EXPECT_NEAR(s.BottomMoment, 9.5, 1e-12);
    EXPECT_NEAR(s.LeverArm, 0.4, 1e-12);
    EXPECT_NEAR(s.TopForce, 53.75, 1e-9);
    EXPECT_NEAR(s.BottomForce, 23.75, 1e-9);
    EXPECT_EQ(s.TopArea, 10);
    EXPECT_EQ(s.BottomArea, 1);
    EXPECT_NEAR(s.TopStress, 5375, 1e-6);
    EXPECT_NEAR(s.BottomStress, 23750, 1e-6);
    // V1 = -10 alone: Mv = 2/3 x 0.75 x 10 = 5, Mt = 10 + 5 = 15 and the
    // bottom 5 - 10 is held at 0.
    in = JointBeamStressInput{};
    in.Dead = -10;
    in.SDS = 0.75;
    in.Depth = 50;
    const JointBeamStress held = JointBeamStressOf(in);
    EXPECT_NEAR(held.TopMoment, 15, 1e-12);
    EXPECT_EQ(held.BottomMoment, 0);
    EXPECT_NEAR(held.TopForce, 37.5, 1e-12);
    // A beam without depth has no lever arm and no forces.
    in.Depth = 0;
    EXPECT_EQ(JointBeamStressOf(in).TopForce, 0);
    EXPECT_EQ(JointBeamStressOf(in).TopStress, 0);
}

// The steel of a beam's material by its class: cut to the whole number
// below in the viewer, rounded halves to even in the printer.
TEST(JointBeamStress, TheSteelOfTheBeamsMaterial) {
    common::MaterialState& m = common::Materials;
    const common::MaterialState kept = m;
    for (int k = 0; k <= 10; ++k) m.SteelClassStrength[k] = 1000.0f * static_cast<float>(k);
    m.BeamColumnSteelClass = 3;
    m.MaterialTable[0].SteelClass = 4;
    m.MaterialTable[1].SteelClass = 3.5f;
    m.MaterialTable[2].SteelClass = 2.6f;
    m.MaterialTable[3].SteelClass = 0;
    struct Case {
        int material;
        double viewer, printer;
    };
    const Case cases[] = {
        {0, 4000, 4000},
        {1, 3000, 4000},  // 3.5: 3 below, 4 the even one
        {2, 2000, 3000},  // 2.6: 2 below, 3 nearest
        {3, 3000, 3000},  // no class: the beams' and columns' class 3
        {11, 4000, 4000}, // outside the table: the project's entry 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JointBeamSteelStrength(c.material, ViewerJointBeamStressRules), c.viewer) << c.material;
        EXPECT_EQ(JointBeamSteelStrength(c.material, PrinterJointBeamStressRules), c.printer) << c.material;
    }
    m = kept;
}

// Entries 1 to 4 hold beams 7, 9, 7 and 5: the fourth, continued by beam 7,
// is linked with entries 1 and 3 both ways and keeps the last, 3; an entry
// without a beam across links nothing.
TEST(JointBeamStress, TheLinkAcrossTheJoint) {
    const std::vector<int> beams{0, 7, 9, 7, 5};
    std::vector<int> partner(5, 0);
    const auto beamAt = [&](int j) { return beams[static_cast<std::size_t>(j)]; };
    const auto link = [&](int j, int k) { partner[static_cast<std::size_t>(j)] = k; };
    LinkAcrossTheJoint(4, 7, beamAt, link);
    EXPECT_EQ(partner, (std::vector<int>{0, 4, 0, 4, 3}));
    std::vector<int> none(5, 0);
    LinkAcrossTheJoint(2, 0, beamAt, [&](int j, int k) { none[static_cast<std::size_t>(j)] = k; });
    EXPECT_EQ(none, (std::vector<int>(5, 0)));
}

}  // namespace
}  // namespace engineering
