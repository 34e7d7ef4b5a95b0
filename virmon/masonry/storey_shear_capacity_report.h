#pragma once
// The closing table of the masonry reports: per storey the sums of the
// masonry walls' shear capacities, seismic shears and the seismic shears of
// the walls whose capacity falls short, the ratio of the last to the second
// with the storey's performance level or risk text, the building's verdict
// and critical storey, the stored result of an existing building and the
// offer to strengthen its walls; under the risky-building rules of the newer
// codes, for a mixed building, the table that weights the concrete and the
// masonry ratios by their storey shears instead.

#include <cstdint>
#include <vector>

#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon {

struct MasonryStoreyCapacityResult {
    std::vector<MasonryReportLine> Lines;
    // The offer to strengthen the insufficient walls with concrete: the list
    // button takes it.
    bool OfferStrengthening = false;
    std::int32_t CriticalStorey = 1, MaxStorey = 1;
    float CriticalRatio = 0, MaxRatio = 0;
    std::int32_t BuildingClass = 0;  // 1, 2 or 4 (0 when the storey table is not written)
    bool MixedBuildingRisky = false;
};

// The report's lines and write-backs (the sums capped, the building
// performance text, the capacity mode and the result of ".SMX" record 1).
// `mode`: 10 from the risky-building report (the chosen critical storey is
// the critical storey), 1 with a nonlinear run selects capacity mode 2.
MasonryStoreyCapacityResult MasonryStoreyShearCapacity(std::int32_t mode);

// The list button's offer of the concrete strengthening, when the result
// makes it (with a main window).
void OfferMasonryStrengthening(const MasonryStoreyCapacityResult& result);

// The report appended to the main window's report list, with the list
// button's offer.
void ReportMasonryStoreyShearCapacity(std::int32_t mode);

}  // namespace virmon
