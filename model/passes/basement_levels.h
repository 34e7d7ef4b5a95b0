#pragma once
// The two rigid-basement levels of the project, m: SeismicLoadLevel for X and
// Setting7_6 for Y, the levels below which the storeys count as basement and
// carry no seismic load.
//
// Two different values, kept apart by name: the upper level is the larger of
// the two (what the viewer's record passes call the upper base level), the
// lower level the smaller one (the level most sheets, checks and printed
// chapters measure heights from). Both compare the two levels as singles and
// return the same value when they are equal.

namespace model {

// The smaller of the two levels.
float LowerBasementLevel();
// The larger of the two levels.
float UpperBasementLevel();

}  // namespace model
