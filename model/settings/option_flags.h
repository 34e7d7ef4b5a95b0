#pragma once
// Flags of the options file that the sheets and chapters test, each read one
// way by both programs and named for its meaning (the words themselves are
// whole numbers, halves to even, as WholeOption reads them).

namespace model {

// Value 1 of option 25.1: the live-load axial forces of the columns and
// shear walls are reduced by the project's live-load reduction factor.
bool LiveLoadReductionOfVerticalMembers();

// Value 4 of option 29.5 (the cracked-section option): the analysis took
// the table of effective rigidity multipliers of the cracked sections.
bool CrackedSectionRigidityTable();

// Option 25.7: the 30 % share of the orthogonal earthquake direction applies
// to a beam skewed by `skewDegrees` from the axes (value 1: beams skewed by
// more than 5 degrees; value 128: every member).
bool OrthogonalEffectOnBeam(double skewDegrees);

}  // namespace model
