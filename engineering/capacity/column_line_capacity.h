#pragma once
// A column line's capacity for one case, as the viewer's capacity run and
// the printed capacity chapters both spread it over the line's storeys: the
// second-end capacity of the line's base column and of the base column's
// linked column, and at every column met walking up the line the smaller of
// the column capacity sum and the beam capacity sum of its first joint. A
// column with a linked column takes both sums over the two columns' first
// joints, a joint the two share (a jacket on its column) counted once. The
// line's base flag is 1 when twice the base column's own second-end
// capacity is at least the line's, else 0.

#include <cstdint>
#include <functional>
#include <span>

namespace engineering {

// The first joints of a column met on the line and of its linked column
// (-1 when it has none), each the joint its capacities are summed at.
struct LineJoints {
    std::int32_t Own = 0, Linked = -1;
};

// The column and the beam capacity sums of one case at a joint.
struct JointCapacitySums {
    double Column = 0, Beam = 0;
};
using JointSumsOf = std::function<JointCapacitySums(std::int32_t joint)>;

// What one column adds to its line at its first joint.
double LineJointCapacity(const LineJoints& joints, const JointSumsOf& sums);

struct ColumnLineCapacity {
    double Capacity = 0;
    float BaseFlag = 0;  // 1 or 0
};

// walk: the columns met from the base column up, in that order.
ColumnLineCapacity ColumnLineCapacityOf(double baseEnd2, double baseLinkedEnd2, std::span<const LineJoints> walk,
                                        const JointSumsOf& sums);

// The share of the line's capacity per unit of storey moment: the capacity
// over the sum of the line's storey moments, 0 when that sum is not above 0.
double LineShareRatio(double capacity, double storeyMoments);

}  // namespace engineering
