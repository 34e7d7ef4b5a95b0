/*
 * Checks that start-up error lines queue in memory until a log file can take them, and then reach
 * it in the order they were logged.
 */
#include "model/project/startup_log.h"

#include <gtest/gtest.h>

#include "model/project_fixture.h"

namespace model {
namespace {

class StartupLogTest : public test::ProjectFolders {};

TEST_F(StartupLogTest, LinesWaitUntilTheLogIsOpen) {
    LogStartupError(MissingFileText("/p/ISOLATOR.DAT"));
    ASSERT_EQ(PendingStartupLog().size(), 1u);
    const std::string path = Data() + "/tower.ERR";
    rt::Open(ErrorLogFileNumber, path, rt::OpenMode::Append);
    FlushStartupLog();
    LogStartupError("SECOND");
    rt::Close(ErrorLogFileNumber);
    EXPECT_TRUE(PendingStartupLog().empty());
    EXPECT_EQ(test::ReadFile(path), "FILE NOT FOUND: /p/ISOLATOR.DAT\r\nSECOND\r\n");
}

TEST_F(StartupLogTest, AProjectLineIsWrittenAtOnceEvenWithTheLogClosed) {
    LogStartupError("WAITING");
    // The log's name is this base path plus ".ERR".
    Paths.ProjectBasePath = Data() + "/tower";
    LogProjectError("PROJECT LINE");
    EXPECT_TRUE(PendingStartupLog().empty());
    EXPECT_EQ(test::ReadFile(Data() + "/tower.ERR"), "WAITING\r\nPROJECT LINE\r\n");
    // Number 1 being free shows that the write left no file open on it.
    EXPECT_EQ(rt::FreeFile(), 1);
}

}  // namespace
}  // namespace model
