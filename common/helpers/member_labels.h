#pragma once
// Member labels (storey name and the member's last digits), the member in
// work on the status line, the choice between two beams on top of each
// other in the plan, and the edge shear-wall editing mode of the main window.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/helpers/main_window_port.h"
#include "common/helpers/member_labels_state.h"

namespace common {

// The label of member number with the storey divisor 100, 1000 or 10000:
// the storey's name (its index when the name is empty) followed by the last
// 2, 3 or 4 characters of the number's text with its leading blank
// (1205 / 100 -> name of storey 12 & "05"; 5 / 100 -> name of storey 0 & " 5").
// Any other divisor gives the bare number.
std::string ElementName(std::int32_t number, std::int32_t divisor);

// Shows " letter[number] " on the main window's status label; the caller's
// letter is replaced by its ElementLetter. The number is left out when it is
// not above 0. While MemberLabels.RefreshClock is set, the whole main window
// is repainted at most every 5 seconds.
void StatusText(std::string& letter, std::int32_t number);
// The same for a letter that is not a variable (a literal): nothing to replace.
void StatusText(std::string_view letter, std::int32_t number);

// Opens the choice list between the beams CurrentMemberNumber and
// MemberLabels.SecondMemberNumber at the mouse position (x, y) on the plan
// (pixels); the beam whose lower end lies higher comes first.
void ShowBeamChoiceList(float x, float y);

// Edge shear-wall editing mode: 0 switches it on, any other value off.
void SetEdgeWallMode(std::int16_t mode);

}  // namespace common
