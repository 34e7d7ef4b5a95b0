#pragma once
// The closing step of the risky-building check chapter: the chapter's results
// for the storey that decides the assessment go into the form fields, the
// reference tables of the 2013 rules are printed when asked for, and the
// forms are written when asked for. Also the fixed-width axis caption of the
// chapter's infill-wall table.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace office_export {

// (k, storey): k 1 the mean axial stress of columns and walls (the chapter's
// stress unit; x 0.1 in MPa), k 6 the limit of the storey shear share (%).
using RiskStoreyResults = rt::Table<rt::Table<double, 0, 99>, 0, 6>;
// (k, storey): k 1 and 2 the drift ratios of the two directions.
using RiskDriftRatios = rt::Table<rt::Table<double, 0, 99>, 0, 2>;

// (storey, j) shares of the storey shear on members beyond the risk limit and
// the largest storey shears, filled by the risk chapter.
extern rt::Table<rt::Table<float, 0, 2>, 0, 99> RiskSummaryTable;

// `criticalStorey` becomes the decisive storey under the 2019 rules when one
// was found. `largestMember` is a column row (polygon columns included), or
// the number of column rows plus the beam-table row of a wall's panel.
void FinishRiskChapter(const RiskStoreyResults& results, const RiskDriftRatios& drift, int decisiveStorey,
                       int& criticalStorey, int driftStorey, int largestMember, float largestM);

// Exactly 8 characters: the axis label cut or padded to 3, "(", the number
// within its family and "x)" or "y)".
std::string AxisCaption(int axisId);

}  // namespace office_export
