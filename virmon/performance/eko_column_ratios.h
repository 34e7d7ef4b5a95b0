#pragma once
// The columns' and shear-wall panels' table of one storey in the
// impact/capacity ratio (EKO) control: the design moments about both plan
// directions over the capacities at the design axial force, read off a
// ten-point curve of the section's interaction table (the fixed points 1,
// 5, ..., 33, 41 of rectangles and circles, the points chosen by the force
// share of the largest moment for polygons, the ones the capacity records
// choose); the panels' capacities are their capacity terms. Each member
// counts in the storey's weighted ratio with its earthquake shear.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engineering/performance/eko_ratios.h"
#include "model/results/records.h"
#include "virmon/performance/linear_performance_ratios.h"

namespace virmon {

// A ten-point curve: axial forces t (compression end first), moments t·m.
using EkoCurve10 = engineering::EkoCurve;

// The moment of a curve at axial force n, by the capacity chapters' shared
// reading of a ten-point curve; 0 outside the curve.
double EkoCurveCapacity(const EkoCurve10& c, double n);

// The curves of column c (x moments, y moments) as its storey's table reads
// them, with r its result record; the column's material stays in work.
// False for a steel column, which the table leaves out.
bool EkoColumnCurves(std::int32_t c, const LinearRatioInputs& in, const model::VerticalMemberRecord& r, EkoCurve10& x,
                     EkoCurve10& y);

// Makes the panels' capacity table anew (one empty entry per panel).
void PrepareEkoColumnTables(const LinearRatioInputs& in);

// The table of storey s appended to `lines`; the weighted ratios go to
// run.StoreyEko[s][2] and [3].
void WriteEkoColumnTable(std::vector<std::pair<std::string, int>>& lines, const LinearRatioInputs& in, EkoRun& run,
                         std::int32_t s);

// The demand of one direction of a vertical member: end 1's face values
// (moments m1 less shear v times a) and end 2's plain moments, k = 9..12
// (index 1..22 of the arrays as in the record), both signs, strictly larger
// replaces; nOut = NGQ + RaN·N(k) of the case that gave it.
using EkoMemberDemand = engineering::EkoDemand;
EkoMemberDemand EkoVerticalDemand(const double* m1, const double* m2, const double* v, const double* n, double a,
                                  double ra, double raN);

}  // namespace virmon
