#pragma once
// Flags of the options file that the sheets and chapters test, each read one
// way by both programs and named for its meaning (the words themselves are
// whole numbers, halves to even, as WholeOption reads them). The forms that
// take a word serve the callers that keep the word in their own inputs (a
// test sets it there, or a report clears it for the chapters after it); the
// computation still asks the accessor, never the bit.
//
// Option 20.2, the TS500 edition: not 0 the edition of 2000 (its minimum
// steel rules, shell eccentricity and the factor 3 instead of 2 on the
// outline edges in the length limit of a side of a punching section), 0
// that of 1984.
//
// Option 25.1, the live-load reduction word:
//   value 1    the live-load axial forces of the columns and shear walls take
//              the member's live-load participation factor.
//   value 2    the loads that the members bring to the foundations and the
//              soil take it.
//
// Option 25.7, the orthogonal earthquake word (the 30 % share of the other
// direction):
//   value 1    beams whose axis is skewed more than 5 degrees from the axes
//              (and the "A4" mark of such a beam).
//   value 2^k  vertical members on a plan position of node kind k skewed more
//              than 5 degrees: 2 the rectangular columns and the shear walls
//              and panels (kind 1), 4 the circular columns (kind 2), 8 the
//              polygon columns (kind 3).
//   value 128  every member, skewed or not (a beam then counts as skewed at
//              30 degrees).
//
// Option 29.5, the analysis option word:
//   value 4    the analysis took the table of effective rigidity multipliers
//              of the cracked sections.
//
// Option 32.7, the masonry wall option word (its value 1 is always set when
// the file is read):
//   value 1    the walls are computed as wall pieces (else as panels with
//              holes).
//   value 2    a wall piece takes its height from the openings beside it
//              (else every piece the wall's clear height).
//   value 4    the area of a piece at a wall end that meets another member
//              counts 1.2 times.
//   value 8    with value 2: the 1 m rule of the piece heights beside small
//              openings.
//
// The second-mode setting `SeismicOptionCode`: option 30.3 plus twice the
// mode value of the seismic results (kept in the options, rebuilt when the
// options are read again):
//   value 1    the options ask for the walls' second-mode shear effect.
//   value 2    the earthquake results hold the second-mode member values
//              (load cases 21 and 22 of the member records).
//   both (3)   the second-mode factor of a wall becomes its dynamic shear
//              factor, in the silent checks too.
//
// Option 29.10, the basement rule of the modal analysis (thousands the
// switch, the rest / 10 the behaviour factor Rb of the basement storeys, 1.5
// when not given): the rule holds when it is switched on and Rb is below 2.
//
// Option 35.1, the performance check word (1 when the line is missing):
//   value 1    the concrete damage limits of the columns are reduced by the
//              shear stress ratio (the factor Cb).
//   value 2    those of the shear-wall panels.
//   value 4    those of the beams.
//   value 8    the plastic rotation upper-limit control.

#include <cstdint>

namespace model {

// ---- Option 20.2 ----

bool Ts500Edition2000();

// ---- Option 25.1 ----

// Value 1: the live-load reduction of the columns and shear walls.
bool LiveLoadReductionOfVerticalMembers(std::int32_t word);
bool LiveLoadReductionOfVerticalMembers();

// Value 2: the live-load reduction of the loads on the foundations.
bool LiveLoadReductionOfFoundationLoads(std::int32_t word);

// ---- Option 25.7 ----

// The node kind of the rectangular sections: the columns, the shear walls
// and the wall panels.
inline constexpr int RectangularNodeKind = 1;

// Value 128: the orthogonal share applies to every member.
bool OrthogonalEffectOnEveryMember(std::int32_t word);

// Value 1: the orthogonal share applies to skewed beams.
bool OrthogonalEffectOnSkewedBeams(std::int32_t word);

// Value 2^nodeKind: the orthogonal share applies to skewed vertical members
// of that node kind (no kind outside 0 to 30 has a bit).
bool OrthogonalEffectOnSkewedVerticals(std::int32_t word, int nodeKind);

// The 30 % share of the orthogonal direction applies to a beam skewed by
// `skewDegrees` from the axes: every member (128), or a skewed beam (1) whose
// skew exceeds 5 degrees.
bool OrthogonalEffectOnBeam(std::int32_t word, double skewDegrees);
bool OrthogonalEffectOnBeam(double skewDegrees);

// The same for a shear wall or wall panel: every member (128), or a skewed
// rectangular member (2) whose skew exceeds 5 degrees.
bool OrthogonalEffectOnWall(std::int32_t word, double skewDegrees);

// A beam carries the "A4" skew mark: skewed beams are on (1) and its skew
// exceeds 5 degrees, every beam counting as skewed at 30 degrees under 128.
bool SkewMarkOnBeam(std::int32_t word, double skewDegrees);

// ---- Option 29.5 ----

// Value 4: the analysis took the cracked-section rigidity multipliers.
bool CrackedSectionRigidityTable(std::int32_t word);
bool CrackedSectionRigidityTable();

// ---- Option 32.7 ----

// Value 1: the wall-piece model of the masonry walls.
bool MasonryWallPieceModel(std::int32_t word);

// Value 2: the piece heights from the openings beside the pieces.
bool MasonryPieceHeightsFromOpenings(std::int32_t word);

// Value 4: the factor 1.2 on the area of a wall-end piece meeting a member.
bool MasonryWallEndAreaFactor(std::int32_t word);

// Values 2 and 8: the 1 m rule of the piece heights.
bool MasonryOneMetreRule(std::int32_t word);

// ---- The second-mode setting ----

// The setting as a whole: 0 none; the wall checks test it as a number
// (at least 2 the member records hold the second-mode values, 3 both values).
std::int32_t SecondModeSetting();

// ---- Option 29.10 ----

// The basement storeys' walls take their design shear as it is (Rb below 2).
bool ModalBasementRule();

// ---- Option 35.1 ----

// Value 1: the shear-ratio reduction of the columns' concrete damage limits.
bool ShearRatioReducesColumnDamageLimits(std::int32_t word);

// Value 2: the same for the shear-wall panels.
bool ShearRatioReducesPanelDamageLimits(std::int32_t word);

// Value 4: the same for the beams.
bool ShearRatioReducesBeamDamageLimits(std::int32_t word);

// Value 8: the plastic rotation upper-limit control.
bool PlasticRotationLimitControl(std::int32_t word);

}  // namespace model
