#pragma once
// The column outline of a punching check let out along a beam that frames
// into the column: the beam's side faces from the outline to a stub end at
// twice the beam's height (at most half its centre line), so the critical
// section runs around the beam's end. The viewer's punching perimeter and
// the printed punching chapter cut it alike; where they differ, the
// difference is a rule of BeamStubRules.

#include <cstdint>

#include "engineering/punching/critical_section.h"
#include "model/project/project_model.h"

namespace engineering {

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

struct BeamStubRules {
    // Degrees per radian of the face and edge directions.
    double DegreesPerRadian = 57.2957795130823;
    // π of a curved beam's turn at its far end.
    double Pi = 3.141592653589793;
    // The inner part's closing point takes old point 1's thickness and flag
    // (else those of the first new point it repeats).
    bool CloseWithOldFirstPoint = false;
};

inline constexpr BeamStubRules ViewerBeamStubRules{57.2957795130823, 3.141592653589793, false};
inline constexpr BeamStubRules PrintedBeamStubRules{57.295, 3.14159265358979, true};

// The beam's own part of the input from its beam-table entry: its height,
// whether it is a wall panel and, for a curved beam (an arc rise, negated on
// a first-family axis), the chord and the turn towards the arc's middle.
BeamStubInput BeamStubOf(const model::BeamEntry& e);

enum class BeamStubResult {
    Unchanged,     // no side of the beam crosses the outline
    Cut,           // the outline runs round the stub
    NoLength,      // the beam's centre line has no length; the outline as it was
    TooManyPoints  // the new outline would pass 100 points; the outline as it was
};

// Lets the outline o out along the beam. For a curved beam, `turned` (when
// given) receives the turned far corners (m, single precision) in the
// order of the input's corners.
BeamStubResult AddBeamStubToOutline(PunchingOutline& o, const BeamStubInput& beam, const BeamStubRules& rules,
                                    BeamStubInput* turned = nullptr);

}  // namespace engineering
