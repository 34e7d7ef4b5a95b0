#pragma once
// The options of the masonry wall routines (the project's options file,
// read and corrected by model::ReadOptions).

#include <cstdint>

#include "model/settings/options_file.h"
#include "platform/rt/convert.h"

namespace virmon {

// Option 32.7, bits: 2 the pier heights come from the openings beside a
// pier (else every pier takes its wall's height); 4 the factor 1.2 on a
// pier at a wall end that meets another member; 8 with 2 the rule that
// lifts piers lower than 1 m.
inline std::int32_t MasonryOptions() { return rt::CLng(model::Options.Value[32][7]); }
// Option 31.10: the cracking stress as a share of the allowable compressive
// stress (read 0.25 when 0).
inline double ShearStrengthRatio() { return model::Options.Value[31][10]; }
// Option 32.1: the friction coefficient of masonry (read 0.5 when 0).
inline double FrictionCoefficient() { return model::Options.Value[32][1]; }

}  // namespace virmon
