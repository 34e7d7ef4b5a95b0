#pragma once
// The moments that the beams at a column's two joints can put on the
// column's ends, by sharing the beams' capacity moments at each joint
// between the columns that meet there in the ratio of their earthquake end
// moments, as the viewer's capacity run and the printed capacity ratio
// tables both work them (their rules are the same). At a joint whose columns
// are not at least 1.2 times as strong as its beams the end takes the
// column's own capacity; otherwise its share of the beams' end capacities,
// capped at its own capacity.

namespace engineering {

// One joint of the column.
struct ColumnJointShare {
    double ColumnSum = 0;   // the capacity moments of the columns meeting there
    double BeamSum = 0;     // the beams' balanced sum: the shared beam moment
    double BeamEndSum = 0;  // the beams' end capacities: the end moment
    double Own = 0;         // the column's end moment at the joint
    double Beyond = 0;      // the column's across the joint at its end there; 0 without one
};

struct ColumnEndShares {
    double Ends = 0;    // the end moments of both ends, summed
    double Shared = 0;  // the shared beam moments of both ends, summed
};

// The column's share |Own| / (|Own| + |Beyond|) (the divisor 1 when it is 0)
// at each joint; without a second joint (nullptr) that end's end moment and
// shared moment are both the capacity.
ColumnEndShares ColumnEndBeamShares(const ColumnJointShare& first, const ColumnJointShare* second, double capacity);

}  // namespace engineering
