// The choice of the stored points of a polygon column's curve, the
// confinement flags of columns and beams and the beams' reinforcement terms.

#include "virmon/capacity/column_capacity_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engineering/capacity/capacity_curve_interpolation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"

namespace virmon {
namespace {

// A curve of equal force steps from 400 down to 0 whose moment rises to its
// largest at index `peak` and falls after it.
void PeakedCurve(int peak, CurvePoints& U, CurvePoints& V) {
    for (int i = 1; i <= 41; ++i) {
        U[static_cast<std::size_t>(i)] = 400 - 10.0 * (i - 1);
        V[static_cast<std::size_t>(i)] = 1000 - std::abs(i - peak) * 10.0;
    }
}

TEST(SelectCurvePoints, TheLargestMomentTakesItsSlotByItsShareOfTheForceRange) {
    CurvePoints U{}, V{};
    PeakedCurve(17, U, V);
    const auto L = SelectCurvePoints(U, V);
    // 16 steps over a ninth of 40 steps is 3.6: the peak takes slot 4.
    EXPECT_EQ(L[4], 17);
    EXPECT_EQ(L[0], 1);
    EXPECT_EQ(L[9], 41);
    EXPECT_TRUE(std::is_sorted(L.begin() + 1, L.end()));
    // The compression side spreads over the slots before the peak, the
    // tension side over those after it, each point once.
    EXPECT_TRUE(std::adjacent_find(L.begin(), L.end()) == L.end());
    EXPECT_LT(L[3], 17);
    EXPECT_GT(L[5], 17);
}

TEST(SelectCurvePoints, AFlatForceRangeKeepsTheFixedPoints) {
    CurvePoints U{}, V{};
    PeakedCurve(17, U, V);
    for (int i = 1; i <= 41; ++i) U[static_cast<std::size_t>(i)] = 100;
    const auto L = SelectCurvePoints(U, V);
    EXPECT_EQ(L, (std::array<std::int32_t, 10>{1, 5, 9, 13, 17, 21, 25, 29, 33, 41}));
}

TEST(SelectCurvePoints, ACurveWithoutAPositiveMomentTakesPointOne) {
    CurvePoints U{}, V{};
    PeakedCurve(25, U, V);
    for (int i = 1; i <= 41; ++i) V[static_cast<std::size_t>(i)] = -V[static_cast<std::size_t>(i)];
    const auto L = SelectCurvePoints(U, V);
    // No moment above 0: the peak is point 1, its slot 3 (up = 0); the
    // tension side takes points 2 to 6 one by one into slots 4 to 8, and the
    // slots 1 to 9 are sorted: 5, 9, 1, 2, 3, 4, 5, 6, 41.
    EXPECT_EQ(L, (std::array<std::int32_t, 10>{1, 1, 2, 3, 4, 5, 5, 6, 9, 41}));
}

TEST(SelectCurvePoints, ACurveWhoseSidesCannotBeFilledEnds) {
    // All the force range lies between the two last points: neither side
    // can be filled, so the slot of the peak would swing between 4 and 5.
    CurvePoints U{}, V{};
    for (int i = 1; i <= 41; ++i) {
        U[static_cast<std::size_t>(i)] = i < 41 ? 100.0 : -100.0;
        V[static_cast<std::size_t>(i)] = i == 21 ? 50.0 : 10.0;
    }
    const auto L = SelectCurvePoints(U, V);
    EXPECT_EQ(L[9], 41);
    EXPECT_NE(std::find(L.begin(), L.end(), 21), L.end());
}

struct ColumnFlagCase {
    std::int32_t kind;
    bool wallLike, tieRule;
    std::int32_t s, s2;
    double d;
    std::uint8_t flag;
};

class ColumnFlags : public ::testing::TestWithParam<ColumnFlagCase> {};

TEST_P(ColumnFlags, ByTheTieRules) {
    const ColumnFlagCase& c = GetParam();
    EXPECT_EQ(ColumnConfinementFlag(c.kind, c.wallLike, c.tieRule, c.s, c.s2, c.d), c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnFlags,
    ::testing::Values(
        // A wall-like 30 x 50 column with the switch set and s = 15: d / 2 = 15 >= 15 but s > 12.
        ColumnFlagCase{1, true, true, 15, 20, 30, 0},
        // ... and with a middle spacing of 10 the second test confines it.
        ColumnFlagCase{1, true, true, 15, 10, 30, 1},
        // The switch off and s = 18: 18 <= 20 and 18 <= 30.
        ColumnFlagCase{1, true, false, 18, 20, 30, 1}, ColumnFlagCase{1, true, false, 25, 20, 30, 0},
        // A circular column with both spacings 0: the second test.
        ColumnFlagCase{2, false, false, 0, 0, 40, 1},
        // An ordinary column: 0 < s <= 12.
        ColumnFlagCase{1, false, false, 12, 20, 40, 1}, ColumnFlagCase{1, false, false, 13, 15, 40, 0}));

// Two columns, both processed in index order as the writer does: column 1
// (b x h, height h1, turned by angle, material 1) linked to column 2 (30 x 30,
// height h2, material 2), column 2 without a linked column.
struct StiffnessShareCase {
    const char* name;
    float b, h, angle, h1, h2, e1, e2;
    std::int16_t linked;
    float axial1, bendX1, bendY1;  // entry 1 after the loop
};

class StiffnessShares : public ::testing::TestWithParam<StiffnessShareCase> {};

TEST_P(StiffnessShares, OfAColumnAndItsLinkedColumn) {
    using CR = model::MemberCapacityRecord;
    using V = model::VerticalMemberRecord;
    const StiffnessShareCase& k = GetParam();
    model::ResetProjectModel();
    Capacity = CapacityState{};
    CapacityRun = CapacityRunState{};
    CapacityRun.In.ColumnCount = CapacityRun.In.OrdinaryColumnCount = 2;
    CapacityRun.Columns.assign(3, {});
    CapacityRun.ColumnPosition = {0, 1, 2};
    Capacity.ColumnEndCapacities.assign(3, {});
    const float sizes[3][2] = {{0, 0}, {k.b, k.h}, {30, 30}};
    const float heights[3] = {0, k.h1, k.h2};
    for (int c = 1; c <= 2; ++c) {
        model::Model.NodeTable[c].Kind = 1;
        model::Model.ColumnTable[c].SizeX = static_cast<std::int16_t>(sizes[c][0]);
        model::Model.ColumnTable[c].SizeY = static_cast<std::int16_t>(sizes[c][1]);
        model::Model.ColumnTable[c].MaterialNumber = static_cast<std::uint8_t>(c);
        CapacityRun.Columns[static_cast<std::size_t>(c)].Set(V::Height, heights[c]);
    }
    model::Model.NodeTable[1].Angle = k.angle;
    model::Model.MaterialTable[1].ElasticModulus = k.e1;
    model::Model.MaterialTable[2].ElasticModulus = k.e2;
    CapacityRun.Columns[1].Set(V::LinkedMember, k.linked);
    for (int c = 1; c <= 2; ++c) ColumnStiffnessShares(c);
    const CR& one = Capacity.ColumnEndCapacities[1];
    const CR& two = Capacity.ColumnEndCapacities[2];
    EXPECT_NEAR(one.Get(CR::AxialShare), k.axial1, 1e-5) << k.name;
    EXPECT_NEAR(one.Get(CR::BendingShareX), k.bendX1, 1e-5) << k.name;
    EXPECT_NEAR(one.Get(CR::BendingShareY), k.bendY1, 1e-5) << k.name;
    // Column 2 has no linked column of its own: its pass sets it back to 1.
    EXPECT_FLOAT_EQ(two.Get(CR::AxialShare), 1.0f) << k.name;
    EXPECT_FLOAT_EQ(two.Get(CR::BendingShareX), 1.0f) << k.name;
    EXPECT_FLOAT_EQ(two.Get(CR::BendingShareY), 1.0f) << k.name;
}

// 30 x 60 against 30 x 30: A 0.18 / 0.09, I1 = b³h/12 = 0.00135 / 0.000675,
// I2 = h³b/12 = 0.0054 / 0.000675; turned 90° the two axes change places.
INSTANTIATE_TEST_SUITE_P(
    Cases, StiffnessShares,
    ::testing::Values(StiffnessShareCase{"no linked column", 30, 60, 0, 3, 3, 1, 1, 0, 1, 1, 1},
                      StiffnessShareCase{"equal pair", 30, 30, 0, 3, 3, 1, 1, 2, 0.5f, 0.5f, 0.5f},
                      StiffnessShareCase{"deep column", 30, 60, 0, 3, 3, 1, 1, 2, 2.0f / 3, 2.0f / 3, 0.0054f / 0.006075f},
                      StiffnessShareCase{"deep column turned", 30, 60, 90, 3, 3, 1, 1, 2, 2.0f / 3, 0.0054f / 0.006075f,
                                         2.0f / 3},
                      // Twice the height halves E·A/h: 0.5 / (0.5 + 1).
                      StiffnessShareCase{"taller column", 30, 30, 0, 6, 3, 1, 1, 2, 1.0f / 3, 1.0f / 3, 1.0f / 3},
                      // Three times the modulus: 3 / (3 + 1).
                      StiffnessShareCase{"stiffer material", 30, 30, 0, 3, 3, 3, 1, 2, 0.75f, 0.75f, 0.75f},
                      // A column without a height has no defined share: the
                      // pair splits evenly (it was measured over 1 m: 0.75).
                      StiffnessShareCase{"no height", 30, 30, 0, 0, 3, 1, 1, 2, 0.5f, 0.5f, 0.5f}),
    [](const ::testing::TestParamInfo<StiffnessShareCase>& i) {
        std::string n = i.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// A reader's moment at an axial force from a written ".CAP" record: on the
// line between the points around the force; beyond either end, and on a
// record no run has written, no capacity.
TEST(ColumnCapacityFileReading, TheMomentAtAnAxialForce) {
    using CAP = model::ColumnCapacityRecord;
    CAP r;
    r.Set(CAP::CapacityHead, 1.0f);
    // Direction 2 (index 10 + k): forces 180 down to -90 t in steps of 30,
    // moments 0, 10, 20, 30, 40, 30, 20, 10, 5, 0.
    const float moments[10] = {0, 10, 20, 30, 40, 30, 20, 10, 5, 0};
    for (int k = 0; k <= 9; ++k) {
        r.Set(CAP::CurveAxialForce(10 + k), 180.0f - 30.0f * k);
        r.Set(CAP::CurveMoment(10 + k), moments[k]);
    }
    const auto axial = [&](int k) { return r.Get(CAP::CurveAxialForce(10 + k)); };
    const auto moment = [&](int k) { return r.Get(CAP::CurveMoment(10 + k)); };
    struct Case {
        double n, m;
        bool outside;
    };
    const Case cases[] = {{165, 5, false}, {75, 35, false}, {45, 35, false}, {-75, 2.5, false}, {180, 0, true},
                          {181, 0, true},   {-91, 0, true}};
    for (const Case& c : cases) {
        bool outside = false;
        EXPECT_NEAR(engineering::CapacityCurveMoment(axial, moment, c.n, outside), c.m, 1e-4) << c.n;
        EXPECT_EQ(outside, c.outside) << c.n;
    }
    const CAP empty;
    bool outside = false;
    EXPECT_EQ(engineering::CapacityCurveMoment([&](int k) { return empty.Get(CAP::CurveAxialForce(10 + k)); },
                                               [&](int k) { return empty.Get(CAP::CurveMoment(10 + k)); }, 20.0, outside),
              0);
    EXPECT_TRUE(outside);
    // Direction 2's first force lies at byte 44, its last moment at byte 240.
    EXPECT_EQ(CAP::CurveAxialForce(10).offset, 44u);
    EXPECT_EQ(CAP::CurveMoment(29).offset, 240u);
}

TEST(BeamConfinementFlag, FromTheEndZoneAndTheSpanSpacing) {
    EXPECT_EQ(BeamConfinementFlag(10, 20), 10);
    EXPECT_EQ(BeamConfinementFlag(0, 10), 1);
    EXPECT_EQ(BeamConfinementFlag(15, 20), 0);
    EXPECT_EQ(BeamConfinementFlag(15, 12), 1);
    EXPECT_EQ(BeamConfinementFlag(13, 13), 0);
}

// One beam forming its own chain along X, both supports present: Ln = 5,
// a1 = a2 = 0.25, M1n = 10, M1p = 6, M2n = 12, M2p = 8. V13 = (10 + 8) / 5
// = 3.6 = V24 = (6 + 12) / 5; the first end 0.25 × 3.6 + 10 = 10.9 and
// + 6 = 6.9, the second 0.25 × 3.6 + 8 = 8.9 and + 12 = 12.9; nothing in Y.
TEST(BeamChainEndTerms, TheWorkedBeam) {
    const BeamChainCaseTerms t = BeamChainEndTerms(10, 6, 12, 8, 0.25, 0.25, 5.0, 1, 0);
    const double end1[5] = {0, 10.9, 6.9, 0, 0}, end2[5] = {0, 8.9, 12.9, 0, 0}, shear[5] = {0, 3.6, 3.6, 0, 0};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_NEAR(t.End1[c], end1[c], 1e-12) << c;
        EXPECT_NEAR(t.End2[c], end2[c], 1e-12) << c;
        EXPECT_NEAR(t.Shear[c], shear[c], 1e-12) << c;
    }
}

// A sloping chain (shares 0.6 in X, 0.8 in Y) whose first end has no support
// (capacities passed as 0, a1 = 0) and whose second end has M2n = -2, M2p = 6,
// a2 = 0.5, Ln = 4: V13 = (0 + 6) / 4 = 1.5, V24 = (0 + 0) / 4 = 0 (the
// negative capacity clipped in the sum only). End 2: cases 1, 3
// (0.5 × 1.5 + 6) × 0.6 = 4.05 and × 0.8 = 5.4; cases 2, 4 -2 × 0.6 = -1.2 and
// -2 × 0.8 = -1.6. Shears 0.9, 0, 1.2, 0; end 1 nothing.
TEST(BeamChainEndTerms, OnlyTheShearSumsClipANegativeCapacity) {
    const BeamChainCaseTerms t = BeamChainEndTerms(0, 0, -2, 6, 0, 0.5, 4.0, 0.6, 0.8);
    const double end2[5] = {0, 4.05, -1.2, 5.4, -1.6}, shear[5] = {0, 0.9, 0, 1.2, 0};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_NEAR(t.End1[c], 0, 1e-12) << c;
        EXPECT_NEAR(t.End2[c], end2[c], 1e-12) << c;
        EXPECT_NEAR(t.Shear[c], shear[c], 1e-12) << c;
    }
}

TEST(BalancedRatio, TheWorkedBeam) {
    // fck = 200, fcd = 200, fyd = 4000: k1 = 0.85, rho_b = 0.021675.
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 200, 200, 4000), 0.004 / 0.021675, 1e-9);
    // Above 250 the block factor falls by 0.0006 a unit: 0.82 at 300.
    const double rb300 = 0.85 * 0.82 * 6000 / 10000 * 200 / 4000;
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 300, 200, 4000), 0.004 / rb300, 1e-9);
    const double rb350 = 0.85 * 0.79 * 6000 / 10000 * 200 / 4000;
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 350, 200, 4000), 0.004 / rb350, 1e-9);
}

TEST(BalancedRatio, ASectionWithoutSizeOrStrengthHasNone) {
    EXPECT_EQ(BalancedRatio(12, 6, 0, 50, 200, 200, 4000), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 0, 200, 200, 4000), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 50, 200, 200, 0), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 50, 200, 0, 4000), 0);
}

}  // namespace
}  // namespace virmon
