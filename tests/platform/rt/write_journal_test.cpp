#include "platform/rt/write_journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;

// A folder as a run finds it: a record file, a text, a file the run removes
// and one it renames over.
class WriteJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("P.BEA", std::string(20, 'a'));
        dir.Write("P.OPS", "options\r\n");
        dir.Write("P.OLD", "old");
        dir.Write("P.BAR", "table");
    }
    void TearDown() override { rt::CloseAll(); }

    // What the run does: writes a record in place, appends to the text, makes
    // a new file and a folder, removes one and renames a new table over another.
    void Run() {
        rt::Open(1, dir.File("P.BEA"), rt::OpenMode::Random, 4);
        rt::Put(1, 2, std::int32_t{7});
        rt::Close(1);
        rt::Open(2, dir.File("P.OPS"), rt::OpenMode::Append);
        rt::Print(2, "more");
        rt::Close(2);
        rt::Open(3, dir.File("P.NEW"), rt::OpenMode::Output);
        rt::Print(3, "new");
        rt::Close(3);
        rt::MkDir(dir.File("Sub"));
        rt::Kill(dir.File("P.OLD"));
        rt::ReplaceFileWith(dir.File("P.BAR"), 4, [](const std::string& fresh) {
            rt::Open(4, fresh, rt::OpenMode::Output);
            rt::Print(4, "new table");
        });
    }

    testing_support::TempFolder dir;
};

TEST_F(WriteJournalTest, RollingBackPutsEveryFileAndFolderBackAsItWas) {
    {
        rt::WriteJournal journal;
        Run();
        EXPECT_NE(dir.Read("P.BEA"), std::string(20, 'a'));
        journal.RollBack();
    }
    EXPECT_EQ(dir.Read("P.BEA"), std::string(20, 'a'));
    EXPECT_EQ(dir.Read("P.OPS"), "options\r\n");
    EXPECT_EQ(dir.Read("P.OLD"), "old");
    EXPECT_EQ(dir.Read("P.BAR"), "table");
    EXPECT_FALSE(dir.Exists("P.NEW"));
    EXPECT_FALSE(dir.Exists("P.BAR.new"));
    EXPECT_FALSE(fs::exists(dir.File("Sub")));
}

TEST_F(WriteJournalTest, WithoutARollBackTheChangesStay) {
    {
        rt::WriteJournal journal;
        Run();
    }
    EXPECT_NE(dir.Read("P.BEA"), std::string(20, 'a'));
    EXPECT_EQ(dir.Read("P.BAR"), "new table\r\n");
    EXPECT_TRUE(dir.Exists("P.NEW"));
    EXPECT_FALSE(dir.Exists("P.OLD"));
    // A change after the journal ended is not put back by a later one.
    rt::WriteJournal later;
    later.RollBack();
    EXPECT_TRUE(dir.Exists("P.NEW"));
}

// The settings store keeps what the run told it.
TEST_F(WriteJournalTest, TheSettingsStoreIsNotPutBack) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.SubFolder("settings").c_str());
    rt::SaveSetting("App", "Section", "Key", "before");
    {
        rt::WriteJournal journal;
        rt::SaveSetting("App", "Section", "Key", "after");
        journal.RollBack();
    }
    EXPECT_EQ(rt::GetSetting("App", "Section", "Key", ""), "after");
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
