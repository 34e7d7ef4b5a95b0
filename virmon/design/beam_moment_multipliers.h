#pragma once
// The moment multipliers of a beam's start support, span and end support
// from its ".BMC" record (the column-strip shares of a mushroom-slab strip),
// 1.0 each where the record gives none.

#include <cstdint>

namespace virmon {

struct BeamMomentMultipliers {
    double Start = 1, Span = 1, End = 1;
};

// Beam (or strip) j's multipliers: read only when the run takes the frame
// analysis (`model::AnalysisMode()` 0), the project has slab beams
// and ".BMC" is open; a record whose first value is not 1 gives none. On a
// held ".BMC" the record is taken from the held copy, so that the beams
// designed ahead of the run's walk may read it side by side.
BeamMomentMultipliers ReadBeamMomentMultipliers(std::int32_t j);

// Reads the held copy of ".BMC" once on the walk's thread, before threads
// read it.
void ReadHeldMomentMultipliers();

}  // namespace virmon
