#pragma once
// The span of a beam piece (the pieces between two supports), the steel at
// the span's two supports and the moment capacity of a rectangular section:
// what the capacity checks of the printed chapters take from a beam's stored
// geometry and reinforcement.

#include <cstdint>

#include "engineering/geometry/beam_span_run.h"

namespace dralip::shear_punching {

// What BeamSpanChain finds for one piece: the shared run of its span
// (first and last piece, plan length, clear length between the support
// faces, the support sizes, end haunch marks and end axes).
using BeamSpanExtent = engineering::BeamSpanRun;

// Walks from piece `beam` over its neighbours to the two ends of its span
// (at most 100 steps each way, so a cyclic chain ends). joinByNumber 1 lets
// the next lower or higher record join even when its member number differs.
// Clear is the length less the two face offsets, or the sum of the offsets
// when the length does not exceed it by more than 0.1 m. Reads ".BEA": the
// pieces walked into WorkBuffers.Beam[1], the neighbours into Beam[2].
void BeamSpanChain(std::int32_t beam, BeamSpanExtent& span, std::int32_t joinByNumber);

// Left set by BeamSpanRebarAreas for its callers.
struct BeamSpanState {
    std::int32_t SpanFirstBeam = 0, SpanLastBeam = 0;
    // 1..6 (cm²): top at the start, bottom at the start, bottom in the span,
    // top at the far end, bottom at the far end, top in the span.
    float SpanBarAreas[7] = {};
    // 1..4 (mm): largest top and bottom bar at the start, at the far end.
    float SpanMaxBarDia[5] = {};
};
extern BeamSpanState BeamSpan;

// Steel areas (cm²) at the two ends of the span of `beam`, top and bottom,
// from the bars of the span's first and last piece and of the neighbours
// across its supports; existing 1 takes the bars found in the members
// (".MED"), whose counts are counts even for a slab-section member.
// clearSpan (m) as BeamSpanChain; width (cm) of `beam`; the depths (cm) of
// the first and last piece with their haunches; the support members at the
// span's two ends (0 none). Sets BeamSpan's span and bar values;
// model::ExistingRebar.CorrosionPercent is left as the first piece has it.
void BeamSpanRebarAreas(std::int32_t beam, std::int32_t existing, double& bottomStart, double& topStart,
                        double& bottomEnd, double& topEnd, double& clearSpan, double& width, double& heightStart,
                        double& heightEnd, std::int32_t& startSupport, std::int32_t& endSupport);

// Moment capacity (t·m) of a singly reinforced rectangle width × height (cm)
// with steelArea (cm²), for the classes of the member in work
// (common::SetElementMaterial); characteristic not 0 takes the class
// strengths unreduced in ultimate design. Leaves the strengths in
// capacity::MemberStrengths (the design strengths in ultimate design only).
// A section without width, depth or steel has no capacity (0).
void RectMomentCapacity(double width, double height, double steelArea, double& capacity, std::int32_t characteristic);

}  // namespace dralip::shear_punching
