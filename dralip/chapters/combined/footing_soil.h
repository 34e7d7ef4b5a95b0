#pragma once
// The soil pressure parts at one end of a continuous footing or tie beam,
// from the end node's records of ".ZEM", and the largest soil pressure met
// so far in the run.

#include <cstdint>

#include "model/results/soil_file.h"

namespace dralip::combined {

// Record values (not pressures) of the main load groups at one end: the
// vertical part v and the edge part w of G, Q, soil thrust, the governing
// earthquake and the governing wind; and the run's largest pressure (t/m²).
struct EndSoilValues {
    double vG = 0, wG = 0, vP = 0, wP = 0, vS = 0, wS = 0, vD = 0, wD = 0, vW = 0, wW = 0;
    double MaxSoilPressure = 0;
};

// Works out the values of node `node` about direction `direction` (1 or 2)
// with the lever arm (m), from the inputs' soil settings. A node without
// records gives zero parts (never the previous end's); the run's maximum
// is kept.
void EvaluateEndSoil(const model::SoilJointIndex& soil, std::int32_t node, int direction, double lever, EndSoilValues& values);

}  // namespace dralip::combined
