#pragma once
// The design values of a ribbed (joist) slab: the shear of one rib against
// its concrete capacity, the rib's required and least stirrup steel, the
// stirrup spacing limit, and the moment and least steel of the thin top
// plate between the ribs.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Slab `slab` (slab-table index) with its ".FLO" record `result` as the
// caller loaded it (a span of 0 there is set to 1 first) and its ".DMX"
// record `design`, whose top-plate moment field (thousandths of t·m per
// metre, 0 from 30 t·m on) is set. Out: `shearSteel`, the rib stirrup steel
// (cm² per metre of rib, at least the least steel); `spacing`, the largest
// stirrup spacing (cm). In/out: `plateValue` is raised to the top plate's
// least steel, a tenth of its thickness (cm²/m).
void SlabDesignValues(std::int32_t slab, model::SlabResultRecord& result, model::SlabDesignRecord& design,
                      double& shearSteel, double& plateValue, double& spacing);

}  // namespace virmon
