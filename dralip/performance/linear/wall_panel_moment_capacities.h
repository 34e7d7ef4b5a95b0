#pragma once
// The moment capacities of a shear-wall panel for the four earthquake cases:
// the panel's own section capacity projected on the plan axes, plus the
// couple of its end columns (and each end column's companion) acting as
// tension and compression chords about the middle of the panel. Written into
// the wall's row of the capacity tables.

#include <cstdint>

namespace dralip::linear {

// Wall record `wall` (".SWL"); `panelBeam` receives the record's panel beam.
// `mode` 0 design results, 1 existing bars, 2 retrofit project. A wall whose
// row or panel beam lies outside the tables is left as it is.
void WallPanelMomentCapacities(std::int32_t wall, std::int32_t& panelBeam, std::int32_t mode);

}  // namespace dralip::linear
