/*
 * Finds a storey row's base row and works out the row's mechanism from the existing members.
 * ExistingStoreyMechanism first has ExistingStoreyBeams add up the beam moments at the block's
 * column tops, then hands them with the column sums and shear limits to StoreyLoadsMechanism.
 * StoreyBaseRow is independent of both.
 */
#include "engineering/capacity/existing_storey_mechanism.h"

#include <algorithm>

#include "model/results/seismic_results.h"

namespace engineering {

namespace {

// A row outside the list reads as block 0, so it matches only a request for block 0.
std::int32_t BlockAt(std::span<const std::int32_t> blockOf, std::int32_t row) {
    return row >= 0 && static_cast<std::size_t>(row) < blockOf.size() ? blockOf[static_cast<std::size_t>(row)] : 0;
}

}  // namespace

std::int32_t StoreyBaseRow(const model::SeismicResultsState& results, std::span<const std::int32_t> blockOf,
                           std::int32_t lastRow, std::int32_t block, std::int32_t row) {
    // Starts from the row's own lower link, so a linked row can only raise the base, never lower
    // it.
    std::int32_t base = results.DiaphragmLinkA[row];
    for (std::int32_t i = 1; i <= std::min(lastRow, model::MaxDiaphragmRows); ++i)
        if (results.DiaphragmLinkB[i] == row && BlockAt(blockOf, i) == block && i > base) base = i;
    return base;
}

std::array<double, 5> ExistingStoreyBeams(const ExistingStoreyInputs& in, const StoreyLoads& loads, std::int32_t block,
                                          std::int32_t row) {
    std::array<double, 5> plain{}, coded{};
    for (const ColumnTopBeams& c : in.Columns) {
        if (BlockAt(in.Block, c.Row) != block) continue;
        // The cast drops the fraction: a code of 99 goes to plain, 100 to coded.
        std::array<double, 5>& sums = static_cast<std::int32_t>(c.Beam[0] / 100) != 0 ? coded : plain;
        if (c.Row >= loads.FirstX) sums[1] += c.Beam[1], sums[2] += c.Beam[2];
        if (c.Row >= loads.FirstY) sums[3] += c.Beam[3], sums[4] += c.Beam[4];
    }
    // Coded sums are kept apart until here because this test is on the storey row, not on the
    // single joint.
    if (std::find(in.NewBeamRows.begin(), in.NewBeamRows.end(), row) == in.NewBeamRows.end())
        for (std::size_t k = 1; k <= 4; ++k) plain[k] += coded[k];
    return plain;
}

StoreyMechanism ExistingStoreyMechanism(const ExistingStoreyInputs& in, const StoreyLoads& loads, std::int32_t block,
                                        std::int32_t row) {
    return StoreyLoadsMechanism(loads, ExistingStoreyBeams(in, loads, block, row), in.ColumnSums, in.SoftX, in.SoftY,
                                SinglePrecisionMechanismLimit);
}

}  // namespace engineering
