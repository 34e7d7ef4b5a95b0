#pragma once
// The end-zone lengths of a wall section, options 13.8 to 13.11: the end
// zone is at least the wall thickness times a factor and the wall length
// times a factor, one pair within the critical height of the wall and one
// above it. Every program reads the four factors through these, as the
// options file gives them (the project model completion resets the pair of
// the critical height from the other one).

#include "model/settings/options_file.h"

namespace model {

// Within the critical height: the factor of the thickness (13.8) and of the
// wall length (13.9).
inline double WallEndZoneCriticalThicknessFactor(const OptionsState& o) { return o.Value[13][8]; }
inline double WallEndZoneCriticalLengthFactor(const OptionsState& o) { return o.Value[13][9]; }

// Above it: the factor of the thickness (13.10) and of the wall length (13.11).
inline double WallEndZoneThicknessFactor(const OptionsState& o) { return o.Value[13][10]; }
inline double WallEndZoneLengthFactor(const OptionsState& o) { return o.Value[13][11]; }

}  // namespace model
