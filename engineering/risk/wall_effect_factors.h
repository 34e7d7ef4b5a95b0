#pragma once
// The infill walls' effect on the seismic forces of the critical storey,
// shared by the viewer's risky-building report and the printed check: the
// console area kept off a storey's plan, the net plan area Ap and the wall
// factor of one direction.

#include <cstdint>

namespace engineering::risk {

// The viewer halves the plan area in single precision, the printed check in
// double precision.
struct ConsoleAreaRules {
    bool HalfPlanInSingle = false;
};
inline constexpr ConsoleAreaRules PrintedConsoleAreaRules{false};
inline constexpr ConsoleAreaRules ViewerConsoleAreaRules{true};

// The console area a storey's plan area is reduced by: a when half the plan
// area is greater than a, else 0.
double KeptConsoleArea(double planArea, float consoleArea, ConsoleAreaRules rules);

// Ap = plan area + 0.001 − console area (m²).
double NetPlanArea(double planArea, double consoleArea);

// 0.75 when ΣAkn/Ap > 0.002·N and the storey's drift ratio < 0.015 (both
// strict), else 1.0.
double WallEffectFactor(double wallRatio, std::int32_t storeysAbove, double driftRatio);

}  // namespace engineering::risk
