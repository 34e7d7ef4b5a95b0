#pragma once
// The result sheet of a mat (raft) foundation: the slab load shared between
// the two directions, the edge moments of the analysis, the design moments,
// concrete stresses and bar areas at the edges and in the spans, the bars
// of each direction, a section sketch and the material and thickness.
// Reads the mat's ".RHE" and ".RMX" records; writes no file.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

void DrawMatFoundationSheet(std::int32_t record);

// The bar line of one direction (1 x, 2 y) of a mat design record: its
// straight, bent, left and right additional groups, those with a diameter.
std::string MatBarLine(const model::RaftDesignRecord& d, int direction);

// True when one of the six concrete stresses of the record reaches `fck`.
bool MatSectionInadequate(const model::RaftDesignRecord& d, double fck);

}  // namespace virmon
