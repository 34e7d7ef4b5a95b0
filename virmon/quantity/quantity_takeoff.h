#pragma once
// The quantity take-off of the whole building: concrete, formwork, fill and
// plaster of slabs, beams, wall panels and columns per storey, the walls by
// thickness class, the steel weights by member kind, storey and diameter,
// the foundation and excavation figures; then the quantity report ".KSF".
// Reads the model and the open result files; changes neither.

#include <cstdint>

#include "engineering/quantity/column_bar_length.h"
#include "engineering/quantity/slab_quantities.h"
#include "model/project/project_model.h"

namespace virmon {

// Fills the quantity tables and writes the quantity report.
void ComputeQuantityTakeoff(std::int32_t argument = 0);
// The same with the bar rules `rules` in place of the viewer's own (the
// printed take-off's rules show what else the two take-offs do apart).
void ComputeQuantityTakeoff(const engineering::ColumnBarRules& rules);
// The same with the slab rules `slabs` too.
void ComputeQuantityTakeoff(const engineering::ColumnBarRules& rules, const engineering::SlabQuantityRules& slabs);
// The bar and slab rules of the take-off that runs.
const engineering::ColumnBarRules& QuantityBarRules();
const engineering::SlabQuantityRules& QuantitySlabRules();

// The passes, in the order the take-off runs them.
void MeasureSlabs();
void MeasureBeams();
void MeasureColumns();
// The walls of the wall table (run by the report writer before its wall table).
void MeasureTableWalls();
// The thickness class of a wall t cm thick (1..10), a new class when none
// matches exactly and one is free.
int WallThicknessClass(double t);

// The fill kind (0..4) of a slab: ribbed and joist slabs take the hundreds
// of their fill code (0 from 5 on), a void slab 4; slabs without ribs 0.
int SlabFillKind(const model::FloorEntry& e);

}  // namespace virmon
