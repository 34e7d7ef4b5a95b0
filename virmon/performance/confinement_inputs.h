#pragma once
// What the confined-concrete law of a column's section analysis needs from
// its ties and its ZUR wrap: the tie-leg counts and tie areas of the two
// directions, the tie spacing, the legs handed to the section analysis, the
// plastic-hinge lengths and, for a wrapped column, the confined strength.
// A wrap so strong that the confined strain passes 0.018 is turned into an
// equivalent tie area at a spacing of 10 cm.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

struct ColumnConfinement {
    double LegsCountX = 0, LegsCountY = 0;  // tie legs nX, nY
    double TieAreaX = 0, TieAreaY = 0;      // A1, A2 (cm²)
    double Spacing = 0;                     // s (cm)
    double LegsX = 0, LegsY = 0;            // added legs + 2, for the section analysis
    double HingeLengthX = 0, HingeLengthY = 0;  // LpX, LpY (m)
    double Fcc = 0;                         // kg/cm²; 0 without a wrap
};

// shape 1 rectangular, 2 circular, 3 polygonal (its outline in the work
// polygon); b along X, h along Y (cm; a circle: both the diameter). `rebar`
// is the column's reinforcement record, `member` its first-block ".COL"
// record. Reads the material state SetElementMaterial left, the project's
// concrete class, the material sets and the ZUR library. A wrap over a
// section without area or on a concrete without strength is ignored.
ColumnConfinement ColumnConfinementInputs(std::int32_t column, std::int32_t shape, double b, double h,
                                          const model::VerticalRebarRecord& rebar,
                                          const model::VerticalMemberRecord& member);

}  // namespace virmon
