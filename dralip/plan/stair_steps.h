#pragma once
// The step lines of a stair slab in plan, each with its elevation.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip {

struct StairStepRecord {
    std::int16_t LastPoint = 0;          // the two polylines have points 0..LastPoint
    float Side1X[7] = {}, Side1Y[7] = {};  // outer side of the flight, m
    float Side2X[7] = {}, Side2Y[7] = {};  // inner side
    float Elevation = 0;                 // m
};

// Tread k (0 <= k < Count) is the polygon through the side-1 points of
// record k, the first side-1 and side-2 points of record k + 1, and the
// side-2 points of record k backwards.
struct StairStepListState {
    rt::Table<StairStepRecord, 0, 150> Records;
    std::int32_t Count = 0;
};
extern StairStepListState StairStepList;

// Fills StairStepList for slab `slab` when it is a stair: a straight flight
// between two opposite edges (slope types 1..4, slab kind 1) or a
// quarter-turn stair about a corner (5..8), curved or with a corner landing.
// Mode 1 is the plan drawing; mode 2 the 3D stair view, which moves the edges
// without a neighbouring slab out by their edge values / 5. Any other slab,
// and a stair of more than 150 risers, leaves an empty list.
void BuildStairSteps(std::int32_t slab, std::int32_t mode);

}  // namespace dralip
