#pragma once
// Section masks of the slab and beam values that the beam run's final
// marking reads; a stand-in that finds nothing until they are built.

#include <cstdint>

namespace virmon {

// The insufficient-or-over and the over-reinforcement section masks of
// beam k (1 span, 2 start top, 8 start bottom, 4 end top, 16 end bottom).
void BeamRebarShortfallMasks(std::int32_t beam, std::int32_t& shortMask, std::int32_t& overMask);

}  // namespace virmon
