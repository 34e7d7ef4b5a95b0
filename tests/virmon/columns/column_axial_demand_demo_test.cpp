// The axial demand of the demo's columns: the size grid of the member-size
// tool and the design run's force sharing read the same vertical seismic
// term, from the project read by the real readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/column_axial_demand.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/columns/size_grid.h"
#include "virmon/design/column_axial_demand_rules.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

TEST(ColumnAxialDemandDemo, SizeGridAndDesignRunAgree) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "3", "--code", "TBDY2018"}));
    model::ResultFiles = model::ResultFileState{};
    ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
    // The approximate vertical seismic effect; the demo's DD-2 Sds is 1.44.
    model::Model.Setting10_9 = 1;
    ASSERT_FLOAT_EQ(model::GroundMotionSpectraOf(model::Model).Sds[2], 1.44f);
    LoadColumnDesignValues();
    std::int32_t compared = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        const double G = rec.Get(VM::AxialForce, 1), Q = rec.Get(VM::AxialForce, 2);
        if (G <= 0) continue;
        const double r = LiveLoadReductionFactor(rec, 2);
        double lateral = 0;
        for (int k = 9; k <= 12; ++k) lateral = std::max(lateral, std::fabs(static_cast<double>(rec.Get(VM::AxialForce, k))));
        // Nd2 = G + r Q + max |N9..12| + 0.3 x (2/3 x 1.44 x G) = ... + 0.288 G.
        const double byHand = G + r * Q + lateral + 0.288 * G;
        const engineering::ColumnAxialDemand grid = SizeGridAxialDemand(rec);
        const engineering::ColumnAxialDemand run = engineering::ColumnAxialDemandOf(rec, r, rec.Get(VM::WallDirection) > 0, ColumnRunAxialDemandRules());
        EXPECT_NEAR(grid.Nd2, byHand, 1e-3 * std::max(1.0, byHand)) << c;
        EXPECT_DOUBLE_EQ(grid.Nd2, run.Nd2) << c;
        EXPECT_DOUBLE_EQ(grid.Nd1, run.Nd1) << c;
        // TBDY2018: both take the reduced limit ratio.
        EXPECT_DOUBLE_EQ(grid.Limit, run.Limit) << c;
        ++compared;
    }
    EXPECT_GT(compared, 0);
    // Leave no project behind for the tests that follow.
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    model::Options = model::OptionsState{};
    model::ResetProjectModel();
    common::Materials = common::MaterialState{};
    ColumnRun = ColumnRunOptions{};
}

}  // namespace
}  // namespace virmon
