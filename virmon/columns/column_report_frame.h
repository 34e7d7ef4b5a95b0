#pragma once
// What the column reports drawn on the result sheet share.

#include "platform/gui/picture.h"

namespace virmon {

// The result sheet the command opened (the sheet opener makes it the
// current result picture), made black; nullptr when not set.
gui::Picture* ColumnReportSheet();

// Hides the 3D tool window and the column editing window when they are
// shown, and notes in the main window's flags which were hidden (so that the
// sheet's close shows them again).
void HideColumnToolWindows();

// 1 when the project's analysis is the cracked-section P-delta analysis.
int CrackedPdeltaOption();

}  // namespace virmon
