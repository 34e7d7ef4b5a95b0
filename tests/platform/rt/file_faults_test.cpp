/*
 * Checks what file operations leave behind when the disk is full, a folder is read-only, or a
 * rename or an open fails. The failures are staged: a test prepares its files, puts a
 * FileFaultPlan in force through ScopedFileFaults, and runs the operation. It then compares the
 * error number (61 for a full disk, 75 for refused access) and often the bytes in the temporary
 * folder. The file table and the plan in force are shared by the whole program, so the fixture
 * resets both around each test.
 */
#include "platform/rt/file_faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

// bytesLeft is how much the files may still grow before writes fail with 61; 0 still allows bytes
// already in a file to be replaced.
rt::FileFaultPlan DiskFull(long long bytesLeft) {
    rt::FileFaultPlan p;
    p.WriteBytesLeft = bytesLeft;
    return p;
}

rt::FileFaultPlan ReadOnly(const std::string& folder) {
    rt::FileFaultPlan p;
    p.ReadOnlyFolder = folder;
    return p;
}

// The default of 8 matches the record length the tests pass to rt::Open, so one call makes one
// whole record.
std::string Record(char fill, std::size_t n = 8) { return std::string(n, fill); }

// The span only points into the string. Passing a temporary such as Record('z') works because it
// lives until the end of the full expression; a span stored for later use would dangle.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class FileFaultTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Files = rt::FileTable{}; }
    void TearDown() override {
        // The faults go first: closing can write out buffered text, which a plan still in force
        // could make fail.
        rt::ClearFileFaults();
        rt::Files.CloseAll();
    }
    testing_support::TempFolder dir;
};

// A record that the disk cannot take whole is not written at all: a new one
// at the end, and one that reaches past the end of a file cut short.
TEST_F(FileFaultTest, ARecordIsWrittenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::string before;
        long long record;
    };
    // Both writes need more room than the 3 bytes left. In the first case record 3 adds 8 bytes to
    // a file of 16. In the second the file has 18 bytes and the record covers bytes 17 to 24, so
    // it would grow by 6, and the old "cc" must survive as well.
    for (const Case& c : {Case{"new record at the end", Record('a') + Record('b'), 3},
                          Case{"record past a cut end", Record('a') + Record('b') + "cc", 3}}) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("R.DAT", c.before);
        rt::Open(1, path, rt::OpenMode::Random, 8);
        {
            // The inner block ends the fault before the length is read and the file closed, so
            // those steps run under normal conditions.
            rt::ScopedFileFaults full(DiskFull(3));
            EXPECT_EQ(ErrorOf([&] { rt::Files.Put(1, c.record, Bytes(Record('z'))); }), 61);
        }
        EXPECT_EQ(rt::LOF(1), static_cast<long long>(c.before.size()));
        rt::Close(1);
        EXPECT_EQ(dir.Read("R.DAT"), c.before);
    }
}

TEST_F(FileFaultTest, AFullDiskStillTakesChangesToPresentRecords) {
    const std::string path = dir.Write("R.DAT", Record('a') + Record('b'));
    rt::Open(1, path, rt::OpenMode::Random, 8);
    rt::ScopedFileFaults full(DiskFull(0));
    // Record 2 covers bytes 9 to 16 of a 16-byte file, so the write adds no length and needs no
    // free space.
    rt::Files.Put(1, 2, Bytes(Record('z')));
    rt::Close(1);
    EXPECT_EQ(dir.Read("R.DAT"), Record('a') + Record('z'));
}

TEST_F(FileFaultTest, TextOutputOnAFullDiskFailsWhenItIsWritten) {
    rt::Open(1, dir.File("T.TXT"), rt::OpenMode::Output);
    // Print only fills a buffer, so nothing fails here; the text and its line end reach the disk
    // in Close, which therefore reports the full disk.
    rt::Print(1, std::string(100, 'x'));
    rt::ScopedFileFaults full(DiskFull(10));
    EXPECT_EQ(ErrorOf([] { rt::Close(1); }), 61);
    // Text, unlike a record, may be left cut: the 10 bytes that fitted stay in the file.
    EXPECT_EQ(dir.Read("T.TXT").size(), 10u);
}

