#pragma once
// Shortfalls of the bars placed at a support: for one end of a beam and the
// facing end of the beam beyond it, the required steel the bars there do
// not cover (negative when they exceed it). Read from the beam
// reinforcement records (".KMX"); nothing is changed.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Top face: the top, first and second bent bar groups against the required
// top steel. end 1 is the beam's start end, any other value its far end.
// Rn is 0 without a neighbour or when the tops differ by more than 5 cm.
void SumEndValuesA(std::int32_t beam, std::int32_t neighbour, std::int32_t end, double& Rb, double& Rn);
// Bottom face: the bottom bars against the required bottom steel, the
// bottoms (top level less depth) compared.
void SumEndValuesB(std::int32_t beam, std::int32_t neighbour, std::int32_t end, double& Rb, double& Rn);
// The top (`top`) or bottom shortfalls from records in hand: `own` is the
// beam's record and `facing` the neighbour's as the two reads would give
// them now, `facing` null where the neighbour's read would run past the
// file's end. Reads nothing.
void SumEndValuesOf(std::int32_t beam, const model::BeamRebarRecord& own, std::int32_t neighbour,
                    const model::BeamRebarRecord* facing, std::int32_t end, double& Rb, double& Rn, bool top);

}  // namespace virmon
