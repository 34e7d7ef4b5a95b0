#pragma once
// The end rotations of the linear plastic-hinge performance report, from the
// joint and storey displacements of the linear analysis in ".DIS" (open on
// the scratch file number 29): the scaled motions of a member end, the chord
// rotations of a vertical member between its displaced ends, and the plastic
// rotations of a column's four end sections (X top, X bottom, Y top,
// Y bottom) once its yield rotations are taken off.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// The motions of one end in one earthquake direction, all times the
// behaviour factor: the joint rotations (rx = u2, ry = u1), the storey
// translations at the member's plan position (tX, tY), the vertical
// displacement tZ and the rotations about the section axes (a, b).
struct LinearEndMotion {
    double Rx = 0, Ry = 0, TX = 0, TY = 0, TZ = 0, A = 0, B = 0;
};

// A value of ".DIS" on the scratch file (0 when the file is not open or the
// record lies past its end).
double LinearDisValue(long long record);

// The motion of joint `joint` (0: none, all values 0) of storey row `row`
// (storey terms only when `storeyTerms`) under earthquake direction J 1..4,
// at plan position (x, y) m with the section angle `angle` (radians).
LinearEndMotion LinearJointMotion(std::int32_t joint, std::int32_t row, bool storeyTerms, int J, double x, double y,
                                  double angle, double R);

// The chord rotations about the two section axes e1 = (cos θ, sin θ) and
// e2 = e1 × z of a member whose top end at level `top` is raised by hb
// (rotated by the top joint) over chord length Lc.
void LinearChordRotations(const LinearEndMotion& top, const LinearEndMotion& bottom, double x, double y, double zTop,
                          double zBottom, double hb, double Lc, double theta, double& chordX, double& chordY);

// The yield rotations of a column's four end sections (index 1..4) from
// their signed end moments M (t·m), chord length Lc, E·I of the two axes
// and the wall rule: `wallMark` bit 1 gives the X sections H·M/(3EI), else
// bit 2 the Y sections. A zero moment or stiffness gives 0.
std::array<double, 5> LinearYieldRotations(double Lc, const std::array<double, 5>& M, double EIx, double EIy,
                                           std::int32_t wallMark, double H);

// The plastic rotations of the four end sections (index 1..4: X top, X
// bottom, Y top, Y bottom) once the joint rotations about the section axes
// and the yield rotations `yield` are taken off the chord rotations:
// chordX − |a of the top| − |θy 1|, chordX − |a of the bottom| − |θy 2|,
// chordY − |b of the top| − |θy 3|, chordY − |b of the bottom| − |θy 4|.
std::array<double, 5> SectionPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                              const LinearEndMotion& bottom, const std::array<double, 5>& yield);

// A wall panel's plastic rotations in one direction: its yield rotations
// over its length Lw from the signed capacities Mc (t·m), replaced in its
// own plane (the X sections for a panel on an axis of the second family,
// `secondFamily`, else the Y sections) by Hs·Mc/(3EI) over the wall's half
// height Hs; then SectionPlasticRotations.
std::array<double, 5> PanelLinearPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                                  const LinearEndMotion& bottom, const std::array<double, 5>& Mc,
                                                  double Lw, double Hs, double EIx, double EIy, bool secondFamily);

// The half height Hs (m) of the wall that panel record `wall` (".SWL") of
// beam-table member number `number` and height `heightCm` belongs to:
// ((level of the topmost panel's storey − level of its own storey) +
// height/100)/2, the topmost panel reached by following the panels above
// (records 1..`panels`); storeys from the member numbers by `divisor`.
double PanelWallHalfHeight(const model::VerticalMemberRecord& wall, std::int32_t number, double heightCm,
                           std::int32_t panels, long divisor);

// Half the height of the stack of wall-marked columns that column c (its
// first ".COL" record `first`) stands at the foot of: from its bottom level
// to the top level reached by following the columns above while they carry
// a wall mark. `bottomLevel` (m), when given, is the level the height is
// measured from instead of the level of the record's bottom storey.
double ColumnStackHalfHeight(std::int32_t c, const model::VerticalMemberRecord& first,
                             const double* bottomLevel = nullptr);

// The linear plastic rotations of column c (index 1..4 by section, per
// direction 1..4) from its first ".COL" record, its own top and bottom
// levels in the column table (for the chord length and the wall height),
// the capacities of LoadHingeResults (hinge[section][3][J]), E (t/m²), Ix
// and Iy (m⁴) and the section angle (radians; 0 for circles and polygons). A section without
// moment (its moments of cases 1..12 below 0.01 in all) gets 0 and is marked
// in `noMoment`.
using LinearRotationTable = std::array<std::array<double, 5>, 5>;  // [J][section]
void ColumnLinearPlasticRotations(std::int32_t c, const model::VerticalMemberRecord& first,
                                  const std::array<std::array<std::array<double, 5>, 4>, 5>& hinge, double E, double Ix,
                                  double Iy, double angle, LinearRotationTable& theta, std::array<bool, 5>& noMoment);

}  // namespace virmon
