#pragma once
// The reader every text data file goes through: one line of comma-separated
// values (or of values separated by blanks when the line has no comma) into
// NumberText.CsvFields.

#include <string>
#include <string_view>

#include "common/helpers/number_text_state.h"

namespace common {

// Reads the next line of the open text file (Line Input rules; error 62 at
// the end of the file, so callers test Eof first), fills
// NumberText.CsvFields with its fields and returns the line as read.
std::string ReadCsvLine(int fileNumber);

// The field splitting of ReadCsvLine for a line already read: all 80
// entries cleared, double quotes removed; a line without a comma has its
// runs of blanks made one, its ends trimmed and its blanks taken as commas;
// field k of the line goes to entry k (fields are not trimmed, empty fields
// are kept). Fields past the 80th have no entry and are left out.
void SplitCsvLine(std::string_view line);

}  // namespace common
