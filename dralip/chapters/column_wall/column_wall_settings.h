#pragma once
// Settings of the column, wall and foundation chapters that no file gives a
// place yet, with their defaults, in one table; tests reset them with
// `ColumnWallSettings = ColumnWallSettingValues{}`.

namespace dralip::column_wall {

struct ColumnWallSettingValues {
    // Above 0: shear walls are designed with the critical-height moments
    // (the wall moment texts of the column analysis chapter).
    int WallDesignMomentOption = 1;
    // Load factors of G and Q in the static design combination.
    float DeadLoadFactor = 1.4f;
    float LiveLoadFactor = 1.6f;
    // Bit value 1 applies the members' live-load participation factors to
    // columns and walls, bit value 2 to the loads on the foundations.
    int LiveLoadReductionOptions = 3;
    // Above 0 when seismic design applies (the axial-load limit of columns).
    int SeismicZone = 1;
    // Not 0 when the third seismic combination is G+Q-E, 0 for G-E.
    int SeismicCombinationLiveFactor = 1;
    // 1 when the analysis took P-delta effects (no magnifiers printed).
    int PDeltaOption = 0;
    // Retrofit: 1 when a jacket raises the concrete of the column it encases.
    int RetrofitEncasingOption = 0;
    // 1: members with a concrete class of their own get the required
    // section area too.
    int OwnMaterialSectionFlag = 0;
};

extern ColumnWallSettingValues ColumnWallSettings;

}  // namespace dralip::column_wall
