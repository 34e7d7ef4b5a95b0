#pragma once
// The stirrups of a beam line per metre, as the retrofit stirrup check
// counts them along the line's clear length.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::retrofit {

// The dense end zone of beam `beam` (m): its depth for a beam of kind 3 or
// 4, else the largest of depth + least Lpu, the option's least length and
// the option's multiple of the depth.
double DenseZoneLength(std::int32_t beam, int beamKind);
// Stirrup area per metre (cm²/m) of the record's stirrups over `clear` m
// with a dense zone of `zone` m; each hoop counts two legs. No clear length
// gives 0.
double StirrupAreaPerMetre(const model::BeamRebarRecord& bars, double clear, double zone);

}  // namespace dralip::retrofit
