#pragma once
// The masonry report: not a chapter of its own but a fixed sequence that the
// column and shear-wall result chapters, the risk assessment report, the
// linear performance tables and the performance report run at one point of
// their text. `mode` goes to the wall analyses, `mode2` to the storey shear
// capacity section.

namespace dralip::masonry {

void RunMasonryReport(int mode, int mode2);

}  // namespace dralip::masonry
