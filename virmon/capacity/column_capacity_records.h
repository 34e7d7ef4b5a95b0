#pragma once
// The first step of every capacity computation: the column capacity file
// ".CAP" (ten interaction points per column and bending direction), the
// columns' confinement flags and stiffness shares in the pair each forms
// with its linked column, the wall panels' capacity entries and the beam
// chains' end capacities, with the beam-end sums of the joints before the
// balancing.

#include <array>
#include <cstdint>

#include "engineering/capacity/beam_chain_terms.h"
#include "engineering/capacity/confinement_flags.h"
#include "engineering/capacity/curve_point_selection.h"

namespace virmon {

// mode 0 every member by its designed bars, 1 the existing bars (the data
// level factor applied), 2 a retrofit project (members of an existing
// material as in 1, the others as in 0). The callers have prepared the run
// (PrepareColumnCapacityRecords).
void WriteColumnCapacityRecords(std::int32_t mode);

// What the column records need: the run's inputs from the loaded project,
// its member records read and grouped, and the three capacity tables sized.
void PrepareColumnCapacityRecords();

// Curve points 1..41 (index 0 unused): axial forces U (compression end
// first) and moments V.
using CurvePoints = std::array<double, 53>;
// The ten of the 41 points of a polygon column's curve that are stored, by
// the viewer's rules of the shared choice.
inline std::array<std::int32_t, 10> SelectCurvePoints(const CurvePoints& U, const CurvePoints& V) {
    return engineering::SelectCurvePoints(U, V, engineering::ViewerCurvePointRules);
}

// The axial and bending stiffness shares of column c and of its linked
// column in the pair they form (E·A/h, E·I1/h, E·I2/h over the pair's sum),
// written to both entries of the column-end capacity table; 1.0 without a
// linked column; a polygon column leaves its entries as they are.
void ColumnStiffnessShares(std::int32_t c);

// The confinement flags: the shared routines.
using engineering::BeamConfinementFlag;
using engineering::ColumnConfinementFlag;

// A beam chain's end moments and shears of the four cases and the balance
// ratio of its end sections: the shared routines.
using engineering::BalancedRatio;
using engineering::BeamChainCaseTerms;
using engineering::BeamChainEndTerms;

}  // namespace virmon
