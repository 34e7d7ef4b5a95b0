#pragma once
// The beam side of the capacity records: for every beam record the section
// capacities of its beam chain's two ends (negative bending without flange,
// positive with the slab flange), the moments at the joints and the
// capacity shears of the four earthquake cases, the joint-to-face lengths,
// the direction cosines, the balance ratios (rho - rho') / rho_b and the
// stirrup confinement flag, into the beam rows of the capacity tables; each
// chain's end moments once into the beams' joint sums (rows 5..8).

#include <cstdint>

namespace dralip::linear {

// mode 0 designed bars, 1 existing bars, 2 a retrofit project (a beam of a
// material of its own counts as existing). The tables are sized already.
void BeamJointCapacities(std::int32_t mode);

}  // namespace dralip::linear
