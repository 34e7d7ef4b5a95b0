#pragma once
// The chapter of the shear and torsion check of beams: the formulas of the
// project's concrete code, the chapter picture and one table row per beam
// run with its pass or fail mark.

namespace dralip::member_checks {

// Chapter index entries of the chapter: from the member chapters tab, and
// from the combined chapters tab.
inline constexpr int ShearTorsionChapter = 26;
inline constexpr int ShearTorsionOtherTabChapter = 44;

// Prints the chapter (member chapters box 16, combined chapters box 9).
void PrintBeamShearTorsion();

}  // namespace dralip::member_checks
