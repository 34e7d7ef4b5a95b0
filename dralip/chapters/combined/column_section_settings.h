#pragma once
// Settings of the column section routines that no file gives a place yet,
// with their defaults, in one table; tests reset them with
// `ColumnSectionSettings = ColumnSectionSettingValues{}`. The bar cover is
// option 12.1 when that is set.

#include <cstdint>

namespace dralip::combined {

struct ColumnSectionSettingValues {
    // Section layout.
    double WallAspectRatio = 7;        // a side at least this times the other makes a wall
    double EndZoneMinLength = 20;      // cm
    double EndZoneFactorT = 2;         // times the wall thickness
    double EndZoneFactorL = 0.1;       // times the wall length
    double EndZoneCritFactorT = 2;     // the same within the critical wall height
    double EndZoneCritFactorL = 0.2;
    double MinBarGap = 4;              // least clear gap between bars, cm
    std::int16_t ForcedWallDirection = 0;  // 1 or 2: treat every section as a wall along b or h
    std::int16_t KeepWallDirection = 0;    // 0: mode 1 turns a wall along h by 90 degrees
    std::int32_t EndZoneTransitionFlags = 0;  // bit 0: taper the end zones above the critical height
    std::int32_t ProjectSwitchA = 0;
    std::int32_t ProjectOptionBit0 = 0;
    // Circular bar search.
    double MinColumnRatio = 0.01;
    std::int32_t HalfMinRatioSwitch = 0;
    double MinColumnBarDiameter = 14;  // mm
    // Assessment of an existing building.
    std::int32_t RebarReductionMode = 0;
    std::int32_t ReductionKind = 0;
    // A custom steel of class 5.
    double CustomSteelStrength = 0;
    double CustomSteelModulus = 0;
};

extern ColumnSectionSettingValues ColumnSectionSettings;

// Option 12.1 when above 0, else 3 cm: the distance from a face to the bar
// centres.
double ColumnBarCover();

}  // namespace dralip::combined
