#pragma once
// Pieces of the column, wall and foundation chapters' heads: the chapter
// index entry, with its title given when the chapter runs (so the index of a
// job names the chapters it printed, whatever ran in earlier jobs) and its
// start page outside the text file; the cracked-section and retrofit notes.

#include <string_view>

namespace dralip::column_wall {

void StartChapterEntry(int entry, std::string_view turkish, std::string_view english);

// The note that the analysis took cracked-section stiffnesses, under the
// chapter title: 4 mm down, size 7, then 1 mm back up.
void PrintCrackedSectionNote();

// The note of a retrofit project that only new members are designed, at the
// current line, then 3 mm down.
void PrintRetrofitNote();

}  // namespace dralip::column_wall
