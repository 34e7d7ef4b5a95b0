#pragma once
// The lay-out (formwork set-out) plan of one storey on the page the
// building-views chapter has started, after FitPlanToPage: the page title,
// the free slab edges with the slab labels, the slab openings, the beams,
// the columns and the diaphragm centres. Drawing works on copies of the
// records and on scratch lines; it changes no model table or record.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::layout {

// storey 0 draws nothing; a negative storey draws the foundation plan.
void PrintStoreyLayoutPlan(std::int32_t storey);

// The free edges of slab `slab` (FloorTable index) from its ".FLO" record;
// (x, y) receives the label point (page mm).
void DrawSlabOutline(std::int32_t slab, model::SlabResultRecord& record, double& x, double& y);

}  // namespace dralip::layout
