/*
 * Checks the project lock by letting a second opening of the same lock file compete for it. A
 * flock lock belongs to the open file, not to the process, so two openings inside one test
 * conflict as two programs would.
 */
#include "model/project/project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rt/paths.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// Another viewer holding a project: its own open file with the lock taken.
class OtherViewer {
public:
    // O_CREAT lets this viewer come first, before a lock file exists. LOCK_NB makes a held lock
    // show as false instead of blocking the test.
    explicit OtherViewer(const std::string& path) : fd_(::open(rt::ToOsPath(path).c_str(), O_RDWR | O_CREAT, 0644)) {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    // Closing the descriptor drops the lock but leaves the file in place.
    ~OtherViewer() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

class ProjectLockTest : public ::testing::Test {
protected:
    // The lock is state of the whole process, so one left held would reach into the next test.
    void TearDown() override { ReleaseProjectLock(); }
    testing_support::TempFolder dir;
};

TEST_F(ProjectLockTest, TheLockFileLiesInTheDataFolderWhateverTheCaseOfTheName) {
    EXPECT_EQ(ProjectLockPath(dir.Path(), "demo.zo4"), ProjectLockPath(dir.Path(), "DEMO.ZO4"));
    EXPECT_EQ(rt::FolderPart(ProjectLockPath(dir.Path(), "DEMO.ZO4")), rt::FolderPart(dir.File("DEMO.ZO4")));
}

TEST_F(ProjectLockTest, AProjectHeldByAnotherViewerIsRefused) {
    OtherViewer other(ProjectLockPath(dir.Path(), "tower.ZO4"));
    ASSERT_TRUE(other.Locked());
    EXPECT_EQ(AcquireProjectLock(dir.Path(), "TOWER.zo4"), ProjectLockStatus::HeldElsewhere);
    EXPECT_FALSE(HoldsProjectLock());
    // Another project of the same folder is free.
    EXPECT_EQ(AcquireProjectLock(dir.Path(), "BLOCK.ZO4"), ProjectLockStatus::Acquired);
}

TEST_F(ProjectLockTest, TheLockIsHeldUntilReleasedAndItsFileRemovedThen) {
    ASSERT_EQ(AcquireProjectLock(dir.Path(), "DEMO.ZO4"), ProjectLockStatus::Acquired);
    EXPECT_TRUE(HoldsProjectLock());
    const std::string path = ProjectLockPath(dir.Path(), "DEMO.ZO4");
    EXPECT_TRUE(std::filesystem::exists(rt::ToOsPath(path)));
    {
        // The inner scope closes this viewer before the release is tested.
        OtherViewer other(path);
        EXPECT_FALSE(other.Locked());
    }
    ReleaseProjectLock();
    EXPECT_FALSE(HoldsProjectLock());
    EXPECT_FALSE(std::filesystem::exists(rt::ToOsPath(path)));
    // The release removed the file, so this opening creates it anew.
    OtherViewer later(path);
    EXPECT_TRUE(later.Locked());
}

TEST_F(ProjectLockTest, AMissingDataFolderLeavesTheRunUnlocked) {
    // A lock file that cannot be created is reported apart from a project held elsewhere.
    EXPECT_EQ(AcquireProjectLock(dir.File("missing"), "DEMO.ZO4"), ProjectLockStatus::Unavailable);
    EXPECT_FALSE(HoldsProjectLock());
}

}  // namespace
}  // namespace model
