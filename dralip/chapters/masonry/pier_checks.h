#pragma once
// The sections of the pier-based masonry analysis after its rigidity
// centre: the storey shear split of a mixed building, the pier shear stress
// check and the pier shear capacity table with the least concrete layer
// that makes a failing pier sufficient.

#include <cstdint>

namespace dralip::masonry {

// The masonry storey shears of a mixed building from the analysis, printed
// with the concrete and total ones, and distributed to the piers.
void PrintMixedBuildingShearSplit();

// Title and notes of the stress check; then, unless the later
// existing-building rules apply, the stress table.
void PrintPierShearStressCheck();

// The shear capacity table: marks of the wall lines (model, ".BEA"), the
// storey sums of the capacities and the shears.
void PrintPierShearCapacityTable(int mode);

// The least total concrete layer (cm) of a failing pier: the layer in
// place plus what the shortfall (t) asks of fctd over the length, plus 1,
// rounded (halves to even), at least 5; 0 when fctd or the length is 0.
std::int32_t LeastConcreteLayer(double bc, double shortfall, double fctd, double lw);

}  // namespace dralip::masonry
