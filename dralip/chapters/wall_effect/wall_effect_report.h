#pragma once
// The seismic report of the analysis run with the infill walls' stiffness:
// the wall stiffness model, a storey table per seismic direction (rigidity
// centre, storey forces without and with the walls, the walls' storey shear
// capacity and force, storey displacements and rotation), the periods with
// the walls, and the counts of beams and columns whose seismic forces grow
// with the walls. The values come from the wall-direction file, read afresh
// each time, and the member result records; nothing is written.

#include <string>

namespace dralip::wall_effect {

void PrintWallEffectSeismicReport();

// The capacity sentence broken for the page: the first line up to and
// including the first blank at or after the 100th character of a longer
// text, the second line three blanks and the rest (empty when unbroken).
struct BrokenSentence {
    std::string First, Second;
};
BrokenSentence BreakSentence(const std::string& text);

}  // namespace dralip::wall_effect
