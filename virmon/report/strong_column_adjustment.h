#pragma once
// The strong-column adjustments offered after a failed strong-column check:
// every column of a failing storey takes its required strong-column moments
// as design moments, or, column by column in the order of the shear gained
// per missing moment, only as many as bring the storey's share of shear
// carried by strong columns to 0.70; and the cancel of either.

#include <cstdint>
#include <vector>

namespace virmon {

struct StrongColumnSums;

// A storey's shears of the strong-column check: carried by columns that
// satisfy the condition (Vs) and by all columns (Vk), per direction.
struct StrongColumnStorey {
    double Vsx = 0, Vkx = 0, Vsy = 0, Vky = 0;
    bool Basement = false;  // at or below the basement level: not adjusted
};

// What an adjustment reads and writes of one column.
struct StrongColumnColumn {
    std::int32_t Storey = 0;                 // storey index (1..)
    float RequiredX = 0, RequiredY = 0;      // required strong-column moments; 0 none
    float DesignX = 0, DesignY = 0;          // strong-column design moments; 0 none
    float V1 = 0, V2 = 0, V3 = 0, V4 = 0;    // the four shears of the result record
    bool Rotated = false;
    double AngleDeg = 0;
    double CapacityX = 0, CapacityY = 0;     // the larger moment capacity about X and Y
    std::uint8_t RedesignMark = 0;
};

// Vs / Vk per storey (index 1..; 0 where Vk is 0; 1 in the basement).
struct StoreyRatios {
    std::vector<double> X, Y;
};
StoreyRatios StrongColumnStoreyShares(const std::vector<StrongColumnStorey>& storeys);

// Every column of a storey below full share in either direction takes both
// required moments. Returns the number of columns changed.
std::int32_t ApplyStrongColumnToAllColumns(std::vector<StrongColumnColumn>& columns,
                                           const std::vector<StrongColumnStorey>& storeys);

// The 70 % rule. `order` (optional) receives the X pass order.
std::int32_t ApplyStrongColumnShareRule(std::vector<StrongColumnColumn>& columns,
                                        const std::vector<StrongColumnStorey>& storeys,
                                        std::vector<std::int32_t>* orderX = nullptr);

// Marks the adjusted columns for a redesign and clears their design moments.
void CancelStrongColumnAdjustment(std::vector<StrongColumnColumn>& columns);

// ---- On the project's records ----

// The storeys of the check's diaphragm sums (index = diaphragm row), a row at
// or below the basement level marked so.
std::vector<StrongColumnStorey> StrongColumnStoreysOf(const StrongColumnSums& sums);

// Every column's values from its ".COL" and ".SMX" records (element c - 1 for
// column c): its diaphragm row, required and design moments, earthquake
// shears, rotation and moment capacities.
std::vector<StrongColumnColumn> ReadStrongColumnColumns();

// Writes the design moments of every column back into its ".SMX" record and
// its redesign mark into the design run's column marks.
void WriteStrongColumnColumns(const std::vector<StrongColumnColumn>& columns);

// The adjustment marker of the last column's ".SMX" record (1 in force).
std::int32_t StrongColumnAdjustmentMarker();
void SetStrongColumnAdjustmentMarker(std::int32_t marker);

// The pop-up action on the records: 1 every column of a failing storey, 2 the
// 70 % rule, 3 cancel. Returns the number of columns changed (for 3 the
// number marked for a redesign); nothing is done without column records.
std::int32_t ApplyStrongColumnAction(int action, const StrongColumnSums& sums);

}  // namespace virmon
