// The bar areas of the yield records of a beam group: each record takes the
// group's sums just after its beam was added, the top bars of the other
// side with the continuations of its own, the bottom bars of its own side.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/joints/joint_group_steel.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon::test {
namespace {

struct Beam {
    int Side;
    double Montage, Through, Top, Bottom;
    bool Continues;
};

// The group's beams as the bar sums leave them: the terms and the running
// sums of the shared group steel, cosine 1.
JointShearWork GroupOf(const std::vector<Beam>& in) {
    JointShearWork w;
    w.Beams.resize(in.size() + 1);
    w.Groups.resize(2);
    std::vector<engineering::JointGroupBeam> beams;
    for (std::size_t i = 0; i < in.size(); ++i) {
        JointShearBeam& b = w.Beams[i + 1];
        b.Side = in[i].Side;
        b.Ap = in[i].Montage, b.Bp = in[i].Through, b.T = in[i].Top, b.U = in[i].Bottom;
        w.Groups[1].Members.push_back(static_cast<int>(i + 1));
        engineering::JointGroupBeam e;
        e.FirstSide = b.Side == 1 || b.Side == 3;
        e.Cosine = 1;
        e.Montage = b.Ap, e.Through = b.Bp, e.Top = b.T, e.Bottom = b.U;
        e.Continues = in[i].Continues;
        beams.push_back(e);
    }
    const engineering::JointGroupSteel steel = engineering::JointGroupSteelOf(beams, 0, false);
    for (std::size_t i = 0; i < in.size(); ++i) {
        JointShearBeam& b = w.Beams[i + 1];
        const engineering::JointGroupBeamTerms& t = steel.Terms[i];
        b.ApTerm = t.Montage, b.BpTerm = t.Through, b.TopTerm = t.Top, b.BottomTerm = t.Bottom;
        b.TopContinuation = t.TopContinuation, b.BottomContinuation = t.BottomContinuation;
        b.Running = steel.Running[i];
    }
    return w;
}

TEST(JointYieldGroupAreas, TopBarsComeFromTheOtherSideBottomBarsFromTheOwn) {
    // Beam 1, first side: A' 2, B' 3, T 5, U 4, continued beyond the joint;
    // beam 2, second side: A' 1, B' 2, T 6, U 3, not continued.
    // Beam 1 (sums after it): top = max A' first (2) + (T second 0 + its
    // continuation 5) = 7; bottom = B' first 3 + (U first 4 + continuations
    // of the second side 0) = 7.
    // Beam 2: top = max A' second (1) + (T first 5 + continuations of the
    // second side 0) = 6; bottom = B' second 2 + (U second 3 + continuation
    // of the first side 4) = 9.
    // Beam 3 (first side, A' 4, B' 1, T 2, U 1, not continued) joins later:
    // top = max(2, 4) + (T second 6 + continuation first 5) = 15; bottom =
    // (3 + 1) + (4 + 1) + 0 = 9.
    JointShearWork w = GroupOf({{1, 2, 3, 5, 4, true}, {2, 1, 2, 6, 3, false}, {1, 4, 1, 2, 1, false}});
    JointYieldGroupAreas(w);
    const double top[] = {7, 6, 15}, bottom[] = {7, 9, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(w.Beams[static_cast<std::size_t>(i + 1)].TopAs, top[i]) << i + 1;
        EXPECT_DOUBLE_EQ(w.Beams[static_cast<std::size_t>(i + 1)].BotAs, bottom[i]) << i + 1;
    }
}

TEST(JointYieldGroupAreas, ABeamAcrossWithoutBarsTakesTheSameSums) {
    // Beam 1, second side, without T or U bars (A' 1, B' 2); beam 2 across
    // it on the first side (B' 3, T 5, U 4), continued beyond the joint.
    // Beam 1: top = 1 + (T first 0 + continuations second 0) = 1, bottom =
    // 2 + 0 = 2. Beam 2: top = 0 + (T second 0 + its continuation 5) = 5,
    // bottom = 3 + (U first 4 + continuations second 0) = 7; it has bars and
    // its partner has none, so beam 1 takes its top sum 5 and its bottom sum
    // 4 as well: 6 and 6.
    JointShearWork w = GroupOf({{2, 1, 2, 0, 0, false}, {1, 0, 3, 5, 4, true}});
    w.Beams[1].Partner = 2;
    w.Beams[2].Partner = 1;
    JointYieldGroupAreas(w);
    EXPECT_DOUBLE_EQ(w.Beams[1].TopAs, 6);
    EXPECT_DOUBLE_EQ(w.Beams[1].BotAs, 6);
    EXPECT_DOUBLE_EQ(w.Beams[2].TopAs, 5);
    EXPECT_DOUBLE_EQ(w.Beams[2].BotAs, 7);
}

}  // namespace
}  // namespace virmon::test
