#pragma once
// The lengths of the additional bars over the four supports of a slab, from
// its clear spans and those of the slabs across its supports.

#include <cstdint>

namespace virmon {

// Slab options the lengths take; named settings with their defaults until
// their places in the options file are known.
struct SlabSpanOptions {
    double LengthDivisor = 4;   // a bar reaches a clear span over this into the slab
    double SpanOption = 0;      // above 0: both sides of a support take the longer reach
};
extern SlabSpanOptions SlabSpans;

// Lengths (m) of the additional bars over the X-left, X-right, Y-left and
// Y-right supports of slab `slab` (its ".FLO" record and those of its
// neighbours are read). A slab that cannot be read gives 0 everywhere.
void SlabClearSpans(std::int32_t slab, double& xLeft, double& xRight, double& yLeft, double& yRight);

}  // namespace virmon
