#pragma once
// The columns shear strength table that opens the column confinement
// chapter: per column and direction the section area, the bars crossing a
// work joint, the tie shear, the concrete shear, the design shear from the
// analysis, the shear strength with its upper limit and the work-joint
// friction strength, each strength with its verdict.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::joints {

// The design shear of a direction (t) from its 22 load-case shears v[1..22]:
// the largest of |V1 + V2| + max|V9..V14| and of every combination of the
// code table (group 2, 4 and 5 terms only with a positive factor).
double ColumnDesignShear(const double v[23]);

// The work-joint friction strength (t) of one direction: under TBDY2018
// (fctd Ac + mu As fyd) / 1000, otherwise mu As fyd / 1000 plus mu N for a
// compressive N.
double WorkJointFriction(bool code2018, double mu, double N, double As, double fyd, double Ac, double fctd);

// Prints the table (title, formula lines on the first page only, rows, bottom line).
void PrintColumnShearTable();

}  // namespace dralip::joints
