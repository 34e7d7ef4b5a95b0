#pragma once
// The result sheet of a continuous foundation or a tie beam: design
// moments, concrete stresses and bar areas at five sections, sizes and
// material, end loads, end soil stresses against the allowable one, the
// shear check, the footing plate, the bars and an elevation figure. Reads
// the member's ".THE" and ".TMX" records; writes no file.

#include <cstdint>

namespace virmon {

void DrawContinuousFoundationSheet(std::int32_t record);

}  // namespace virmon
