#pragma once
// What the viewer's quantity take-off and the printed quantity chapter
// measure differently in the one excavation of the building pit.

namespace engineering {

struct ExcavationRules {
    // Rows of the ground outline read at most.
    int OutlineRows;
    // Whether the tie beams' undersides lower the pit bottom (the viewer's
    // pit goes down to every foundation its 3D view builds; the printed
    // chapter scans the continuous footings, single footings and slab
    // foundations only).
    bool TieBeamsLowerThePit;
    // A corner whose half-angle sine is below this (in size) keeps the plain
    // 1 m offset; at 0 only a corner whose sine is exactly 0 does, every
    // other corner moving out 1 / |sin| along its bisector.
    double PlainCornerSine;
};

inline constexpr ExcavationRules ScreenExcavation{100, true, 0.1};
inline constexpr ExcavationRules PrintedExcavation{500, false, 0.0};

}  // namespace engineering
