#pragma once
// The stand-in registry: the rows of stand_in_rows.h as a table, and what a
// stand-in does when it is reached. It answers nothing that reads as a
// result; it notes its call (tests ask StandInCalled) and tells the user
// "... is not available yet" in the current language: on the viewer's status
// line when the main window is up, and on standard error (as UTF-8) in a
// headless run (ZOV_SNAPSHOT, ZOV_COMMANDS or ZOV_PRINT set) or without a
// window. Within
// one action (a command, a print job) each stand-in tells it once.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/stand_in_rows.h"

namespace common {

enum class StandInProgram : std::uint8_t { Viewer, Printer, Chapter };

enum class StandIn : std::uint16_t {
#define ZOV_STAND_IN_ID(name, subsystem, program, turkish, english) name,
    ZOV_STAND_INS(ZOV_STAND_IN_ID)
#undef ZOV_STAND_IN_ID
};

struct StandInRow {
    std::string_view Name;
    int Subsystem = 0;
    StandInProgram Program = StandInProgram::Viewer;
    std::string_view FeatureTurkish;
    std::string_view FeatureEnglish;
};

// Every row, in the order of the list.
std::span<const StandInRow> StandInRows();
const StandInRow& StandInRowOf(StandIn id);
// The row of that name; nullptr when the name is not a stand-in.
const StandInRow* FindStandIn(std::string_view name);
// How many rows each subsystem has.
std::map<int, int> StandInCountBySubsystem();

// "<feature> henüz hazır değil" / "<feature> is not available yet".
std::string NotAvailableText(const StandInRow& row);

// The calls since the list was last cleared (name and argument).
struct StandInCall {
    std::string Name;
    std::int32_t Argument = 0;
};
extern std::vector<StandInCall> StandInCalls;
bool StandInCalled(std::string_view name);
bool StandInCalled(StandIn id);

// A stand-in reached: noted, and told as above.
void ReachStandIn(StandIn id, std::int32_t argument = 0);
// Only noted: for a chapter of a print job, which the job's end names.
void NoteStandIn(StandIn id, std::int32_t argument = 0);
// A new action starts: each stand-in tells the user again.
void BeginStandInAction();

// Takes the notices in place of the status line and standard error (tests).
extern std::function<void(const std::string& text)> StandInNotice;

}  // namespace common
