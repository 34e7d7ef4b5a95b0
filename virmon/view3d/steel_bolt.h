#pragma once
// One bolt of the steel model drawn into the display list being compiled: a
// hexagonal head, a round shank, a hexagonal nut with a thread ring, and for
// an anchor rod a square plate under the nut.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"

namespace virmon {

// What the steel builders set for the bolts: the detail mode (every steel
// part its own list), the highlight byte of each steel member, and per bolt
// row a value above 0 that hides the bolt.
// Tests reset it with `SteelBolts = SteelBoltState{}`.
struct SteelBoltState {
    std::int32_t SteelDetailMode = 0;
    std::vector<std::uint8_t> MemberHighlight;
    std::vector<std::int32_t> BoltSuppress;
};

extern SteelBoltState SteelBolts;

// The bolt of bolt row `boltRow` (diameter and length from the steel item
// table, mm) with its head at P and its nut at Q, for steel member
// `member`: the number of the member in its own table (the beam or column
// row, the cover, the braced member, the truss plate), whose highlight byte
// colours the bolt in the detail mode; never a display list number. Mode 0 with its size label ("M16"), 1 an anchor rod with plate,
// any other value without label. Coordinates are metres with z up; vertices
// go out as (x, z, y).
void SteelBoltSolid(std::int32_t member, std::int32_t boltRow, std::int32_t mode, const common::Vec3& P,
                    const common::Vec3& Q);
// The same for a bolt whose diameter `d` and shank length `length` (mm) are
// not a row of the table (row 0: the bolts of the truss plates).
void SteelBoltOfSize(std::int32_t member, std::int32_t boltRow, double d, double length, std::int32_t mode,
                     const common::Vec3& P, const common::Vec3& Q);

}  // namespace virmon
