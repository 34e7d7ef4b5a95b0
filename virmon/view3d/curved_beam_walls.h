#pragma once
// A wall on a curved beam: a band along the beam's arc with its top strip,
// two side walls cut by the openings, grey pieces for closed openings and
// two end caps.

#include <cstdint>
#include <vector>

#include "virmon/view3d/beam_wall_openings.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon {

struct CurvedWallInput {
    const WallFrame* Frame = nullptr;
    double D1 = 0, D2 = 0;    // face distances (m), after the inset
    int Family = 2;           // axis family of the beam's line
    std::int32_t Bulge = 0;   // mm
    Rgb Colour;
    double Grey = 0.75;       // closed-opening colour
    bool Transparent = false;
    std::int32_t Layer = 4;
};

// Draws the wall inside an open GL_QUADS block. False (nothing drawn) when
// the arc cannot be made; the caller then draws the wall along the chord.
bool DrawCurvedBeamWall(const CurvedWallInput& in, std::vector<BeamWallOpening> cut,
                        std::vector<BeamWallOpening> closed);

// The state of a segment from a0 to a1 (m along the arc) against the
// openings (cm), and the opening that sets it: 1 one starts here, 2 one
// spans it, 3 one ends here, 0 none.
int SegmentOpeningState(double a0, double a1, const std::vector<BeamWallOpening>& openings,
                        const BeamWallOpening** match);

}  // namespace virmon
