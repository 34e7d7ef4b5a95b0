/*
 * Gathers storey-wise building sums from members passed in one by one. The base row found from the
 * levels goes into StartBuildingStress, which sizes the tables; AddBuildingStressMember then
 * accumulates into that same struct, so it has to be started first. The joint counts stand apart
 * and are built in a single call.
 */
#include "engineering/capacity/building_stress_check.h"

#include <cstddef>

namespace engineering {

std::int32_t AverageStressBaseRow(const std::vector<double>& levels, std::int32_t rows, float basementX, float basementY) {
    std::int32_t base = 0;
    for (std::int32_t r = 1; r <= rows && static_cast<std::size_t>(r) < levels.size(); ++r) {
        const float level = static_cast<float>(levels[static_cast<std::size_t>(r)] - 0.5);
        // The last match wins, not the first. Levels 3 and 6 with both basement tops at 3 give 2.5
        // and 5.5, so base is 1 and row 2 is returned.
        if (level < basementX && level < basementY) base = r;
    }
    return base + 1;
}

double WallPanelSectionArea(double thickness, double netLength, double openingWidths) {
    return thickness * netLength - openingWidths * thickness;
}

BuildingStressSums StartBuildingStress(std::int32_t baseRow, double liveShare, std::int32_t lastRow) {
    BuildingStressSums s;
    s.BaseRow = baseRow;
    s.LiveShare = liveShare;
    const std::size_t n = static_cast<std::size_t>(lastRow < 0 ? 0 : lastRow) + 1;
    s.WallsX.assign(n, 0);
    s.WallsY.assign(n, 0);
    s.AreaX.assign(n, 0.0);
    s.AreaY.assign(n, 0.0);
    return s;
}

void AddBuildingStressMember(BuildingStressSums& s, std::int32_t row, std::int32_t material, bool wall, bool alongX, double area,
                             double fc, double N1, double N2) {
    // These sums take a base row member of whatever material or kind; the filter below concerns
    // the wall tables alone.
    if (row == s.BaseRow) {
        s.W += N1 + s.LiveShare * N2;
        s.Af += area * fc / 1000;
    }
    if (material < 1 || !wall || row < 0 || static_cast<std::size_t>(row) >= s.WallsX.size()) return;
    const std::size_t at = static_cast<std::size_t>(row);
    if (alongX) {
        ++s.WallsX[at];
        s.AreaX[at] += area * 0.0001;
    } else {
        ++s.WallsY[at];
        s.AreaY[at] += area * 0.0001;
    }
}

std::vector<std::array<std::int32_t, 3>> ColumnJointCounts(const std::vector<JointBeam>& beams, const std::vector<JointColumn>& columns,
                                                            std::int32_t lastRow, const JointCountRules& rules) {
    std::vector<std::array<std::int32_t, 3>> counts(static_cast<std::size_t>(lastRow < 0 ? 0 : lastRow) + 1, {0, 0, 0});
    // Flags rather than counters, so several beams of one family ending at a column still count
    // once.
    std::vector<bool> first(columns.size(), false), second(columns.size(), false);
    for (const JointBeam& b : beams) {
        for (const std::int32_t c : {b.End1, b.End2}) {
            if (c < 1 || c > 9999 || static_cast<std::size_t>(c) >= columns.size()) continue;
            if (columns[static_cast<std::size_t>(c)].WallDirection != 0) continue;
            (b.Axis > 2000 ? second : first)[static_cast<std::size_t>(c)] = true;
        }
    }
    for (std::size_t c = 1; c < columns.size(); ++c) {
        const JointColumn& k = columns[c];
        if (k.WallDirection != 0 || (rules.ExistingOnly && k.Material == 0)) continue;
        if (k.Row < 0 || static_cast<std::size_t>(k.Row) >= counts.size()) continue;
        std::array<std::int32_t, 3>& row = counts[static_cast<std::size_t>(k.Row)];
        // A column framed by both families is counted in [1] and in [2], so those two may add up
        // to more than [0].
        if (second[c]) ++row[1];
        if (first[c]) ++row[2];
        ++row[0];
    }
    return counts;
}

}  // namespace engineering
