/*
 * Bounds a beam end's capacity shear from its load-case shears: first the worst gravity
 * combinations, then the pairings of the two earthquake directions, by absolute value, on top of
 * the unfactored gravity maximum.
 */
#include "engineering/design/beam_end_shear_cap.h"

#include <algorithm>
#include <cmath>

namespace engineering {

BeamEndShearCap BeamEndShearCapOf(const double shear[23], double deadFactor, double liveFactor, double scaleX,
                                  double scaleY, double orthogonal) {
    BeamEndShearCap c;
    for (int j = 2; j <= 6; ++j) {
        c.Gravity = std::max(c.Gravity, std::abs(shear[1] + shear[j]));
        c.Factored = std::max(c.Factored, std::abs(deadFactor * shear[1] + liveFactor * shear[j]));
    }
    const double G = c.Gravity;
    // The first direction acts in full with the orthogonal share of the second; the next loop
    // swaps the roles.
    for (int i : {9, 10})
        for (int j : {11, 12}) c.Cap = std::max(c.Cap, G + scaleX * std::abs(shear[i]) + orthogonal * scaleY * std::abs(shear[j]));
    for (int i : {11, 12})
        for (int j : {9, 10}) c.Cap = std::max(c.Cap, G + scaleY * std::abs(shear[i]) + orthogonal * scaleX * std::abs(shear[j]));
    return c;
}

}  // namespace engineering
