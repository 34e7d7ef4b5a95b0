#pragma once
// The result bands of a stair picture: ten class levels chosen for the
// values of a stair group (refined where the values crowd), and one plate
// element cut into polygons, one per band its corner values pass through.

#include <array>
#include <vector>

#include "engineering/geometry/band_split.h"

namespace dralip::fea {

// Levels L(1)..L(10) in entries 1..10 (entry 0 unused), and whether the
// group had no values (all 0).
struct StairLevels {
    std::array<float, 11> L{};
    bool NoValues = false;
};

// The levels of the values of a group for picture kind 1, 2 (moments,
// refined until no interval holds more than 80 % of the values, at most 40
// passes), 4 or 5 (reinforcement, one pass).
StairLevels StairBandLevels(const std::vector<float>& values, int kind);

// The band 1..9 of a value: band 1 up to L(2), band j above L(j) up to
// L(j + 1), band 9 above L(9).
int BandOf(const StairLevels& levels, float value);

// One point of a band polygon: on edge `Edge` (from corner Edge to the next)
// at `T` along it; an end record (Edge -1) closes a polygon and carries its
// band in `Value`.
using BandPoint = engineering::BandPoint;

// The band polygons of an element of 3 or 4 corner values (the viewer's
// splitter, peeled from the extreme corner inwards), each followed by its
// end record; from index 0.
std::vector<BandPoint> SplitIntoBands(const StairLevels& levels, std::vector<float> values);

}  // namespace dralip::fea
