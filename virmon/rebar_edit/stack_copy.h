#pragma once
// Passing reinforcement along the stack of one plan position: the copy of
// a column's bars onto another storey's column (rectangular and circular
// sections by their ".SMX" groups, polygon sections by their ".PMX" bar
// lines), the vertical arrangement that makes every lower member carry at
// least the bars above it, and the end-zone length the copy compares.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

// What a column copy did.
enum class StackCopyOutcome {
    Nothing,         // a copy that is not allowed here (same member, another position, ...)
    SizeDifferent,   // "Boyutlar farkli" / "Size different "
    AreaSmall,       // "Donati alani kucuk" / "Rebar area is small": undone
    Undone,          // the target failed with the copied bars: its own bars are back
    Copied,
};

// The message a copy outcome shows; empty for the silent ones.
std::string StackCopyMessage(StackCopyOutcome outcome);

// The bar lines of polygon column `from` copied onto polygon column `to` in
// ".PMX" (file number 14): the target's lines are reused in file order, then
// free records (member 0) after its last line, then new records at the end
// of the file; lines of the target beyond the count are freed. Every line is
// copied however many the column has. Returns the total bar area (cm²).
struct PolygonCopyResult {
    std::int32_t Lines = 0;      // lines copied
    std::int32_t Appended = 0;   // records added at the end of the file
    std::int32_t Freed = 0;      // target lines freed
    double Area = 0;             // cm², of all lines
};
PolygonCopyResult CopyPolygonBarLines(std::int32_t from, std::int32_t to);

// The end-zone length (cm) of a wall-like column: the least length, the
// wall thickness and length factors, and the critical-height factors when
// the column lies within the critical wall height of position `position`
// (`storeyLink` above 0: the storey whose level counts).
float EndZoneLength(std::int32_t column, std::int32_t position, std::int32_t storeyLink);

// Copies the reinforcement of column `current` onto column `target` of the
// same plan position (`targetBelow`: the target stands lower in the stack).
StackCopyOutcome CopyColumnRebar(std::int32_t current, std::int32_t target, bool targetBelow);

// Panel copy: the current panel's end-zone bars onto the target panel
// (".SWX" records); nothing when the current panel's end-zone area is below
// the target's.
bool CopyPanelRebar(std::int32_t currentPanel, double currentArea, std::int32_t targetPanel, double targetArea);

// The columns of a stack, top storey first: every lower column takes the
// main and web bars of a column above it that has more, down to the first
// column larger by more than 10 or already holding both groups.
void ArrangeColumnBarsVertically(const std::vector<std::int32_t>& stack);

// The panels of a stack (".SWX" records), top storey first, with their
// end-zone areas: a lower panel with less area takes the bars of the panel
// above it; the areas follow.
void ArrangePanelBarsVertically(const std::vector<std::int32_t>& panels, std::vector<double>& areas);

// As/Ac of a panel: 2 × area / (width × 100 × length); no ratio (empty
// text) for a panel without width or length.
std::string PanelRatioText(double area, double width, double lengthM);

}  // namespace virmon
