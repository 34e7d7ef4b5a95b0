#pragma once
// The existing building's storey capacity in both programs' existing and
// retrofitted storey comparison: a storey row's base row, and the row's
// mechanism from the members of their own material. The beam sums at the
// top joints of the block's columns in the loaded rows are split by the
// joint code (its whole part / 100 not 0: a beam end of the project's
// default material, or 25 or more own ones, frame into the joint); the coded
// joints' sums count only when the storey row holds no beam of the default
// material. What each program prints stays its own.

#include <array>
#include <cstdint>
#include <span>

#include "engineering/capacity/storey_mechanism.h"

namespace model {
struct SeismicResultsState;
}  // namespace model

namespace engineering {

// The base row of storey row `row` of `block`: the row below it, raised to
// the highest row 1..`lastRow` of the block whose row above is `row`.
// `blockOf` holds the rows' blocks (0 outside it).
std::int32_t StoreyBaseRow(const model::SeismicResultsState& results, std::span<const std::int32_t> blockOf,
                           std::int32_t lastRow, std::int32_t block, std::int32_t row);

struct ExistingStoreyInputs {
    std::span<const std::int32_t> Block;  // the rows' blocks
    // Each column's storey row, its top joint's code (Beam[0]) and balanced
    // beam sums by case (1..4).
    std::span<const ColumnTopBeams> Columns;
    // The storey rows of the beams of the project's default material.
    std::span<const std::int32_t> NewBeamRows;
    // The existing members' column sums by row and case, and the shear
    // limits by row.
    std::span<const std::array<float, 5>> ColumnSums;
    std::span<const float> SoftX, SoftY;
};

// The existing building's beam sums of storey row `row` of `block` over its
// loads (the joints of the columns in rows FirstX and up for X, FirstY for
// Y), by case (1..4), added in the order of the columns.
std::array<double, 5> ExistingStoreyBeams(const ExistingStoreyInputs& in, const StoreyLoads& loads, std::int32_t block,
                                          std::int32_t row);

// The existing building's capacity of that row: the beam sums above with the
// column sums and shear limits of each direction's lowest loaded row, held
// at the limit in single precision.
StoreyMechanism ExistingStoreyMechanism(const ExistingStoreyInputs& in, const StoreyLoads& loads, std::int32_t block,
                                        std::int32_t row);

}  // namespace engineering
