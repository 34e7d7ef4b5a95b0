// The member capacity files flag that the beam, column and panel sheets show
// the member performance by: 1 only when ".GKO", ".GKI" and ".GKW" were all
// found and opened at start-up, on the demo's capacity files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "../sheets/sheet_fixture.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_services.h"

namespace {

class DemoCapacityFilesFlag : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--frame-capacities"}));
        base = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        model::ResultFiles.ExistingRebarMode = 1;  // the existing bars' block is drawn
        common::Language.EnglishFlag = 1;
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.MaterialNumber = 1;
        e.PerformanceMark = 2;  // Life Safety
    }
    void TearDown() override {
        rt::Files.CloseAll();
        virmon::Capacity.CapacityFilesOpen = 0;
        model::ResultFiles = model::ResultFileState{};
        sheettest::SheetTest::TearDown();
    }
    bool Exists(const char* ext) const { return rt::FileExists(model::ResultPath(base, ext)); }
    // Whether the beam sheet's stage writes the performance level.
    bool LevelShown() {
        resultRec.Clear();
        virmon::DrawExistingRebarLines(1);
        const auto t = resultRec.Texts();
        return std::any_of(t.begin(), t.end(),
                           [](const std::string& s) { return s.find("Performance Level : ") != std::string::npos; });
    }
    testing_support::TempFolder dir;
    std::string base;
};

TEST_F(DemoCapacityFilesFlag, AllThreeFilesFoundAtStartUp) {
    ASSERT_TRUE(Exists(".GKO") && Exists(".GKI") && Exists(".GKW"));
    model::ReopenCapacityFiles(base);
    EXPECT_EQ(model::ResultFiles.CapacityFilesFlag, 1);
    EXPECT_EQ(virmon::ExistingSheetFlagsOfProject().CapacityFilesFlag, 1);
    EXPECT_TRUE(LevelShown());
}

// Without ".GKW" the start-up still opens the three (the wall file empty),
// but they were not all found: no performance on the sheets.
TEST_F(DemoCapacityFilesFlag, AMissingWallFileLeavesItUnset) {
    ASSERT_EQ(std::remove(model::ResultPath(base, ".GKW").c_str()), 0);
    model::ReopenCapacityFiles(base);
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityBeamFileNo));
    EXPECT_EQ(model::ResultFiles.CapacityFilesFlag, 0);
    EXPECT_EQ(virmon::ExistingSheetFlagsOfProject().CapacityFilesFlag, 0);
    EXPECT_FALSE(LevelShown());
}

// Files a capacity run opens later in the session do not set it.
TEST_F(DemoCapacityFilesFlag, FilesOpenedLaterInTheSessionLeaveItUnset) {
    ASSERT_EQ(std::remove(model::ResultPath(base, ".GKO").c_str()), 0);
    model::ReopenCapacityFiles(base);
    EXPECT_FALSE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    virmon::Capacity.CapacityFilesOpen = 0;
    virmon::OpenCapacityFilesForWriting();
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityBeamFileNo));
    EXPECT_EQ(virmon::ExistingSheetFlagsOfProject().CapacityFilesFlag, 0);
    EXPECT_FALSE(LevelShown());
}

}  // namespace
