#include "engineering/capacity/capacity_balance.h"

#include <gtest/gtest.h>

#include "engineering/capacity/balance_members.h"
#include "model/results/records.h"
#include "platform/rt/errors.h"

namespace engineering {
namespace {

// A damaged record naming a joint, a column above or a beam row beyond the
// tables stops the balancing with error 9 (subscript out of range) and
// never writes past them. One column (its curve 10 at every force) on
// joints 1 / 0 and one beam from it; each case spoils one number.
TEST(CapacityBalance, AMemberBeyondTheTablesRaisesError9) {
    struct Case {
        const char* what;
        std::int32_t topJoint, above, chainEnd;
        bool raises;
    };
    const Case cases[] = {
        {"sound", 1, 0, 1, false},
        {"a top joint beyond the joints", 7, 0, 1, true},
        {"a column above beyond the columns", 1, 4, 1, true},
        {"a chain ending beyond the beam rows", 1, 0, 9, false},  // held to the beams
    };
    for (const Case& c : cases) {
        BalanceMembers m;
        m.Columns.resize(2);
        m.Columns[1].TopJoint = m.Columns[1].OwnTopJoint = c.topJoint;
        m.Columns[1].Above = c.above;
        for (auto& d : m.Columns[1].CurveMoment) d.fill(10);
        for (int p = 0; p < 10; ++p) m.Columns[1].CurveAxial[0][static_cast<std::size_t>(p)] = m.Columns[1].CurveAxial[1][static_cast<std::size_t>(p)] = 100.0f - 20.0f * p;
        m.Beams.resize(2);
        m.Beams[1] = {0, 1, 1, 0, 0};
        m.StoreyStart = {0, 0, 1};
        m.StoreyColumns = {1};
        m.StoreyCount = 1;
        m.JointCount = 2;
        BalanceTables t;
        t.Columns.resize(2);
        t.Beams.resize(2);
        t.Beams[1].Span = 4;
        t.Beams[1].ShareX = 1;
        t.Beams[1].End1.fill(5);
        t.Beams[1].ChainEnd = c.chainEnd;
        t.Joints.resize(3);
        if (c.raises) {
            EXPECT_THROW(BalanceCapacities(m, {}, t), rt::VbError) << c.what;
        } else {
            // Columns stronger than the beam (10 against 5): two passes.
            EXPECT_EQ(BalanceCapacities(m, {}, t), 2) << c.what;
            EXPECT_FLOAT_EQ(t.Joints[1].Column[1], 10) << c.what;
        }
    }
}

// Half of a wall panel's moment goes to each end of its beam. An end whose
// column is of the beam's material adds it at the beam's end joint and at
// the panel's joint on that side, each only where beams meet; an end whose
// column is of another material adds it at the panel's two further joints
// (the second only when set). The panel's beam runs from column 7 at joint
// 1 to column 8 at joint 2; the panel's joints are 3 (no beam moment) and
// 6 (beam moment 4), its further joints 4 and 5 (stored as floats); beams
// meet at joints 1 and 2 too (5 each). The panel's moment is 20 per case
// number, so each end adds h = 10 in case 1 up to 40 in case 4. The panel
// and beam records go through the balancing's own reader.
TEST(CapacityBalance, AWallPanelsHalvesGoToItsJoints) {
    struct Case {
        const char* what;
        std::int32_t materialI, materialJ;  // of columns 7 and 8 (the beam's is 1)
        float furtherSecond;
        std::array<float, 7> sums;  // the column sum at joints 0..6 in case 1 (h = 10)
    };
    const Case cases[] = {
        // b1 = 1 and w2 = 6 take h; w1 = 3 has no beam moment; b2 = 2 takes h.
        {"both ends of the beam's material", 1, 1, 5, {0, 10, 10, 0, 0, 0, 10}},
        // Each end adds h at 4 and at 5: 2h at each.
        {"both ends of another material", 2, 2, 5, {0, 0, 0, 0, 20, 20, 0}},
        // The first end as in the first case, the second end at 4 and 5.
        {"the second end of another material", 1, 2, 5, {0, 10, 0, 0, 10, 10, 0}},
        // Without a second further joint only joint 4 takes the halves.
        {"no second further joint", 2, 2, 0, {0, 0, 0, 0, 20, 0, 0}},
    };
    for (const Case& c : cases) {
        model::VerticalMemberRecord panel;
        panel.Set(model::VerticalMemberRecord::TopJoint, std::int16_t{3});
        panel.Set(model::VerticalMemberRecord::BottomJoint, std::int16_t{6});
        panel.Set(model::VerticalMemberRecord::WallFirstJoint, 4.0f);
        panel.Set(model::VerticalMemberRecord::WallSecondJoint, c.furtherSecond);
        model::BeamRecord beam;
        beam.Set(model::BeamRecord::StartColumn, std::int16_t{7});
        beam.Set(model::BeamRecord::EndColumn, std::int16_t{8});
        beam.Set(model::BeamRecord::StartNode, std::int16_t{1});
        beam.Set(model::BeamRecord::EndNode, std::int16_t{2});
        BalanceMembers m;
        m.Columns.resize(1);
        m.Walls.resize(2);
        m.Walls[1] = BalanceWallOf(panel, beam, 1, [&c](std::int32_t col) { return col == 7 ? c.materialI : col == 8 ? c.materialJ : 0; });
        m.JointCount = 6;
        BalanceTables t;
        t.Columns.resize(1);
        t.Joints.resize(7);
        t.WallMoments.resize(2);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            t.WallMoments[1][ku] = 20.0f * k;
            t.Joints[1].Beam[ku] = t.Joints[2].Beam[ku] = 5;
            t.Joints[6].Beam[ku] = 4;
        }
        ColumnJointCapacities(m, {}, t);
        for (std::size_t j = 0; j <= 6; ++j) {
            for (int k = 1; k <= 4; ++k)
                EXPECT_FLOAT_EQ(t.Joints[j].Column[static_cast<std::size_t>(k)], c.sums[j] * k) << c.what << ", joint " << j << ", case " << k;
        }
    }
}

// The axial force beyond a column's first-direction curve, whose first
// point is at 300 t and last at -100 t: 350 is 50 above the first point,
// -150 is 50 below the last; 300, 100 and -100 lie on the curve.
TEST(CapacityBalance, TheAxialForceBeyondTheCurve) {
    BalanceColumn col;
    col.CurveAxial[0][0] = 300;
    col.CurveAxial[0][9] = -100;
    const double cases[][2] = {{350, 50}, {300, 0}, {100, 0}, {-100, 0}, {-150, -50}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(AxialBeyondCurve(col, c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace engineering
