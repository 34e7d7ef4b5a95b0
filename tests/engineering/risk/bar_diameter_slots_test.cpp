// The diameter slots of the member risk tables' bar texts: a bar goes to
// the slot nearest diameter / 2 - 2, a half to the even slot.

#include "engineering/risk/bar_diameter_slots.h"

#include <gtest/gtest.h>

namespace engineering::risk {
namespace {

struct SlotCase {
    double diameter;  // mm
    double slotDiameter;  // mm of its slot, 0 none
};

// diameter / 2 - 2 and its slot:
//   9 -> 2.5 -> 2 (8 mm)     11 -> 3.5 -> 4 (12)    13 -> 4.5 -> 4 (12)
//  17 -> 6.5 -> 6 (16)       21 -> 8.5 -> 8 (20)    25 -> 10.5 -> 10 (24)
//  29 -> 12.5 -> 12 (28)      7 -> 1.5 -> 2 (8)     15 -> 5.5 -> 6 (16)
// whole slots keep their diameter; 5 -> 0.5 -> 0 and 31 -> 13.5 -> 14 have
// no slot, 30.9 -> 13.45 -> 13 (30).
constexpr SlotCase Cases[] = {{9, 8},   {11, 12}, {13, 12}, {17, 16}, {21, 20}, {25, 24}, {29, 28}, {7, 8}, {15, 16},
                              {6, 6},   {12, 12}, {16, 16}, {30, 30}, {30.9, 30}, {5, 0},  {31, 0},  {4, 0}, {0, 0}};

TEST(BarDiameterSlots, HalvesGoToTheEvenSlot) {
    for (const SlotCase& c : Cases) {
        SCOPED_TRACE(c.diameter);
        const std::int32_t slot = BarDiameterSlot(c.diameter);
        EXPECT_EQ(slot == 0 ? 0.0 : SlotDiameter(slot), c.slotDiameter);
    }
}

// 4 x 9 mm and 2 x 9 mm in the 8 mm slot, 2 x 11 and 2 x 13 mm in the 12 mm
// one, 6 x 29 mm in the 28 mm one, 3 x 5 mm left out.
TEST(BarDiameterSlots, TheTextListsTheSlotsInOrder) {
    BarSlotTally t;
    t.Add(29, 6);
    t.Add(9, 4);
    t.Add(13, 2);
    t.Add(11, 2);
    t.Add(9, 2);
    t.Add(5, 3);
    EXPECT_EQ(BarSlotText(t, "ø"), "6ø8+4ø12+6ø28");
    EXPECT_EQ(BarSlotText(BarSlotTally{}, "ø"), "");
}

}  // namespace
}  // namespace engineering::risk
