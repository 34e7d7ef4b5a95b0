#pragma once
// The existing building's storey capacity in the storey comparison: the
// storey row's loads from the one storey mechanism routine both programs
// take, and its existing mechanism (the beam sums split by the joint code)
// from the one existing storey routine. The column sums and the shear limits
// are those of the existing members (BalancedMoments).

#include <cstdint>
#include <vector>

#include "dralip/performance/linear/storey_row_mechanism.h"
#include "engineering/capacity/existing_storey_mechanism.h"

namespace dralip::linear {

class ExistingStoreyCapacity {
public:
    // Reads the column and beam records once.
    ExistingStoreyCapacity();
    // The storey rows' levels and blocks.
    const engineering::StoreyRowBlocks& Rows() const { return tables_.Rows; }
    // Row s of `block` over its base row t: the loads above the base and the
    // existing building's capacities.
    engineering::StoreyMechanism Row(std::int32_t block, std::int32_t s, std::int32_t t) const;

private:
    StoreyMechanismTables tables_;
    std::vector<std::int32_t> newBeamRows_;
};

}  // namespace dralip::linear
