#pragma once
// The basement building period check: the whole building's period (without
// the basement masses) against 1.1 times the period of the governing mode of
// the upper structure, in X and in Y. The viewer's report and the printed
// chapter judge it alike, except at a period of exactly 1.1 times.

#include <cstdint>

namespace engineering {

struct BasementPeriodRules {
    // A whole-building period of exactly 1.1 times the top period passes
    // (the printed chapter); otherwise it must lie below (the viewer).
    bool LimitPasses = false;
};

// Whether the check of one direction holds: a positive period of the whole
// building below (or, by the rules, at) 1.1 times the top period, compared
// in single precision.
bool BasementPeriodHolds(float all, float top, const BasementPeriodRules& rules);

// Bit 0: the X check holds; bit 1: the Y check holds.
int32_t BasementPeriodFlags(float txAll, float txTop, float tyAll, float tyTop, const BasementPeriodRules& rules);

}  // namespace engineering
