#pragma once
// Values the command switch keeps between commands (the main window's
// shared values are in MainState). Tests reset them with
// `Commands = CommandStateValues{}`.

#include <cstdint>

namespace virmon {

struct MemberRef {
    int32_t Number = 0;
    int32_t Kind = 0;
};

struct CommandStateValues {
    int32_t LastCommand = 0;        // the command being run (after the preamble)
    int32_t ReportListHold = 0;     // 1 keeps the report lists through the next command
    MemberRef PreviousMember;       // member in work before the last step of 16 or 17
    uint8_t Tool2EditMode = 0;      // 2 while tool2 was opened by a rebar-edit command
    // 2 once the rebar-edit command ran its modify screen: the screen then
    // follows the members the sheets show; 0 again when it came up slowly.
    int32_t ModifyToolRequest = 0;
    uint8_t Tool2CEditMode = 0;
    int32_t Tool1Maximised = 0;
    int32_t BeamToolMode = 1;
    int32_t ModeDirection = 1;      // direction number carried by Command(51): 1 X, 2 Y
    int32_t MatchingBeam = 0;       // the second beam at the current place (0 none)
    // Set while a command waits (a hand-over's pause, a slide, a page move):
    // clicks that arrive meanwhile are not run.
    bool Busy = false;
};

extern CommandStateValues Commands;

}  // namespace virmon
