#pragma once
// The characteristic crack width of a solid slab from its span bars, with
// how each span direction is supported at its two ends.

#include <cstdint>
#include <functional>

#include "model/results/records.h"

namespace dralip::combined {

// The clear cover of slab bars (cm); a detailing setting with its default.
struct SlabCrackSettingValues {
    double SlabClearCover = 2;
};
extern SlabCrackSettingValues SlabCrackSettings;

// Reads the ".FLO" record of a slab (the neighbour across an edge).
using SlabResultReader = std::function<model::SlabResultRecord(std::int32_t slab)>;
// The reader of the open ".FLO" file.
model::SlabResultRecord ReadSlabResult(std::int32_t slab);

// End conditions of the X and Y spans: 0 continuous at both ends, 1 simply
// supported - continuous, 2 continuous - simply supported, 3 free -
// continuous, 4 continuous - free, 5 simply supported at both ends, 6 any
// other. An edge without its own member takes the member of the same edge of
// the slab across it when that is a part of the same slab.
void SlabEndConditions(std::int32_t slab, const model::SlabResultRecord& flo, const model::SlabDesignRecord& dmx,
                       std::int16_t& xCode, std::int16_t& yCode, const SlabResultReader& neighbour = ReadSlabResult);

// A slab of a stair group with an edge on no member in its ".FLO" record:
// the group's support mode (0, 1 or 2) plus 1; otherwise 1 or 3 for the two
// kinds of stair slab, else 0. The first form reads the slab's record.
std::int32_t StairSlabCode(std::int32_t slab);
std::int32_t StairSlabCode(std::int32_t slab, const model::SlabResultRecord& flo);

// wk (mm) of the slab's span bars, the larger of X and Y; 0 when the crack
// width limit is 0, for ribbed, joist and stair slabs and for spans not
// supported at both ends.
float SlabCrackWidth(std::int32_t slab, const model::SlabResultRecord& flo, const model::SlabDesignRecord& dmx,
                     const SlabResultReader& neighbour = ReadSlabResult);
// The same with the slab's records read from the open ".FLO" and ".DMX".
float SlabCrackWidth(std::int32_t slab);

}  // namespace dralip::combined
