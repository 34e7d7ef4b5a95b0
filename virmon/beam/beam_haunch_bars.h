#pragma once
// The bars along the sloped faces of the haunches at the start support of
// the shown beam line: the left neighbour's end haunch and the line's own
// start haunch, joined under the support when both exist.

#include <cstdint>
#include <vector>

namespace virmon {

// A bar line in (station, depth), m.
struct HaunchBarLine {
    double s1 = 0, d1 = 0, s2 = 0, d2 = 0;
};

// The bar lines for beam `beam` and its start support: the left neighbour
// (0 none), the support's outer and inner face distances So and Sf (m), the
// left limit A and the right limit B (stations, m). ownHaunchLength (cm) is
// the beam's start haunch length as the elevation drew it (cut at the far
// face when longer than the clear span); below 0 the beam table's.
std::vector<HaunchBarLine> HaunchBarLines(std::int32_t beam, std::int32_t leftNeighbour, double So, double Sf,
                                          double A, double B, double ownHaunchLength = -1);

// Draws them in blue, 2 pixels wide, relative to the profile.
void DrawHaunchBars(std::int32_t beam, std::int32_t leftNeighbour, double So, double Sf, double A, double B,
                    double ownHaunchLength = -1);

}  // namespace virmon
