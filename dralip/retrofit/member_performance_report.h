#pragma once
// The member performance report of a retrofit project (its beams' capacity
// ratios, bending and stirrup checks, its columns' and wall panels' bending
// and shear checks) and the capacity diagrams of its existing columns.

#include <cstdint>

namespace dralip::retrofit {

// Demand over capacity at the two ends of every beam line, top and bottom,
// X beams and Y beams.
void PrintBeamCapacityRatioTable();
// Needed over existing support bars of every beam line, storey by storey.
void PrintBeamBendingCheck();
// Needed over existing stirrups per metre of every beam line.
void PrintBeamStirrupCheck();
// Needed over existing bending bars of the columns and wall panels.
void PrintColumnWallBendingCheck();
// Shear demand over the existing members' shear capacity.
void PrintColumnWallShearCheck();
// The axial force / moment capacity diagrams of the existing columns (".CAP").
void PrintColumnCapacityDiagram();
// One diagram: column `column`'s curves in slot 1..3 of the row at LineY.
void DrawCapacityDiagram(std::int32_t column, int slot);

// The chapters under their names in the chapter registry.
void RegisterMemberPerformanceChapters();

}  // namespace dralip::retrofit
