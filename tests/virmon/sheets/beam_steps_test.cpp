/*
 * Checks the level difference between the tops and the bottoms of two neighbouring beams. The
 * joint they share decides which end's top offset, and which haunch, each beam brings in; a bottom
 * is top offset less depth less haunch, and the step is the absolute difference.
 */
#include "virmon/sheets/beam_steps.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;

class BeamStepsTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        // Beam 1 ends at joint 20 where beam 2 starts.
        StartJoint(1) = 10, EndJoint(1) = 20;
        StartJoint(2) = 20, EndJoint(2) = 30;
        TopOffsetEnd(1) = -5;
        TopOffsetStart(2) = 0;
        BeamDepth(1) = 50;
        BeamDepth(2) = 60;
    }
};

TEST_F(BeamStepsTest, MissingNeighbourIsNeverFlush) {
    EXPECT_EQ(virmon::BeamTopStep(0, 2), 50);
    EXPECT_EQ(virmon::BeamBottomStep(1, 0), 50);
}

TEST_F(BeamStepsTest, StepsAtTheJoint) {
    EXPECT_DOUBLE_EQ(virmon::BeamTopStep(1, 2), 5);
    // Bottoms are -5 - 50 = -55 and 0 - 60 = -60.
    EXPECT_DOUBLE_EQ(virmon::BeamBottomStep(1, 2), 5);
}

TEST_F(BeamStepsTest, OnlyAHaunchAtTheJointCounts) {
    HaunchDepth(2) = 20;
    HaunchStart(2) = 1;
    // The haunch lowers beam 2 to -80, against -55.
    EXPECT_DOUBLE_EQ(virmon::BeamBottomStep(1, 2), 25);
    HaunchStart(2) = 0;
    HaunchEnd(2) = 1;
    EXPECT_DOUBLE_EQ(virmon::BeamBottomStep(1, 2), 5);
}

TEST_F(BeamStepsTest, BeamsEndingAtTheSameJoint) {
    StartJoint(2) = 40, EndJoint(2) = 20;
    TopOffsetEnd(2) = -12;
    // The far end's offset is made large so that reading the wrong end would show.
    TopOffsetStart(2) = 99;
    HaunchDepth(2) = 10;
    HaunchEnd(2) = 1;
    EXPECT_DOUBLE_EQ(virmon::BeamTopStep(1, 2), 7);
    // -55 against -12 - 60 - 10
    EXPECT_DOUBLE_EQ(virmon::BeamBottomStep(1, 2), 27);
}

}  // namespace
