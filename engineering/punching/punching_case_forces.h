#pragma once
// The punching force and the unbalanced moments of each load case at a
// column, for the punching checks of both programs: from the axial forces
// and end moments of the column and of the column above it (finite-element
// results), or from the end shears and moments of the members framing in.

#include "engineering/punching/punching_verdict.h"
#include "model/results/records.h"

namespace engineering {

// Whether the case forces come from the column records: any finite-element
// flag other than 0 (the results at hand are then those of the
// finite-element analysis; a stray value must not fall back to member ends
// that carry no frame forces, nor leave forces of 0 that pass).
bool PunchingTakesColumnForces(float finiteElementFlag);

// Cases 1..16 of the column's axial force and top moments, less the axial
// force and plus the bottom moments of the column above it (nullptr: none);
// the upper column's seismic axial forces (cases 9..12) take this column's
// signs first.
PunchingCaseForces ColumnCaseForces(const model::VerticalMemberRecord& column,
                                    const model::VerticalMemberRecord* upper);

// Adds the ends of a member at the column: its start shear (or less its end
// shear) to the force and its end moment times (cosB, sinB) to the moments.
// Both ends may lie at the column.
void AddMemberEndForces(const model::BeamRecord& member, bool atStart, bool atEnd, double cosB, double sinB,
                        PunchingCaseForces& forces);

}  // namespace engineering
