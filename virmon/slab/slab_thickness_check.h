#pragma once
// The least thickness that TS500 asks of a floor slab, from its panel: the
// clear spans between the faces of its edge members, which edges go on
// into a neighbour, and whether it is a joist slab or a beamless slab on
// strip members. Optionally the comparison line "D=... (TS500)" on the
// first result picture.

#include <cstdint>
#include <optional>

#include "model/results/records.h"

namespace virmon {

// The same from the slab's ".FLO" record `r`, without drawing (the member check).
double SlabRequiredThickness(std::int32_t slab, const model::SlabResultRecord& r);
// The same worked out apart from the file table, on any thread: nothing for
// a beamless slab whose strip members' beam records are to be read.
std::optional<double> SlabRequiredThicknessApart(std::int32_t slab, const model::SlabResultRecord& r);

// `slab`: floor slab table index, its ".FLO" record in SlabDesign.Work.Result.
// drawFlag 0 writes the result line, 1 not. Returns cm: 8 under another
// design code, 5 when the axes make no quadrilateral, else at least 8.
float CheckSlabThickness(std::int32_t slab, std::int32_t drawFlag);

}  // namespace virmon
