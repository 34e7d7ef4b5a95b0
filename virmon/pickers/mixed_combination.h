#pragma once
// Mixed combinations of load cases with factors: the project's table (case
// kind 1..6 = G, Q, S, E, W, T by combination 1..30) and the terms of the
// chosen one that the force displays read.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

// MixedCombinationTerms(0, 0): 1 while a mixed combination is chosen; for
// term n = 1..4, (n, 1) its case kind and (n, 2) its factor.
using MixedTerms = rt::Table<rt::Table<float, 0, 2>, 0, 4>;

struct MixedCombinationTable {
    int32_t Count = 0;                                      // at most 30
    rt::Table<rt::Table<float, 1, 30>, 1, 6> Factors;       // [case kind][combination]
};

extern MixedTerms MixedCombinationTerms;

void ClearMixedTerms(MixedTerms& terms);

// The terms of combination `combination`: every case kind with a factor
// above 0, in kind order, at most four; a negative factor is listed in the
// combination's line but gives no term. Returns the number of cases with a
// positive factor that did not fit (0 normally).
int32_t CopyMixedCombination(const MixedCombinationTable& table, int32_t combination, MixedTerms& terms);

// The line of the combination list: " +" between terms, the factor unless it
// is exactly 1, then the case letter ("1.4 G + 1.6 Q").
std::string MixedCombinationLine(const MixedCombinationTable& table, int32_t combination);

}  // namespace virmon
