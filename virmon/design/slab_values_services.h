#pragma once
// Section masks of the slab and beam values that the beam run's final
// marking reads, the bar choice for an area and the ribbed slab values:
// stand-ins of the registry until they are built.

#include <cstdint>

namespace virmon {

// The insufficient-or-over and the over-reinforcement section masks of
// beam k (1 span, 2 start top, 8 start bottom, 4 end top, 16 end bottom).
void BeamRebarShortfallMasks(std::int32_t beam, std::int32_t& shortMask, std::int32_t& overMask);

// Bars for the area As (cm²/m) of a slab h cm thick: diameter (mm) and
// spacing (cm). Until the slab values are built: no bars (0 and 0), and
// the stand-in tells that the bar choice is not available.
void ChooseBarsForArea(double As, double& d, double& s, double h, std::int32_t mode);

// Rib stirrup requirement (cm² per metre of rib), top-slab requirement
// (cm²/m) and the largest stirrup spacing (cm, in: the option value) of a
// ribbed slab; also keeps the top-slab moment. Until the slab values are
// built: no requirements, the spacing as given (the stand-in tells it).
void SlabDesignValues(std::int32_t slab, double& stirrupNeed, double& flangeNeed, double& largestSpacing);

}  // namespace virmon
