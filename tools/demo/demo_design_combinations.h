#pragma once
// The design combinations the demo sizes its reinforcement and its column
// design cases for. They are never written as load cases: the result files'
// cases hold the analysis cases alone.

#include "tools/demo/demo_building.h"

namespace demo {

// 1 1.4G + 1.6Q, 2 G + Q + EX, 3 G + Q - EX, 4 G + Q + EY, 5 G + Q - EY,
// 6 0.9G + EX, 7 0.9G - EX, 8 0.9G + EY, 9 0.9G - EY, 10 G + Q.
inline constexpr int DesignCombinationCount = 10;

// The value of design combination k (1..10) of a member's base results.
double DesignCombination(const Base& v, int k);

}  // namespace demo
