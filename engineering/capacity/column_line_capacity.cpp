#include "engineering/capacity/column_line_capacity.h"

#include <algorithm>

namespace engineering {

double LineJointCapacity(const LineJoints& joints, const JointSumsOf& sums) {
    JointCapacitySums s = sums(joints.Own);
    if (joints.Linked >= 0 && joints.Linked != joints.Own) {
        const JointCapacitySums l = sums(joints.Linked);
        s.Column += l.Column;
        s.Beam += l.Beam;
    }
    return std::min(s.Column, s.Beam);
}

ColumnLineCapacity ColumnLineCapacityOf(double baseEnd2, double baseLinkedEnd2, std::span<const LineJoints> walk,
                                        const JointSumsOf& sums) {
    ColumnLineCapacity line;
    line.Capacity = baseEnd2 + baseLinkedEnd2;
    for (const LineJoints& j : walk) line.Capacity += LineJointCapacity(j, sums);
    line.BaseFlag = 2 * baseEnd2 >= line.Capacity ? 1.0f : 0.0f;
    return line;
}

double LineShareRatio(double capacity, double storeyMoments) { return storeyMoments > 0 ? capacity / storeyMoments : 0.0; }

}  // namespace engineering
