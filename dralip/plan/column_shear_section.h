#pragma once
// The shear section of a column of the printed checks: its area, the tie
// legs of its two directions, its two sizes and whether it acts as a wall.

#include <cstdint>

#include "model/results/records.h"

namespace dralip {

struct ColumnShearSectionValues {
    double Area = 0;               // cm²; also left in ColumnSectionArea
    double Legs1 = 0, Legs2 = 0;   // tie legs of the first and the second direction
    double Size1 = 0, Size2 = 0;   // cm
    std::int32_t WallFlag = 0;     // 1: the column is checked as a shear wall
};

// The section of ColumnTable entry `column` at its position, with the
// column's records as read (the tie diameter of `rebar`, the wall mark and
// the polygon extents of `member`).
ColumnShearSectionValues ColumnShearSection(std::int32_t column, std::int32_t position, const model::VerticalMemberRecord& member,
                                            const model::VerticalRebarRecord& rebar, double cover, double spacingLimit,
                                            double tieFactor);

// The column section kind of a ColumnTable entry: 1 rectangular, 2
// circular, 3 polygon (the polygon columns follow the ordinary ones).
std::int32_t ColumnSectionKind(std::int32_t column);

extern double ColumnSectionArea;

}  // namespace dralip
