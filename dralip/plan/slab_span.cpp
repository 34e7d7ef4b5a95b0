/*
 * Runs the slab span core for the plan: a call refreshes the member number index, gathers the slab
 * and its neighbours, and keeps the resulting angle, edge and support in SlabSpan until the next
 * call. IndexBeamNumbers builds that index beforehand.
 */
#include "dralip/plan/slab_span.h"

#include "dralip/plan/floor_fields.h"

namespace dralip {

SlabSpanState SlabSpan;

void IndexBeamNumbers() { SlabSpan.BeamByNumber.Build(model::Model); }

double SlabSpanDirection(std::int32_t slab, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    SlabSpanState& r = SlabSpan;
    r.BeamByNumber.Refresh(model::Model, floorfields::LinkedMember(slab));
    const engineering::SlabSpanSlab s = engineering::GatherSlabSpan(slab);
    engineering::SlabSpanSlab neighbours[5];
    engineering::GatherSlabSpanNeighbours(s, neighbours);
    const engineering::SlabSpanPoint corners[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    const engineering::SlabSpanResult out = engineering::SlabSpanCore(s, neighbours, corners, model::Model,
                                                                      r.BeamByNumber,
                                                                      engineering::PrinterSlabSpanRules());
    // The core's beam is written back only when it reports so, which changes the slab's own link
    // index.
    if (out.CacheWritten) floorfields::LinkIndex(slab) = out.CachedBeam;
    r.SlabSpanAngle = out.Angle;
    r.SlabSpanEdge = out.Edge;
    r.SlabSpanSupport = out.Beam;
    return r.SlabSpanAngle;
}

}  // namespace dralip
