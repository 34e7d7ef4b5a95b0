#include "dralip/chapters/capacity/strong_column_ratio_existing.h"

#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/section_workspace.h"

namespace dralip::capacity {

void StrongColumnRatioExisting(std::int32_t column, ColumnCapacityTable& x, ColumnCapacityTable& y, double& polygonArea) {
    x = ColumnCapacityTable{};
    y = ColumnCapacityTable{};
    double ratioX = 0, ratioY = 0;
    joints::JointColumnCapacitiesExisting(column, ratioX, ratioY);
    // The work records hold the table rows one after the other, six slots
    // a row: row r, combination k at slot 6 r + k.
    const auto& X = joints::JointCapacityWork.ExistingCapacityX;
    const auto& Y = joints::JointCapacityWork.ExistingCapacityY;
    for (int row = 1; row <= 3; ++row)
        for (int k = 1; k <= 4; ++k) {
            const int slot = 6 * row + k;
            if (slot > 21) continue;
            x.Value[row][k] = X[slot];
            y.Value[row][k] = Y[slot];
        }
    if (ColumnSectionKind(column) >= 3) polygonArea = SectionWorkspace.SectionArea;
}

}  // namespace dralip::capacity
