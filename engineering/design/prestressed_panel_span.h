#pragma once
// The span, bearing length and joint width of a precast prestressed panel
// slab from its ".FLO" record, as both programs' panel designs take them.

#include <cstdint>

#include "engineering/design/prestressed_panel_losses.h"
#include "model/results/records.h"

namespace engineering {

// Spanning in X (1) or Y (2): L the span, W the width across it less the
// span-side support offsets, and a from the two ends' support widths
// (halved less a seat of 0.05 m, 0.10 m from a 0.30 m width, where a slab
// continues), within 0.10 to 0.20 m; spanning both ways the larger span,
// the smaller as the width and a = 0.10 m.
void PanelSpanOfRecord(const model::SlabResultRecord& r, std::int32_t spanDirection, PanelTrialInput& in);

}  // namespace engineering
