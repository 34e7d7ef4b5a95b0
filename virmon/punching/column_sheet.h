#pragma once
// The "COLUMN PUNCHING SHEAR RESULTS" sheet of the last column check: the
// sketch of the column, the critical section and the slab around it on the
// current result picture, the text lines with the section values, the
// governing forces and the verdict, and the punching table of the fourteen
// combinations in the report list.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/punching/column_check.h"

namespace virmon {

// One text of the sheet at a text-grid column and row, its palette colour
// and font code.
struct PunchingSheetText {
    double Column = 2, Row = 0;
    std::int32_t Colour = 11, Font = 0;
    std::string Text;
    bool Number = false;  // a value right-aligned in the report font (width 7, 2 decimals)
    double Value = 0;
};

std::string ColumnPunchingTitle(const ColumnPunchingState& st);

// Rows 4 onward of a decided check (none when the check was not made).
std::vector<PunchingSheetText> ColumnPunchingSheetTexts(const ColumnPunchingState& st);

// The caption and the lines of the punching table (before the report
// font's code page is applied).
std::string PunchingTableCaption();
std::vector<std::string> PunchingTableLines(const ColumnPunchingState& st);

// The check's start on the current result picture (both modes): cleared,
// fore colour 14.
void ClearColumnPunchingPicture();

// While one lives (the design run's pass over every column, whose hidden
// picture only the checks draw on), the picture is cleared and drawn on
// only where a check's start and note differ from what it already holds.
class PunchingPictureRunScope {
public:
    PunchingPictureRunScope();
    ~PunchingPictureRunScope();
    PunchingPictureRunScope(const PunchingPictureRunScope&) = delete;
    PunchingPictureRunScope& operator=(const PunchingPictureRunScope&) = delete;
};

// The scale of the note's sketch from the plan's drawing height.
double ColumnPunchingPictureScale();

// The sketch beside the note that the check is not necessary, at scale k
// beside the right edge of the plan (both modes).
void PaintColumnPunchingNotePicture(double k);

// The note alone when the check was not made (both modes), or the whole
// sheet (drawing mode).
void DrawColumnPunchingNoteOnly(const ColumnPunchingState& st);
void DrawColumnPunchingSheetView(const ColumnPunchingState& st);

}  // namespace virmon
