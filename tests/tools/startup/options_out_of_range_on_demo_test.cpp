// An options value out of the range its computation defines (the beams'
// largest steel ratio rule at 4): the viewer's start-up takes the default,
// tells the engineer once, and leaves the project's options file as it was.

#include <gtest/gtest.h>

#include <string>

#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"

namespace virmon::test {
namespace {

class OptionsOutOfRangeOnDemo : public StartupFixture {};

TEST_F(OptionsOutOfRangeOnDemo, TheDefaultStandsInAndTheEngineerIsToldOnce) {
    const std::string ops = data + "/DEMO.OPS";
    demo::ReplaceOptionValues(ops, {{2, 4, "4"}});
    const std::string before = testing_support::ReadFile(ops);
    rt::SaveSetting(model::SettingsApp, "Settings", "ZOVlanguage", "1");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    ASSERT_EQ(Start(), StartOutcome::Started);
    int told = 0;
    for (const gui::DialogQuestion& q : responder.Asked()) {
        if (q.kind != gui::DialogKind::MsgBox || q.title != "DEFAULT VALUES") continue;
        ++told;
        EXPECT_NE(q.prompt.find("Option 2.4 (beams' largest steel ratio rule, 1 - 3) is out of range: 4; 1 is used in its place."),
                  std::string::npos)
            << q.prompt;
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Options.Value[2][4], 1);
    EXPECT_EQ(testing_support::ReadFile(ops), before);
}

}  // namespace
}  // namespace virmon::test
