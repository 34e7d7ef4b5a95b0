/*
 * Checks how the start-up finds its folders and project from two small text files. WORKING.DIR in
 * the program folder gives the data folder, WORKING in the data folder gives the project name, and
 * FormProjectPaths joins the two into the project path and base path. The steps share the global
 * Paths, so each relies on what the one before it left there.
 */
#include "model/project/working_folder.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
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

    // An unquoted value ends at the comma too, and a second read replaces the first folder.
    test::WriteFile(Prog() + "/WORKING.DIR", root_.File("jobs") + ",old\r\n");
    ReadWorkingDir();
    EXPECT_EQ(Paths.DataFolder, root_.File("jobs"));
}

TEST_F(WorkingFolderTest, MissingEmptyOrWrongFolderGivesTheDefault) {
    // A null entry stands for no file at all, while "" writes an empty one.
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
        // Cleared so that an empty name afterwards proves the refused one was not stored.
        Paths.ProjectName.clear();
        test::WriteFile(Data() + "/WORKING", std::string(name) + "\r\n");
        EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Rejected);
        EXPECT_TRUE(Paths.ProjectName.empty());
    }
    EXPECT_FALSE(PendingStartupLog().empty());

    // The start-up then ends with a message that names the value and why it
    // was refused (there is no project log to hold the line).
    common::Language.EnglishFlag = 1;
    // The message must name "/etc/passwd", the last value of the loop, although ProjectName is
    // empty by now.
    try {
        FormProjectPaths();
        ADD_FAILURE() << "no error";
    } catch (const rt::VbError& e) {
        // The fixture does not reset the language, so the flag is put back here for later tests.
        common::Language.EnglishFlag = 0;
        EXPECT_EQ(e.number, rt::ErrInvalidCall);
        EXPECT_NE(e.description.find("/etc/passwd"), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("not a plain file name"), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("WORKING"), std::string::npos) << e.description;
    }

    // A plain name read later is taken.
    test::WriteFile(Data() + "/WORKING", "tower.ZO4\r\n");
    EXPECT_EQ(ReadCurrentProject(), CurrentProjectStatus::Read);
    EXPECT_NO_THROW(FormProjectPaths());
}

TEST_F(WorkingFolderTest, BasePathCutsTheFileNameOnly) {
    Paths.DataFolder = "/jobs/Job.2/data";
    Paths.ProjectName = "tower.ZO4";
    FormProjectPaths();
    EXPECT_EQ(Paths.ProjectBasePath, "/jobs/Job.2/data/tower");

    // The only point is in the folder "Job.2", so there is nothing to cut and `base` stays
    // untouched.
    std::string base = "kept";
    EXPECT_FALSE(BasePathOf("/jobs/Job.2/noext", base));
    EXPECT_EQ(base, "kept");
    // The cut is at the first point of the file name, giving "tower" and not "tower.a", and
    // backslashes become slashes.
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
