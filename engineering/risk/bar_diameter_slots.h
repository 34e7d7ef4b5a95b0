#pragma once
// The bars of a section counted by diameter for the bar text of the member
// risk tables: thirteen slots, slot k for the bars of 2k + 4 mm (6 to 30 mm).
// A bar goes to the slot nearest its diameter / 2 - 2, a half to the even
// slot (9 mm to the 8 mm slot, 13 mm to the 12 mm one); bars that round to
// no slot (5 mm or less, above 31 mm) are left out.

#include <array>
#include <cstdint>
#include <string>

namespace engineering::risk {

// The slot 1..13 of a bar of `diameter` mm; 0 when it has none.
std::int32_t BarDiameterSlot(double diameter);

// The diameter of slot k, mm.
constexpr double SlotDiameter(std::int32_t slot) { return 2.0 * slot + 4; }

struct BarSlotTally {
    std::array<std::int32_t, 14> Count{};  // by slot 1..13
    void Add(double diameter, std::int32_t bars = 1);
};

// "4ø12+8ø16": for each slot from 6 to 30 mm with bars, the count, the
// diameter mark and the diameter, joined with "+"; empty without bars.
std::string BarSlotText(const BarSlotTally& tally, const std::string& diameterMark);

}  // namespace engineering::risk
