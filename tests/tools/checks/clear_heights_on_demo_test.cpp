// The clear heights of the demo's columns over infill walls: a solid wall
// that stops below the beam above holds the column over its height, so the
// free length above it is a short column; walls with openings and walls
// too thin for the option's least thickness change nothing here.

#include <gtest/gtest.h>

#include <cmath>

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

class ClearHeightsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = true;
        return s;
    }
};

TEST_F(ClearHeightsOnDemo, ASolidInfillBelowTheBeamMakesAShortColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    JointData = StrongColumnJointState{};
    // A column standing on another whose foot joint has an infilled beam.
    int checked = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && checked == 0; ++i) {
        VM& col = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::MemberBelow) < 1 || col.Get(VM::WallDirection) != 0 || col.Get(VM::PanelLink) >= 1) continue;
        double l[3] = {}, m[3] = {};
        float s[3] = {}, t[3] = {};
        ASSERT_TRUE(MemberClearHeights(i, l[1], l[2], s[1], s[2]));
        if (l[1] < 2 || l[2] < 2) continue;
        // The beams at its foot that carry an infill, made solid and 1.2 m high.
        const std::int32_t bottom = col.Get(VM::BottomJoint);
        int direction = 0;
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
            model::BeamEntry& e = Model.BeamTable[b];
            const auto& p = model::PreparedMembers.Beams[b];
            if (e.V17 % 1000 < 10 || (p.StartNode != bottom && p.EndNode != bottom)) continue;
            e.V18 = 120;
            direction = e.LineAxis >= 2001 ? 1 : 2;
        }
        if (direction == 0) continue;
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        // The clear heights stay; the free length above the wall is the short length.
        EXPECT_NEAR(m[1], l[1], 1e-9) << i;
        EXPECT_NEAR(m[2], l[2], 1e-9) << i;
        EXPECT_NEAR(t[direction], l[direction] - 1.2, 2e-3) << i;
        // With openings the wall is left to the window rule.
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b)
            if (Model.BeamTable[b].V18 == 120) Model.BeamTable[b].V18 = 10120;
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        EXPECT_EQ(t[direction], s[direction]) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace virmon::test
