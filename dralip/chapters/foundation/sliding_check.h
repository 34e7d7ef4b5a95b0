#pragma once
// Two sections of the foundation loads chapter under TBDY2018 and IBC2015:
// the sliding check of the foundations (the seismic base shear and the soil
// pressure forces against friction under the building weight and part of
// the passive soil resistance) with the passive soil pressure table, and
// the ductile design seismic moments of the members standing on the
// foundation.

namespace dralip::foundation {

// vbsX, vbsY: the soil-pressure shears of the members on the foundation (t).
// The section prints its forces in t, or with a factor of exactly 10 in kN;
// the factor is its own, the project's force factor stays as it is.
void PrintFoundationSlidingCheck(double vbsX, double vbsY);

void PrintDuctileFoundationMoments();

// The overstrength multiplier of the moment table: 1.5 for a building with
// basement, else the system overstrength factor.
double DuctileMomentFactor(bool basement, double overstrength);

}  // namespace dralip::foundation
