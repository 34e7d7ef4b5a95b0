#pragma once
// The two blocks that open the foundation loads table for the geotechnical
// report: the building summary (seismic and soil data, codes with spectral
// parameters only) and the foundation base areas.

#include <string>

namespace dralip {

// Lines 1..15 of the summary under the codes TBDY2018, IBC2015 and ASCE7;
// nothing under the others. A structure system class of 0 is set from the
// structural system kind on the way (kind 3 gives 4, kind 1 gives 2).
void PrintGeotechnicalSummary();

// The foundation base areas, the building base area (the larger of the
// foundations' base area and the first storey's floor area), the building
// area, the foundation plan size and levels.
void PrintFoundationAreas();

// "Z" and the letter of the soil class (1 ZA, 2 ZB ...). The probability
// text of a ground-motion level is the seismic parameters section's
// GroundMotionText.
std::string SoilClassText(int soilClass);

// The seismic design class text: under IBC2015 the letter of the use class,
// under TBDY2018 and ASCE7 the design class followed by "a" in use class 1.
std::string DesignClassText(int code, int designClass, int useClass);

}  // namespace dralip
