// The strong-column values of a joint under both programs' rules: the steel
// of a beam's faces at the joint worked by hand from its bar groups and its
// neighbour's, the sums and the joint table line of three beams, the
// exemptions in their order, and the kept capacities.

#include "engineering/joints/strong_column_joint_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engineering {
namespace {

using KR = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

void SetGroup(KR& k, const model::BeamBarGroup& g, int count, int diameter) {
    k.Set(g.Count, static_cast<std::int16_t>(count));
    k.Set(g.Diameter, static_cast<std::int16_t>(diameter));
}

// Beam 1 of 30 x 50 with its joint at the start and its neighbour beyond the
// start (beam 2), both level, the neighbour's bottom bars running through to
// the shared support.
StrongJointBeamInput FirstBeam() {
    StrongJointBeamInput b;
    b.Row = 1;
    b.End = 1;
    b.Width = 30;
    b.Depth = b.DepthAtJoint = 50;
    SetGroup(b.Bars, Bars::Montage, 2, 14);
    SetGroup(b.Bars, Bars::Straight, 3, 16);
    SetGroup(b.Bars, Bars::Bent, 2, 12);
    SetGroup(b.Bars, Bars::SecondBent, 1, 12);
    SetGroup(b.Bars, Bars::LeftTop, 2, 16);
    SetGroup(b.Bars, Bars::LeftBottom, 2, 12);
    SetGroup(b.Bars, Bars::RightTop, 3, 14);  // the far end: not at the joint
    b.Previous.Row = 2;
    KR& n = b.Previous.Bars;
    SetGroup(n, Bars::Montage, 2, 16);
    SetGroup(n, Bars::Straight, 2, 14);
    SetGroup(n, Bars::Bent, 1, 16);
    SetGroup(n, Bars::RightTop, 2, 14);
    SetGroup(n, Bars::RightBottom, 1, 12);
    n.Set(KR::BottomContinuation, std::uint8_t{2});
    return b;
}

TEST(StrongJointSteel, OwnBarsWithTheNeighbourBeyondTheJoint) {
    const StrongJointBeamInput b = FirstBeam();
    // Top: bent 2φ12 + 1φ12 = 3.393559, the neighbour's larger montage 2φ16 =
    // 4.021995, the start top 2φ16 = 4.021995, the neighbour's end top 2φ14 =
    // 3.079340 and its bent 1φ16 = 2.010998: 16.527887 cm².
    // Bottom: straight 3φ16 = 6.032993, start bottom 2φ12 = 2.262372, the
    // neighbour's end bottom 1φ12 = 1.131186 with its straight 2φ14 = 3.079340
    // running through: 12.505892 cm².
    StrongJointSteel s = StrongJointBeamSteel(b, true);
    EXPECT_NEAR(s.Top, 16.527887, 1e-5);
    EXPECT_NEAR(s.Bottom, 12.505892, 1e-5);
    // Without the neighbours' top bars the own montage 2φ14 counts.
    EXPECT_NEAR(StrongJointBeamSteel(b, false).Top, 15.585232, 1e-5);
    // A neighbour 10 cm lower does not lend its montage.
    StrongJointBeamInput apart = b;
    apart.Previous.EndLevel = -10;
    EXPECT_NEAR(StrongJointBeamSteel(apart, true).Top, 15.585232, 1e-5);
    // The joint at the end: the end top 3φ14 = 4.619010 and no neighbour
    // beyond it.
    StrongJointBeamInput atEnd = b;
    atEnd.End = 2;
    s = StrongJointBeamSteel(atEnd, true);
    EXPECT_NEAR(s.Top, 3.393559 + 4.021995 + 4.619010, 1e-5);
    EXPECT_NEAR(s.Bottom, 6.032993, 1e-5);
}

TEST(StrongJointSteel, ASlabStripGivesItsBarsOverTheWidth) {
    StrongJointBeamInput b;
    b.Strip = true;
    b.Width = 100;
    SetGroup(b.Bars, Bars::Montage, 20, 16);  // not read for a strip
    SetGroup(b.Bars, Bars::LeftTop, 20, 12);  // φ12/20 over 100 cm: 5.655931
    SetGroup(b.Bars, Bars::Straight, 25, 10); // φ10/25: 3.142184
    SetGroup(b.Bars, Bars::SecondBent, 20, 12);  // only the first bent group
    const StrongJointSteel s = StrongJointBeamSteel(b, true);
    EXPECT_NEAR(s.Top, 5.655931, 1e-5);
    EXPECT_NEAR(s.Bottom, 3.142184, 1e-5);
}

TEST(StrongJointBeamTaken, CantileversAndPanels) {
    struct Case {
        int endCondition, backSpan, panel;
        bool cantileversOut, panelFilter, taken;
    };
    const Case cases[] = {
        {3, 1, 0, true, false, false},  // a cantilever left out
        {3, 2, 0, true, false, true},   // with a back span of 2 it counts
        {3, 1, 0, false, false, true},  // the option takes cantilevers
        {2, 0, 0, true, false, true},
        {1, 0, 1, true, true, false},   // a panel's beam with the filter on
        {1, 0, 1, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrongJointBeamTaken(c.endCondition, c.backSpan, c.panel, c.cantileversOut, c.panelFilter), c.taken)
            << c.endCondition << " " << c.backSpan << " " << c.panel;
}

// Three beams whose faces have the capacities the table gives (top, bottom).
std::vector<StrongJointBeamInput> ThreeBeams() {
    std::vector<StrongJointBeamInput> v(3);
    v[0].Row = 11, v[0].End = 1, v[0].Angle = 0;
    v[1].Row = 12, v[1].End = 2, v[1].Angle = std::numbers::pi / 2;
    v[2].Row = 13, v[2].End = 1, v[2].Angle = std::numbers::pi / 4;
    return v;
}

double TableCapacity(const StrongJointBeamInput& b, double, double, double steel) {
    // The steel is the face: the first beam's top 10 and bottom 6, the
    // second's 8 and 5, the third's 3 and 4 t·m.
    const bool top = steel > 0.5;
    switch (b.Row) {
        case 11: return top ? 10 : 6;
        case 12: return top ? 8 : 5;
        default: return top ? 3 : 4;
    }
}

std::vector<StrongJointBeamInput> WithFaces(std::vector<StrongJointBeamInput> v) {
    for (StrongJointBeamInput& b : v) SetGroup(b.Bars, Bars::Bent, 1, 20);  // a top face, no bottom bars
    return v;
}

TEST(StrongJointFinish, SumsDirectionsAndTheTableLineUnderBothRules) {
    for (const StrongJointRules& rules : {ViewerStrongJointRules, PrinterStrongJointRules}) {
        StrongJoint j = StrongJointBeams(WithFaces(ThreeBeams()), true, 0, rules, TableCapacity);
        ASSERT_TRUE(j.Complete);
        ASSERT_EQ(j.Beams.size(), 3u);
        // At a start the top face resists the negative sense: -10 and +6;
        // at an end the top face the positive: +8 and -5.
        EXPECT_DOUBLE_EQ(j.Beams[0].CapA, 6);
        EXPECT_DOUBLE_EQ(j.Beams[0].CapB, -10);
        EXPECT_DOUBLE_EQ(j.Beams[1].CapA, 8);
        EXPECT_DOUBLE_EQ(j.Beams[1].CapB, -5);
        rt::Table<double, 0, 10> line;
        StrongJointMember m;
        m.RatioX = m.RatioY = 0.3;
        m.HasAbove = true;
        m.TopStorey = 5;
        m.Storey = 2;
        m.StoreyLevel = 6;
        StrongJointFinish(j, m, &line, rules);
        EXPECT_EQ(j.Beams[0].Direction, 1);
        EXPECT_EQ(j.Beams[1].Direction, 2);
        EXPECT_EQ(j.Beams[2].Direction, 4);
        // The 45° beam adds 0.707107 of its capacities to both directions.
        EXPECT_NEAR(j.Sums[0], 8.828427, 1e-5);
        EXPECT_NEAR(j.Sums[1], -12.121320, 1e-5);
        EXPECT_NEAR(j.Sums[2], 10.828427, 1e-5);
        EXPECT_NEAR(j.Sums[3], -7.121320, 1e-5);
        EXPECT_EQ(line[1], 13);  // the last beam
        EXPECT_NEAR(line[2], 8.828427, 1e-5);   // +X of the beams starting at the joint
        EXPECT_NEAR(line[4], -12.121320, 1e-5);
        EXPECT_NEAR(line[7], 8, 1e-6);          // +Y of the beams ending there
        EXPECT_NEAR(line[9], -5, 1e-6);
        EXPECT_EQ(j.CodeX, 0);
        EXPECT_EQ(j.CodeY, 0);
    }
}

TEST(StrongJointFinish, ColumnTurnedThirtyDegreesMakesAnXBeamDiagonal) {
    StrongJoint j = StrongJointBeams(WithFaces({ThreeBeams()[0]}), true, 0, ViewerStrongJointRules, TableCapacity);
    StrongJointMember m;
    m.AngleDegrees = 30;  // 0.5236 rad is not below 0.52
    StrongJointFinish(j, m, nullptr, ViewerStrongJointRules);
    EXPECT_EQ(j.Beams[0].Direction, 4);
    EXPECT_NEAR(j.Sums[0], 6 * std::cos(30 / 57.2957795), 1e-5);
    EXPECT_NEAR(j.Sums[2], 6 * std::sin(30 / 57.2957795), 1e-5);
}

// A column turned 29.793805343°, an X beam (angle 0) at the joint: by the
// viewer's 57.2957795 degrees a radian that is 0.52 + 5.2e-11 rad, not below
// 0.52, so the beam counts in both directions; by the printer's
// 57.2957795130823 it is 0.52 - 6.6e-11 rad, an X beam.
TEST(StrongJointFinish, TheColumnTurnByEachProgramsDegreesARadian) {
    StrongJointMember m;
    m.AngleDegrees = 29.793805343;
    for (const bool viewer : {true, false}) {
        const StrongJointRules& rules = viewer ? ViewerStrongJointRules : PrinterStrongJointRules;
        StrongJoint j = StrongJointBeams(WithFaces({ThreeBeams()[0]}), true, 0, rules, TableCapacity);
        ASSERT_EQ(j.Beams[0].Angle, 0);
        StrongJointFinish(j, m, nullptr, rules);
        EXPECT_EQ(j.Beams[0].Direction, viewer ? 4 : 1) << viewer;
    }
}

TEST(StrongJointFinish, SmallEntriesOfEmptySidesClearedOnScreenOnly) {
    // Beams along X starting at the joint and along Y ending there: the sides
    // of X beams ending and Y beams starting are empty.
    const std::vector<StrongJointBeamInput> two = {ThreeBeams()[0], ThreeBeams()[1]};
    for (const bool viewer : {true, false}) {
        const StrongJointRules& rules = viewer ? ViewerStrongJointRules : PrinterStrongJointRules;
        StrongJoint j = StrongJointBeams(WithFaces(two), true, 0, rules, TableCapacity);
        rt::Table<double, 0, 10> line;
        line[3] = 0.05;  // left by the caller on the empty side of X beams ending at the joint
        line[6] = 0.05;  // and of Y beams starting there
        line[10] = 0.05; // the caller's own element
        StrongJointFinish(j, StrongJointMember{}, &line, rules);
        EXPECT_EQ(line[3], viewer ? 0.0 : 0.05);
        EXPECT_EQ(line[6], viewer ? 0.0 : 0.05);
        EXPECT_EQ(line[10], 0.05);
    }
}

TEST(StrongJointBeams, TheAxis2000AndTheListPrecisionByProgram) {
    std::vector<StrongJointBeamInput> v = WithFaces({ThreeBeams()[0]});
    v[0].LineAxis = 2000;
    v[0].Angle = 0.1;
    v[0].Depth = 149;
    // On screen the id 2000 is of the second family: a wall panel whose weak
    // direction is X takes the code; in print it belongs to neither family.
    const StrongJoint viewer = StrongJointBeams(v, true, 2, ViewerStrongJointRules, TableCapacity);
    const StrongJoint printer = StrongJointBeams(v, true, 2, PrinterStrongJointRules, TableCapacity);
    EXPECT_EQ(viewer.CodeX, StrongJointWallWeakDirection);
    EXPECT_EQ(printer.CodeX, 0);
    EXPECT_EQ(StrongJointBeams(v, true, 1, ViewerStrongJointRules, TableCapacity).CodeY, 0);
    EXPECT_EQ(viewer.DeepestBeam, 149);
    v[0].Depth = 150;
    EXPECT_EQ(StrongJointBeams(v, true, 0, ViewerStrongJointRules, TableCapacity).DeepestBeam, 0);
    // The screen's list holds single-precision angles.
    EXPECT_EQ(viewer.Beams[0].Angle, static_cast<double>(0.1f));
    EXPECT_EQ(printer.Beams[0].Angle, 0.1);
}

TEST(StrongJointBeams, AJointWithMoreBeamsThanItHoldsIsLeftOut) {
    for (const StrongJointRules& rules : {ViewerStrongJointRules, PrinterStrongJointRules}) {
        std::vector<StrongJointBeamInput> v(MaxStrongJointBeams);
        EXPECT_TRUE(StrongJointBeams(v, true, 0, rules, TableCapacity).Complete);
        v.emplace_back();
        const StrongJoint j = StrongJointBeams(v, true, 0, rules, TableCapacity);
        EXPECT_FALSE(j.Complete);
        EXPECT_TRUE(j.Beams.empty());
    }
}

TEST(StrongJointFinish, ExemptionsInTheirOrderUnderBothRules) {
    struct Case {
        const char* what;
        StrongJointMember m;
        std::int32_t viewerX, viewerY, printerX, printerY;
    };
    StrongJointMember base;
    base.RatioX = base.RatioY = base.RatioAboveX = base.RatioAboveY = 0.3;
    base.HasAbove = true;
    base.Storey = 2;
    base.TopStorey = 5;
    base.StoreyLevel = 6;
    base.BasementLevelX = base.BasementLevelY = -100;
    std::vector<Case> cases;
    cases.push_back({"none", base, 0, 0, 0, 0});
    {
        StrongJointMember m = base;
        m.RatioX = m.RatioAboveX = 0.1;  // at most 0.1 in both
        cases.push_back({"low axial X", m, 4, 0, 4, 0});
    }
    {
        StrongJointMember m = base;
        m.SectionKind = 1;
        m.WallMarker = 2;
        m.RatioX = m.RatioAboveX = 0.05;  // the wall rule comes after
        cases.push_back({"wall weak X", m, 1, 0, 1, 0});
        m.WallMarker = 1;
        cases.push_back({"wall weak Y", m, 4, 1, 4, 1});
        m.WallMarker = 3;  // a wall both ways has no weak direction
        cases.push_back({"wall both ways", m, 4, 0, 4, 0});
    }
    {
        StrongJointMember m = base;
        m.SectionKind = 3;
        m.WallSideRatio = 5;
        m.ExtentX = 0.3, m.ExtentY = 2.0;  // 2.1 >= 1.5
        cases.push_back({"polygon wall", m, 1, 0, 1, 0});
    }
    {
        StrongJointMember m = base;
        m.BasementLevelX = 5.6;  // 6.1 above the storey's level 6
        cases.push_back({"basement X", m, 5, 0, 5, 0});
        m.BasementLevelX = 5.5;  // exactly 0.5 below: not a basement
        cases.push_back({"basement edge", m, 0, 0, 0, 0});
    }
    {
        StrongJointMember m = base;
        m.PanelEnd = true;
        cases.push_back({"panel end", m, 6, 6, 6, 6});
        m.BasementLevelX = m.BasementLevelY = 6;
        // A panel end in a basement: the basement's code on screen, the
        // panel's in print.
        cases.push_back({"panel end in a basement", m, 5, 5, 6, 6});
        m.HasAbove = false;  // the top level rule runs last
        cases.push_back({"top level over all", m, 3, 3, 3, 3});
    }
    {
        StrongJointMember m = base;
        m.Tdy97 = true;
        m.HasAbove = false;
        m.Storey = 4;  // one below the top storey, nothing above
        cases.push_back({"TDY97 below the top", m, 3, 3, 3, 3});
        m.Storey = 3;
        cases.push_back({"TDY97 lower", m, 0, 0, 0, 0});
        m.Tdy97 = false;
        cases.push_back({"other codes, nothing above", m, 3, 3, 3, 3});
        m.HasAbove = true;
        m.Storey = 5;
        cases.push_back({"top storey", m, 3, 3, 3, 3});
    }
    for (const Case& c : cases) {
        StrongJoint v, p;
        StrongJointFinish(v, c.m, nullptr, ViewerStrongJointRules);
        StrongJointFinish(p, c.m, nullptr, PrinterStrongJointRules);
        EXPECT_EQ(v.CodeX, c.viewerX) << c.what;
        EXPECT_EQ(v.CodeY, c.viewerY) << c.what;
        EXPECT_EQ(p.CodeX, c.printerX) << c.what;
        EXPECT_EQ(p.CodeY, c.printerY) << c.what;
    }
}

TEST(JointCapacityCache, KeepsEachBasisWhileActive) {
    JointCapacityCache cache;
    KeptJointCapacity v;
    v.Values[0] = 12.5;
    cache.Keep(2, 0, v);  // not active: nothing kept
    EXPECT_EQ(cache.Find(2, 0), nullptr);
    cache.Begin(3);
    EXPECT_EQ(cache.Find(2, 0), nullptr);
    cache.Keep(2, 1, v);
    ASSERT_NE(cache.Find(2, 1), nullptr);
    EXPECT_EQ(cache.Find(2, 1)->Values[0], 12.5);
    EXPECT_EQ(cache.Find(2, 0), nullptr);  // the other basis is its own
    cache.Keep(4, 0, v);                   // beyond the members
    EXPECT_EQ(cache.Find(4, 0), nullptr);
    cache.End();
    EXPECT_EQ(cache.Find(2, 1), nullptr);
}

}  // namespace
}  // namespace engineering
