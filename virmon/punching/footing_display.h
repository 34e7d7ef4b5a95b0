#pragma once
// The footing punching check shown in the punching window (Tool6): the
// plan of the footing, the critical section and the column on its picture,
// and the report of the check in its list.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/punching/footing_check.h"

namespace virmon {

// The report lines of a check; status becomes 5 when the section leaves
// the footing so that no check is needed.
std::vector<std::string> FootingPunchingReportLines(const FootingPunchingState& st, std::int32_t& status);

// Shows the last check (FootingPunching) in the punching window.
void ShowFootingPunchingCheck(std::int32_t& status);

// Shows a single line in the punching window's list instead of a check.
void ShowFootingPunchingNote(const std::string& line);

}  // namespace virmon
