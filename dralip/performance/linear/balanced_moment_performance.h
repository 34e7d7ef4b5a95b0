#pragma once
// The building's linear performance by the balanced moment capacities of
// its beams and columns: the capacity moments of the columns, walls and
// beam chains summed at every joint and in every storey row, the building's
// horizontal-load plastic capacities from the storey forces, the storey
// capacity table of every building block and, under TDY75, the verdict.
// It reads the capacity tables that the member capacity computation has just
// filled with the same mode, and leaves its joint and storey sums and the
// joint lines for the chapters printed after it in the same print job.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dralip::linear {

struct BalancedMomentResults {
    // Per storey row (0 .. row count), cases 1..4.
    std::vector<std::array<float, 5>> StoreyColumnCapacitySum, StoreyOwnMaterialCapacitySum;
    std::vector<float> StoreyShearCapacityX, StoreyShearCapacityY, StoreyForceX, StoreyForceY;
    std::vector<double> StoreyShearResultX, StoreyShearResultY;
    // The building's beam totals of X and Y (the smaller of the two senses).
    double BeamTotalX = 0, BeamTotalY = 0;
    std::int32_t ConnectedBeamChainCount = 0, ColumnJointCount = 0;
    // One line per joint that carries a column, then the summary line.
    std::vector<std::string> JointLines;
    double Px = 0, Py = 0;
    bool Printed = false;
};
extern BalancedMomentResults BalancedMoments;

// mode: 0 design results, 1 existing bars, 2 a retrofit project; hideVt not
// 0 leaves out the seismic load lines.
void PrintBalancedMomentPerformance(std::int32_t mode, std::int32_t hideVt);

// Registers the chapter "BuildingMomentCapacityPerformance" (hide-Vt 0).
void RegisterBalancedMomentChapter();

}  // namespace dralip::linear
