// The clear heights of two demo columns: one under a sloped beam standing
// alone in its direction at the column's top joint, between two stepped
// beams of the other direction, which the column's short length of the
// sloped beam's direction comes from; and a ground column in a slab of the
// foundation level, which holds it up to the slab.

#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/joints/joint_index.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class ClearHeightsSlopeGround : public StartupFixture {
protected:
    struct Heights {
        double clear1 = 0, clear2 = 0;
        float short1 = 0, short2 = 0;
    };
    static Heights Run(std::int32_t column) {
        Heights h;
        JointData = StrongColumnJointState{};
        engineering::ResetJointIndex();
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        EXPECT_TRUE(MemberClearHeights(column, h.clear1, h.clear2, h.short1, h.short2));
        return h;
    }
    static void SlabFields(std::int32_t beam, std::int16_t left, std::int16_t right) {
        BR r;
        rt::Get(model::BeamFileNo, beam, r);
        r.Set(BR::LeftSlab, left);
        r.Set(BR::RightSlab, right);
        rt::Put(model::BeamFileNo, beam, r);
    }
};

// Column of storey 1 at the front edge's second node: at its top joint two
// X beams (direction 1) and one Y beam (direction 2). The X beam ending at
// the joint keeps its top at the storey level Ls, 50 cm deep; the one
// starting there is lowered 60 cm: spread 0.6 > 0.1, the free 0.6 - 0.5 =
// 0.1 is no short length of direction 1. The Y beam, 20 cm deep, slopes
// from 0 at the joint to -80 cm: alone in direction 2 and sloped by more
// than 50 cm, so direction 1's levels become their mean Ls - 0.3.
// - The higher X beam's first slab 100 cm below Ls: L = Ls - 1.0 < the
//   mean lowers the lowest: short2 = (Ls - 0.3) - (Ls - 1.0) - 0.2 = 0.5.
// - Its second slab field set too, the lower beam's second slab 80 cm below
//   Ls: L = Ls - 0.8 is not above the highest but above the lowest, which
//   rises to it: short2 = 0.5 - 0.2 = 0.3.
// - The Y beam sloped by 40 cm only: nothing, short2 = 0.
TEST_F(ClearHeightsSlopeGround, ASlopedBeamAloneInItsDirection) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t column = b.ColumnIndex(1, b.NodeIndex(1, 0));
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    ASSERT_EQ(col.Get(VM::PanelLink), 0);
    const std::int32_t joint = col.Get(VM::TopJoint);
    std::int32_t ending = 0, starting = 0, sloped = 0;
    for (std::int32_t k = 1; k <= Model.BeamCount; ++k) {
        const auto& p = model::PreparedMembers.Beams[k];
        if (p.StartNode == p.EndNode || (p.StartNode != joint && p.EndNode != joint)) continue;
        if (Model.BeamTable[k].LineAxis >= 2001) {
            (p.EndNode == joint ? ending : starting) = k;
        } else {
            ASSERT_EQ(sloped, 0);
            ASSERT_EQ(p.StartNode, joint);
            sloped = k;
        }
    }
    ASSERT_GE(ending, 1);
    ASSERT_GE(starting, 1);
    ASSERT_GE(sloped, 1);
    model::BeamEntry& hi = Model.BeamTable[ending];
    model::BeamEntry& lo = Model.BeamTable[starting];
    model::BeamEntry& y = Model.BeamTable[sloped];
    hi.EndLevel = 0;
    hi.Depth = 50;
    lo.StartLevel = -60;
    y.StartLevel = 0;
    y.EndLevel = -80;
    y.Depth = 20;
    // Two slabs of the column's storey for the beams' slab fields.
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 100;
    std::vector<std::int32_t> slabs;
    for (std::int32_t k = 1; k <= Model.FloorCount && slabs.size() < 2; ++k)
        if (Model.FloorTable[k].Number / divisor == 1) slabs.push_back(k);
    ASSERT_EQ(slabs.size(), 2u);
    Model.FloorTable[slabs[0]].V6 = -100;
    Model.FloorTable[slabs[1]].V6 = -80;
    SlabFields(ending, static_cast<std::int16_t>(slabs[0]), 0);
    SlabFields(starting, 0, 0);
    Heights h = Run(column);
    EXPECT_EQ(h.short1, 0.0f);
    EXPECT_NEAR(h.short2, 0.5, 1e-5);
    SlabFields(ending, static_cast<std::int16_t>(slabs[0]), static_cast<std::int16_t>(slabs[0]));
    SlabFields(starting, 0, static_cast<std::int16_t>(slabs[1]));
    h = Run(column);
    EXPECT_NEAR(h.short2, 0.3, 1e-5);
    y.EndLevel = -40;
    h = Run(column);
    EXPECT_EQ(h.short2, 0.0f);
}

// The ground column at the inner node (1, 1) in a slab of the foundation
// level whose corners are the axes of the nodes (0, 0) and (2, 2) around it,
// 40 cm above that level: both clear bottoms rise to it. In X nothing held
// the column's foot: its clear height loses 0.40 m. In Y the 30 cm tie beam
// between its footing and the next one held it up to 0.30 m: it loses
// 0.40 - 0.30 = 0.10 m. The same slab made a slab of storey 1 changes
// nothing.
TEST_F(ClearHeightsSlopeGround, AGroundSlabHoldsTheGroundColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t column = b.ColumnIndex(1, b.NodeIndex(1, 1));
    const Heights before = Run(column);
    ASSERT_GT(before.clear1, 1.5);
    ASSERT_GT(before.clear2, 1.5);
    const model::NodeEntry& low = Model.NodeTable[b.NodeIndex(0, 0)];
    const model::NodeEntry& high = Model.NodeTable[b.NodeIndex(2, 2)];
    const std::int32_t k = Model.FloorCount + 1;
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 100;
    model::FloorEntry saved = Model.FloorTable[k];
    model::FloorEntry& f = Model.FloorTable[k];
    f = Model.FloorTable[1];
    f.Number = 1;
    f.V6 = 40;
    f.V9 = static_cast<decltype(f.V9)>(low.XAxisId);
    f.V10 = static_cast<decltype(f.V10)>(high.XAxisId);
    f.V11 = static_cast<decltype(f.V11)>(low.YAxisId);
    f.V12 = static_cast<decltype(f.V12)>(high.YAxisId);
    Model.FloorCount = k;
    const Heights in = Run(column);
    EXPECT_NEAR(in.clear1, before.clear1 - 0.4, 1e-6);
    EXPECT_NEAR(in.clear2, before.clear2 - 0.1, 1e-6);
    f.Number = divisor + 1;
    const Heights storeyOne = Run(column);
    EXPECT_NEAR(storeyOne.clear1, before.clear1, 1e-9);
    EXPECT_NEAR(storeyOne.clear2, before.clear2, 1e-9);
    Model.FloorTable[k] = saved;
    Model.FloorCount = k - 1;
}

}  // namespace
}  // namespace virmon::test
