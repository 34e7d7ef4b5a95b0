#pragma once
// Column routines of the column design sheets and the design run that the
// single-column redesign calls and that are not built yet. Each keeps the
// record's own values: no tie redesign, no bar check, the circular bars as
// the record holds them.

#include <cstdint>

#include "model/results/records.h"

namespace virmon::column_stand_ins {

// Section values of the column for the tie design.
struct ColumnCheckValues {
    std::int32_t WallLike = 0;
    double ConfinementLimit = 25;   // cm
    double Values[4] = {0, 0, 0, 0};
};
ColumnCheckValues ColumnCheck(std::int32_t column, std::int32_t position, std::int32_t wallMark);

// Tie diameter (mm) and the middle and confinement spacings (cm).
struct TieDesign {
    double Diameter = 0, Middle = 0, Confined = 0;
};
TieDesign ColumnDesignStep(const model::VerticalRebarRecord& r);

void ColumnBarCheck(std::int32_t column);

// Bars of a circular section for N (t) and M (t·m): count and diameter.
void ColumnResistanceSums(double& count, double& diameter, const model::VerticalRebarRecord& r);

}  // namespace virmon::column_stand_ins
