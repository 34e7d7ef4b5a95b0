#pragma once
// The column outline of the punching check let out along a beam that
// frames into the column: the beam's side faces from the outline to a stub
// end at twice the beam's height (at most half its centre line), so the
// critical section runs around the beam's end.

#include <cstdint>

#include "engineering/punching/critical_section.h"

namespace dralip::shear_punching {

using engineering::PunchingOutline;

struct BeamStubInput {
    // Corners of the beam record (m): A and B at its start end, C and D at
    // its far end; A-C is side 1, B-D side 2.
    double Ax = 0, Ay = 0, Bx = 0, By = 0, Cx = 0, Cy = 0, Dx = 0, Dy = 0;
    double ColumnX = 0, ColumnY = 0;  // the column point (m)
    bool StartsHere = false;          // the beam's start column is this column
    double Height = 0;                // cm
    bool WallPanel = false;           // a shear-wall panel line: the stub is half its centre line
    // A curved beam: its far corners lie on the lines from the near corners
    // turned from the chord (angle ChordAngle, rad) by Turn (rad), at the
    // chord length (m) of its axes.
    bool Curved = false;
    double ChordAngle = 0, Turn = 0, ChordLength = 0;
};

// Lets the outline o out along the beam. Returns false and leaves the
// outline as it was when the new outline would pass 100 points (or its
// centre line has no length); an outline that no side of the beam crosses
// stays as it is (true).
bool AddBeamStubToOutline(PunchingOutline& o, const BeamStubInput& beam);

}  // namespace dralip::shear_punching
