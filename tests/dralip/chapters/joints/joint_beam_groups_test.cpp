// The beams of a printed joint paired, grouped and summed, on joints built
// by hand: the pairing by the end points, the offsets of two beams at
// different levels, the wide-beam reduction of the continuing bars, and the
// confinement of the joint by the widths and the sides its beams take.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using joints::JointColumn;
using joints::JointListBeam;

constexpr double Pi = 3.14159265358979;

// A beam of the list at the angle A (degrees) to the column, its end point
// and levels (cm), as the collection leaves it.
JointListBeam Beam(std::int32_t index, double A, double width, double x, double y, double top, double bottom) {
    JointListBeam b;
    b.beam = index;
    b.angle = A;
    b.absCos = std::fabs(std::cos(A * Pi / 180));
    b.absSin = std::fabs(std::sin(A * Pi / 180));
    b.direction = A <= 45 || (A > 135 && A <= 225) || A > 315 ? 1 : 2;
    b.sideX = std::cos(A * Pi / 180) > 0 ? 2.0 : 1.0;
    b.sideY = std::sin(A * Pi / 180) > 0 ? 3.0 : 4.0;
    b.width = width;
    b.endX = x;
    b.endY = y;
    b.topLevel = top;
    b.bottomLevel = bottom;
    b.jointWidth1 = b.jointWidth2 = width;
    return b;
}

class JointBeamGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRun = joints::JointShearRun;
        savedColumn = model::Model.ColumnTable[1];
        joints::JointShearRun = joints::JointShearOptions{};
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 40;
        // The end links of beams 1 to 8: each continues on both sides.
        joints::JointBeamIndex.Ready = true;
        joints::JointBeamIndex.Beams.assign(9, joints::JointBeamFields{});
        for (std::size_t k = 1; k <= 8; ++k) joints::JointBeamIndex.Beams[k].PreviousSegment = joints::JointBeamIndex.Beams[k].NextSegment = 1;
    }
    void TearDown() override {
        joints::JointShearRun = savedRun;
        model::Model.ColumnTable[1] = savedColumn;
        joints::ResetJointBeamIndex();
    }
    // A 40 x 40 cm rectangular column with the beams, grouped.
    static JointColumn Grouped(std::initializer_list<JointListBeam> beams) {
        JointColumn c;
        c.column = 1;
        c.kind = 1;
        c.beams.assign(1, JointListBeam{});
        for (const JointListBeam& b : beams) {
            c.beams.push_back(b);
            (b.direction == 1 ? c.countX : c.countY) += 1;
        }
        c.stress.assign(c.beams.size(), joints::BeamStressRecord{});
        joints::GroupJointBeams(c);
        return c;
    }
    joints::JointShearOptions savedRun;
    model::ColumnEntry savedColumn;
};

// Two beams on one axis, their end points 0.10 m apart and 30 cm wide, are
// opposite (half width 0.15 > 0.10); 0.12 m apart and 20 cm wide they are
// not, and their axes (the same one) do not cross.
TEST_F(JointBeamGroupsTest, OppositeBeamsByTheirEndPoints) {
    struct Case {
        double width, gap;
        bool opposite;
    };
    for (const Case k : {Case{30, 0.10, true}, Case{20, 0.12, false}}) {
        const JointColumn c = Grouped({Beam(1, 0, k.width, 0, 0, 50, 0), Beam(2, 180, k.width, k.gap, 0, 50, 0)});
        EXPECT_EQ(c.beams[1].oppositeBeam == 2 && c.beams[2].oppositeBeam == 1, k.opposite) << k.width;
        EXPECT_EQ(c.groups.size() - 1, k.opposite ? 1u : 2u) << k.width;
    }
}

// Tops at 50 and 44 cm, depths 50 and 40 cm: the tolerance min(50, 40)/4 = 10
// is capped at 9; the tops 6 cm apart (more than 5) mark the higher beam's
// top as offset, and 6 is not above 9, so the lower one keeps its top; the
// bottoms 0 and 4 stay unmarked.
TEST_F(JointBeamGroupsTest, TheHigherOfTwoOppositeBeamsHasItsTopOffset) {
    const JointColumn c = Grouped({Beam(1, 0, 30, 0, 0, 50, 0), Beam(2, 180, 30, 0, 0, 44, 4)});
    ASSERT_EQ(c.groups.size(), 2u);
    EXPECT_EQ(c.groups[1].beamCount, 2);
    EXPECT_EQ(c.beams[1].topOffset, 1);
    EXPECT_EQ(c.beams[2].topOffset, 0);
    EXPECT_EQ(c.beams[1].bottomOffset, 0);
    EXPECT_EQ(c.beams[2].bottomOffset, 0);
}

