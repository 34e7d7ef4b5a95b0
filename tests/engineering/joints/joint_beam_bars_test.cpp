// A beam's bars at a joint with the beam across it, worked by hand from the
// bar groups, under the viewer's and the printer's rules.

#include "engineering/joints/joint_beam_bars.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using KR = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

void SetGroup(KR& k, const model::BeamBarGroup& g, int count, int diameter) {
    k.Set(g.Count, static_cast<std::int16_t>(count));
    k.Set(g.Diameter, static_cast<std::int16_t>(diameter));
}

// A beam whose start is at the joint, and an ordinary beam across the joint
// whose straight bars run on through it.
JointBarInput Beam() {
    JointBarInput in;
    in.AtStart = true;
    in.Tolerance = JointLevelTolerance(50, 3);
    SetGroup(in.Bars, Bars::Montage, 2, 12);   // 2.262372
    SetGroup(in.Bars, Bars::Straight, 3, 14);  // 4.619010
    SetGroup(in.Bars, Bars::Bent, 2, 14);      // 3.079340
    SetGroup(in.Bars, Bars::LeftTop, 2, 16);   // 4.021995
    SetGroup(in.Bars, Bars::LeftBottom, 2, 12);
    SetGroup(in.Bars, Bars::RightTop, 1, 16);  // 2.010998
    SetGroup(in.Bars, Bars::RightBottom, 1, 14);  // 1.539670
    JointAcrossBeam& a = in.Across;
    a.Present = true;
    a.Width = 30;
    a.StartColumn = 4;
    a.EndColumn = 5;
    a.EndCondition = 1;
    SetGroup(a.Bars, Bars::Montage, 2, 16);
    SetGroup(a.Bars, Bars::Straight, 2, 12);
    SetGroup(a.Bars, Bars::RightTop, 2, 14);
    SetGroup(a.Bars, Bars::RightBottom, 1, 12);
    a.Bars.Set(KR::BottomContinuation, std::uint8_t{2});
    return in;
}

TEST(JointLevelTolerance, HalfTheDepthOrThirtyPerMetreUpTo150) {
    EXPECT_EQ(JointLevelTolerance(50, 3), 90);
    EXPECT_EQ(JointLevelTolerance(50, 6), 150);
    EXPECT_EQ(JointLevelTolerance(100, 0.5), 50);
}

TEST(JointBeamBars, TheSetsAtTheJointUnderBothRules) {
    struct Case {
        const char* what;
        JointBarInput in;
        // viewer, printer
        double top[2], bottom[2], through[2], montage[2];
    };
    std::vector<Case> cases;
    {
        // The across beam lends its larger montage (level, not turned down)
        // and its straight bars running through: 4.619010 + 2.262372.
        cases.push_back({"ordinary", Beam(), {7.101335, 7.101335}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {4.021995, 4.021995}});
    }
    {
        // One support at both ends of the across beam: its support bars at
        // the joint join this end's (2φ14 top, 1φ12 bottom).
        JointBarInput in = Beam();
        in.Across.StartColumn = in.Across.EndColumn = 5;
        cases.push_back({"joined", in, {10.180676, 10.180676}, {3.393559, 3.393559}, {6.881383, 6.881383},
                         {4.021995, 4.021995}});
        in.Across.StartLevel = 91;  // beyond the tolerance of 90
        cases.push_back({"joined, apart", in, {7.101335, 7.101335}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {4.021995, 4.021995}});
    }
    {
        // A left-out cantilever across the joint is joined too.
        JointBarInput in = Beam();
        in.Across.EndCondition = 3;
        cases.push_back({"cantilever", in, {10.180676, 10.180676}, {3.393559, 3.393559}, {6.881383, 6.881383},
                         {4.021995, 4.021995}});
        in.CantileversOut = false;
        cases.push_back({"cantilever taken", in, {7.101335, 7.101335}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {4.021995, 4.021995}});
    }
    {
        // Its montage turned down as support bars at the joint: added to the
        // top set; in print it is then no through bar of this beam.
        JointBarInput in = Beam();
        in.Across.Bars.Set(KR::TopContinuation, std::uint8_t{2});
        cases.push_back({"montage as support", in, {11.123330, 11.123330}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {2.262372, 0}});
    }
    {
        // A level difference of 10 cm: the montage is not continuous.
        JointBarInput in = Beam();
        in.Across.EndLevel = 10;
        cases.push_back({"10 cm apart", in, {7.101335, 7.101335}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {2.262372, 2.262372}});
        in.NeighbourMontage = false;
        in.Across.EndLevel = 0;
        cases.push_back({"option off", in, {7.101335, 7.101335}, {2.262372, 2.262372}, {6.881383, 6.881383},
                         {2.262372, 2.262372}});
    }
    {
        // A strip 100 cm wide across the joint with spacings φ12/15 at its
        // end and φ10/15 montage: 100/15 = 6.67 bars, cut to 6 on screen,
        // rounded to 7 in print; the montage one bar more.
        JointBarInput in = Beam();
        JointAcrossBeam& a = in.Across;
        a = JointAcrossBeam{};
        a.Present = true;
        a.Strip = true;
        a.Width = 100;
        a.StartColumn = a.EndColumn = 0;
        SetGroup(a.Bars, Bars::RightTop, 15, 12);
        SetGroup(a.Bars, Bars::Montage, 15, 10);
        cases.push_back({"strip", in, {7.101335 + 6.787117, 7.101335 + 7.918303}, {2.262372, 2.262372},
                         {4.619010, 4.619010}, {5.498822, 6.284368}});
    }
    for (const Case& c : cases) {
        for (int p = 0; p < 2; ++p) {
            const JointBarAreas r = JointBeamBarsOf(c.in, p == 0 ? ViewerJointBarRules : PrinterJointBarRules);
            EXPECT_NEAR(r.Top, c.top[p], 1e-5) << c.what << " " << p;
            EXPECT_NEAR(r.Bottom, c.bottom[p], 1e-5) << c.what << " " << p;
            EXPECT_NEAR(r.Through, c.through[p], 1e-5) << c.what << " " << p;
            EXPECT_NEAR(r.Montage, c.montage[p], 1e-5) << c.what << " " << p;
            EXPECT_NEAR(r.FarTop, 2.010998, 1e-5) << c.what;
            EXPECT_NEAR(r.FarBottom, 1.539670, 1e-5) << c.what;
            EXPECT_EQ(r.TopCount, 2) << c.what;
        }
    }
}

TEST(JointBeamBars, TheJointAtTheEndTakesTheAcrossBeamsStart) {
    JointBarInput in = Beam();
    in.AtStart = false;
    JointAcrossBeam& a = in.Across;
    a.StartColumn = a.EndColumn = 5;
    SetGroup(a.Bars, Bars::LeftTop, 1, 20);  // 3.142184 at its start
    a.Bars.Set(KR::BottomContinuation, std::uint8_t{1});
    const JointBarAreas r = JointBeamBarsOf(in, ViewerJointBarRules);
    // The end's top 1φ16 and the bent 2φ14 with the across start's 1φ20.
    EXPECT_NEAR(r.Top, 2.010998 + 3.079340 + 3.142184, 1e-5);
    EXPECT_NEAR(r.Bottom, 1.539670, 1e-5);
    EXPECT_NEAR(r.Through, 6.881383, 1e-5);
    EXPECT_NEAR(r.FarTop, 4.021995, 1e-5);
}

}  // namespace
}  // namespace engineering
