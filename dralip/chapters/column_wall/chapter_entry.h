#pragma once
// The chapter index entry of a column, wall or foundation chapter: its title
// given when the chapter runs (so the index of a job lists the chapters it
// printed under their names) and its start page, outside the text file.

#include <string_view>

namespace dralip::column_wall {

void StartChapterEntry(int entry, std::string_view turkish, std::string_view english);

}  // namespace dralip::column_wall
