// The FAQ help's file and page: the English file only where it exists.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/working_folder.h"
#include "support/temp_folder.h"
#include "virmon/memberservices/diaphragm_numbers.h"

namespace virmon {
namespace {

TEST(FaqHelp, TheFileAndPageOfEachTopic) {
    testing_support::TempFolder dir;
    const model::ProjectPaths saved = model::Paths;
    model::Paths.ProgramFolder = dir.Path();
    testing_support::WriteFile(dir.File("zovFAQ.chm"), "x");
    common::Language.EnglishFlag = 1;
    FaqHelpTarget t = FaqHelpTargetOf(1);
    EXPECT_EQ(t.File, dir.File("zovFAQ.chm"));  // no English file: the Turkish one
    EXPECT_EQ(t.Page, "::/ZOV4GENEL/index.html");
    testing_support::WriteFile(dir.File("zovFAQ$.chm"), "x");
    t = FaqHelpTargetOf(2);
    EXPECT_EQ(t.File, dir.File("zovFAQ$.chm"));
    EXPECT_EQ(t.Page, "::/zovFAQ\\page3.html");
    common::Language.EnglishFlag = 2;  // any value but 0 is English
    EXPECT_EQ(FaqHelpTargetOf(2).File, dir.File("zovFAQ$.chm"));
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(FaqHelpTargetOf(2).File, dir.File("zovFAQ.chm"));
    EXPECT_TRUE(FaqHelpTargetOf(3).File.empty());
    EXPECT_TRUE(FaqHelpTargetOf(0).File.empty());
    // A missing file opens nothing (and asks nothing).
    model::Paths.ProgramFolder = dir.File("none");
    ShowFaqHelp(1);
    model::Paths = saved;
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