TEST_F(FileFaultTest, AReadOnlyFolderRefusesEveryChangeButIsRead) {
    const std::string path = dir.Write("R.DAT", Record('a'));
    dir.Write("T.TXT", "text\r\n");
    rt::ScopedFileFaults readOnly(ReadOnly(dir.Path()));
    EXPECT_EQ(ErrorOf([&] { rt::Open(1, dir.File("NEW.TXT"), rt::OpenMode::Output); }), 75);
    // The source may be read; it is the new file in the read-only folder that is refused.
    EXPECT_EQ(ErrorOf([&] { rt::FileCopy(path, dir.File("COPY.DAT")); }), 75);
    EXPECT_EQ(ErrorOf([&] { rt::Kill(path); }), 75);
    EXPECT_EQ(ErrorOf([&] { rt::RenameFile(path, dir.File("S.DAT")); }), 75);
    // A record file opens for reading; writing to it raises 75.
    rt::Open(2, path, rt::OpenMode::Random, 8);
    // Filled with blanks beforehand, so a Get that delivered nothing could not pass the
    // comparison.
    std::string got(8, ' ');
    rt::Files.Get(2, 1, {reinterpret_cast<std::uint8_t*>(got.data()), got.size()});
    EXPECT_EQ(got, Record('a'));
    EXPECT_EQ(ErrorOf([] { rt::Files.Put(2, 1, Bytes(Record('z'))); }), 75);
    rt::Open(3, dir.File("T.TXT"), rt::OpenMode::Input);
    EXPECT_EQ(rt::LineInput(3), "text");
    EXPECT_FALSE(rt::FileExists(dir.File("NEW.TXT")));
    EXPECT_EQ(dir.Read("R.DAT"), Record('a'));
}

TEST_F(FileFaultTest, AFailedRenameLeavesBothFiles) {
    dir.Write("A.TXT", "new");
    dir.Write("B.TXT", "old");
    rt::FileFaultPlan plan;
    plan.RenameFails = true;
    rt::ScopedFileFaults renames(plan);
    // The target already exists, so a rename that removed it before failing would lose "old".
    EXPECT_EQ(ErrorOf([&] { rt::RenameFile(dir.File("A.TXT"), dir.File("B.TXT")); }), 75);
    EXPECT_EQ(dir.Read("A.TXT"), "new");
    EXPECT_EQ(dir.Read("B.TXT"), "old");
}

TEST_F(FileFaultTest, AnUnreadableFileCannotBeOpenedAndIsNamed) {
    const std::string path = dir.Write("U.TXT", "text");
    rt::FileFaultPlan plan;
    plan.UnreadableFile = path;
    rt::ScopedFileFaults unreadable(plan);
    int number = 0;
    std::string description;
    // Caught by hand because ErrorOf keeps only the number and the description is needed too.
    try {
        rt::Open(1, path, rt::OpenMode::Input);
    } catch (const rt::VbError& e) {
        number = e.number;
        // The refused open must already count as the last file used, since that is the path added
        // to the description.
        description = rt::WithLastFileUsed(e.description);
    }
    EXPECT_EQ(number, 75);
    EXPECT_NE(description.find("U.TXT"), std::string::npos) << description;
}

// The settings store keeps its old values when its folder cannot be written.
TEST_F(FileFaultTest, SettingsInAReadOnlyFolderKeepTheirOldValues) {
    // Points the settings store at the test's own folder, the same one the read-only plan names
    // below.
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.SubFolder("settings").c_str());
    rt::SaveSetting("App", "Section", "Key", "old");
    {
        rt::ScopedFileFaults readOnly(ReadOnly(dir.File("settings")));
        // The save must fail quietly: an error raised here would leave the test body and fail it.
        rt::SaveSetting("App", "Section", "Key", "new");
    }
    EXPECT_EQ(rt::GetSetting("App", "Section", "Key", ""), "old");
}

}  // namespace
