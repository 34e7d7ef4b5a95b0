#pragma once
// The option word of the performance chapters that the start-up loads and
// the chapters of a print run may change: bit values 1 columns, 2 shear-wall
// panels and 4 beams reduce the concrete damage limits by the member's
// shear stress, 8 asks for the plastic rotation upper-limit control. The
// concrete damage limit control clears it under a code outside the 2018
// family. Tests reset the state with `PerformanceOptions = PerformanceOptionState{}`.

#include <cstdint>

namespace dralip::strain {

struct PerformanceOptionState {
    std::int32_t DamageLimitOptions = 0;
};
extern PerformanceOptionState PerformanceOptions;

// The start-up's load of the word.
void LoadPerformanceOptions();

}  // namespace dralip::strain
