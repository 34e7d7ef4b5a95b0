#pragma once
// The slab tables of one storey: formwork and concrete (one row per slab with
// its thickness, edge lengths, formwork, concrete and filler; the quantities
// are engineering/quantity/slab_quantities.h) and the rebar table.

#include <cstdint>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"

namespace model {
struct FloorEntry;
struct SlabResultRecord;
}

namespace dralip::quantity {

// The formwork and concrete table of storey s, with its totals row.
void PrintSlabFormworkConcrete(std::int32_t storey);
// The rebar table of storey s.
void PrintSlabRebarTable(std::int32_t storey);

// The widths (m) over which the X bars (W1) and the Y bars (W2) of slab s,
// a part of a slab group, are spread; r is the slab's result record. The
// slabs of every group are indexed at the first call of a chapter run
// (ResetSlabGroupIndex forgets them).
void SlabDistributionWidths(std::int32_t s, const model::SlabResultRecord& r, double& W1, double& W2);
void ResetSlabGroupIndex();

}  // namespace dralip::quantity
