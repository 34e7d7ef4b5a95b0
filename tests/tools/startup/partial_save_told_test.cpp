// A project whose text the start read only up to one of its sections, and
// that the run changed: closing the viewer and handing over to another
// program both save it and tell the engineer that only the sections read
// were saved, the rest left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "platform/gui/dialogs.h"
#include "tests/tools/startup/startup_fixture.h"
#include "virmon/commands/hand_over.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

class PartialSaveTold : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The piles' marker spoilt: the reading stops there, after the members.
        const std::string path = data + "/DEMO.ZO4";
        std::string text = testing_support::ReadFile(path);
        const std::size_t at = text.find("/Piles/");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 7, "/Pxles/");
        testing_support::WriteFile(path, text);
    }
    static bool Told(const gui::DialogResponder& r) {
        for (const auto& a : r.Asked())
            if (a.prompt.find("bir bölüme kadar okunabildi") != std::string::npos ||
                a.prompt.find("read only up to one of its sections") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PartialSaveTold, ClosingTellsThatOnlyTheSectionsReadWereSaved) {
    gui::DialogResponder responder;
    for (int k = 0; k < 8; ++k) responder.AnswerMsgBox(gui::vbOK);
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_FALSE(::model::Model.ProjectTextComplete);
    CloseReportWindow();
    SaveState.ProjectModified = 1;  // an editor changed the project
    window->TopBarClose.RaiseClick();
    EXPECT_TRUE(Told(responder));
    // The unread rest is still there.
    EXPECT_NE(testing_support::ReadFile(data + "/DEMO.ZO4").find("/Pxles/"), std::string::npos);
}

TEST_F(PartialSaveTold, AHandOverTellsItToo) {
    gui::DialogResponder responder;
    for (int k = 0; k < 8; ++k) responder.AnswerMsgBox(gui::vbOK);
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    // A printing program that ends at once.
    const std::string stub = program + "/DRALIP";
    testing_support::WriteFile(stub, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    bool ended = false;
    const HandOverHooks kept = HandOvers;
    HandOvers.EndViewer = [&ended] { ended = true; };
    SaveState.ProjectModified = 1;
    EXPECT_EQ(HandOver("DRALIP.EXE", {"1"}, 0), HandOverResult::Started);
    HandOvers = kept;
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Told(responder));
}

}  // namespace
}  // namespace virmon::test
