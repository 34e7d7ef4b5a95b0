#pragma once
// The governing seismic pair (axial force and moment) of each direction of a
// column, from its ".COL" record and the project's seismic combination
// values: the routine both programs' capacity checks share.

#include <cstdint>

#include "engineering/design/column_design_forces.h"
#include "model/results/records.h"

namespace engineering {

// A top moment M reduced to the face of its rigid end zone (cm) by the end
// shear V, unless the reduction reaches 0.8 |M|.
float RigidZoneFaceMoment(float M, float V, std::int16_t zone);

// The 22 load cases of the record, the top moments at the rigid-zone face.
ColumnCaseForces ColumnCaseForcesFromRecord(const model::VerticalMemberRecord& rec);

// The factor of the live-load axial force of load case k (1..22) of the
// member in `rec`: 1 while bit value 1 of the reduction switch (options
// line 25 value 1) is clear; else the member's own participation (per
// mille, 1 outside (0, 1000]) for cases 1 and 2, and for a further case
// whose axial force exceeds the reduced main live-load force the ratio of
// the two, at least 0.4.
double SectionReductionFactor(const model::VerticalMemberRecord& rec, int loadCase, double reductionSwitch);

// The seismic combination values of the loaded project.
SeismicCaseSettings SeismicCaseSettingsFromProject();

// The governing pairs of direction 1 (x) and 2 (y) of the member in `rec`,
// its live-load case reduced by the member's own factor.
void GoverningSeismicPairs(const model::VerticalMemberRecord& rec, const SeismicCaseSettings& s, GoverningPair& x,
                           GoverningPair& y);

}  // namespace engineering
