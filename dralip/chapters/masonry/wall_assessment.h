#pragma once
// The pier-based masonry analysis of the printed report: the opening notes
// and the Hd/t reduction table, the pier shear rigidity centre of every
// storey row, then the seismic force and check sections.

#include <cstdint>

namespace dralip::masonry {

void PrintMasonryWallAssessment(int mode);

// Its first sections, each on its own (tests run them in order).
void PrintMasonryOpeningNotes();
void PrintPierRigidityCentre();

// The masonry wall panels of each storey row and the basement storeys
// (the highest whose basement walls carry more than 0.2 of its masonry
// dead load).
void CountStoreyWalls();

// The Hd/t limit reduction table of the storeys: 0.55 for a storey s whose
// bit s - 1 is set in `mask` (no rigid floor diaphragm), else 1.0.
void PrintDiaphragmReductionTable(std::int32_t mask);

}  // namespace dralip::masonry
