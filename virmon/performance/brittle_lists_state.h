#pragma once
// The members the last shear ductility check found brittle: the coded list
// that the tie arrangement and the brittle-column options read (kind × 100000
// + index: 1 beam by its beam-table index, 2 column by its column-table
// index, 3 panel by its ".SWL" record), with the stirrup area per leg and cm
// a column or panel would need, and the brittle-in-shear flags of the beam
// and column capacity entries (bit value 2), one per member table entry.
// The check rebuilds all of it on every call.
// Tests reset the state with `BrittleMembers = BrittleMemberState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

inline constexpr std::int32_t MaxBrittleMembers = 1000;
inline constexpr std::uint8_t BrittleInShearBit = 2;

struct BrittleMemberState {
    std::int32_t BrittleMemberCount = 0;
    rt::Table<std::int32_t, 0, MaxBrittleMembers> BrittleMemberList;
    rt::Table<float, 0, MaxBrittleMembers> BrittleMemberValue;
    // Element i belongs to beam-table entry i / column-table entry i; 0 unused.
    std::vector<std::uint8_t> BeamFlags;
    std::vector<std::uint8_t> ColumnFlags;
    // 1 for a column whose axial bearing capacity check failed (set by the
    // performance reports that run that check).
    std::vector<std::uint8_t> ColumnAxialFlags;
};

extern BrittleMemberState BrittleMembers;

// Appends a coded member while the list has room; false when it is full.
bool AddBrittleMember(std::int32_t code, float value);
// Bit value 2 of the flags of beam-table entry b / column-table entry c.
bool BeamBrittle(std::int32_t b);
bool ColumnBrittle(std::int32_t c);
void MarkBeamBrittle(std::int32_t b);
void MarkColumnBrittle(std::int32_t c);
// The axial check mark of column-table entry c.
bool ColumnAxialFailed(std::int32_t c);

}  // namespace virmon
