#pragma once
// The one door from a picked foundation member to its result sheet: the
// plan click, the previous and next buttons, the insufficient-members list
// and the 3D pick hand it the member's record number. It draws the sheet of
// the member's kind, docks tool2 along the bottom of the screen and opens the
// member's reinforcement editor in it.

#include <cstdint>

namespace virmon {

// `record` is the ".THE" record (a mat: its entry); a zero-length
// continuous-foundation or tie-beam record is stepped over in the direction
// of travel, and the caller's variable then names the record shown.
void ShowFoundationResultPanel(std::int32_t& record);

}  // namespace virmon
