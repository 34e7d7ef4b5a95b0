// The joint check on the demo's curved beam (1.50 m rise, on its axis): the
// beam's direction at the joint is the tangent of its arc there, turned
// from its chord by the tangent-chord angle 2·atan(2·rise/chord), as the
// printed joint chapter takes it (tests/dralip/chapters/joints/
// joint_curved_beam_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class JointCurvedBeamOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    void TearDown() override {
        JointShear = JointShearState{};
        StartupFixture::TearDown();
    }
};

TEST_F(JointCurvedBeamOnDemo, TheBeamLooksAlongItsArcsTangent) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
        if (Model.BeamTable[i].V16 != 0) beam = i;
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = Model.BeamTable[beam];
    e.FaceOffset = 0;
    const auto& ends = model::PreparedMembers.Beams[beam];
    // A column whose top joint is one end of the beam.
    std::int32_t column = 0;
    VM col;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::WallDirection) != 0) continue;
        const std::int32_t J = col.Get(VM::TopJoint);
        if (J != 0 && (J == ends.StartNode || J == ends.EndNode)) column = i;
    }
    ASSERT_GT(column, 0);
    rt::Get(model::ColumnFileNo, column, col);
    const bool atStart = col.Get(VM::TopJoint) == ends.StartNode;
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double jx = atStart ? x1 : x2, jy = atStart ? y1 : y2, ox = atStart ? x2 : x1, oy = atStart ? y2 : y1;
    const double chord = std::hypot(x2 - x1, y2 - y1), rise = std::fabs(e.V16 / 1000.0);
    ASSERT_GT(chord, 2 * rise);

    if (!JointData.IndexKept) EnsureJointBeamLists();
    JointShearWork w;
    w.Column = column;
    w.Position = ColumnPositionOf(column);
    JointColumnPlace(w, col);
    std::vector<std::int32_t> found;
    ASSERT_TRUE(JointGeometryOf(w, {}, found));
    const JointShearBeam* b = nullptr;
    for (std::size_t k = 1; k < w.Beams.size(); ++k)
        if (w.Beams[k].Beam == beam) b = &w.Beams[k];
    ASSERT_NE(b, nullptr);
    // From the chord's end at the joint, along the tangent: e.g. a 6 m chord
    // with 1.5 m rise turns 2·atan(0.5) = 53.13° off the chord.
    EXPECT_NEAR(b->NearX, jx, 1e-6);
    EXPECT_NEAR(b->NearY, jy, 1e-6);
    const double tx = std::cos(b->AbsAngle / 57.2957795130823), ty = -std::sin(b->AbsAngle / 57.2957795130823);
    const double cx = (ox - jx) / chord, cy = (oy - jy) / chord;
    const double dx = b->FarX - b->NearX, dy = b->FarY - b->NearY;
    const double turn = std::acos((dx * cx + dy * cy) / std::hypot(dx, dy));
    EXPECT_NEAR(turn, 2 * std::atan(2 * rise / chord), 1e-6);
    // The direction the check works with is that of the tangent line (the
    // plan angle counts clockwise, as the side directions do).
    EXPECT_NEAR(std::fabs(tx * dx + ty * dy) / std::hypot(dx, dy), 1, 1e-6) << b->AbsAngle;
}

}  // namespace
}  // namespace virmon::test
