#pragma once
// The tie beam tables of the masonry report: the horizontal tie beams of
// the masonry wall panels (a fixed reinforcement) and the vertical ones,
// the columns at the ends of masonry walls (their own bars), storey by
// storey. Nothing, not even the title, for a building without them.

#include <string>

namespace dralip::masonry {

void PrintMasonryTieBeams();

// The cells of a horizontal tie beam of width b and depth h (cm), length L
// (m) with the concrete cover `cover` (cm), the diameter mark `mark`.
struct TieBeamCells {
    std::string Length, Size, Top, Bottom, Stirrup;
};
TieBeamCells HorizontalTieBeamCells(int b, int h, float L, double cover, char mark);

}  // namespace dralip::masonry
