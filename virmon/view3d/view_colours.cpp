/*
 * Keeps the 3D view's fourteen colours and drawing-option word in step with the settings store.
 * One table of defaults supplies both the key stems and the fallback values, so loading and saving
 * use the same keys. The working copy is the shared Scene state, which the frame code reads when
 * it clears the background and draws the grid.
 */
#include "virmon/view3d/view_colours.h"

#include <cmath>
#include <string>

#include "common/helpers/number_text.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"

namespace virmon {

namespace {

constexpr const char* kSection = "Color";

struct ColourDefault {
    const char* Name;
    float R, G, B;
};

// A row's position is its index in Scene.GlColourTable, so rows must keep their order. Changing a
// name orphans the values stored under it.
constexpr ColourDefault kDefaults[14] = {
    {"Grid", 0.05f, 0.05f, 0.05f},      {"Slab", 0.1f, 0.45f, 0.65f},     {"Beam", 0.85f, 0.8f, 0.65f},
    {"Panel", 0.65f, 0.8f, 0.5f},       {"Column", 1, 0.4f, 0.1f},        {"Foundation", 0.7f, 0.85f, 0.75f},
    {"Footing", 0.8f, 0.85f, 0.85f},    {"TieBeam", 0.6f, 0.85f, 0.85f},  {"SlabFnd", 0.6f, 0.7f, 0.6f},
    {"Isolator", 0, 0, 1},              {"BackGround", 0.8f, 0.95f, 1},   {"BrickPanel", 0.9f, 1, 0.85f},
    {"BrickColumn", 1, 0.6f, 0.4f},     {"BrickTie", 0.7f, 0.7f, 0.7f},
};

// The fallback passes through the same text conversion as a stored value.
float Read(const std::string& key, float fallback) {
    return static_cast<float>(
        common::ValDot(rt::GetSetting(model::SettingsApp, kSection, key, common::StrDot(fallback))));
}

}  // namespace

const char* GlColourName(int item) { return item >= 0 && item < 14 ? kDefaults[item].Name : ""; }

void LoadGlColours() {
    auto& t = Scene.GlColourTable;
    for (int i = 0; i < 14; ++i) {
        const ColourDefault& d = kDefaults[i];
        float dr = d.R, dg = d.G, db = d.B;
        if (i == GlGrid) {
            // The background already in the table decides this fallback: 0.8 + 0.95 + 1 = 2.75
            // exceeds 2 and gives the light grid.
            const GlColour& back = t[GlBackGround];
            const float sum = back.Red + back.Green + back.Blue;
            if (sum > 2)
                dr = 0.75f, dg = 0.9f, db = 0.9f;
            else
                dr = dg = db = 0.05f;
        }
        const std::string stem = d.Name;
        GlColour c{Read(stem + "_R", dr), Read(stem + "_G", dg), Read(stem + "_B", db)};
        if (c.Red + c.Green + c.Blue == 0) {
            // This fallback differs from the background's row in kDefaults; items outside these
            // two cases stay black.
            if (i == GlBackGround) c = {0.3f, 0.6f, 0.7f};
            if (i >= GlBrickPanel) c = {d.R, d.G, d.B};
        }
        t[i] = c;
    }
    Scene.View3DOptions = static_cast<std::int32_t>(
        common::ValDot(rt::GetSetting(model::SettingsApp, kSection, "OutViewOptions", "2175")));
}

void SaveGlColours() {
    for (int i = 0; i < 14; ++i) {
        const GlColour& c = Scene.GlColourTable[i];
        const std::string stem = kDefaults[i].Name;
        rt::SaveSetting(model::SettingsApp, kSection, stem + "_R", common::StrDot(c.Red));
        rt::SaveSetting(model::SettingsApp, kSection, stem + "_G", common::StrDot(c.Green));
        rt::SaveSetting(model::SettingsApp, kSection, stem + "_B", common::StrDot(c.Blue));
    }
    SaveViewOptionWord();
}

void SaveViewOptionWord() {
    rt::SaveSetting(model::SettingsApp, kSection, "OutViewOptions", std::to_string(Scene.View3DOptions));
}

void SetDefaultGlColours() {
    for (int i = 0; i < 14; ++i) Scene.GlColourTable[i] = {kDefaults[i].R, kDefaults[i].G, kDefaults[i].B};
    // Must follow the loop, which has just written the dark grid row.
    Scene.GlColourTable[GlGrid] = {0.75f, 0.9f, 0.9f};
    Scene.View3DOptions = 47;
}

// Components are tested separately, so pure blue (0, 0, 1) is drawn as (0.3, 0.3, 1).
void SetGlColour(double red, double green, double blue) {
    if (red == 0) red = 0.3;
    if (green == 0) green = 0.3;
    if (blue == 0) blue = 0.3;
    Gl().Color3f(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

}  // namespace virmon
