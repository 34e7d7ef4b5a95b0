#pragma once
// The re-sizing buttons of a single footing that failed its check.

#include <cstdint>

namespace virmon {

// The footing's height before re-sizing, put back when re-sizing is cancelled.
extern std::int16_t FootingHeightBeforeResize;

// Opens the re-sizing buttons of the footing of ".THE" record `record`.
void ShowSingleFootingResizeButtons(std::int32_t record);

}  // namespace virmon
