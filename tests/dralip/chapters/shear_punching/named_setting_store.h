#pragma once
// A settings store of the test's own for the named settings the chapters of
// this module read: the engineer's value saved under its name, the store
// read again and the module's settings loaded from it, as a print job does.
// The store and its folder go with the object.

#include <string>

#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "support/temp_folder.h"

namespace dralip::test {

class NamedSettingStore {
public:
    NamedSettingStore() { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.File("store").c_str()); }
    ~NamedSettingStore() {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    NamedSettingStore(const NamedSettingStore&) = delete;
    NamedSettingStore& operator=(const NamedSettingStore&) = delete;
    // `name` = `value` in the store, then the module's settings from it.
    void Set(const std::string& name, const std::string& value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        model::LoadNamedSettingsFromStore();
        shear_punching::LoadShearPunchingSettings();
    }

private:
    testing_support::TempFolder folder;
};

}  // namespace dralip::test
