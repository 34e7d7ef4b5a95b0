#pragma once
// The building totals that end the quantity take-off: concrete, formwork and
// filler by storey with the excavation; the reinforcement weight by storey
// and bar diameter; the column and shear-wall section areas of every floor.

#include "dralip/quantity/quantity_state.h"

namespace dralip::quantity {

// The concrete and formwork summary and the excavation line (the foundation
// totals gain the slab concrete recorded under storey 0).
void PrintConcreteSummary(FoundationTotals& foundation);
// The rebar summary (one or two tables) and its note.
void PrintRebarSummary();

// The column and shear-wall area ratio of every diaphragm.
void PrintAreaRatioTable();

// The slots 0..15 the rebar summary shows: 0 not shown, 1 first table, 2
// second table.
void RebarSummaryColumns(int (&table)[16]);

}  // namespace dralip::quantity
