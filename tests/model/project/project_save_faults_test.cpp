// A save that meets a full disk, a rename that fails or a read-only data
// folder: the project text and the insufficient-member records are left
// either wholly as they were or wholly as the save makes them, and the
// failure is raised with the file it concerns.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/helpers/axis_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace model {
namespace {

namespace fs = std::filesystem;

class ProjectSaveFaultTest : public ::testing::Test {
protected:
    void TearDown() override {
        rt::ClearFileFaults();
        rt::CloseAll();
    }

    // The project as read: its text on disk, an older insufficient-member
    // list, the result files the save reads open, and an edit that changes
    // both the text and the list.
    void Arrange() {
        rt::CloseAll();
        ResetProjectModel();
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
        SaveHooks = SaveProjectHooks{};
        Paths = ProjectPaths{};
        Paths.DataFolder = dir.Path();
        Paths.ProjectPath = dir.File("P.ZO4");
        Paths.ProjectBasePath = dir.File("P");
        Model.StoreyCount = 1;
        Model.NodeCount = 2;
        Model.XAxisCount = 2;
        Model.YAxisCount = 1;
        Model.NodeTable[1] = {1, 1001, 2001};
        Model.NodeTable[2] = {1, 1002, 2001};
        common::Axes.XAxisTable[2].Coefficient2 = 5;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[2].Number = 102;
        Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 40;
        Model.ColumnCount = Model.ColumnTotal = 2;
        Model.BeamTable[1].Number = 101;
        Model.BeamTable[1].Width = 30;
        Model.BeamCount = Model.BeamTotal = 1;
        Model.FloorTable[1].Number = 101;
        Model.FloorCount = 1;
        Model.ProjectTextComplete = true;
        for (const char* leftover : {"P.ZO4.new", "P.GER.new", "P.BAK", "P.BAK.new"}) fs::remove(dir.File(leftover));
        WriteProjectText(Paths.ProjectPath);
        oldText = dir.Read("P.ZO4");
        dir.Write("P.GER", oldList);
        dir.Write("P.SMX", std::string(2 * 300, '\0'));
        dir.Write("P.THE", "");
        rt::Open(VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, 300);
        rt::Open(FoundationFileNo, dir.File("P.THE"), rt::OpenMode::Random, 700);

        // The edit: a wider column, and two insufficient members.
        Model.ColumnTable[1].SizeX = 50;
        SaveState.ProjectModified = 1;
        SaveState.InsufficientMemberList[1] = {2 * 1000000 + 101, 1};
        SaveState.InsufficientMemberList[2] = {3 * 1000000 + 102, 2};
        SaveState.InsufficientMemberCount = 2;
    }

    testing_support::TempFolder dir;
    const std::string oldList = std::string("\x03\x00\x07\x00\x01\x00\x00\x00", 8);
    std::string oldText;
};

enum class Fault { DiskFullAtOnce, DiskFullInTheList, DiskFullInTheText, RenameFails, ReadOnlyDataFolder };

struct FaultCase {
    Fault fault;
    const char* name;
};

class ProjectSaveFaultTable : public ProjectSaveFaultTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ProjectSaveFaultTable, TheFilesStayWhollyOldOrWhollyNewAndTheFailureIsRaised) {
    // The files a save without a fault writes.
    Arrange();
    ASSERT_EQ(SaveProject(), SaveOutcome::Written);
    const std::string newText = dir.Read("P.ZO4");
    const std::string newList = dir.Read("P.GER");
    ASSERT_NE(newText, oldText);
    ASSERT_NE(newList, oldList);

