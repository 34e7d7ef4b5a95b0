// The steel a group of beams pulls through a joint, worked by hand; and which
// beams at a joint take their existing bars under the viewer's and the
// printer's rules.

#include "engineering/joints/joint_group_steel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engineering/joints/joint_beam_bars.h"

namespace engineering {
namespace {

// A pair across an X joint: the first beam on the first side, 30 wide, three
// top bars; the second on the other side, at cos 0.8, 60 wide over it, so
// wider than 1.5 x 30: its continuing sets keep 30/60 x 5 = 2.5 -> 2 of its
// five bars (half to even), a share of 0.4.
std::vector<JointGroupBeam> Pair() {
    JointGroupBeam a;
    a.FirstSide = true;
    a.Cosine = 1;
    a.Montage = 2, a.Through = 4, a.Top = 6, a.Bottom = 3;
    a.Continues = true;
    a.Projected = 30;
    a.BarCount = 3;
    JointGroupBeam b;
    b.FirstSide = false;
    b.Cosine = 0.8;
    b.Montage = 2.5, b.Through = 5, b.Top = 8, b.Bottom = 4;
    b.Continues = true;
    b.Projected = 60;
    b.BarCount = 5;
    return {a, b};
}

TEST(JointGroupSteel, TheSumsOfBothSensesWorkedByHand) {
    struct Case {
        const char* what;
        std::vector<JointGroupBeam> beams;
        bool share;
        double sum1, sum2;
    };
    std::vector<Case> cases;
    // Terms: a M 2, Th 4, T 6, U 3, carried 6 and 3; b M 2, Th 4, T 6.4,
    // U 3.2, carried 0.8 x 8 x 0.4 = 2.56 and 0.8 x 4 x 0.4 = 1.28.
    // Sum1 = Th(b) + M(a) + T(a) + carried T(b) + U(b) + carried U(a)
    //      = 4 + 2 + 6 + 2.56 + 3.2 + 3 = 20.76;
    // Sum2 = Th(a) + M(b) + T(b) + carried T(a) + U(a) + carried U(b)
    //      = 4 + 2 + 6.4 + 6 + 3 + 1.28 = 22.68.
    cases.push_back({"a pair, the wide beam's share", Pair(), true, 20.76, 22.68});
    // Without the share b carries 6.4 and 3.2: 4 + 2 + 6 + 6.4 + 3.2 + 3 both ways.
    cases.push_back({"a pair, no share", Pair(), false, 24.6, 24.6});
    {
        std::vector<JointGroupBeam> p = Pair();
        p[0].TopStepped = true;  // a's top carries nothing across: Sum2 loses its 6
        cases.push_back({"a stepped top", p, true, 20.76, 16.68});
    }
    {
        std::vector<JointGroupBeam> p = Pair();
        p[1].Continues = false;  // b carries nothing: Sum1 loses 2.56, Sum2 1.28
        cases.push_back({"an end span", p, true, 18.2, 21.4});
    }
    // A beam alone carries nothing across: Sum1 = M + T = 8, Sum2 = Th + U = 7.
    cases.push_back({"one beam", {Pair()[0]}, true, 8, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JointGroupSteel s = JointGroupSteelOf(c.beams, 30, c.share);
        EXPECT_NEAR(s.Sum1, c.sum1, 1e-9);
        EXPECT_NEAR(s.Sum2, c.sum2, 1e-9);
        ASSERT_EQ(s.Terms.size(), c.beams.size());
        ASSERT_EQ(s.Running.size(), c.beams.size());
    }
    // The terms of the second beam, and the sums after the first beam alone.
    const JointGroupSteel s = JointGroupSteelOf(Pair(), 30, true);
    EXPECT_NEAR(s.Terms[1].Montage, 2, 1e-12);
    EXPECT_NEAR(s.Terms[1].TopContinuation, 2.56, 1e-12);
    EXPECT_NEAR(s.Terms[1].BottomContinuation, 1.28, 1e-12);
    const JointGroupSums& first = s.Running[0];
    EXPECT_EQ(first.ThroughA, 4);
    EXPECT_EQ(first.TopA, 6);
    EXPECT_EQ(first.TopB, 6);
    EXPECT_EQ(first.BottomB, 3);
    EXPECT_EQ(first.MontageA, 2);
    EXPECT_EQ(first.ThroughB, 0);
    // No narrowest width leaves every bar in.
    EXPECT_NEAR(JointGroupSteelOf(Pair(), 0, true).Sum1, 24.6, 1e-9);
}

TEST(JointBeamTakesExistingBars, ByMaterialAndAssessmentUnderBothRules) {
    struct Case {
        bool existing;
        std::int32_t material;
        bool everyMember, across;
        bool viewer, printer;
    } cases[] = {
        {false, 3, true, true, false, false},  // not an existing building
        {true, 2, false, false, true, true},   // an existing material
        {true, 0, false, true, false, false},  // a new material, designed bars weighed
        {true, 0, true, false, true, false},   // the beam itself once every member counts
        {true, 0, true, true, true, true},     // the beam across once every member counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.existing << c.material << c.everyMember << c.across);
        EXPECT_EQ(JointBeamTakesExistingBars(c.existing, c.material, c.everyMember, c.across, ViewerJointBarRules), c.viewer);
        EXPECT_EQ(JointBeamTakesExistingBars(c.existing, c.material, c.everyMember, c.across, PrinterJointBarRules), c.printer);
    }
}

}  // namespace
}  // namespace engineering
