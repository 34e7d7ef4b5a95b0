#pragma once
// A column line's capacity for one case, as the viewer's capacity run and
// the printed capacity chapters both spread it over the line's storeys: the
// second-end capacity of the line's base column and of the base column's
// linked column, and at every column met walking up the line the smaller of
// the column capacity sum and the beam capacity sum of its first joint. A
// column with a linked column takes both sums over the two columns' first
// joints, a joint the two share (a jacket on its column) counted once. The
// line's base flag is 1 when twice the base column's own second-end
// capacity is at least the line's, else 0. The line's capacity is spread
// over its storeys in proportion to their storey moments, each column's
// moment read at its own storey row (on a building of several blocks a
// storey's rows differ by block).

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

// A column met walking up the line: its storey and its own storey row.
struct LineStorey {
    std::int32_t Storey = 0, Row = 0;
};

// The storeys a line is spread over: those of its columns from the lowest to
// the highest storey of its position, no storey beyond the building's.
struct LineStoreyRange {
    std::int32_t Lowest = 0, Highest = 0, Storeys = 0;
};

// The storey moment of one direction at a storey row (0 for a row without).
using StoreyRowMomentOf = std::function<double(std::int32_t row)>;

// The line's sum of storey moments: each column met whose storey lies in the
// range adds the moment of its own row, a storey met twice counted once.
double LineStoreyMomentSum(std::span<const LineStorey> walk, const LineStoreyRange& range, const StoreyRowMomentOf& moment);

// Each storey's share of the line: ratio × the storey moment of the row of
// the first column met at that storey, given to `put` for storeys
// 1..range.Storeys.
void LineStoreyShares(std::span<const LineStorey> walk, const LineStoreyRange& range, double ratio,
                      const StoreyRowMomentOf& moment, const std::function<void(std::int32_t storey, double share)>& put);

}  // namespace engineering
