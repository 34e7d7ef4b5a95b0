/*
 * Checks the settings store, an ini file of application, section and key, through saving, reading
 * and deleting. The fixture points ZOV_SETTINGS_DIR at a temporary folder, so the tests stay away
 * from the user's own settings. Beyond simple round trips, the tests cover escaping of special
 * characters, names that ignore case, and the choice of folder when the variable is unset. Child
 * processes made with fork show that a cached store notices outside changes and that simultaneous
 * writers do not lose each other's keys.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

constexpr const char* App = "Melvora V14.0";

class SettingsTest : public ::testing::Test {
protected:
    // The folder "store" is not created here; the first save has to make it.
    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override { testing_support::ClearEnvironment("ZOV_SETTINGS_DIR"); }
    testing_support::TempFolder dir;
};

}  // namespace

TEST_F(SettingsTest, StoreFolderFollowsTheEnvironment) {
    EXPECT_EQ(rt::SettingsFilePath(), dir.File("store/settings.ini"));
    // The texts are copied before the environment changes, because a pointer from getenv may not
    // survive a later change. Afterwards xdg and home only tell whether the variable was set.
    const char* xdg = ::getenv("XDG_CONFIG_HOME");
    const char* home = ::getenv("HOME");
    const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    // The order of precedence is peeled off step by step: with the store variable gone
    // XDG_CONFIG_HOME decides, and with that gone too the folder falls back to .config under HOME.
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    testing_support::SetEnvironment("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(rt::SettingsFolder(), "/cfg/zov");
    testing_support::ClearEnvironment("XDG_CONFIG_HOME");
    testing_support::SetEnvironment("HOME", "/home/u");
    EXPECT_EQ(rt::SettingsFolder(), "/home/u/.config/zov");
    if (xdg) testing_support::SetEnvironment("XDG_CONFIG_HOME", oldXdg.c_str());
    if (home) testing_support::SetEnvironment("HOME", oldHome.c_str());
}

TEST_F(SettingsTest, MissingStoreGivesDefaults) {
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "Kol2EtrDB2", "1.25"), "1.25");
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "Kol2EtrDB2"), "");
    rt::DeleteSetting(App, "VIRMON", "none");   // nothing to delete: no error
}

TEST_F(SettingsTest, RoundTripOfAwkwardValues) {
    // Each value would damage a plain key=value line if stored raw: line breaks would split it,
    // outer blanks could be trimmed, and the last key contains the characters that delimit keys
    // and sections.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"Plain", "1"},
        {"Empty", ""},
        {"Blanks", "  both ends  "},
        {"Lines", "one\r\ntwo\rthree\nfour"},
        {"Signs", "a=b;c[d]%25\\e"},
        {"CodePage", "\xDE" "ANT\xDD" "YE \xE7\xFE\xF0"},
        {"Key=With]Odd[Bytes%", "x"},
    };
    // All values are saved before the first is read, so an entry that spoils a neighbour is caught
    // as well.
    for (const auto& [k, v] : values) rt::SaveSetting(App, "VIRMON", k, v);
    for (const auto& [k, v] : values) EXPECT_EQ(rt::GetSetting(App, "VIRMON", k, "?"), v) << k;
    // The file is line-structured: no raw line break inside a value survived.
    const std::string text = testing_support::ReadFile(rt::SettingsFilePath());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("[Melvora V14.0\\VIRMON]"), std::string::npos);
}

TEST_F(SettingsTest, NamesIgnoreCaseAndSectionsAreSeparate) {
    rt::SaveSetting(App, "VIRMON", "AxSize", "7");
    rt::SaveSetting(App, "Melvora", "AxSize", "9");
    EXPECT_EQ(rt::GetSetting("MELVORA v14.0", "virmon", "AXSIZE"), "7");
    EXPECT_EQ(rt::GetSetting(App, "Melvora", "axsize"), "9");
    // Section and key differ from the first save in case only, so this must hit the same entry;
    // the read below would otherwise still give 7.
    rt::SaveSetting(App, "virmon", "AXSIZE", "8");   // replaces, does not add
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "AxSize"), "8");
    EXPECT_EQ(rt::GetSetting("Other", "VIRMON", "AxSize", "d"), "d");
}

TEST_F(SettingsTest, DeleteKeyAndSection) {
    rt::SaveSetting(App, "Perform", "LastPerf", "a");
    rt::SaveSetting(App, "Perform", "ErrTr", "b");
    rt::SaveSetting(App, "Settings", "TaskBar", "1");
    rt::DeleteSetting(App, "Perform", "lastperf");
    EXPECT_EQ(rt::GetSetting(App, "Perform", "LastPerf", "-"), "-");
    EXPECT_EQ(rt::GetSetting(App, "Perform", "ErrTr", "-"), "b");
    // Without a key the whole section goes, while the section Settings of the same application
    // must stay.
    rt::DeleteSetting(App, "PERFORM");
    EXPECT_EQ(rt::GetSetting(App, "Perform", "ErrTr", "-"), "-");
    EXPECT_EQ(rt::GetSetting(App, "Settings", "TaskBar", "-"), "1");
}

TEST_F(SettingsTest, ChangesByAnotherProgramAreSeen) {
    rt::SaveSetting(App, "VIRMON", "A", "1");
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "A"), "1");   // now cached
    // The child inherits the parent's cache but writes through its own process, so the parent can
    // learn of the new value only from the file. The child leaves with _exit, which skips the
    // fixture's teardown and the rest of the test run.
    const pid_t pid = ::fork();
    if (pid == 0) {
        rt::SaveSetting(App, "VIRMON", "A", "2");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "A"), "2");
}

TEST_F(SettingsTest, WritersAtTheSameTimeKeepEachOthersKeys) {
    constexpr int Writers = 3;
    constexpr int KeysEach = 40;
    std::vector<pid_t> pids;
    // Writers 0 and 2 share section Prog0 and writer 1 uses Prog1, so both shared and separate
    // sections are contended. Key names carry the writer's number, for example K2_5, so no two
    // writers save the same key.
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int k = 0; k < KeysEach; ++k)
                rt::SaveSetting(App, "Prog" + std::to_string(w % 2), "K" + std::to_string(w) + "_" + std::to_string(k),
                                std::to_string(k));
            ::_exit(0);
        }
        pids.push_back(pid);
    }
    // All children must have ended before the keys are read; a crashed or failed child is reported
    // here rather than as missing keys.
    for (pid_t p : pids) {
        int status = 0;
        ::waitpid(p, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // All 120 keys must be present. A writer that saved from a stale copy of the file would have
    // dropped some of the others' keys.
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < KeysEach; ++k)
            EXPECT_EQ(rt::GetSetting(App, "Prog" + std::to_string(w % 2), "K" + std::to_string(w) + "_" + std::to_string(k)),
                      std::to_string(k))
                << w << " " << k;
    // No temporary file is left behind.
    for (pid_t p : pids)
        EXPECT_NE(::access((dir.File("store/settings.ini.tmp.") + std::to_string(p)).c_str(), F_OK), 0);
}

TEST_F(SettingsTest, UnwritableStoreIsTolerated) {
    // Folders cannot be created under /proc, so the save has nowhere to go. It must return without
    // an exception, and the read must then give the default, not a value remembered from the
    // failed save.
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", "/proc/zov-no-such-folder");
    rt::SaveSetting(App, "VIRMON", "A", "1");
    EXPECT_EQ(rt::GetSetting(App, "VIRMON", "A", "d"), "d");
}
