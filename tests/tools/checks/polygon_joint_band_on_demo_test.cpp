// The joint check of the demo's L-shaped polygon column (legs 30 cm thick,
// outline x -45..15 and y -45..15 cm about its plan node, at the building's
// back right corner) with its two edge beams, 30 cm wide on their axes, one
// running off along -x and one along -y. The band of the x beam (y within
// ±15 cm) covers the whole end side of the L's x leg (x = -45, y -15..15):
// of the sides across the beam, that one has the largest mean distance from
// the joint (45 cm, five crossings) times covered length (30 cm), so
// b1 = b2 = 30 / 2 = 15 cm and w = 30 cm; line 2 halves that side (q = 15,
// 2q = 30 not above w). The whole extent of the L on each side of the beam
// (15 and 45 cm) is not taken. The outline is offset by 0.02 cm, so the
// values hold within 0.1 cm.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class PolygonJointBandOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    void TearDown() override {
        JointShear = JointShearState{};
        StartupFixture::TearDown();
    }
};

TEST_F(PolygonJointBandOnDemo, TheBeamsBandGivesItsDistancesFromTheColumnsEdges) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t column = 0;
    for (std::int32_t i = 1; i <= Model.ColumnTotal && column == 0; ++i)
        if (ColumnSectionKindOf(i) == 3) column = i;
    ASSERT_GT(column, 0);
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    if (!JointData.IndexKept) EnsureJointBeamLists();
    JointShearWork w;
    w.Column = column;
    w.Position = ColumnPositionOf(column);
    JointColumnPlace(w, col);
    ASSERT_EQ(w.Kind, 3);
    ASSERT_NEAR(w.Angle, 0, 1e-9);
    // The check works a polygon's outline out at its own turn.
    JointOutline(w);
    ASSERT_TRUE(JointBeams(w, true));
    int checked = 0;
    for (std::size_t k = 1; k < w.Beams.size(); ++k) {
        const JointShearBeam& b = w.Beams[k];
        const model::BeamEntry& e = Model.BeamTable[b.Beam];
        ASSERT_EQ(e.Width, 30) << b.Beam;
        ASSERT_EQ(e.FaceOffset, 0) << b.Beam;
        const double dx = b.FarX - b.NearX, dy = b.FarY - b.NearY;
        // Along -x or -y from the plan node.
        ASSERT_TRUE((dx < 0 && std::fabs(dy) < 1e-6) || (dy < 0 && std::fabs(dx) < 1e-6)) << dx << " " << dy;
        EXPECT_NEAR(b.B1, 0.15, 0.001) << b.Beam;
        EXPECT_NEAR(b.B2, 0.15, 0.001) << b.Beam;
        EXPECT_NEAR(b.Width, 30, 0.1) << b.Beam;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace virmon::test
