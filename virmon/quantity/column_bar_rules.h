#pragma once
// The counts of a column's ties in the quantity take-off: the confined ends,
// the joint, the middle, the lap zone and the foundation extension (the longitudinal bars' length is
// engineering/quantity/column_bar_length.h).

namespace virmon {

struct ColumnTieInput {
    double H = 0;            // m, column height
    double hb = 0;           // m, depth of the deepest beam at the column top
    double longSide = 0;     // cm: the larger side, a circle's diameter
    double shortSide = 0;    // cm: the smaller side, a circle's diameter
    bool seismic2018 = false;
    double lapZone = 0;      // cm, the bars' lap zone (0: not counted)
    double s1 = 0, s2 = 0;   // cm, end and middle tie spacings
    double extension = 0;    // m, the part below the lowest level (engineering/quantity/column_foundation_extension.h)
};

struct ColumnTieCount {
    double Total = 0;
    double JointTies = 0;    // ties within the beam depth at the top
};

ColumnTieCount ColumnTieCountOf(const ColumnTieInput& in);

}  // namespace virmon
