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

// The two confined-concrete laws of a wrap. The member sheet's law scales
// the confined strain and the strength gain by the layer count besides the
// wrap ratio and takes a circle's wrapped area as pi D²; the hinge tables'
// law counts the layers in the wrap ratio alone, takes pi D² / 4 and the
// whole part of the steel class for the equivalent ties.
enum class WrapLaw { MemberSheet, HingeTable };

// shape 1 rectangular, 2 circular, 3 polygonal (its outline in the work
// polygon); b along X, h along Y (cm; a circle: both the diameter). `rebar`
// is the column's reinforcement record, `member` its first-block ".COL"
// record. Reads the material state SetElementMaterial left, the project's
// concrete class, the material sets and the ZUR library. A wrap over a
// section without area or on a concrete without strength is ignored.
ColumnConfinement ColumnConfinementInputs(std::int32_t column, std::int32_t shape, double b, double h,
                                          const model::VerticalRebarRecord& rebar,
                                          const model::VerticalMemberRecord& member,
                                          WrapLaw law = WrapLaw::MemberSheet);

}  // namespace virmon
