#include "model/project/working_folder.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "model/project_fixture.h"

namespace model {
namespace {

class WorkingFolderTest : public test::ProjectFolders {};

TEST_F(WorkingFolderTest, DataFolderIsTheFirstValueOfWorkingDir) {
    const std::string folder = root_.SubFolder("jobs/Block A");
    test::WriteFile(Prog() + "/WORKING.DIR", "\"" + folder + "\",rest\r\nmore\r\n");
    ReadWorkingDir();
    EXPECT_EQ(Paths.DataFolder, folder);

    test::WriteFile(Prog() + "/WORKING.DIR", root_.File("jobs") + ",old\r\n");
    ReadWorkingDir();
    EXPECT_EQ(Paths.DataFolder, root_.File("jobs"));
}

TEST_F(WorkingFolderTest, MissingEmptyOrWrongFolderGivesTheDefault) {
    for (const char* content : std::initializer_list<const char*>{"", "/no/such/folder\r\n", nullptr}) {
        std::filesystem::remove(Prog() + "/WORKING.DIR");
        if (content) test::WriteFile(Prog() + "/WORKING.DIR", content);
        ReadWorkingDir();
        EXPECT_EQ(Paths.DataFolder, Prog() + "/ZOV4DATA");
    }
}

TEST_F(WorkingFolderTest, CurrentProjectAndBasePath) {
    EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Missing);

    test::WriteFile(Data() + "/WORKING", "tower.ZO4\r\n");
    EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Read);
    FormProjectPaths();
    EXPECT_EQ(Paths.ProjectPath, Data() + "/tower.ZO4");
    EXPECT_EQ(Paths.ProjectBasePath, Data() + "/tower");

    // An empty file leaves the name as it was.
    test::WriteFile(Data() + "/WORKING", "");
    EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Read);
    EXPECT_EQ(Paths.ProjectName, "tower.ZO4");
}

TEST_F(WorkingFolderTest, OnlyAPlainFileNameIsAccepted) {
    for (const char* name : {"../outside.ZO4", "sub/tower.ZO4", "..\\\\x.ZO4", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        Paths.ProjectName.clear();
        test::WriteFile(Data() + "/WORKING", std::string(name) + "\r\n");
        EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Rejected);
        EXPECT_TRUE(Paths.ProjectName.empty());
    }
    EXPECT_FALSE(PendingStartupLog().empty());
}

TEST_F(WorkingFolderTest, BasePathCutsTheFileNameOnly) {
    Paths.DataFolder = "/jobs/Job.2/data";
    Paths.ProjectName = "tower.ZO4";
    FormProjectPaths();
    EXPECT_EQ(Paths.ProjectBasePath, "/jobs/Job.2/data/tower");

    std::string base = "kept";
    EXPECT_FALSE(BasePathOf("/jobs/Job.2/noext", base));
    EXPECT_EQ(base, "kept");
    EXPECT_TRUE(BasePathOf("C:\\Z\\tower.a.ZO4", base));
    EXPECT_EQ(base, "C:/Z/tower");
}

TEST_F(WorkingFolderTest, ProjectNameWithoutPointFails) {
    Paths.ProjectName = "tower";
    EXPECT_THROW(FormProjectPaths(), rt::VbError);
    Paths.ProjectName = "";
    EXPECT_THROW(FormProjectPaths(), rt::VbError);
}

}  // namespace
}  // namespace model
