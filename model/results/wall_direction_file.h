#pragma once
// The wall-direction file ".Wdrc" of an analysis with the infill walls:
// read into the four wall-direction tables of the result file state.

#include <string>

namespace model {

// The four wall-direction tables from ".Wdrc" (file number 61, opened and
// closed here), storeys 1..seismicStoreyCount of the four directions; a
// record past the end of a short file reads as zero. The tables are cleared
// first, so without the file they hold zeros; false then.
bool ReadWallDirectionTables(const std::string& basePath, int seismicStoreyCount);

}  // namespace model
