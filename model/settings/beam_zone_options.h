#pragma once
// Option 30.9, the least confinement zone of the beams' stirrups: its whole
// part the least length in cm (at least 50), its first decimal the least
// length as a multiple of the beam depth (2 when 0, at least 1). The options
// reader splits it into the two parts.

#include "model/settings/options_file.h"

namespace model {

inline double BeamZoneMinLength(const OptionsState& o) { return o.Option30_9Whole; }
inline double BeamZoneDepthMultiple(const OptionsState& o) { return o.Option30_9Tenths; }

}  // namespace model
