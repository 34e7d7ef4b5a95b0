// The demo's two piles in the 3D view: each is a prism of its own first
// value (the diameter, cm) about its fourth and fifth values (the centre,
// m); the sixth and seventh (the capacities) and the ninth (the type) shape
// nothing. The printed pile table shows the same diameters beside the
// capacities (tests/dralip/chapters/foundation/pile_loads_test.cpp).

#include <gtest/gtest.h>

#include <cmath>

#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/startup/project_values.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "support/environment.h"

namespace {

using namespace virmon;

class DemoPiles : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--geotechnical"}));
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    }
    void TearDown() override { rt::CloseAll(); }
};

TEST_F(DemoPiles, EachPrismHasItsOwnDiameterAboutItsCentre) {
    const auto& piles = model::Model.PileTable;
    ASSERT_GT(piles[1].PileValue, 0);
    ASSERT_GT(piles[2].PileValue, 0);
    // The demo's hand values: 65 and 55 cm, capacities that differ from both.
    ASSERT_FLOAT_EQ(piles[1].PileValue, 65);
    ASSERT_FLOAT_EQ(piles[2].PileValue, 55);
    ASSERT_FLOAT_EQ(piles[1].V6, 120);
    ASSERT_FLOAT_EQ(piles[1].V7, 160);
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildPileList(counter, 0);
    ASSERT_EQ(counter, 2);
    double reach[3] = {0, 0, 0};
    int seen[3] = {0, 0, 0};
    for (const auto& b : rec.Recorder.Blocks())
        for (const auto& v : b.Vertices) {
            const double d1 = std::hypot(v[0] - piles[1].V4, v[2] - piles[1].V5);
            const double d2 = std::hypot(v[0] - piles[2].V4, v[2] - piles[2].V5);
            const int k = d1 <= d2 ? 1 : 2;
            reach[k] = std::max(reach[k], std::min(d1, d2));
            ++seen[k];
        }
    ASSERT_GT(seen[1], 0);
    ASSERT_GT(seen[2], 0);
    EXPECT_NEAR(reach[1], 0.325, 1e-3);
    EXPECT_NEAR(reach[2], 0.275, 1e-3);
}

// A pile that the member check fails (the demo's second, its long-time
// capacity set under its load): in the insufficient-members view it is
// red-orange and its list marked, the first keeps the pile colour.
TEST_F(DemoPiles, ThePileTheCheckFailsIsRedOrangeInTheInsufficientView) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.File("settings").c_str());
    model::RefreshHelperCopies();
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::PrepareElementRecords();
    LoadProjectValues();
    ASSERT_EQ(model::ResultFiles.PileRecordCount, 2);
    // The second pile's long-time capacity a tonne under its long-time load.
    model::PileRecord record;
    rt::Get(model::PileFileNo, 2, record);
    model::Model.PileTable[2].V6 = record.Get(model::PileRecord::LongTermLoad) - 1;
    InsufficientList = InsufficientListState{};
    CheckAllMemberSections(0);
    const auto& piles = model::Model.PileTable;
    ASSERT_EQ(piles[1].V2, 0);
    ASSERT_EQ(piles[2].V2, 1);
    View3D.InsufficientMode = true;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildPileList(counter, 0);
    ASSERT_EQ(counter, 2);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 6u);  // sides, top and bottom of each pile
    EXPECT_FLOAT_EQ(blocks[1].Colours[0][0], 0.5f);  // the first pile's top cap
    EXPECT_FLOAT_EQ(blocks[4].Colours[0][0], 1.0f);  // the failing pile's
    EXPECT_FLOAT_EQ(blocks[4].Colours[0][1], 0.5f);
    EXPECT_FLOAT_EQ(blocks[4].Colours[0][2], 0.4f);
    EXPECT_FALSE(ListRecordOf(1).Insufficient);
    EXPECT_TRUE(ListRecordOf(2).Insufficient);
    InsufficientList = InsufficientListState{};
}

}  // namespace
