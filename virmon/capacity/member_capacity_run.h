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

// The arrangement on the balanced tables: the storey moments, the column
// lines' capacities spread over their storeys with each line's base flag,
// and each joint's beam moment shared between the columns below and above
// it. Split off for the tests, which read back what it left with the four
// accessors below (until the next run).
void ArrangeJointCapacities();
// The signs of the column end moments on the arranged tables, read at each
// column's own joints, and the column shears (with the analysis forces the
// axial forces too). Split off for the tests.
void SignCapacityColumnEnds();
// h times the storey row's seismic force and those of its linked rows.
double CapacityStoreyMoment(std::int32_t row, bool x);
// The share of the line at plan position p of case c (1..4) in the storey;
// storey 0 holds the line's base flag (1 or 0).
float CapacityLineShare(int c, std::int32_t storey, std::int32_t position);
// The capacity of the line at plan position p of case c (1..4).
double CapacityLineCapacity(int c, std::int32_t position);
// -1 where the column above governed the joint's share in case c, else 0.
int CapacityJointGovern(int c, std::int32_t joint);

}  // namespace virmon
