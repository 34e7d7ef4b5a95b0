/*
 * Holds the one shared record of brittle members and the small functions that fill and query it.
 * The coded list is filled from position 1 upward, while the flag vectors grow only when a member
 * is marked.
 */
#include "virmon/performance/brittle_lists_state.h"

namespace virmon {

BrittleMemberState BrittleMembers;

namespace {

bool FlagSet(const std::vector<std::uint8_t>& flags, std::int32_t i) {
    // An index past the end reads as not brittle, so a vector needs to reach only the highest
    // marked member.
    return i >= 1 && static_cast<std::size_t>(i) < flags.size() && (flags[static_cast<std::size_t>(i)] & BrittleInShearBit) != 0;
}

void SetFlag(std::vector<std::uint8_t>& flags, std::int32_t i) {
    if (i < 1) return;
    if (static_cast<std::size_t>(i) >= flags.size()) flags.resize(static_cast<std::size_t>(i) + 1, 0);
    flags[static_cast<std::size_t>(i)] |= BrittleInShearBit;
}

}  // namespace

bool AddBrittleMember(std::int32_t code, float value) {
    BrittleMemberState& s = BrittleMembers;
    if (s.BrittleMemberCount >= MaxBrittleMembers) return false;
    ++s.BrittleMemberCount;
    s.BrittleMemberList[s.BrittleMemberCount] = code;
    s.BrittleMemberValue[s.BrittleMemberCount] = value;
    return true;
}

bool BeamBrittle(std::int32_t b) { return FlagSet(BrittleMembers.BeamFlags, b); }
bool ColumnBrittle(std::int32_t c) { return FlagSet(BrittleMembers.ColumnFlags, c); }
void MarkBeamBrittle(std::int32_t b) { SetFlag(BrittleMembers.BeamFlags, b); }
void MarkColumnBrittle(std::int32_t c) { SetFlag(BrittleMembers.ColumnFlags, c); }
bool ColumnAxialFailed(std::int32_t c) {
    const auto& f = BrittleMembers.ColumnAxialFlags;
    // Compares the whole byte with 1, where FlagSet tests a single bit.
    return c >= 1 && static_cast<std::size_t>(c) < f.size() && f[static_cast<std::size_t>(c)] == 1;
}

}  // namespace virmon
