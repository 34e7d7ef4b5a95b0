#pragma once
// The axes and first-storey column axis tables that end the general
// building data chapter, and the end of the chapter.

#include <string>

namespace dralip {

// An axis id as the tables print it: "3X" for 1003, "12Y" for 2012, other
// ids with a blank; then four blanks; cut to the width.
std::string AxisIdText(long id, int width);

// The building axes table (the X and Y tables side by side).
void PrintAxisTables();
// The first-storey column axis table.
void PrintColumnAxisTable();
// The page rule, the emptied repeat lines and the storey diaphragms.
void EndGeneralBuildingData();

}  // namespace dralip
