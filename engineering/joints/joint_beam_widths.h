#pragma once
// The two joint widths a beam at a column-beam joint allows: the first by
// the beam's face distances on the column and the column's size along the
// beam, the second by the wider of the beam and the column across it. One
// routine for the viewer's joint check and the printed joint chapter; where
// the two differ, the difference is a rule of JointWidthRules.

namespace engineering {

struct JointWidthRules {
    // A polygon column takes the sizes the beam sees along and across it
    // only where they are above 0 and within the column's own sizes (else
    // always).
    bool PolygonSeenSizesWithinColumn = false;
};

inline constexpr JointWidthRules ViewerJointWidthRules{true};
inline constexpr JointWidthRules PrinterJointWidthRules{false};

struct JointWidthInput {
    double Cosine = 1;             // |cos| (X class) or |sin| (Y class) of the beam at the column
    double Width = 0;              // cm, the beam's counted width
    double Face1 = 0, Face2 = 0;   // m, the beam's centre line to the column's two edges
    double Along = 0, Across = 0;  // cm, the column's sizes along and across the beam
    bool Polygon = false;
    double SeenAlong = 0, SeenAcross = 0;  // cm, a polygon's sizes as the beam sees them
    bool CodeOf1997 = false;       // the 1997 code: the first width never below the beam's
};

struct JointWidthPair {
    double Projected = 0;  // cm, the beam's width over its direction cosine
    double First = 0;      // cm
    double Second = 0;     // cm
};

JointWidthPair JointBeamWidthsOf(const JointWidthInput& in, const JointWidthRules& rules);

}  // namespace engineering
