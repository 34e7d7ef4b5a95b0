#pragma once
// The punching perimeter of the column check: points in cm about the column
// centre (1..Count, Count repeating 1) with the slab thickness that acts at
// each point, the beam-cut mark and the slab tags of the point and of the
// edge to the next point. After a routine has rewritten the tables, slot
// Count repeats slot 1 and slot 0 repeats slot Count - 1.

#include <array>
#include <cstdint>

namespace virmon {

// The attribute tables hold at most this many points.
inline constexpr std::int32_t PerimeterPointLimit = 100;

struct PunchingPerimeterState {
    std::array<double, PerimeterPointLimit + 3> X{}, Y{};
    std::int32_t Count = 0;
    std::array<double, PerimeterPointLimit + 3> Depth{};
    std::array<std::int32_t, PerimeterPointLimit + 3> CutFlag{};
    // SlabTag[i][1]: the slab that holds point i; [2]: the slab that holds
    // the edge from point i to the next one; 0 none.
    std::array<std::array<std::int32_t, 3>, PerimeterPointLimit + 3> SlabTag{};
    // A routine would have made more points than the tables hold: the
    // tables were left as they were and the check of the column stops.
    bool Overflow = false;
};

extern PunchingPerimeterState Perimeter;

// Slot Count := slot 1 and slot 0 := slot Count - 1 of the depths and of
// both tag columns.
void WrapPerimeterTables(PunchingPerimeterState& p);

}  // namespace virmon
