#pragma once
// The factor by which the live-load axial force of a column or shear wall is
// reduced before it enters the design axial force (design force = dead-load
// factor x N(G) + live-load factor x this factor x N(Q)).

#include "model/results/records.h"

namespace virmon {

// `record` is the member's ".COL", ".SWL" or ".SW2" record; loadCase 1..22.
// Returns 1 when bit 0 of the live-load reduction switch (options line 25
// value 1, a set of bits) is clear;
// else the stored per-mille value (1 when not in (0, 1000]) for cases 1 and 2,
// and for a further live-load case whose axial force exceeds the reduced main
// live-load force the ratio of the two, at least 0.4.
double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase);

// The same with the switch given (for callers that hold their own copy).
double LiveLoadReductionFactor(const model::VerticalMemberRecord& record, int loadCase, double reductionSwitch);

}  // namespace virmon
