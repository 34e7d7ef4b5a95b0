/*
 * Timers add their elapsed monotonic seconds on destruction, so overlapping ones on one sum count
 * twice.
 */
#include "virmon/checks/check_pass_times.h"

#include "platform/rt/clock.h"

namespace virmon {

CheckPassTimes CheckTimes;

CheckPassTimer::CheckPassTimer(double& sum) : sum_(sum), begun_(rt::MonotonicSeconds()) {}

CheckPassTimer::~CheckPassTimer() { sum_ += rt::MonotonicSeconds() - begun_; }

}  // namespace virmon
