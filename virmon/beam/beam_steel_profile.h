#pragma once
// The hatched cross-section of a steel beam's profile in the lower left part
// of the beam result sheet.

#include <cstdint>

namespace virmon {

// Scale and offsets that centre outline extents in the sheet's profile box
// (top left corner at pixel (50, 560)).
struct ProfileFit {
    double s = 0, ox = 0, oy = 0;
};
ProfileFit FitSteelProfile(double xmin, double xmax, double ymin, double ymax, double planWidth, double planHeight);

// Draws the profile of beam `beam` (nothing for a concrete beam).
void DrawSteelBeamProfile(std::int32_t beam);

}  // namespace virmon
