#pragma once
// The isolator check of command 46: type, build-up, shape factor and
// compression modulus of the laminated rubber bearing under a column, its
// service load and its shear strains and buckling load against their limits,
// drawn on the current result sheet.

#include <cstdint>

namespace virmon {

// The values of the check of one column (forces in t, lengths in cm).
struct IsolatorCheck {
    int Count = 1;           // isolators under the column, at least 1
    int Number = 0;          // entry of the isolator table
    double TotalLoad = 0;    // N(G) + N(Q)
    double Load = 0;         // per isolator, W
    int Shims = 0;           // 2 mm steel shims; one rubber layer more
    double RubberHeight = 0; // Tr
    double Area = 0, EffectiveArea = 0, ShapeFactor = 0, Modulus = 0;
    double CompressionStrain = 0, SeismicStrain = 0;
    double CriticalLoad = 0, ReducedCriticalLoad = 0;
};

IsolatorCheck WorkOutIsolatorCheck(std::int32_t column);

void ColumnIsolatorReport(std::int32_t column);

}  // namespace virmon
