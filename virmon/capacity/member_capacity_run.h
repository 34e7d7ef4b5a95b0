#pragma once
// The member capacity computation of an existing building: the column,
// beam-chain and wall capacities of the four seismic cases (−X, +X, −Y, +Y),
// balanced at every joint (beam end moments scaled down until the columns of
// the joint carry them, column axial forces from the beam capacity shears,
// column capacities from those forces on their interaction curves), spread
// over the column lines, shared between the columns above and below each
// joint, signed, and checked against the seismic demand; then written to
// the member capacity files.

#include <cstdint>

#include "platform/rt/held_reads.h"

namespace virmon {

// The member records a capacity run reads many times (beams, columns and
// panels with their bars and existing bars), read from a copy held while the
// returned object lives; what the run writes goes to the files and the copy.
rt::HeldReads HoldCapacityMemberRecords();

// mode 0 the designed bars, 1 the existing bars, 2 a retrofit project.
void WriteCapacityFiles(std::int32_t mode);

// The capacity load factors of the demand check: 1.0 for a nonlinear
// capacity run or without the load factor option, else R times 0.85 when
// more than two storeys stand above the basement (1.0 otherwise).
void SetCapacityLoadFactors(std::int32_t mode);

// The balancing passes on the tables that WriteColumnCapacityRecords left
// (the records, curves and column groups of the run read already): returns
// the number of passes. Split off for the benchmark and the tests.
std::int32_t BalanceJointCapacities(std::int32_t mode);

}  // namespace virmon
