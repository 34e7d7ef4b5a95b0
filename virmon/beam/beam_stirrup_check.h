#pragma once
// Two steps of the beam design run for each beam: the check of the chosen
// stirrups against the beam's stirrup demand, and the diagonal bars of a
// coupling beam of a wall with openings. Both change only the rebar record
// the run holds and writes back itself.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Checks the stirrups of `rebar` (the beam's ".KMX" record in work) against
// half of `beam`'s StirrupCheckValue; when they fall short, picks a thicker
// bar or a closer spacing. Leaves the spacing checked in
// CheckedStirrupSpacing. The material of the beam must be current.
void CheckBeamStirrups(std::int32_t beam, const model::BeamRecord& record, model::BeamRebarRecord& rebar);

// The diagonal bars of a coupling beam (beam-table flag value 2); other
// beams are left untouched. Reads the run's end spans from ".BEA".
void DesignCouplingBeamDiagonals(std::int32_t beam, model::BeamRebarRecord& rebar);

}  // namespace virmon
