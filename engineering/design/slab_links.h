#pragma once
// The edge links of the floor slabs: per edge the slab across it and the
// member that supports it, the edge value of the slab results, and the
// slab groups built from the links. Loaded once from ".FLO" (the project
// start-up and the design run refresh them); tests fill the table directly
// and call RefreshSlabNamers afterwards.
// Tests reset the state with `SlabLinks = SlabLinkState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace engineering {

// Edge order of the links: X1, X2, Y1, Y2 (the edges on AxisX1 .. AxisY2).
enum SlabEdge : int { EdgeX1 = 0, EdgeX2 = 1, EdgeY1 = 2, EdgeY2 = 3 };

struct SlabLinkEntry {
    std::int32_t Neighbour[4] = {0, 0, 0, 0};  // slab across the edge, 0 none
    std::int32_t Support[4] = {0, 0, 0, 0};    // supporting member, 0 none
    float EdgeValue[4] = {0, 0, 0, 0};
    std::int16_t GroupNumber = 0;              // 0 in no group
    std::uint8_t GroupCase = 0;                // 0, 1 or 2
};

struct SlabLinkState {
    rt::Table<SlabLinkEntry, 0, 15001> Slabs;
    std::int32_t GroupCount = 0;
    // For each slab the slabs that name it across one of their edges, in
    // slab order (built once by RefreshSlabNamers).
    std::vector<std::vector<std::int32_t>> Namers;
};

extern SlabLinkState SlabLinks;

// Reads the links of slabs 1 .. the slab count from the open ".FLO" file
// (all 0 when it is not open) and refreshes the namer lists.
void LoadSlabLinks();
// Rebuilds the namer lists from the links in the table.
void RefreshSlabNamers();

}  // namespace engineering
