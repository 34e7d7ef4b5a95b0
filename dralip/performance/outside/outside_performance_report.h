#pragma once
// The short report of the outside nonlinear performance analysis: for each
// ground-motion level whose result file "<base>_DDn.PERF" exists, the level
// and building data and the member strain tables of the level; after the
// last level the storey summary, the building damage and the drift tables
// of the last level read, and under TBDY2018 the tall-building
// impact/capacity ratio control.

#include <string>

namespace dralip::outside {

// The chapter index entry the report's first page is stored in.
inline constexpr int PerformanceReportChapter = 54;

void PrintExternalPerformanceReport();

// The target performance text of a level (1..4) for the building's height
// and use classes and the design level's Sds.
std::string LevelTargetText(int level, int heightClass, int useClass, float designSds);

void RegisterOutsidePerformanceChapters();

}  // namespace dralip::outside
