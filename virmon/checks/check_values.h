#pragma once
// Small readings of the project that the strong-column, shear and joint
// checks share: storeys and levels of members, the building's top storey,
// member labels, and the line a check leaves in ".ERR" for a member it had
// to leave out.

#include <cstdint>
#include <string>

namespace virmon {

// Storey of column-table entry `column` (its number within the storey:
// ColumnPositionOf, column_results/column_sheet.h).
std::int32_t ColumnStoreyOf(std::int32_t column);

// The level of the top of storey k (m); 0 outside the storey table.
double StoreyLevelOf(std::int32_t k);

// The storey number of the building's top storey (the project's top-storey
// limit when it is set and lower than the storey count).
std::int32_t BuildingTopStorey();

// "S" letter and name of column `column` ("K" and the beam name for a beam).
std::string ColumnLabel(std::int32_t column);
std::string BeamLabel(std::int32_t beam);

// Appends `line` to the project's ".ERR" when it is open.
void WriteCheckError(const std::string& line);

}  // namespace virmon
