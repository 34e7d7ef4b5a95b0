// The member order the report modules list members in, over the project's
// own tables and the wall-panel records read from the demo project's files:
// columns by member number, wall-panel records by the number of their beam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/ui/ductility_run.h"
#include "model/project/member_number_order.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/ductility_checks.h"
#include "support/environment.h"

namespace virmon {
namespace {

using model::Model;

class MemberOrderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The tests after these find the project state as at start.
        rt::Files.CloseAll();
        common::DuctilityRun = common::DuctilityRunState{};
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        model::Paths = model::ProjectPaths{};
        model::ResetProjectModel();
        model::RefreshHelperCopies();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    // The demo project read and its result files opened, as at start-up.
    void OpenDemoResults() {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    }
    testing_support::TempFolder dir;
};

TEST_F(MemberOrderTest, ColumnsComeByNumberWithoutAMainWindow) {
    model::ResetProjectModel();
    ASSERT_EQ(common::CurrentDuctilityPort(), nullptr);
    Model.ColumnTotal = 4;
    // Column numbers 305, 101, 204, 102: by number the indices 2 (101),
    // 4 (102), 3 (204), 1 (305).
    Model.ColumnTable[1].Number = 305;
    Model.ColumnTable[2].Number = 101;
    Model.ColumnTable[3].Number = 204;
    Model.ColumnTable[4].Number = 102;
    EXPECT_EQ(MemberOrderOf(3), (std::vector<std::int32_t>{2, 4, 3, 1}));
    // The entry after the last listed one is 0; the order came without a
    // main window, which leaves none registered.
    EXPECT_EQ(common::DuctilityRun.MemberOrder[5], 0);
    EXPECT_EQ(common::CurrentDuctilityPort(), nullptr);
}

TEST_F(MemberOrderTest, WallPanelRecordsComeByTheNumberOfTheirBeamOnTheDemo) {
    ASSERT_NO_FATAL_FAILURE(OpenDemoResults());
    const std::int32_t n = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(n, 1);
    // The key of each record: the number of the beam its record names.
    std::vector<std::int32_t> key(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t h = 1; h <= n; ++h) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, h, r);
        key[static_cast<std::size_t>(h)] = Model.BeamTable[r.Get(model::VerticalMemberRecord::PanelLink)].Number;
    }
    const std::vector<std::int32_t> order = MemberOrderOf(4);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(n));
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t h = order[k];
        ASSERT_GE(h, 1);
        ASSERT_LE(h, n);
        EXPECT_FALSE(seen[static_cast<std::size_t>(h)]) << h;
        seen[static_cast<std::size_t>(h)] = true;
        if (k > 0) {
            EXPECT_LE(key[static_cast<std::size_t>(order[k - 1])], key[static_cast<std::size_t>(h)]) << k;
        }
    }
    // The printed chapters list the records in the same order.
    EXPECT_EQ(model::PanelsByBeamNumber(n), order);
}

// Two records on beams of one number (the spans of one wall-panel beam):
// the screen tables and the printed chapters take the exchange rule's order
// alike. Beam numbers 5, 5, 3 for the first three records and 1000 + h for
// the others: i = 1 takes record 3 at j = 3 and record 1 goes to place 3,
// so 3, 2, 1, 4, 5, ... (equal numbers by index would give 3, 1, 2, ...).
TEST_F(MemberOrderTest, RecordsOnBeamsOfOneNumberComeInTheExchangeOrderInBothPrograms) {
    ASSERT_NO_FATAL_FAILURE(OpenDemoResults());
    const std::int32_t n = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(n, 3);
    std::vector<std::int32_t> beam(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t h = 1; h <= n; ++h) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, h, r);
        beam[static_cast<std::size_t>(h)] = r.Get(model::VerticalMemberRecord::PanelLink);
    }
    std::vector<std::int32_t> distinct(beam.begin() + 1, beam.end());
    std::sort(distinct.begin(), distinct.end());
    ASSERT_EQ(std::adjacent_find(distinct.begin(), distinct.end()), distinct.end()) << "one beam per record";
    for (std::int32_t h = 1; h <= n; ++h)
        Model.BeamTable[beam[static_cast<std::size_t>(h)]].Number = h == 1 || h == 2 ? 5 : h == 3 ? 3 : 1000 + h;
    std::vector<std::int32_t> expected{3, 2, 1};
    for (std::int32_t h = 4; h <= n; ++h) expected.push_back(h);
    EXPECT_EQ(MemberOrderOf(4), expected);
    EXPECT_EQ(model::PanelsByBeamNumber(n), expected);
}

}  // namespace
}  // namespace virmon
