#pragma once
// Project values and options of the combined chapters that no file gives a
// place yet, with their defaults; tests reset them with
// `CombinedSettings = CombinedSettingValues{}`.

namespace dralip::combined {

struct CombinedSettingValues {
    // 1: the four seismic cases are labelled -X, +X, -Y, +Y.
    int SignedSeismicCases = 0;
    // 1: the statically required section area beside rectangular columns.
    int RequiredAreaOption = 0;
    // The project's live-load reduction factor Cz (0: none).
    double LiveLoadReductionCz = 0;
    // 1 when the project assesses an existing building with its ".MED" bars.
    int ExistingBuildingMode = 0;
    // The beam and column offset option and the value read first on its
    // line: both 1 draw a beam's dead load over the whole axis length.
    int OffsetOption = 0;
    int AxisLengthFlag = 0;
};

extern CombinedSettingValues CombinedSettings;

}  // namespace dralip::combined
