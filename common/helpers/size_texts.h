#pragma once
// Size texts of plates, tubes and groups of equal parts: a plate "#" width
// "x" thickness (a second thickness may follow after "-"), a round tube "Ø"
// diameter "x" wall, and a count before "#" with up to three sizes joined
// by "x". Numbers are read by the leading-number rule (blanks skipped, a
// point as the decimal separator, 0 when there is none); "x" is the
// lower-case letter only.

#include <string_view>

namespace common {

// Plate: b = width, a = thickness (the smaller of two thicknesses joined by
// "-", c = the second one). Tube: a = diameter, b = wall thickness. All
// three are 0 first; a text without "#" or "Ø", or without an "x" after
// them, gives 0, 0, 0.
void ParsePlateOrTube(std::string_view text, double& a, double& b, double& c);

// Count (1 unless a number stands before "#") and up to three sizes, the
// largest first. A text without "#" gives count 1, s1 = s2 = 0 and s3 the
// number after the last "x" of its first four.
void ParseCountDiameter(std::string_view text, double& count, double& s1, double& s2, double& s3);

}  // namespace common
