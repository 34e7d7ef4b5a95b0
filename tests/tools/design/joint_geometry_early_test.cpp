// The joints' geometry of the joint shear pass worked out side by side
// before it, beside the beam shear pass (which writes the beams' bars), is
// the geometry the pass works out at each joint's turn: the beam shear and
// joint shear passes leave the columns' and beams' reinforcement records,
// the last column's kept beam list and the last direction of the passes
// run one after the other with every joint worked out at its turn.

#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/design/joint_pass_outcome.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_passes.h"

namespace virmon::test {
namespace {

using Variant = testing_support::DemoVariant;

class JointGeometryEarlyTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The beam shear pass, then the joint shear pass; early: with the
    // joints' geometry worked out before the beam shear pass, the threads
    // through every joint before it starts, and the joint pass's own threads
    // (made as the pass makes them, after the beam shear pass) through every
    // joint before its walk, so that the pass takes every joint the threads
    // could do from them however busy the machine is.
    JointPassOutcome Passes(bool early) {
        CheckRuns.JointsSideBySide = early;
        common::Axes.LastDirectionDeg = -1;
        common::Axes.LastDirectionDegS = -1;
        std::optional<JointGeometryEarly> before;
        if (early) {
            before.emplace(JointShearPassMembers());
            EXPECT_TRUE(before->WaitForTheThreads(60));
        }
        CheckBeamShear(0);
        {
            std::optional<JointGeometryAhead> ahead;
            if (early) {
                ahead.emplace(JointShearPassMembers());
                EXPECT_TRUE(ahead->WaitForTheThreads(60));
                ahead->WalkBegins();
            }
            CheckJointShear();
        }
        before.reset();
        CheckRuns.JointsSideBySide = true;
        return TakeJointPassOutcome(model::Model.BeamTotal);
    }
};

TEST_P(JointGeometryEarlyTest, LeavesWhatThePassesLeaveWithEveryJointAtItsTurn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const JointPassOutcome serial = Passes(false);
    EXPECT_NE(serial.direction, -1);
    EXPECT_GE(serial.beamList.front(), 1);
    EXPECT_EQ(CheckRuns.JointsTakenEarly, 0);
    const JointPassOutcome early = Passes(true);
    // The pass took joints from the early threads, and their bars were
    // summed ahead of its walk.
    EXPECT_GT(CheckRuns.JointsTakenEarly, 0);
    EXPECT_GT(CheckRuns.JointBarsTakenAhead, 0);
    ExpectSameJointPassOutcome(serial, early);
    // And the passes again serially, after those made early.
    ExpectSameJointPassOutcome(Passes(false), early);
}

INSTANTIATE_TEST_SUITE_P(Variants, JointGeometryEarlyTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
