#pragma once
// The quantity take-off chapter of the design report: formwork, concrete and
// reinforcement of the foundations and of every storey, then the building
// totals, then (with its box ticked) the spreadsheet copy of the bar list.

#include <cstdint>

namespace dralip::quantity {

void PrintQuantityTakeOff();

// The fill kind 0..4 most slabs have (the lowest on a tie).
std::int32_t DominantSlabFill();

// Registers the chapter with the dispatchers.
void RegisterQuantityChapter();

}  // namespace dralip::quantity
