/*
 * Takes the rod diameter and spacing from the settings store, or from the project model when the
 * project text's version is above 14.
 */
#include "model/settings/panel_rod_settings.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/project/project_text_version.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "model/settings/viewer_settings.h"

namespace model {

namespace {

// The limits hold defaults and stored texts alike: "45" under ROTCAP gives 30.
float Stored(const char* key, const char* def, float lo, float hi) {
    return std::clamp(rt::CSng(rt::Val(rt::GetSetting(SettingsApp, "ZOVKOL", key, def))), lo, hi);
}

}  // namespace

PanelRodSettings StoredPanelRods() { return {Stored("ROTCAP", "20", 12, 30), Stored("ROTARA", "30", 10, 50)}; }

// The project's values are passed on unclamped.
PanelRodSettings ProjectPanelRods() {
    if (ProjectTextVersion() > 14)
        return {static_cast<float>(Model.Setting13_4High), static_cast<float>(Model.Setting13_4Low)};
    return StoredPanelRods();
}

}  // namespace model
