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
    // The beam choice list: 1 while shown; the choice and value its click
    // handler fills.
    std::uint8_t PickListOpen = 0;
    std::uint8_t PickListChoice = 0;
    double PickListValue = 0;
};

extern MemberLabelState MemberLabels;

}  // namespace common