    Arrange();
    rt::FileFaultPlan plan;
    switch (GetParam().fault) {
        case Fault::DiskFullAtOnce: plan.WriteBytesLeft = 0; break;
        // Half a record of the new list fits.
        case Fault::DiskFullInTheList: plan.WriteBytesLeft = 2; break;
        // The list and the backup fit, half the new text does not.
        case Fault::DiskFullInTheText:
            plan.WriteBytesLeft = static_cast<long long>(newList.size() + oldText.size() + newText.size() / 2);
            break;
        case Fault::RenameFails: plan.RenameFails = true; break;
        case Fault::ReadOnlyDataFolder: plan.ReadOnlyFolder = dir.Path(); break;
    }
    rt::SetFileFaults(plan);
    std::string failure;
    try {
        SaveProject();
    } catch (const rt::VbError& e) {
        failure = rt::WithLastFileUsed(e.description);
    }
    rt::ClearFileFaults();
    rt::CloseAll();

    ASSERT_FALSE(failure.empty()) << "the save reported success";
    EXPECT_TRUE(failure.find("P.ZO4") != std::string::npos || failure.find("P.GER") != std::string::npos ||
                failure.find("P.BAK") != std::string::npos)
        << failure;
    const std::string text = dir.Read("P.ZO4");
    const std::string list = dir.Read("P.GER");
    EXPECT_TRUE(text == oldText || text == newText) << "project text of " << text.size() << " bytes";
    EXPECT_TRUE(list == oldList || list == newList) << "list of " << list.size() << " bytes";
    // A new text goes with the new list it was saved with.
    if (text == newText) {
        EXPECT_EQ(list, newList);
    }
    EXPECT_FALSE(dir.Exists("P.ZO4.new"));
    EXPECT_FALSE(dir.Exists("P.GER.new"));
}

// The backup of an earlier save is replaced only by a whole copy: a disk
// that fills up while the copy is written, or a rename that fails, leaves it
// as it was, and the project text is not rewritten.
TEST_F(ProjectSaveFaultTest, AFailedBackupCopyLeavesTheOldBackupWhole) {
    Arrange();
    ASSERT_EQ(SaveProject(), SaveOutcome::Written);
    const std::string newList = dir.Read("P.GER");
    const std::string oldBackup(oldText.size() + 100, 'b');
    for (const bool diskFull : {true, false}) {
        SCOPED_TRACE(diskFull ? "disk full" : "rename fails");
        Arrange();
        dir.Write("P.BAK", oldBackup);
        rt::FileFaultPlan plan;
        if (diskFull) plan.WriteBytesLeft = static_cast<long long>(newList.size() + oldText.size() / 2);
        else {
            // No list to rename before the backup: the old one is removed.
            plan.RenameFails = true;
            SaveState.InsufficientMemberCount = 0;
        }
        std::string failure;
        {
            rt::ScopedFileFaults faults(plan);
            try {
                SaveProject();
            } catch (const rt::VbError& e) {
                failure = rt::WithLastFileUsed(e.description);
            }
        }
        rt::CloseAll();
        EXPECT_NE(failure.find("P.BAK"), std::string::npos) << failure;
        EXPECT_EQ(dir.Read("P.BAK"), oldBackup);
        EXPECT_FALSE(dir.Exists("P.BAK.new"));
        EXPECT_EQ(dir.Read("P.ZO4"), oldText);
    }
    // Without a fault the backup is the old text.
    Arrange();
    dir.Write("P.BAK", oldBackup);
    ASSERT_EQ(SaveProject(), SaveOutcome::Written);
    EXPECT_EQ(dir.Read("P.BAK"), oldText);
    EXPECT_FALSE(dir.Exists("P.BAK.new"));
}

INSTANTIATE_TEST_SUITE_P(Faults, ProjectSaveFaultTable,
                         ::testing::Values(FaultCase{Fault::DiskFullAtOnce, "DiskFullAtOnce"},
                                           FaultCase{Fault::DiskFullInTheList, "DiskFullInTheList"},
                                           FaultCase{Fault::DiskFullInTheText, "DiskFullInTheText"},
                                           FaultCase{Fault::RenameFails, "RenameFails"},
                                           FaultCase{Fault::ReadOnlyDataFolder, "ReadOnlyDataFolder"}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace model
