#pragma once
// State of the member labels, the status line and the plan pick helpers.
//
// StoreyName is a copy of the project model's storey names (entries 0..99),
// set by the start-up once the model is read. EdgeWallStorey is set by the
// edge-column evaluation; RefreshClock by the whole-building design run and
// a main window command (rt::MonotonicSeconds() of the last forced refresh,
// 0 = no forced refresh). The rest is written by the helpers here and read
// by the main window and the plan.
// Tests reset the state with `MemberLabels = MemberLabelState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

struct MemberLabelState {
    rt::Table<std::string, 0, 99> StoreyName;
    double RefreshClock = 0;
    // 1 while the edge shear-wall mode is on, else 0; the storey it works on.
    std::int32_t EdgeWallMode = 0;
    std::int32_t EdgeWallStorey = 0;
    // The second beam under the mouse when the plan finds two (beam index).
    std::int32_t SecondMemberNumber = 0;
    // The main window's member pop-up (the beam choice list or the member
    // finder): 0 closed, 1 shown, 2 while the beam choice is being built;
    // which list it shows (0 the beam choice, 1 the member finder), read by
    // its click handler; and the time the mouse was first seen outside it
    // (seconds, 0 while over it), after which the main timer closes it.
    std::uint8_t PickListOpen = 0;
    std::uint8_t PickListChoice = 0;
    double PickListValue = 0;
};

extern MemberLabelState MemberLabels;

}  // namespace common
