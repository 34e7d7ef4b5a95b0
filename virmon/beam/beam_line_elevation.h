#pragma once
// The elevation of one beam line of the reinforcement detail: the concrete
// of its beams, the haunches or drop panels at its ends, and for the line of
// the shown member its supports (columns or cut carrying beams), support
// axes and haunch bars. Draws through the profile primitives.

#include <cstdint>

namespace virmon {

// Values of the last drawn line that the bar drawing and the detail use.
struct LineElevation {
    double So = 0, Sf = 0, Ef = 0, Eo = 0;  // support faces, m (at most 1)
    double Xhs = 0, Xhe = 0;                 // ends of the start and end haunch or drop panel
    double Df = 0, De = 0, Dsup = 0;         // depths at the ends and of the supports, m
    bool StartDrop = false, EndDrop = false;
    double TopStart = 0, TopEnd = 0;         // the top bar's ends
    // Haunch lengths as drawn (cm): a haunch longer than the clear span is
    // cut at the far face here, and the haunch bars follow the cut haunch;
    // the beam table keeps its own value.
    double StartHaunchLength = 0, EndHaunchLength = 0;
};

extern LineElevation LastElevation;

// Draws the line first..last that holds beam `beam`, `length` m long;
// `shown` draws the supports, axes and haunch bars too (the shown member's
// line). BeamDetail's scale, origin and profile must be set.
void DrawBeamLineElevation(std::int32_t beam, std::int32_t first, std::int32_t last, double length, bool shown);

}  // namespace virmon
