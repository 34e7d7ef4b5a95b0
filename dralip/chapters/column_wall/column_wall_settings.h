#pragma once
// Settings of the column and wall chapters that no file gives a place yet,
// with their defaults, in one table; tests reset them with
// `ColumnWallSettings = ColumnWallSettingValues{}`.

namespace dralip::column_wall {

struct ColumnWallSettingValues {
    // Above 0: shear walls are designed with the critical-height moments
    // (the wall moment texts of the column analysis chapter).
    int WallDesignMomentOption = 1;
};

extern ColumnWallSettingValues ColumnWallSettings;

}  // namespace dralip::column_wall
