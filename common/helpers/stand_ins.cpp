#include "common/helpers/stand_ins.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <set>

#include "common/helpers/lang_text.h"
#include "common/helpers/main_window_port.h"
#include "platform/rt/codepage.h"

namespace common {

std::vector<StandInCall> StandInCalls;
std::function<void(const std::string& text)> StandInNotice;

namespace {

// The list's program column is a bare letter that resolves to these constants. An empty list uses
// none of them, hence maybe_unused.
[[maybe_unused]] constexpr StandInProgram V = StandInProgram::Viewer;
[[maybe_unused]] constexpr StandInProgram P = StandInProgram::Printer;
[[maybe_unused]] constexpr StandInProgram C = StandInProgram::Chapter;

#define ZOV_STAND_IN_COUNT(name, subsystem, program, turkish, english) +1
// Each row adds "+1" to the leading 0, so two rows give 0 +1 +1 = 2 and an empty list still
// compiles.
constexpr std::size_t RowCount = 0 ZOV_STAND_INS(ZOV_STAND_IN_COUNT);
#undef ZOV_STAND_IN_COUNT

// Empty once every routine is built.
constexpr std::array<StandInRow, RowCount> Rows{{
#define ZOV_STAND_IN_ROW(name, subsystem, program, turkish, english) \
    StandInRow{#name, subsystem, program, turkish, english},
    ZOV_STAND_INS(ZOV_STAND_IN_ROW)
#undef ZOV_STAND_IN_ROW
}};

// The stand-ins that told the user in this action.
std::set<StandIn>& Told() {
    static std::set<StandIn> told;
    return told;
}

bool HeadlessRun() {
    for (const char* name : {"ZOV_SNAPSHOT", "ZOV_COMMANDS", "ZOV_PRINT"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (v != nullptr && *v != '\0') return true;
    }
    return false;
}

void Tell(const std::string& text) {
    // An installed notice function replaces both outputs below. Without it, a headless run that
    // has a window port writes to both the status line and standard error.
    if (StandInNotice) {
        StandInNotice(text);
        return;
    }
    MainWindowPort* port = CurrentMainWindowPort();
    if (port != nullptr) port->ShowStatus(text);
    if (port == nullptr || HeadlessRun()) std::cerr << rt::ToUnicode(text) << '\n';
}

}  // namespace

std::span<const StandInRow> StandInRows() { return Rows; }

// Enum and table come from the same list, so the id is the row's index. There is no range check:
// the id must be an enumerator of the list.
const StandInRow& StandInRowOf(StandIn id) { return Rows[static_cast<std::size_t>(id)]; }

const StandInRow* FindStandIn(std::string_view name) {
    for (const StandInRow& r : Rows)
        if (r.Name == name) return &r;
    return nullptr;
}

std::map<int, int> StandInCountBySubsystem() {
    std::map<int, int> counts;
    for (const StandInRow& r : Rows) ++counts[r.Subsystem];
    return counts;
}

std::string NotAvailableText(const StandInRow& row) {
    return LangText(std::string(row.FeatureTurkish) + " henüz hazır değil", std::string(row.FeatureEnglish) + " is not available yet");
}

bool StandInCalled(std::string_view name) {
    return std::any_of(StandInCalls.begin(), StandInCalls.end(), [&](const StandInCall& c) { return c.Name == name; });
}

bool StandInCalled(StandIn id) { return StandInCalled(StandInRowOf(id).Name); }

// Leaves the told set alone, so a later ReachStandIn for the same id in this action still gives
// its notice.
void NoteStandIn(StandIn id, std::int32_t argument) {
    StandInCalls.push_back({std::string(StandInRowOf(id).Name), argument});
}

void ReachStandIn(StandIn id, std::int32_t argument) {
    NoteStandIn(id, argument);
    // The insert fails for an id already told in this action; the call itself has been noted by
    // then.
    if (!Told().insert(id).second) return;
    Tell(NotAvailableText(StandInRowOf(id)));
}

void BeginStandInAction() { Told().clear(); }

}  // namespace common
