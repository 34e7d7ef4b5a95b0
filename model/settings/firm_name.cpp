/*
 * Keeps one text in the settings store, writing and reading it under the same application, section
 * and key so that both functions agree.
 */
#include "model/settings/firm_name.h"

#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace model {

namespace {
constexpr const char* Section = "DRALIP";
constexpr const char* Key = "FirmName";
}  // namespace

std::string StoredFirmName() { return rt::GetSetting(SettingsApp, Section, Key, ""); }

void StoreFirmName(const std::string& name) { rt::SaveSetting(SettingsApp, Section, Key, name); }

}  // namespace model
