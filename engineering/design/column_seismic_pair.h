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

// The seismic combination values of the loaded project.
SeismicCaseSettings SeismicCaseSettingsFromProject();

// The governing pairs of direction 1 (x) and 2 (y) of the member in `rec`.
void GoverningSeismicPairs(const model::VerticalMemberRecord& rec, const SeismicCaseSettings& s, GoverningPair& x,
                           GoverningPair& y);

}  // namespace engineering
