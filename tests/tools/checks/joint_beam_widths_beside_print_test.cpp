// The joint widths and the stress record of the beams at a demo joint: the
// viewer's joint check and the printed joint chapter on the same project,
// each through its own steps (the viewer's beam list, the printer's beam
// collection), give every beam the same two widths and the same moments,
// forces, bar areas and stresses, and link the same beams across the joint.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
namespace joints = dralip::joints;

class JointBeamWidthsBesidePrint : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
        JointShear = JointShearState{};
    }
    void TearDown() override {
        JointShear = JointShearState{};
        joints::JointShearRun = joints::JointShearOptions{};
        joints::ResetJointBeamIndex();
        StartupFixture::TearDown();
    }
    // An interior column below the roof: one with four beams at its top
    // joint, a column above and no wall mark.
    static std::int32_t InteriorColumn() {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 || r.Get(VM::PanelLink) != 0 || r.Get(VM::MemberAbove) < 1) continue;
            const std::int32_t J = r.Get(VM::TopJoint);
            int beams = 0;
            for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
                const auto& e = model::PreparedMembers.Beams[b];
                if (J != 0 && e.StartNode != e.EndNode && (e.StartNode == J || e.EndNode == J)) ++beams;
            }
            if (beams == 4) return i;
        }
        return 0;
    }
};

TEST_F(JointBeamWidthsBesidePrint, EveryBeamOfADemoJointAlike) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);

    // The viewer, with the bar forces of the yield check.
    LoadJointShearOptions();
    JointShear.Options.BeamYieldOption = 2;
    if (!JointData.IndexKept) EnsureJointBeamLists();
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    JointShearWork w;
    w.Column = column;
    w.Position = ColumnPositionOf(column);
    JointColumnPlace(w, col);
    std::vector<std::int32_t> found;
    ASSERT_TRUE(JointGeometryOf(w, {}, found));
    JointBarSums(w);
    JointYieldMoments(w);

    // The printer, with the stress records of cantilever option 2.
    joints::LoadJointSettings();
    joints::LoadJointShearRun();
    joints::JointShearRun.cantilever = 2;
    // Up to the collection, before the groups take the records' bar areas
    // over (as the viewer's yield moments come before its group areas).
    joints::JointColumn c;
    c.column = column;
    c.storey = Model.ColumnTable[column].Number / Model.ColumnDivisor;
    c.position = Model.ColumnTable[column].Number - c.storey * Model.ColumnDivisor;
    rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    const model::NodeEntry& node = Model.NodeTable[c.position];
    c.X = common::AxisCrossX(node.XAxisId, node.YAxisId);
    c.Y = common::AxisCrossY(node.XAxisId, node.YAxisId);
    c.weakBits = model::PreparedMembers.Columns[column].WallDirection;
    joints::PrepareJointColumn(c);
    joints::CollectJointBeams(c);

    ASSERT_EQ(w.Beams.size(), c.beams.size());
    ASSERT_GE(w.Beams.size(), 3u);
    int linked = 0;
    for (std::size_t k = 1; k < w.Beams.size(); ++k) {
        const JointShearBeam& v = w.Beams[k];
        std::size_t p = 0;
        for (std::size_t j = 1; j < c.beams.size(); ++j)
            if (c.beams[j].beam == v.Beam) p = j;
        ASSERT_GT(p, 0u) << v.Beam;
        const joints::JointListBeam& b = c.beams[p];
        const joints::BeamStressRecord& s = c.stress[p];
        EXPECT_GT(v.BjT, 0) << v.Beam;
        EXPECT_NEAR(b.jointWidth1, v.BjT, 1e-4) << v.Beam;
        EXPECT_NEAR(b.jointWidth2, v.BjE, 1e-4) << v.Beam;
        EXPECT_GT(v.TopMd, 0) << v.Beam;
        EXPECT_NEAR(s.Me, v.RMeq, 1e-6) << v.Beam;
        EXPECT_NEAR(s.topMoment, v.TopMd, 1e-6) << v.Beam;
        EXPECT_NEAR(s.bottomMoment, v.BotMd, 1e-6) << v.Beam;
        EXPECT_NEAR(s.topForce, v.TopT, 1e-6) << v.Beam;
        EXPECT_NEAR(s.bottomForce, v.BotT, 1e-6) << v.Beam;
        // The top bars at the joint: the printer takes a beam's montage off
        // where the beam across turns its montage down as support bars (a
        // rule of the bars at the joint); else both hold the same bars.
        EXPECT_NEAR(s.topArea + v.Ap - b.firstBarArea, v.TopAs, 1e-5) << v.Beam;
        EXPECT_NEAR(s.bottomArea, v.BotAs, 1e-5) << v.Beam;
        EXPECT_NEAR(s.topStress * s.topArea, v.TopFy * v.TopAs, 1e-2) << v.Beam;
        EXPECT_NEAR(s.topStress, 1000 * s.topForce / s.topArea, 1e-6) << v.Beam;
        EXPECT_NEAR(s.bottomStress, v.BotFy, 1e-3) << v.Beam;
        EXPECT_EQ(s.steelStrength, v.Fyk) << v.Beam;
        // The beam across the joint: the same beam in both lists.
        const std::int32_t viewerAcross = v.Partner > 0 ? w.Beams[static_cast<std::size_t>(v.Partner)].Beam : 0;
        const std::int32_t printerAcross = s.opposite > 0 ? c.beams[static_cast<std::size_t>(s.opposite)].beam : 0;
        EXPECT_EQ(printerAcross, viewerAcross) << v.Beam;
        if (viewerAcross != 0) ++linked;
    }
    // The interior joint's beams continue each other in pairs.
    EXPECT_GE(linked, 2);
}

}  // namespace
}  // namespace virmon::test
