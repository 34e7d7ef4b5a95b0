#pragma once
// The dispatchers of the chapter selection dialog's tabs: each runs the
// chapters of the ticked boxes of its tab in a fixed order. The chapters
// themselves are procedures of the chapter modules, called by name through
// the chapter registry; the dispatchers print only the program heading and
// the detailing options block.

#include <functional>

namespace dralip {

// Tab 0: the general chapters.
void PrintGeneralChapters();
// Tab 1: the detailed member chapters.
void PrintMemberChapters();
// Tab 2: the combined chapters (printer and graphic page output only).
void PrintCombinedChapters();
// The dispatcher of a tab (0..5); any other tab runs nothing.
void RunTabDispatcher(int tab);

// The detailing option lines of a group (1 general, 2 beam, 3 column and
// wall, 4 foundation, 5 slab) into Engine.ReportTextLines from entry 71 up;
// returns the last entry written (70 when none). Set by the general
// chapters' registration (general_building_data.cpp).
extern std::function<int(int group)> BuildDetailingOptionLines;

// The printer set-up before the chapters of a tab: portrait, millimetres,
// bold 8-point font, transparent fill, solid lines, colour; the printer font
// is then taken back from the printer.
void SetUpReportPrinter();

}  // namespace dralip
