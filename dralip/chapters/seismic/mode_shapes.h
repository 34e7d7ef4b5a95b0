#pragma once
// The mode-shape graphs: one page with the first modes of the modal analysis,
// a row of up to four vertical graphs for X and one for Y; each storey shows
// the ordinate of largest magnitude among its storey rows.

#include <array>
#include <vector>

namespace dralip::seismic {

// Storeys 0..150 by modes 0..150: [s][m] the peak ordinate of mode m at
// storey s, [0][m] the last storey that set a peak of mode m, [k][0] the
// storey of the last peak that storey row k set (rows past 150 keep none).
inline constexpr int PeakTableSize = 151;
using ModePeakTable = std::vector<std::array<double, PeakTableSize>>;

// The peak table of one direction (0 X, 1 Y) from the mode shapes.
ModePeakTable ModeShapePeaks(int direction);

void PrintModeShapes();

}  // namespace dralip::seismic
