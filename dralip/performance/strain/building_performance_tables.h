#pragma once
// The building tables of the strain performance report and its building
// performance verdict.

#include <cstdint>
#include <string>

namespace dralip::strain {

// A share as a percentage cell of four characters, one decimal; a wider
// text is cut to its first four characters ("100.").
std::string ShareCell(double fraction);

// The brittle members, the beam damage, column shear and both-ends tables
// from the chapter's work tables; keeps the largest shares.
void PrintStrainBuildingPerformanceTables();
// The verdict for the ground-motion level from the largest shares, the
// brittle count and the worst member; returns the performance level.
std::int32_t PrintStrainBuildingPerformanceResults();

}  // namespace dralip::strain
