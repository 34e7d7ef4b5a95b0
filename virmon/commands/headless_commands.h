#pragma once
// Headless commands: with ZOV_COMMANDS="c1 c2 ..." the viewer runs those rows
// of the command switch after its start-up (and before a snapshot). An item
// "m:K:N" first makes member N of kind K the current one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virmon {

struct HeadlessItem {
    bool IsMember = false;
    int16_t Command = 0;     // 0..94 when not a member item
    int32_t MemberKind = 0;
    int32_t MemberNumber = 0;
};

// The items of the list, in order. A word that is neither a command number
// 0..94 nor "m:K:N" with whole numbers K 1..15 and N >= 1 is not taken and
// is named in `rejected`.
std::vector<HeadlessItem> ParseHeadlessCommands(std::string_view text, std::vector<std::string>* rejected = nullptr);

// Makes member `number` of `kind` the current one and opens its view, as a
// click on it in the plan does.
void OpenMember(int32_t kind, int32_t number);

// Runs the items of ZOV_COMMANDS, when it is set; rejected words are named on
// standard error. Returns the number of items run.
int RunHeadlessCommands();

}  // namespace virmon
