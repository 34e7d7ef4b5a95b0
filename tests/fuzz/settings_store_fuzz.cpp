// The per-user settings store: its file read, looked up and written back.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/settings.h"

ZOV_FUZZ_TARGET(settings_store) {
    fuzz::Scratch();  // points the store into the scratch folder
    fuzz::WriteFile(rt::SettingsFilePath(), fuzz::Text(data, size));
    try {
        rt::GetSetting("Melvora V14.0", "Settings", "ZOVlanguage", "0");
        rt::GetSetting("Melvora V14.0", "VIRMON", "ZOV4NAME", "");
        rt::SaveSetting("Melvora V14.0", "VIRMON", "LftFrmLock", "1");
        rt::DeleteSetting("Melvora V14.0", "Settings", "TaskBar");
        rt::GetSetting("Melvora V14.0", "VIRMON", "LftFrmLock", "");
    } catch (const rt::VbError&) {
    }
}
