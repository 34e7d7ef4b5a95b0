#pragma once
// Writing the options back: the project's options file "<base>.OPS" rewritten
// from the values in memory, in the groups, order and value types the
// options reader reads, so that reading it again gives the same values. The
// file keeps the times it had before the rewrite.

#include <cstdint>

namespace model {

struct OptionsWriteState {
    // Set to 1 by the windows that change an option; cleared by the writer.
    int32_t OptionsChanged = 0;
};
extern OptionsWriteState OptionsWrite;

// Rewrites "<base>.OPS" of the open project (nothing without a project) and
// clears OptionsChanged. Before writing, option 2.5 takes its negative sign
// back when it was read negative, option 11.11 its value as read, a version
// text shorter than 5 characters becomes "Ver14.02" and zero bar diameters
// are filled on from the previous one (6 for the first); these stay in
// memory. Option 24.4 is written rounded, 2 written as 1; the texts of lines
// 18 and 19 are quoted when empty or holding a comma. A file that already
// holds the bytes to write is left in place (its times are kept either way).
// A failure to create or write the file raises its error, and OptionsChanged
// keeps its value.
void WriteOptionsFile();

}  // namespace model
