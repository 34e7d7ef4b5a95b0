/*
 * Holds the shared event state and a clock that consults its replaceable source on every call.
 */
#include "virmon/mainwindow/main_events_state.h"

#include "platform/rt/clock.h"

namespace virmon {

MainEventState MainEvents;
std::function<double()> MainClockSource;

double MainClock() { return MainClockSource ? MainClockSource() : rt::MonotonicSeconds(); }

}  // namespace virmon
