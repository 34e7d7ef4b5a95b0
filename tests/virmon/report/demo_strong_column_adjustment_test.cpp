// The strong-column adjustments on the records of a demo project read
// through the real readers: the polygon column appended after the plain
// columns takes its required moments like every other column, and the
// adjustment marker is kept in the building's last column record, the
// polygon column's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/report/strong_column_adjustment.h"

namespace {

using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

class DemoStrongColumnAdjustment : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-columns"}));
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::SeismicResults = model::SeismicResultsState{};
        model::ReadSeismicResults();
        virmon::DesignRuns = virmon::DesignRunState{};
    }
    void TearDown() override {
        // The tests after this one in the program start from no project.
        rt::Files.CloseAll();
        model::Paths = model::ProjectPaths{};
        model::Options = model::OptionsState{};
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::SeismicResults = model::SeismicResultsState{};
        virmon::DesignRuns = virmon::DesignRunState{};
    }

    static VerticalRebarRecord Rebar(std::int32_t c) {
        VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r;
    }

    testing_support::TempFolder dir;
};

TEST_F(DemoStrongColumnAdjustment, ThePolygonColumnTakesItsRequiredMomentsAndHoldsTheMarker) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    const std::int32_t polygon = m.ColumnTotal;
    // The strong-column check asks 20 tm in X and 15 tm in Y of the polygon column.
    VerticalMemberRecord col;
    rt::Get(model::ColumnFileNo, polygon, col);
    col.Set(VerticalMemberRecord::RequiredStrongColumnMomentX, 20.0f);
    col.Set(VerticalMemberRecord::RequiredStrongColumnMomentY, 15.0f);
    rt::Put(model::ColumnFileNo, polygon, col);
    const std::int32_t row = col.Get(VerticalMemberRecord::DiaphragmRow);
    ASSERT_GE(row, 1);
    // Every diaphragm row below the full share: 6 of 10 in both directions.
    virmon::StrongColumnSums sums;
    sums.Reset(model::SeismicResults.DiaphragmCount);
    ASSERT_GE(sums.DiaphragmCount, row);
    for (std::int32_t d = 1; d <= sums.DiaphragmCount; ++d) {
        const auto k = static_cast<std::size_t>(d);
        sums.Vsx[k] = sums.Vsy[k] = 6;
        sums.Vkx[k] = sums.Vky[k] = 10;
    }
    const std::int32_t plainMarker = Rebar(m.ColumnCount).Get(VerticalRebarRecord::BuildingValue);

    ASSERT_EQ(virmon::ReadStrongColumnColumns().size(), static_cast<std::size_t>(polygon));
    EXPECT_GE(virmon::ApplyStrongColumnAction(1, sums), 1);
    EXPECT_EQ(Rebar(polygon).Get(VerticalRebarRecord::StrongColumnMomentX), 20.0f);
    EXPECT_EQ(Rebar(polygon).Get(VerticalRebarRecord::StrongColumnMomentY), 15.0f);
    EXPECT_EQ(virmon::DesignRuns.ColumnRedesignMark[polygon], 1);
    // The marker is the last column's: the polygon column's record.
    EXPECT_EQ(Rebar(polygon).Get(VerticalRebarRecord::BuildingValue), 1);
    EXPECT_EQ(Rebar(m.ColumnCount).Get(VerticalRebarRecord::BuildingValue), plainMarker);
    EXPECT_EQ(virmon::StrongColumnAdjustmentMarker(), 1);

    // The cancel marks it for the redesign and clears its moments and the marker.
    virmon::ApplyStrongColumnAction(3, sums);
    EXPECT_EQ(Rebar(polygon).Get(VerticalRebarRecord::StrongColumnMomentX), 0.0f);
    EXPECT_EQ(Rebar(polygon).Get(VerticalRebarRecord::StrongColumnMomentY), 0.0f);
    EXPECT_EQ(virmon::DesignRuns.ColumnRedesignMark[polygon], 1);
    EXPECT_EQ(virmon::StrongColumnAdjustmentMarker(), 0);
}

}  // namespace
