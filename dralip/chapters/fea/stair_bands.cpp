/*
 * Fits the geometry library's level chooser and polygon splitter to the stair pictures. The levels
 * are chosen once for a group, and its elements are then split against that same set.
 */
#include "dralip/chapters/fea/stair_bands.h"

#include <algorithm>

#include "engineering/geometry/stair_band_levels.h"

namespace dralip::fea {

StairLevels StairBandLevels(const std::vector<float>& values, int kind) {
    // The reinforcement pictures (kinds 4 and 5) are narrowed once.
    engineering::StairBandLevelRules rules;
    if (kind >= 4) rules.MaxPasses = 1;
    const engineering::StairBandLevelSet set = engineering::StairBandLevels(values, rules);
    StairLevels out;
    std::copy(set.L.begin(), set.L.begin() + 11, out.L.begin());
    out.NoValues = set.NoValues;
    return out;
}

// A value equal to a level stays in the band below it: above L(2) and up to L(3) the search stops
// at k = 3 and gives band 2.
int BandOf(const StairLevels& levels, float value) {
    int k = 2;
    while (k <= 9 && value > levels.L[k]) ++k;
    return k - 1;
}

std::vector<BandPoint> SplitIntoBands(const StairLevels& levels, std::vector<float> v) {
    if (v.size() < 3) return {};
    const std::vector<float> L(levels.L.begin(), levels.L.end());
    // The splitter counts corners from 1, so a filler goes in front, and the filler at the head of
    // its answer is dropped again.
    std::vector<float> corners(1, 0.0f);
    corners.insert(corners.end(), v.begin(), v.end());
    std::vector<BandPoint> out = engineering::SplitPolygonIntoBands(L, corners);
    out.erase(out.begin());
    return out;
}

}  // namespace dralip::fea
