#pragma once
// The existing building's storey capacity in the storey comparison: the
// storey row's loads and mechanism from the one storey mechanism routine
// both programs take, with the beam sums of the joints above it split by the
// joint code, and the coded joints' sums counted only when the storey has no
// beam of the project's own material. The column sums and the shear limits
// are those of the existing members (BalancedMoments).

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/capacity/storey_mechanism.h"

namespace dralip::linear {

class ExistingStoreyCapacity {
public:
    // Reads the column and beam records once; `rows` the storey rows.
    explicit ExistingStoreyCapacity(std::int32_t rows);
    // Row s of `block` over its base row t: the loads above the base and the
    // existing building's capacities.
    engineering::StoreyMechanism Row(std::int32_t block, std::int32_t s, std::int32_t t) const;

private:
    using Sums = std::array<double, 5>;
    std::int32_t rows_;
    engineering::StoreyRowBlocks rowTable_;
    std::vector<Sums> plain_, coded_;
    std::vector<bool> plainBeamRow_;
};

}  // namespace dralip::linear
