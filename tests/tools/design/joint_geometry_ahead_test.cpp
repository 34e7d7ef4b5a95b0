// The joint shear pass with the joints' geometry worked out side by side
// ahead of its walk leaves what the walk that works each joint out at its
// turn leaves: the columns' and beams' reinforcement records, the last
// column's kept beam list and the direction the geometry worked out last.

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

namespace virmon::test {
namespace {

using Variant = testing_support::DemoVariant;

class JointGeometryAheadTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // The pass; side by side with the threads through every joint before
    // the walk starts (the walk takes the geometry of the ahead made here),
    // so that every joint the threads can do is taken from them.
    JointPassOutcome Pass(bool sideBySide) {
        CheckRuns.JointsSideBySide = sideBySide;
        // What the pass does not leave there.
        common::Axes.LastDirectionDeg = -1;
        common::Axes.LastDirectionDegS = -1;
        std::optional<JointGeometryAhead> ahead;
        if (sideBySide) {
            ahead.emplace(std::min<std::int32_t>(model::Model.ColumnTotal, 15001));
            EXPECT_TRUE(ahead->WaitForTheThreads(60));
        }
        CheckJointShear();
        ahead.reset();
        CheckRuns.JointsSideBySide = true;
        return TakeJointPassOutcome(model::Model.BeamCount);
    }
};

TEST_P(JointGeometryAheadTest, LeavesTheRecordsTheBeamListAndTheDirectionOfTheSerialPass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    const JointPassOutcome serial = Pass(false);
    // The geometry worked out a direction, and the last column kept its beams.
    EXPECT_NE(serial.direction, -1);
    EXPECT_GE(serial.beamList.front(), 1);
    EXPECT_EQ(CheckRuns.JointsTakenAhead, 0);
    const JointPassOutcome ahead = Pass(true);
    EXPECT_GT(CheckRuns.JointsTakenAhead, 0);
    ExpectSameJointPassOutcome(serial, ahead);
    // And the serial pass again, after the one made ahead.
    ExpectSameJointPassOutcome(Pass(false), ahead);
}

INSTANTIATE_TEST_SUITE_P(Variants, JointGeometryAheadTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(),
                                           testing_support::ColumnVarietyDemo(),
                                           testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
