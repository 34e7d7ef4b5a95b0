#pragma once
// The sections of the printed risky-building check, in the order the
// chapter runs them; they pass their values on through risk::Risk.

#include <cstdint>
#include <string>

namespace risk {

// The building data block: title, classes, factors, materials, notes.
void PrintRiskBuildingData();

// The shear-wall shares, the storey floor areas, eta, the critical storey
// and the force multipliers; the 2013 critical storey line.
void FindCriticalStorey();
// The infill walls' effective areas of every storey and the table of the
// critical storey, with the critical storey's wall plan. False when the
// critical storey holds masonry only under the 2013 rules (the building
// sections are skipped then).
bool PrintWallEffectTable();
// The storey plan picture of storey n under the title; nothing without its file.
void PlaceStoreyPicture(std::int32_t storey, const char* turkishTitle, const char* englishTitle);
// Drifts, member sums and storey shears (prints nothing).
void ComputeRiskStoreyValues();
// Form fields, console areas, wall factors, Ct of each storey, the largest
// drift, the 2013 storey table and the walls effect check.
void ComputeWallFactorsAndLimits();
// CeX/CeY, the wall shares, the column rebar ratio, the column shear note.
void PrintBuildingFactors();
// The storey passes and the chapter's end of the 2013 rules.
void RunStoreyPasses();
// The member rows of the storey in work (columns, then wall panels).
void CheckStoreyColumns();
void CheckStoreyWalls();
// The column and panel axial stress table of a storey.
void PrintAxialStressTable(std::int32_t storey);
// The storey's results, share table and verdict.
void PrintStoreyResults();
// The masonry chapter and the building risk status of the 2019 rules.
void PrintAfterPasses();
// The masonry chapter under its heading.
void PrintMasonryStep();

// The member table head and its bottom frame.
void MemberTableHeader();
std::string MemberTableBottom();
extern std::int32_t MemberTableRows;

}  // namespace risk
