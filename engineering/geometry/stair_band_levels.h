#pragma once
// The ten contour levels of a stair group's values: evenly spread over the
// range, then narrowed pass by pass into the band that holds most values and
// its richest neighbours while one band holds more than 80 % of them, and a
// level straddling zero moved onto it. The viewer's stair view and the
// printed stair pictures colour their plates by these levels.

#include <array>
#include <vector>

namespace engineering {

// What the two programs do differently on purpose.
struct StairBandLevelRules {
    // Narrowing passes at most: 40; the printed reinforcement pictures take one.
    int MaxPasses = 40;
};

struct StairBandLevelSet {
    // L(1)..L(10) the levels; L(0) and L(11) half a step outside them once a
    // pass has run (0 when none ran).
    std::array<float, 12> L{};
    // Every value 0: the levels stand at -0.9 .. 1.0, no pass, no zero level.
    bool NoValues = false;
};

StairBandLevelSet StairBandLevels(const std::vector<float>& values, const StairBandLevelRules& rules);

}  // namespace engineering