// A 60 cm beam opposite a 25 cm beam, both along X, the wide one with 5 top
// support bars and the reduction on: 60 > 1.5 x 25 = 37.5, ratio 25/60 =
// 0.417, 0.417 x 5 = 2.08 rounds to 2 bars, so 2/5 = 0.4 of its top bars
// continue to the other sense: 10 cm² on its own side, 4 cm² beyond.
// Without the reduction all 10 continue; a beam alone continues nothing.
TEST_F(JointBeamGroupsTest, AWideBeamContinuesOnlyTheBarsWithinTheNarrowOne) {
    struct Case {
        int reduction;
        bool pair;
        double beyond;
    };
    for (const Case k : {Case{1, true, 4.0}, Case{0, true, 10.0}, Case{1, false, 0.0}}) {
        joints::JointShearRun.wideBeamReduction = k.reduction;
        JointListBeam wide = Beam(1, 180, 60, 0, 0, 50, 0);
        wide.topArea = 10;
        wide.barCount = k.reduction >= 1 ? 5 : 0;
        const JointColumn c = k.pair ? Grouped({wide, Beam(2, 0, 25, 0, 0, 50, 0)}) : Grouped({wide});
        const joints::BeamGroup& g = c.groups[1];
        EXPECT_NEAR(g.topSteel1, 10.0, 1e-9) << k.reduction << k.pair;  // side A: its own sense
        EXPECT_NEAR(g.topSteel2, k.beyond, 1e-9) << k.reduction << k.pair;
        EXPECT_NEAR(g.steelSum1, 10.0, 1e-9);
        EXPECT_NEAR(g.steelSum2, k.beyond, 1e-9);
        EXPECT_NEAR(c.steelSumX, 10.0, 1e-9);
    }
}

// The joint widths of a group of two opposite beams allowing 30 and 40 cm
// under the first rule and 50 and 45 cm under the second: the smaller of
// each (30, 45); the joint-width option 1 takes the second rule's for the
// first (45, 45); option 2 lets the group's second beam raise the first
// rule's width to its own (40, 45).
TEST_F(JointBeamGroupsTest, TheJointWidthOptionOfAGroup) {
    struct Case {
        int option;
        double first, second;
    };
    for (const Case k : {Case{0, 30, 45}, Case{1, 45, 45}, Case{2, 40, 45}}) {
        joints::JointShearRun.jointWidthOption = k.option;
        JointListBeam a = Beam(1, 0, 30, 0, 0, 50, 0), b = Beam(2, 180, 30, 0, 0, 50, 0);
        a.jointWidth1 = 30;
        a.jointWidth2 = 50;
        b.jointWidth1 = 40;
        b.jointWidth2 = 45;
        const JointColumn c = Grouped({a, b});
        ASSERT_EQ(c.groups.size(), 2u);
        EXPECT_DOUBLE_EQ(c.jointWidth1X, k.first) << k.option;
        EXPECT_DOUBLE_EQ(c.jointWidth2X, k.second) << k.option;
    }
}

