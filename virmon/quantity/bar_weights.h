#pragma once
// Steel weights of bar sets: count × length × d² / 162.2 kg, plain bars with
// a hook of eight diameters (at least 0.10 m) at each end, summed by member
// kind, storey and diameter slot, or into the foundation row.

#include <cstdint>
#include <string>

namespace virmon {

// The diameter slot of a bar of d mm: its place in the project's diameter
// list, else the slot of the default list (Int((d + 1) / 2) - 2), held to
// the table's slots 1..15 so that an unlisted diameter never lands past it.
int QuantityDiameterSlot(double d);

// Slab bars (kind row 1): diameters below 5 mm are skipped; hooks when the
// project's slab steel is below 3200 kg/cm² and the member's steel class
// index below 6, never for welded mesh (code above 100), which goes to slot 0.
void AddSlabBarWeight(std::int32_t storey, double count, double d, double length, std::int32_t kind, double code);
// Beam, panel and column bars: diameters below 4 mm are skipped; the steel
// of the member in work decides on hooks; a negative kind has none and
// sums into the row of its absolute value. The weight is kept in
// Quantities.LastBarWeight.
void AddMemberBarWeight(std::int32_t storey, double count, double d, double length, std::int32_t kind, double code);
// Foundation bars: diameters below 6 mm are skipped; the foundation steel
// decides on hooks.
void AddFoundationBarWeight(double count, double d, double length);

// The value with thousands groups and two decimals, all separated by points
// ("1.234.50", ".50"), right-aligned in `width` characters (a longer text
// loses its leftmost characters).
std::string AmountText(double value, int width);

}  // namespace virmon
