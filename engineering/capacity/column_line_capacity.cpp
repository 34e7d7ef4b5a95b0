/*
 * Builds a line's capacity from its base and the joints walked, then spreads it by storey moment.
 * The moment sum and the shares use the same first-column-per-storey filter, so the order of the
 * walk decides which row speaks for a storey.
 */
#include "engineering/capacity/column_line_capacity.h"

#include <algorithm>
#include <vector>

namespace engineering {

double LineJointCapacity(const LineJoints& joints, const JointSumsOf& sums) {
    JointCapacitySums s = sums(joints.Own);
    if (joints.Linked >= 0 && joints.Linked != joints.Own) {
        const JointCapacitySums l = sums(joints.Linked);
        s.Column += l.Column;
        s.Beam += l.Beam;
    }
    // The smaller is taken after adding the linked joint: column and beam sums 100, 80 and 20, 50
    // give min(120, 130) = 120, not 80 + 20.
    return std::min(s.Column, s.Beam);
}

ColumnLineCapacity ColumnLineCapacityOf(double baseEnd2, double baseLinkedEnd2, std::span<const LineJoints> walk,
                                        const JointSumsOf& sums) {
    ColumnLineCapacity line;
    line.Capacity = baseEnd2 + baseLinkedEnd2;
    for (const LineJoints& j : walk) line.Capacity += LineJointCapacity(j, sums);
    // Base ends 60 and 10 with 50 from the joints make 120, and 2 × 60 reaches it, so the flag is
    // 1. A line of capacity 0 with a base end of 0 also gets 1.
    line.BaseFlag = 2 * baseEnd2 >= line.Capacity ? 1.0f : 0.0f;
    return line;
}

double LineShareRatio(double capacity, double storeyMoments) { return storeyMoments > 0 ? capacity / storeyMoments : 0.0; }

namespace {

// Calls f(column) for the first column met at each storey from `from` to `to`.
template <class F>
void FirstAtEachStorey(std::span<const LineStorey> walk, std::int32_t from, std::int32_t to, F f) {
    // Must precede the vector: a negative difference cast to size_t could ask for an enormous
    // size.
    if (to < from) return;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(to - from) + 1, 0);
    for (const LineStorey& c : walk) {
        if (c.Storey < from || c.Storey > to) continue;
        std::uint8_t& s = seen[static_cast<std::size_t>(c.Storey - from)];
        if (s) continue;
        s = 1;
        f(c);
    }
}

}  // namespace

double LineStoreyMomentSum(std::span<const LineStorey> walk, const LineStoreyRange& range, const StoreyRowMomentOf& moment) {
    double sum = 0;
    FirstAtEachStorey(walk, std::max(range.Lowest, 0), std::min(range.Highest, range.Storeys),
                      [&](const LineStorey& c) { sum += moment(c.Row); });
    return sum;
}

void LineStoreyShares(std::span<const LineStorey> walk, const LineStoreyRange& range, double ratio,
                      const StoreyRowMomentOf& moment, const std::function<void(std::int32_t storey, double share)>& put) {
    // Lowest and Highest do not limit this walk; a storey without a column gets no call.
    FirstAtEachStorey(walk, 1, range.Storeys, [&](const LineStorey& c) { put(c.Storey, ratio * moment(c.Row)); });
}

}  // namespace engineering
