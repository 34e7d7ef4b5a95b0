#pragma once
// The plastic-hinge check of a shear-wall panel: the plastic moment built
// from the web's own and the couple of the two edge columns' axial
// capacities against the largest seismic moment of the panel, and, in the
// plastic-hinge mode, the rotation check of both panel ends in both section
// directions for the four seismic directions.

#include <cstdint>

namespace virmon {

// What the moment capacity check found (kept for the checks of the drawn
// values).
struct PanelHingeSheetValues {
    double TensionI = 0, CompressionI = 0, TensionJ = 0, CompressionJ = 0;  // edge-column axial capacities
    double LengthX = 0, LengthY = 0;  // the plastic length's projections (m)
    double WorstMoment = 0;
    std::int32_t GoverningCase = 0;
};

extern PanelHingeSheetValues PanelHingeSheet;

// Draws the check of panel `member` (its BeamTable index) on the current
// result picture.
void DrawPanelPlasticHingeCheck(std::int32_t member);

}  // namespace virmon
