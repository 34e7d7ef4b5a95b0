#pragma once
// The general building data chapter: the program heading, the project name
// and counts, and the data sections that follow them.

#include <string>

namespace dralip {

// The chapter index entry of the chapter.
inline constexpr int GeneralBuildingDataChapter = 5;

// Prints the chapter from a new page (the job open, the engine's output set).
void PrintGeneralBuildingData();

// Registers the general chapters and their index titles with the engine.
void RegisterGeneralChapters();

}  // namespace dralip
