#pragma once
// The balanced-capacity linear performance of a capacity run: the
// building's lateral plastic capacities Px, Py from the column capacities
// of the lowest loaded storey and the balanced beam capacities above it,
// their ratios to the base shears, the report section with the per-block
// storey capacity table (whose capacities the collapse-load comparison
// shows as the retrofitted building's) and, for TDY75, the verdict.
// Tests reset the state with `BalancedCapacity = BalancedCapacityState{}`.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

// The sums of the joint moment capacity run the section is built from.
struct BalancedCapacitySums {
    double VtX = 0, VtY = 0;    // base shears of the storey loads above the basement
    double MotX = 0, MotY = 0;  // their overturning moments about the basement top
    std::int32_t fX = 0, fY = 0;  // lowest loaded storey rows
    double McX = 0, McY = 0;    // column capacity sums of the governing sides
    double MbX = 0, MbY = 0;    // balanced beam sums of the governing sides
    double Px = 0, Py = 0;      // lateral plastic capacities
};

struct BalancedCapacityState {
    float LinearPerformanceRatioX = 0, LinearPerformanceRatioY = 0;
    BalancedCapacitySums Last;
    std::int32_t SectionRuns = 0;
};

extern BalancedCapacityState BalancedCapacity;

// The plastic capacities and ratios from the sums of the joint run (the
// arranged beam sums of JointReport); ends the sums the section needs.
BalancedCapacitySums PlasticCapacities(double VtX, double MotX, std::int32_t fX, double VtY, double MotY,
                                       std::int32_t fY);
// The report section (report flag 0; nothing for -1 or a masonry or mixed
// building).
void ReportBalancedCapacity(std::int32_t mode, std::int32_t reportFlag, const BalancedCapacitySums& sums);
// One row of block `block`'s storey capacity table: storey row p over base
// row q; sets the row's storey capacities.
void StoreyCapacityRow(std::int32_t mode, std::int32_t block, std::int32_t p, std::int32_t q);

}  // namespace virmon
