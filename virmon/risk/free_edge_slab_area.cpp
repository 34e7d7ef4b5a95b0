/*
 * Passes the storey number to engineering::OverhangSlabArea and returns its result unchanged.
 */
#include "engineering/risk/overhang_slab_area.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {

float FreeEdgeSlabArea(std::int32_t storey) { return engineering::OverhangSlabArea(storey); }

}  // namespace virmon
