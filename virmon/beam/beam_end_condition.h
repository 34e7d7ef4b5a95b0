#pragma once
// How the two ends of a beam line are held: on a column or by a continuing
// member, resting on a carrying beam, or free.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// The end-condition code (0..5) of the line from `firstRecord` (beam
// `first`) to `lastRecord`: 0 both held, 1 the start on a beam, 2 the end on
// a beam, 3 the start free, 4 the end free, 5 neither end held. Columns of a
// storey above the line's do not hold an end.
std::int16_t BeamEndCondition(std::int32_t first, const model::BeamRecord& firstRecord,
                              const model::BeamRecord& lastRecord);

// The same, reading the two ".BEA" records.
std::int16_t BeamEndCondition(std::int32_t first, std::int32_t last);

}  // namespace virmon
