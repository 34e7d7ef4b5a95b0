// The viewer's start-up takes an engineer's own values of the named settings
// from the settings store ("NamedSettings", the row's name as the key): on a
// nonlinear demo the pushover hinge display starts on with the default 0 of
// the setting that blocks it, and off when the store gives it 1.

#include <gtest/gtest.h>

#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/main_events_state.h"

namespace virmon::test {
namespace {

class NamedSettingsStoreOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = true;
        return s;
    }
    void TearDown() override {
        StartupFixture::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
    }
};

TEST_F(NamedSettingsStoreOnDemo, TheStartUpTakesTheStoredValue) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(model::NamedSettingValue("PushoverHingeBlock"), 0);
    EXPECT_EQ(MainEvents.HingeAnimation, 1.0);

    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "PushoverHingeBlock", "1");
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(model::NamedSettingValue("PushoverHingeBlock"), 1);
    EXPECT_EQ(MainEvents.HingeAnimation, 0.0);
}

}  // namespace
}  // namespace virmon::test
