/*
 * Reads a per-user setting as text on every call and turns it into a number with rt::Val.
 */
#include "dralip/quantity/store_settings.h"

#include "model/settings/viewer_settings.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"

namespace dralip::quantity {

double StoreSetting(const char* section, const char* name, const char* fallback) {
    return rt::Val(rt::GetSetting(model::SettingsApp, section, name, fallback));
}

}  // namespace dralip::quantity
