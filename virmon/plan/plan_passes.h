#pragma once
// The member passes of the storey plan drawing, in the order DrawStoreyPlan
// runs them; each draws on the plan picture in the current plan view and
// changes nothing in the model.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

// Floor slabs in two sweeps, then the slab openings.
void DrawPlanSlabs(std::int32_t storey);

// The beams drawn on a storey's plan, sorted by depth (shallow first).
struct BeamListState {
    rt::Table<std::int32_t, 0, 10000> Beam;
    rt::Table<std::int16_t, 0, 10000> Key;
    std::int32_t Count = 0;
};
extern BeamListState PlanBeamList;
void BuildBeamList(std::int32_t storey);
// Bodies in two passes (3-pixel rims, then fills with the beam details).
void DrawPlanBeams();
void DrawBeamDetails(std::int32_t beam);

void DrawPlanWalls(std::int32_t storey);
void DrawPlanColumns(std::int32_t storey);
// The steel section of a column at the plan point (x0, y0) (metres, with the
// plan offsets added) and the node's column offsets (mm), turned by the
// node angle (degrees): the profile's outline, or each part of a built-up
// section as a polygon of its own, through FillPlanPolygon.
void FillColumnSteelSection(std::int32_t profile, double angleDeg, double x0, double y0, double offsetXmm,
                            double offsetYmm, std::int32_t outline, std::int32_t fill);
void DrawBeamAxisLines(std::int32_t storey);
void DrawEdgeLines();

// The steel trusses of the storey: each chord (member kind 1) as a band of
// its profile with the profile's lines, and the truss's name.
void DrawPlanTrusses(std::int32_t storey);
// The steel covers on the storey: roof covers with bracing, openings, sag
// rods and purlins; wall claddings that reach the storey as one girt band.
void DrawPlanCovers(std::int32_t storey);

// The edge bulge limit of a slab edge of the chord (m): 500 x chord - 10 mm,
// 0 below 200 mm; the bulge clamped to it.
std::int32_t ClampedSlabBulge(std::int32_t bulge, double chord);

}  // namespace virmon
