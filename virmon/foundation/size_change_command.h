#pragma once
// The change-size command of a foundation member: its sizes are kept for
// the cancel and its re-sizing buttons are shown.

#include <cstdint>

namespace virmon {

// The member of record `record` of the current member kind (7 continuous
// footing, 8 single footing, 9 tie beam, 10 mat); other kinds do nothing.
void FoundationSizeChange(std::int32_t record);

}  // namespace virmon
