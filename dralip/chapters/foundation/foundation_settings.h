#pragma once
// Settings of the foundation chapters that no file gives a place yet, with
// their defaults, in one table; tests reset them with
// `FoundationSettings = FoundationSettingValues{}`.

namespace dralip::foundation {

struct FoundationSettingValues {
    // Load factors of G and Q in the static design combination.
    float DeadLoadFactor = 1.4f;
    float LiveLoadFactor = 1.6f;
    // 0 no masonry walls; above 0 the building has masonry walls (2 a
    // masonry building): continuous-footing spans without a column count.
    int MasonryBuildingClass = 0;
    // Bit value 1 applies the members' live-load participation factors to
    // columns and walls, bit value 2 to the loads on the foundations.
    int LiveLoadReductionOptions = 2;
};

extern FoundationSettingValues FoundationSettings;

}  // namespace dralip::foundation
