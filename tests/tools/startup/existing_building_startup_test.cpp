// The viewer's start-up on the demo's existing-building variant: the bars
// found in the members, the tested concrete, the member performance codes and
// the ZUR wraps reach the model and the result files without a message.

#include <gtest/gtest.h>

#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

using namespace model;

namespace virmon::test {
namespace {

class ExistingBuildingStartupTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
};

TEST_F(ExistingBuildingStartupTest, TheExistingBuildingStartsWithItsAssessmentData) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(responder.Asked().empty());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Model.MaterialCount, 1);
    EXPECT_GT(ResultFiles.PanelRecordCount, 0);
    EXPECT_GT(ResultFiles.RaftRecordCount, 0);
    // The wrapped ground-storey columns carry the rebar flag; the others not.
    EXPECT_EQ(PreparedMembers.Columns[1].RebarFlag, 1);
    EXPECT_EQ(PreparedMembers.Columns[Model.ColumnCount].RebarFlag, 0);
    // The project's members were read with the tested material.
    EXPECT_EQ(Model.ColumnTable[1].MaterialNumber, 1);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].PerformanceCode, 201);
}

}  // namespace
}  // namespace virmon::test
