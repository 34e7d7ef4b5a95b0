// The column-end beam moment share of both programs on one existing demo:
// the printed capacity ratio tables' capacity shear beside the viewer's
// capacity run's share, on the same column records and the same joint sums
// (put in both programs' joint tables), worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/risk/damage_limits.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class ColumnEndShareBesideViewer : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    // Joint j's sums of case k in both programs' tables.
    static void SetJoint(std::int32_t j, int k, float column, float balanced, float ends) {
        virmon::JointMoments.JointColumnMomentTable[j][static_cast<std::size_t>(k)] = column;
        virmon::JointMoments.JointBeamMomentTable[j][static_cast<std::size_t>(k)] = balanced;
        virmon::JointMoments.JointBeamMomentTable[j][static_cast<std::size_t>(k + 4)] = ends;
        linear::JointSums& t = *linear::LinearCapacity.Joints;
        t.Column[j][static_cast<std::size_t>(k)] = column;
        t.Beam[j][static_cast<std::size_t>(k)] = balanced;
        t.Beam[j][static_cast<std::size_t>(k + 4)] = ends;
    }
    // Both programs' joint tables emptied again for the next test.
    void TearDown() override {
        virmon::JointMoments = virmon::JointMomentTableState{};
        linear::LinearCapacity.Joints = std::make_shared<linear::JointSums>();
        SlabBeamFixture::TearDown();
    }
};

TEST_F(ColumnEndShareBesideViewer, BothProgramsShareTheJointsAlike) {
    // A column with a column above and below it: its top joint strong
    // (C 20 ≥ 1.2·B2 10), its bottom joint weak (C 11 < 1.2·10).
    std::int32_t c = 0;
    VM own;
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal && c == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, own);
        if (own.Get(VM::MemberAbove) > 0 && own.Get(VM::MemberBelow) > 0 && own.Get(VM::BottomJoint) > 0) c = i;
    }
    ASSERT_GT(c, 0);
    VM above, below;
    rt::Get(model::ColumnFileNo, own.Get(VM::MemberAbove), above);
    rt::Get(model::ColumnFileNo, own.Get(VM::MemberBelow), below);
    const std::int32_t top = own.Get(VM::TopJoint), bottom = own.Get(VM::BottomJoint);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        SetJoint(top, k, 20, 8, 10);
        SetJoint(bottom, k, 11, 6, 10);
        // The shares by the case-9 (X) or case-11 (Y) end moments at each joint.
        const bool x = k < 3;
        const int q = x ? 9 : 11;
        const double h1 = std::fabs(own.Get(x ? VM::TopMomentX : VM::TopMomentY, q));
        const double g1 = std::fabs(above.Get(x ? VM::BottomMomentX : VM::BottomMomentY, q));
        const double h2 = std::fabs(own.Get(x ? VM::BottomMomentX : VM::BottomMomentY, q));
        const double g2 = std::fabs(below.Get(x ? VM::TopMomentX : VM::TopMomentY, q));
        ASSERT_GT(h1 + g1, 0);
        ASSERT_GT(h2 + g2, 0);
        const double s1 = h1 / (h1 + g1), s2 = h2 / (h2 + g2);
        // cap 6: top E1 = min(s1·10, 6), S1 = s1·8; bottom (weak) E2 = 6, S2 = s2·6.
        const double cap = 6, ln = 2.5, height = 3;
        const double ends = std::min(s1 * 10, cap) + cap, shared = s1 * 8 + s2 * 6;

        model::WorkBuffers.Vertical[0] = own;
        double second = 0;
        const double viewer = virmon::ColumnEndBeamMomentShare(c, k, cap, ln, height, second);
        const linear::ColumnCapacityShear printed = linear::ColumnShearDemandRatio(own, k, cap, ln, height);
        EXPECT_NEAR(viewer, ends / ln, 1e-6);
        EXPECT_NEAR(second, shared / height, 1e-6);
        EXPECT_DOUBLE_EQ(printed.Ve, viewer);
        EXPECT_DOUBLE_EQ(printed.Second, second);
    }
}

}  // namespace
}  // namespace dralip::test
