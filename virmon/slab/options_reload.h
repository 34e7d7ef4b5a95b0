#pragma once
// The options in force kept before the options program runs, and what their
// change needs after it: the design codes on the status bar, the shear
// checks, a redesign of some member kinds (with the bar table read again),
// a new report summary, the storey pictures deleted, or a new frame
// analysis, for which the viewer saves, starts the analysis program and ends.
// Tests reset the snapshot with `OptionsSnapshot = OptionsSnapshotState{}`.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

struct OptionsSnapshotState {
    // Every value of the options lines as single-precision numbers; the
    // comparison reads those its table names.
    rt::Table<rt::Table<float, 1, 15>, 1, 36> Value;
    // The 13 available bar diameters (line 27).
    rt::Table<float, 1, 13> Bars;
    std::string DesignCodeCaption;
    // What the last reload decided: redesign mask, re-analysis kind (0 none,
    // 1 frame analysis, 2 with argument "12"), shear-check flag.
    std::int32_t Mask = 0, Reanalysis = 0;
    bool ShearChecks = false;
};

extern OptionsSnapshotState OptionsSnapshot;

void SnapshotOptions();
void ReloadOptions();

}  // namespace virmon
