#pragma once
// The colours of the longitudinal bars in the column section drawings: a
// colour code per bar diameter slot from the project's column bar table, and
// the screen colour of a code.

#include <cstdint>

#include "platform/gui/colors.h"
#include "platform/rt/table.h"

namespace virmon {

// Colour codes indexed by diameter slot (Int(d / 2 - 4), 1 for 10 mm .. 20 for 48 mm).
using BarColourSlots = rt::Table<std::int32_t, 0, 20>;

// The slot of a bar diameter (mm), 0 when it has none.
int BarDiameterSlot(double diameter);

// Sets the slot of each column bar table position 1..13 to that position's
// colour code (a later position wins a shared slot); other slots keep theirs.
void RebarColourOrder(BarColourSlots& colours);

// The screen colour of code 0..15 (0 black, 15 white).
gui::Color RebarColour(int code);

}  // namespace virmon
