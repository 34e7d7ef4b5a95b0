#pragma once
// The column design result sheet on the first result picture: heading,
// identification line, the six-case design table with its heading cells,
// the reinforcement and warning lines, the check state and the section
// drawing. Tests reset the state with `ColumnSheet = ColumnSheetState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace virmon {

struct ColumnSheetState {
    std::int32_t Column = 0;             // the column in work
    std::int32_t Position = 0;           // its number within the storey
    std::int32_t ShapeKind = 0;          // 1 rectangular, 2 circular, 3 polygonal
    std::int32_t LinkedColumn = 0;
    std::int32_t SquareTieCode = 0;
    double SteelRatio = 0.01;            // ρ of the design table
    double BetaX = 1, BetaY = 1;         // the magnifiers after the member's own Cx and Cy
    double OverBeamMagnifier = 1;        // of a column standing on a beam
    double ComparisonStrength = 0;       // fc the design table's stresses are held against
    double SectionArea = 0;
    std::int32_t NextFreeRow = 22;
    std::int32_t ExistingBarsShown = 0;  // 1 while the existing bars are shown; a capacity report sets it
    double SteelStrengthRatio = 1;       // the set's bar steel over the mesh steel
    bool ToolWindowOpen = false;         // the member tool window holds this column's diagram
    std::string TieLine, BarLine;        // rows 29 and 30 as last drawn
    std::string BarSummary;              // bar text of a polygonal column
    bool CheckStateChanged = false;
    // Check state word per column index (see ColumnCheckState), as the
    // column sheet found it last.
    std::vector<std::int16_t> CheckState;
};

extern ColumnSheetState ColumnSheet;

// The stored check state of a column (0 when never drawn).
std::int16_t& ColumnCheckStateOf(std::int32_t column);

// After column `column`'s check state changed: a 3D view that has built its
// lists and marks members by their checks builds the column's solid again,
// marks it failing (or not) and draws again. The project's saved list of
// insufficient members is left as it is.
void MarkColumnInsufficient(std::int32_t column, bool failing);

// Column number within the storey, the section kind and the polygon-column
// test of a column index.
std::int32_t ColumnPositionOf(std::int32_t column);
std::int32_t ColumnShapeKindOf(std::int32_t column);

// Reads record `column` of ".COL" and ".SMX" into the shared work buffers
// (zeros when a file is not open or the record is missing).
void ReadColumnRecords(std::int32_t column);

// The six heading cells of the design table, in the result-cell table.
void LayOutColumnSheetCells();
// Draws cell i of the result-cell table raised on the current result picture.
void DrawCellFrame3D(std::int32_t i);

// The column's height on the sheet: its top level less its bottom level
// (m), 1 m when that is below 0.2.
double ColumnHeightShown(const model::ColumnEntry& e);

// Whether the sheet shows the statically required section area: for a
// rectangular section when the option is 1 or the concrete class times the
// existing-building gravity option exceeds 5.
bool ColumnStaticAreaShown(std::int32_t shapeKind, std::int32_t option, double gravityOption, std::int32_t concreteClass);

// Where the column sheet puts the member tool window, in screen pixels.
struct ColumnToolWindowRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
ColumnToolWindowRect ColumnToolWindowPlace(double screenWidth, double screenHeight);

namespace column_results {
// The whole column sheet; mode 1 keeps the side windows as they are.
void ColumnResults(std::int32_t column, std::int32_t mode);
}  // namespace column_results

}  // namespace virmon
