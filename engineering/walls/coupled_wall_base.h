#pragma once
// The base of the coupled walls: which wall members stand on the base level
// and whether the groups found carry a base moment there. The viewer's
// seismic report and the printed chapter take the base alike; each program
// gives the base level its own Part names.

#include "engineering/walls/coupled_wall_core.h"

namespace engineering {

// The level of storey s (m); 0 outside the storey table.
float CouplingStoreyLevel(long s);

// Storey s lies above the base: its level more than 0.5 m above `base` (m).
bool AboveCouplingBase(long s, double base);

// Member c is a base wall: its storey lies above the base and the storey
// below it (its bottom storey) is none or does not.
bool CoupledWallAtBase(long c, const CouplingRecords& rec, double base);

// The groups stay only when their base walls (members 1..columns) carry a
// moment: else g.Groups becomes 0.
void KeepGroupsWithBaseMoment(CoupledGroups& g, const CouplingRecords& rec, long columns, double base);

}  // namespace engineering
