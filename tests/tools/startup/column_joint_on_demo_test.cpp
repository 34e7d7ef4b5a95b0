// The column result sheet of an existing building whose member capacities
// are open: the joint line follows the column's performance code.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

class ColumnJointOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        return s;
    }
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
    }
};

TEST_F(ColumnJointOnDemo, TheBrittleDigitOfThePerformanceCodeGivesTheJointWarning) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    ASSERT_EQ(Model.OptionBit1, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityBeamFileNo));
    // This start wrote the capacity files rather than found them: the sheets
    // take the member performance from the next start, which reopens them.
    ASSERT_EQ(model::ResultFiles.CapacityFilesFlag, 0);
    model::ReopenCapacityFiles(model::Paths.ProjectBasePath);
    ASSERT_EQ(model::ResultFiles.CapacityFilesFlag, 1);
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c)
        if (Model.ColumnTable[c].PerformanceCode >= 10) column = c;
    ASSERT_GT(column, 0);
    const std::string joint = "KOLON-KIRIS BIRLESIM KESME GUVENLIGI";
    column_results::ColumnResults(column, 0);
    EXPECT_NE(ColumnSheet.TieLine.find(joint), std::string::npos) << ColumnSheet.TieLine;
    // No brittle digit: no joint warning, whatever the record's check bits.
    Model.ColumnTable[column].PerformanceCode = 1;
    column_results::ColumnResults(column, 0);
    EXPECT_EQ(ColumnSheet.TieLine.find(joint), std::string::npos) << ColumnSheet.TieLine;
}

}  // namespace
}  // namespace virmon::test
