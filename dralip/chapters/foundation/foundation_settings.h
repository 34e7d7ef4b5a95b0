#pragma once
// Settings of the foundation chapters that no file gives a place yet, with
// their defaults, in one table (the load factors and the live-load options
// they share with the column chapters are in column_wall_settings.h); tests
// reset them with `FoundationSettings = FoundationSettingValues{}`.

namespace dralip::foundation {

struct FoundationSettingValues {
    // 0 no masonry walls; above 0 the building has masonry walls (2 a
    // masonry building): continuous-footing spans without a column count.
    int MasonryBuildingClass = 0;
};

extern FoundationSettingValues FoundationSettings;

// The settings the project's result files give: the masonry class of the
// building that the viewer's preparation of the wall panels stores in the
// first wall reinforcement record (0 without wall panels).
void ReadFoundationSettings();

}  // namespace dralip::foundation
