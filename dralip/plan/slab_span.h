#pragma once
// The span direction of a floor slab on the printed storey plans.

#include <cstdint>

#include "engineering/geometry/slab_span_core.h"

namespace dralip {

struct SlabSpanState {
    double SlabSpanAngle = 0;        // degrees, 0..180, drawing orientation (y down)
    std::int32_t SlabSpanEdge = 0;   // 1..4, 0 none
    std::int32_t SlabSpanSupport = 0;
    // Member number -> first beam table entry, for the rib-member lookup;
    // built by IndexBeamNumbers and kept up to date at each call.
    engineering::BeamNumberIndex BeamByNumber;
};
extern SlabSpanState SlabSpan;

// Indexes the beam table by member number (once, before a plan is drawn).
void IndexBeamNumbers();

// The span direction of slab `slab` whose corners are C1 = a1 x b1,
// C2 = a1 x b2, C3 = a2 x b2, C4 = a2 x b1 (metres): the direction of its
// rib member for a rib slab, else of the side edge between its chosen
// supported edges. Sets SlabSpan's results and may rewrite the slab's link
// index; returns the angle.
double SlabSpanDirection(std::int32_t slab, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);

}  // namespace dralip
