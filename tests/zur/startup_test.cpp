/*
 * Checks the steps taken at program start: recognising the argument that asks for a library-only
 * run, reading the stored language, and preparing the library in a folder. The language test works
 * on process-wide state, an environment variable and common::Language, so it puts both back at its
 * end.
 */
#include "zur/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace zur {
namespace {

TEST(Startup, LibraryOnlyArgument) {
    for (const char* yes : {"1", " 1", "1.0", "1 ", "01"}) EXPECT_TRUE(LibraryOnlyRun(yes)) << yes;
    // The text is compared as a number with exactly 1: "01" and "1.0" match, while "1.5" is not
    // rounded or cut down to 1.
    for (const char* no : {"", "0", "2", "11", "a1", "1.5", "-1"}) EXPECT_FALSE(LibraryOnlyRun(no)) << no;
    EXPECT_EQ(CommandText({"1"}), "1");
    EXPECT_EQ(CommandText({"1", "2"}), "1 2");
    EXPECT_FALSE(LibraryOnlyRun(CommandText({"1", "2"})));   // "1 2" reads as 12
    EXPECT_EQ(CommandText({}), "");
}

TEST(Startup, LanguageSetting) {
    testing_support::TempFolder dir;
    std::string saved;
    if (const char* old = std::getenv("ZOV_SETTINGS_DIR")) saved = old;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.Path().c_str());

    ReadLanguageSetting();   // nothing stored: Turkish
    EXPECT_EQ(common::Language.EnglishFlag, 0);
    struct Case {
        const char* value;
        int english;
    };
    // The stored number is rounded before it is tested against zero: 0.4 gives 0 and 0.6 gives 1.
    // Whatever is then not zero, -1 included, selects English.
    for (const Case c : {Case{"1", 1}, Case{"0", 0}, Case{"0.4", 0}, Case{"0.6", 1}, Case{"abc", 0}, Case{"2", 1},
                         Case{"-1", 1}, Case{"1E+30", 1}}) {
        rt::SaveSetting("Melvora V14.0", "Settings", "ZOVlanguage", c.value);
        ReadLanguageSetting();
        EXPECT_EQ(common::Language.EnglishFlag, c.english) << c.value;
    }
    // The language is global, so it goes back to its default before later tests in this process
    // run.
    common::Language = common::LanguageState{};
    if (saved.empty()) {
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    } else {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", saved.c_str());
    }
}

TEST(Startup, EnsureLibraryReportsAFolderItCannotWrite) {
    EXPECT_EQ(EnsureZurLibrary("/nonexistent/zur/folder"), 1);
}

}  // namespace
}  // namespace zur
