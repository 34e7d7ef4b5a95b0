#pragma once
// The counts of a column's ties in the quantity take-off: the confined ends,
// the joint, the middle and the lap zone (the longitudinal bars' length is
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
};

struct ColumnTieCount {
    double Total = 0;
    double JointTies = 0;    // ties within the beam depth at the top
};

ColumnTieCount ColumnTieCountOf(const ColumnTieInput& in);

// The legs a second tie of kind 2 adds to each tie set of a b x h section
// (cm): the tens digit of the leg code counts the legs running along h, the
// units digit those along b, the other way round when h is the longer side
// or a square section's orientation value is 2. Cover and hook in cm.
double SecondTieLegLength(double b, double h, double cover, double hook, int legCode, int orientation);

}  // namespace virmon
