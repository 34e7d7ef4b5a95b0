#pragma once
// The storey background of the slab reinforcement plan, pass by pass: the
// slab areas and their openings, the beams with the bracket-rib message,
// the walls of the main plan's storey with their load labels, the columns
// with their surrounds, the polygon columns and the beam axes. Each pass
// draws on the current result picture in the plan view set by the caller
// and leaves the model and the record files as they were.

#include <cstdint>
#include <string>

namespace virmon {

// The hatch (fill style) and fill code of a slab area on the plan.
std::int32_t SlabPlanHatch(std::int32_t slab);
std::int32_t SlabPlanFillCode(std::int32_t slab);

// The load label of a wall: "G=" load, the line-load unit, "    B/D=" with
// its thickness and depth code.
std::string SlabPlanWallLabel(std::int32_t wall);

void DrawSlabPlanAreas(std::int32_t storey);
void DrawSlabPlanOpenings(std::int32_t storey);
// The beams of the storey; prepares SlabPlan.Message for a beam along the
// current member whose load a bracket rib partly carries.
void DrawSlabPlanBeams(std::int32_t storey);
void DrawSlabPlanWalls(std::int32_t mainStorey);
void DrawSlabPlanColumns(std::int32_t storey);
void DrawSlabPlanPolygonColumns(std::int32_t storey);
void DrawSlabPlanBeamAxes(std::int32_t storey);

}  // namespace virmon
