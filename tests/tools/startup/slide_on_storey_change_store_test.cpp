// The slide of the previous plan after a storey pick is the engineer's
// choice: no file places it, its named setting is 0, and a value of the
// settings store ("NamedSettings", "SlideOnStoreyChange") turns it on at the
// next start-up of the demo.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/report_lists.h"

namespace virmon::test {
namespace {

class SlideSettingOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        StartupFixture::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
    }
    // Picks storey `storey` in the storey list as the engineer does.
    void PickStorey(int storey) {
        window->Timer4.SetEnabled(false);
        window->SCRimg.SetVisible(false);
        PlanView.StoreyListGuard = 1;
        window->ListKAT.SetListIndex(storey);
        PlanView.StoreyListGuard = 0;
        StoreyListClick(*window);
        EXPECT_EQ(model::Model.CurrentStorey, storey);
    }
};

TEST_F(SlideSettingOnDemo, TheStoredSettingTurnsTheSlideOfTheOldPlanOn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(model::Model.StoreyCount, 2);
    EXPECT_EQ(MainEvents.SlideOnStoreyChange, 0);
    PickStorey(2);
    EXPECT_FALSE(window->Timer4.Enabled());
    EXPECT_FALSE(window->SCRimg.Visible());

    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "SlideOnStoreyChange", "1");
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(MainEvents.SlideOnStoreyChange, 1);
    PickStorey(2);
    EXPECT_TRUE(window->Timer4.Enabled());
    EXPECT_TRUE(window->SCRimg.Visible());
    EXPECT_FALSE(window->SCR.Enabled());  // until the slide ends
    EXPECT_EQ(MainEvents.SlideStep, 10);
    window->Timer4.SetEnabled(false);
}

}  // namespace
}  // namespace virmon::test
