// The purlins' end connections: cleats with one or two bolts by the cover's
// single-bolt bits, stubs with their two bolts, the bolt gauge, the one-bolt
// end cleats of a cover meeting another, bolts to a linked cover's purlins,
// and the first girt of a wall bolted to its base member.

#include "tests/virmon/steel/cover_fixture.h"

namespace {

using namespace virmon;
using model::Model;

using PurlinConnections = CoverListsTest;

TEST_F(PurlinConnections, TheSingleBoltBitsGiveEachPurlinEndItsCleatAndBolts) {
    struct Case {
        int bits, cleats, bolts;  // per purlin
    };
    // Bit 0: one bolt at the start; bit 1: no cleat at the end, one bolt.
    for (const Case c : {Case{0, 2, 4}, Case{1, 2, 3}, Case{2, 1, 3}, Case{3, 1, 2}}) {
        Roof(1, 3).V24 = static_cast<std::uint8_t>(c.bits);
        const Blocks b = Build(1);
        EXPECT_EQ(Cleats(b), 3 * c.cleats) << c.bits;
        EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), 3 * c.bolts) << c.bits;
    }
}

TEST_F(PurlinConnections, CleatBoltsStandTheGaugeEitherSideOfTheSideEdge) {
    struct Case {
        int gauge;
        double metres;
    };
    for (const Case c : {Case{0, 0.04}, Case{55, 0.055}}) {
        Roof(1, 1).V27 = static_cast<std::int16_t>(c.gauge);  // two purlins (a count of 1 is 2)
        std::vector<double> xs;
        for (const auto& h : BoltHeads(Build(1))) xs.push_back(h[0]);
        std::sort(xs.begin(), xs.end());
        // Two purlins, four bolts each: -g, +g at the start edge (x 0) and
        // 6 - g, 6 + g at the end edge, whatever the trims.
        ASSERT_EQ(xs.size(), 8u);
        const double at[4] = {-c.metres, c.metres, 6 - c.metres, 6 + c.metres};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(xs[static_cast<std::size_t>(2 * i)], at[i], 1e-4) << c.gauge;
            EXPECT_NEAR(xs[static_cast<std::size_t>(2 * i + 1)], at[i], 1e-4) << c.gauge;
        }
    }
}

TEST_F(PurlinConnections, AStubReachesDownByItsDepthWithBoltsAtThreeAndSevenTenthsOfThePurlin) {
    model::SteelShellEntry& e = Roof(1, 2);
    e.V47 = 1;       // stubs at the start
    e.V49 = -0.3f;   // their depth along the normal
    e.V50 = 0.1f;    // 0.1 in from the side edge
    const Blocks b = Build(1);
    // Per purlin the stub and the end cleat; no start cleat.
    EXPECT_EQ(Cleats(b), 2 * 2);
    double zmin = 1e9, zmax = -1e9;
    for (const auto& k : b)
        if (k.Mode == glc::Quads && Hue(k, 1.0, 0.4, 0.7))
            for (const auto& v : k.Vertices)
                if (v[0] < 0.5) zmin = std::min(zmin, v[1]), zmax = std::max(zmax, v[1]);
    // From 0.3 below the reference plane (level 6) to the purlin's top (0.1 up).
    EXPECT_NEAR(zmin, 6 - 0.3, 1e-4);
    EXPECT_NEAR(zmax, 6 + 0.1, 0.02);
    std::vector<double> stubBolts;
    for (const auto& h : BoltHeads(b))
        if (std::abs(h[0] - (0.1 + 0.04)) < 1e-3) stubBolts.push_back(h[1]);
    ASSERT_EQ(stubBolts.size(), 4u);
    std::sort(stubBolts.begin(), stubBolts.end());
    EXPECT_NEAR(stubBolts[0], 6 + 0.03, 1e-4);  // 0.3 h1 of the 100 mm purlin
    EXPECT_NEAR(stubBolts[3], 6 + 0.07, 1e-4);  // 0.7 h1
}

TEST_F(PurlinConnections, ACoverMeetingAnotherKeepsItsEndCleatsWithOneBoltEach) {
    model::SteelShellEntry& e = Roof(1, 3);
    e.V9 = 2;
    e.V24 = 2;
    const Blocks b = Build(1);
    EXPECT_EQ(Cleats(b), 3 * 2);
    EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), 3 * (2 + 1));
    // The mark is the working copy's: the cover keeps its bit.
    EXPECT_EQ(Model.SteelShellTable[1].V24, 2);
}

TEST_F(PurlinConnections, AnOverhangIntoALinkedCoverBoltsThePurlinsTogether) {
    Roof(2, 3);
    model::SteelShellEntry& e = Roof(1, 3);
    e.V48 = 2;        // cover 2 met at the start side
    e.V49 = -0.2f;    // the purlins run 0.2 past it
    const int plain = 3 * 4;
    EXPECT_EQ(static_cast<int>(BoltHeads(Build(1)).size()), plain + 3);
    e.V49 = 0.2f;     // no overhang: no bolt
    EXPECT_EQ(static_cast<int>(BoltHeads(Build(1)).size()), plain);
    e.V49 = -0.2f;
    e.V48 = 7;        // past the cover table: no linked purlin to bolt to
    EXPECT_EQ(static_cast<int>(BoltHeads(Build(1)).size()), plain);
}

TEST_F(PurlinConnections, OnlyTheFirstGirtOfAWallWithABaseMemberIsBoltedToIt) {
    for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * static_cast<float>(s);
    struct Case {
        int bits, firstGirtBolts;
    };
    // Two bolts per bolt column, two columns per end unless its bit is set.
    for (const Case c : {Case{0, 8}, Case{1, 6}, Case{3, 4}}) {
        model::SteelShellEntry& e = Wall(1, 3.0f, 6.0f, 3);
        e.V4 = 4;  // base member "UPN 160"
        e.V14 = 0.2f;
        e.V24 = static_cast<std::uint8_t>(c.bits);
        const Blocks b = Build(1);
        const int cleatBolts = 2 * ((c.bits & 1 ? 1 : 2) + (c.bits & 2 ? 1 : 2));
        EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), c.firstGirtBolts + cleatBolts) << c.bits;
        // Cleats for girts 2 and 3 only; the base member with the girts.
        EXPECT_EQ(Cleats(b), 2 * (c.bits & 2 ? 1 : 2)) << c.bits;
        EXPECT_EQ(Purlins(b), 3 + 1);
    }
}

TEST_F(PurlinConnections, WithoutTheCleatAngleInTheListTheBoltsStayAndNoCleatIsDrawn) {
    common::SteelProfiles.SteelProfileTable[3] = common::SteelProfileRecord{};
    Roof(1, 3);
    const Blocks b = Build(1);
    EXPECT_EQ(Cleats(b), 0);
    EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), 3 * 4);
}

}  // namespace
