#pragma once
// The column check of the column design sheets that the bar design calls
// for the cross-tie counts. A stand-in that changes nothing until the
// column sheets are built.

#include <cstdint>

namespace virmon {

void ColumnCheck(std::int32_t member, std::int32_t number, std::int32_t mode);

// Reads the ".COL" record of column i into the current-member buffer.
void ReadColumnRecord(std::int32_t member);

}  // namespace virmon
