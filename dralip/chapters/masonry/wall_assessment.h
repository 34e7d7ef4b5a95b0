#pragma once
// The pier-based masonry analysis of the printed report: the opening notes
// and the Hd/t reduction table, the pier shear rigidity centre of every
// storey row, then the seismic force and check sections.

namespace dralip::masonry {

void PrintMasonryWallAssessment(int mode);

// Its first sections, each on its own (tests run them in order).
void PrintMasonryOpeningNotes();
void PrintPierRigidityCentre();

}  // namespace dralip::masonry
