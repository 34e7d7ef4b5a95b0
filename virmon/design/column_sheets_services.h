#pragma once
// The column tie layout that the bar design calls for the cross-tie counts
// of the member in work. A stand-in that changes nothing for now; the
// layout itself is ColumnTieLayout (virmon/columns/tie_layout.h).

#include <cstdint>

namespace virmon {

void ColumnCheck(std::int32_t member, std::int32_t number, std::int32_t mode);

}  // namespace virmon
