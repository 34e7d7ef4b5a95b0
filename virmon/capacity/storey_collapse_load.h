#pragma once
// The storey capacity of the existing building against its seismic shear,
// storey row by storey row, and the table that compares the existing with
// the retrofitted building per block in a retrofit or nonlinear run.
// Tests reset the state with `StoreyCollapse = StoreyCollapseState{}`.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

struct StoreyCollapseState {
    // By storey row: the storey loads above the row's base row in X (1) and Y (2).
    std::vector<std::array<float, 3>> StoreyLoadShear;
    // By storey row: the retrofitted (all-member) storey capacities of the
    // storey capacity table; 0 where that table did not list the row.
    std::vector<double> StoreyCapacityX, StoreyCapacityY;
    // The existing-building capacities of the last rows worked out (for the tests).
    std::vector<double> ExistingCapacityX, ExistingCapacityY;
};

extern StoreyCollapseState StoreyCollapse;

// One storey row p of block `block` with base row q; a and b (0 at the
// start of each block) are raised to the highest rows where the existing
// and the retrofitted building are insufficient.
void ReportStoreyCollapseLoad(std::int32_t mode, std::int32_t block, std::int32_t p, std::int32_t q, std::int32_t& a,
                              std::int32_t& b);
// Sizes the storey tables for the storey rows of the project (kept when
// they have the size already).
void SizeStoreyCollapseTables();
// The comparison table per block; the retrofitted capacities are those the
// storey capacity rows of the balanced-capacity section left.
void ReportStoreyCapacity(std::int32_t mode);
// The base row of storey row h in block j: the row below it, raised to the
// highest row of the block that links to h.
std::int32_t BaseRowOf(std::int32_t j, std::int32_t h);

}  // namespace virmon
