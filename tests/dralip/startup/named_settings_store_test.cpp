// The printing program's start-up takes an engineer's own values of the
// named settings from the settings store, as the viewer's does; a key taken
// away gives the row's default at the next start.

#include <gtest/gtest.h>

#include <string_view>

#include "../print_fixture.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class NamedSettingsStoreTest : public PrintFixture {
protected:
    void Restart() {
        rt::CloseAll();
        ClearChapterRegistry();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        PrintFixture::TearDown();
    }
};

TEST_F(NamedSettingsStoreTest, TheStartUpTakesTheStoredValue) {
    const char* row = "ColumnConfinementShapeMask";
    double fallback = -1;
    for (const model::NamedSetting& r : model::NamedSettings())
        if (std::string_view(r.Name) == row) fallback = r.Value;
    rt::SaveSetting(model::SettingsApp, "NamedSettings", row, "5");
    Restart();
    if (HasFatalFailure()) return;
    EXPECT_EQ(model::NamedSettingWhole(row), 5);

    rt::DeleteSetting(model::SettingsApp, "NamedSettings", row);
    Restart();
    if (HasFatalFailure()) return;
    EXPECT_EQ(model::NamedSettingValue(row), fallback);
}

}  // namespace
}  // namespace dralip::test