// The beam stress records of two opposite X beams (option 2 or 3), every
// bar continuing. Beam 1 at 0 degrees (side B): top 0, bottom 3, through 2,
// montage 1 cm²; its record: depth 0.5 m, moments 10 (top) and 8 t·m
// (bottom), end condition 1. Beam 2 at 180 degrees (side A): top 6, bottom 4,
// through 2, montage 1 cm²; its record: moments 12 and 6 t·m, end condition
// 0. Steel 4200 kgf/cm²; each record links the other's list entry.
// Beam 1, the sums so far: SecondB 2, BottomB 3 (BottomA 3 carried), FirstB 1,
//   TopA 0: its record's top area FirstB + TopA = 1, bottom SecondB + BottomB = 5.
// Beam 2: SecondA 2, BottomA 3 + 4 = 7, TopA 6 (TopB 6 carried), FirstA 1:
//   top FirstA + TopB = 7, bottom SecondA + BottomA = 9; its top bars (6 > 0)
//   reach beam 1, whose top area is 0, so record 1's top grows by TopB 6 to 7.
// Bar forces moment/(0.8 x 0.5): 25 and 20 t (record 1), 30 and 15 t (2);
// stresses 1000 x force/area: 25000/7 = 3571.4 and 20000/5 = 4000, 30000/7 =
// 4285.7 and 15000/9 = 1666.7. Used stresses, capped at 4200: record 2's top
// 4200; under option 2 its end condition 0 takes 4200 for both.
// SB1 = 3571.4 x 7 = 25000, SB2 = 4000 x 5 = 20000 kg; SA1 = 4200 x 7 = 29400,
// SA2 = 1666.7 x 9 = 15000 (option 3) or 4200 x 9 = 37800 (option 2).
// stressForce1 = SA1 + SB2 = 49400 both; stressForce2 = SB1 + SA2 = 40000
// (option 3) or 62800 (option 2), the larger for X.
TEST_F(JointBeamGroupsTest, TheStressRecordsForcesOfAnOppositePair) {
    struct Case {
        int option;
        double force2, forceX;
    };
    for (const Case k : {Case{3, 40000, 49400}, Case{2, 62800, 62800}}) {
        joints::JointShearRun.cantilever = k.option;
        JointListBeam a = Beam(1, 0, 30, 0, 0, 50, 0), b = Beam(2, 180, 30, 0, 0, 50, 0);
        a.topArea = 0, a.bottomArea = 3, a.secondBarArea = 2, a.firstBarArea = 1;
        b.topArea = 6, b.bottomArea = 4, b.secondBarArea = 2, b.firstBarArea = 1;
        JointColumn c;
        c.column = 1;
        c.kind = 1;
        c.beams = {JointListBeam{}, a, b};
        c.countX = 2;
        using R = joints::BeamStressRecord;
        c.stress = {R{}, R{.beam = 1, .depth = 0.5, .steelStrength = 4200, .endCondition = 1, .opposite = 2, .topMoment = 10, .bottomMoment = 8},
                    R{.beam = 2, .depth = 0.5, .steelStrength = 4200, .endCondition = 0, .opposite = 1, .topMoment = 12, .bottomMoment = 6}};
        joints::GroupJointBeams(c);
        ASSERT_EQ(c.groups.size(), 2u) << k.option;
        const joints::BeamStressRecord &r1 = c.stress[1], &r2 = c.stress[2];
        EXPECT_EQ(r1.side, 2);
        EXPECT_EQ(r2.side, 1);
        EXPECT_EQ(r1.group, 1);
        // Per record: top and bottom area, force and stress.
        const double want[2][6] = {{7, 5, 25, 20, 25000.0 / 7, 4000}, {7, 9, 30, 15, 30000.0 / 7, 15000.0 / 9}};
        for (const joints::BeamStressRecord* r : {&r1, &r2}) {
            const double* w = want[r == &r1 ? 0 : 1];
            const double got[6] = {r->topArea, r->bottomArea, r->topForce, r->bottomForce, r->topStress, r->bottomStress};
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], w[i], 1e-6) << "record " << r->beam << " value " << i;
        }
        const joints::BeamGroup& g = c.groups[1];
        EXPECT_NEAR(g.steelSum1, 16, 1e-9);
        EXPECT_NEAR(g.steelSum2, 16, 1e-9);
        EXPECT_NEAR(g.stressForce1, 49400, 1e-6) << k.option;
        EXPECT_NEAR(g.stressForce2, k.force2, 1e-6) << k.option;
        EXPECT_NEAR(c.stressForceX, k.forceX, 1e-6) << k.option;
    }
}

// A polygon column's sizes are its outline's extents in whole centimetres,
// halves to the even number: 0.125 m is 12.5 cm, so 12; 0.375 m is 37.5 cm,
// so 38.
TEST_F(JointBeamGroupsTest, APolygonsExtentsRoundHalvesToEven) {
    JointColumn c;
    c.column = 1;
    c.kind = 3;
    c.beams.assign(1, JointListBeam{});
    c.stress.assign(1, joints::BeamStressRecord{});
    c.outlineX = {10.0, 10.125, 10.125, 10.0};
    c.outlineY = {20.0, 20.0, 20.375, 20.375};
    joints::GroupJointBeams(c);
    EXPECT_EQ(c.bx, 12);
    EXPECT_EQ(c.by, 38);
}

// Four beams on a 40 x 40 cm column: beams 30 cm wide confine it (30 + 0.1
// is not below 0.75 x 40 = 30), a pair 29 cm wide does not; three sides
// never do, nor two X beams that do not overlap in depth.
TEST_F(JointBeamGroupsTest, TheJointIsConfinedByWideEnoughBeamsOnFourSides) {
    const auto four = [](double yWidth, double secondTop) {
        return Grouped({Beam(1, 0, 30, 0, 0, 50, 0), Beam(2, 180, 30, 0, 0, secondTop, secondTop - 50), Beam(3, 90, yWidth, 0, 0, 50, 0),
                        Beam(4, 270, yWidth, 0, 0, 50, 0)});
    };
    const JointColumn wide = four(30, 50);
    EXPECT_TRUE(wide.confined);
    EXPECT_TRUE(wide.fourSided);
    EXPECT_NEAR(wide.minBeamWidthY, 30, 1e-9);
    EXPECT_FALSE(four(29, 50).confined);
    const JointColumn apart = four(30, -10);
    EXPECT_FALSE(apart.confined);
    EXPECT_TRUE(apart.fourSided);
    const JointColumn three = Grouped({Beam(1, 0, 30, 0, 0, 50, 0), Beam(2, 180, 30, 0, 0, 50, 0), Beam(3, 90, 30, 0, 0, 50, 0)});
    EXPECT_FALSE(three.confined);
    EXPECT_FALSE(three.fourSided);
}

}  // namespace
}  // namespace dralip::test
