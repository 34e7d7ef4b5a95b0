#pragma once
// The result sheet of one floor slab on the first result picture: loads and
// analysis moments (or the strip members' block), design rows, stresses and
// areas, the reinforcement lines, the status, the section sketch and the
// header values; in mode 0 also the slab editor and the slab's plan on the
// second picture. Tests reset the working values with
// `SlabSheet = SlabSheetState{}`.

#include <cstdint>

#include "platform/rt/clock.h"
#include "platform/rt/table.h"

namespace virmon {

struct SlabSheetState {
    std::int32_t Slab = 0;
    std::int32_t ConcreteClass = 0, SteelClass = 0;
    double MeshScale = 1;
    std::int32_t CatalogueNumber = 0, CatalogueItem = 0;
    std::int32_t UsageIndex = 0;
    std::int32_t StripFlag = 0;
    std::int32_t ThicknessFlag = 0;
    std::int32_t SketchSystem = 0;  // k of the section sketch
    // Left, span X, right, top, span Y, bottom.
    double PositionScale[6] = {1, 1, 1, 1, 1, 1};
    // The status of each slab's sheet: stress excess + 2 deflection + 4 thickness.
    rt::Table<std::int16_t, 0, 15001> SheetStatus;
    // Set by a sheet whose first opening of the slab editor was slow.
    bool SlowOpen = false;
    // The clock the first opening of the editor is timed by (seconds).
    double (*Clock)() = &rt::MonotonicSeconds;
};

extern SlabSheetState SlabSheet;

// `slab` is the slab table index; mode 0 draws everything, any other mode
// the sheet alone.
void ShowSlabResults(std::int32_t slab, std::int32_t mode);

// The deflection line of the sheet (mode 0).
void ShowSlabDeflectionLine(std::int32_t slab, std::int32_t mode);

// The loads and strip moments block of a slab on strip members.
void ShowSlabStripResults();

}  // namespace virmon
