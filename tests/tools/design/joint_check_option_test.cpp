// The joint shear check switch of the member check reruns is one stored
// value: the beam and the column design values both load it, so a stored 0
// holds after either load.

#include <gtest/gtest.h>

#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

class JointCheckOptionOnDemo : public StartupFixture {};

TEST_F(JointCheckOptionOnDemo, OneStoredSwitchForBothLoads) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "MemberJointCheckOption", "0");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(MemberChecks.JointCheckOption, 0);
    LoadBeamDesignValues();
    EXPECT_EQ(MemberChecks.JointCheckOption, 0);
    LoadColumnDesignValues();
    EXPECT_EQ(MemberChecks.JointCheckOption, 0);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test
