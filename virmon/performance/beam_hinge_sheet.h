#pragma once
// The plastic-hinge moment and rotation check of a beam: the hinge data the
// analysis used at the member's two ends, a moment-curvature diagram of
// each end, per end a table of the strains the pushover analysis produced
// in the four seismic directions with their damage zones, and the concrete
// and steel laws of the beam.

#include <cstdint>

#include "virmon/performance/moment_curvature_diagram.h"

namespace virmon {

// The member's key points and what the rows read, as the sheet last found
// them (kept for the checks of the drawn values).
struct BeamHingeSheetValues {
    HingeKeyPoints EndI, EndJ;
    double Width = 0, DepthI = 0, DepthJ = 0;
    double FlangeWidth = 0, FlangeThickness = 0;
    double ClearSpan = 0;
    double LargestPeak = 0;
    std::int32_t LargestPeakPosition = 0;
};

extern BeamHingeSheetValues BeamHingeSheet;

// Draws the check of beam `beam` (its BeamTable index) on the current
// result picture.
void DrawBeamPlasticHingeCheck(std::int32_t beam);

}  // namespace virmon
