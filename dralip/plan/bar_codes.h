#pragma once
// Packed slab bar codes and the welded-mesh entry that matches decoded bars.

#include <cstdint>

namespace dralip {

// Splits a packed bar code into its bar count (written to `count`) and
// returns the bar diameter (mm). 0 <= code < 100 is a plain diameter (one
// bar); any other code is read from its absolute value as
// group * 10000 + count * 1000 + diameter * 10, the group being dropped.
double ParseBarCode(double code, double& count);

// The first allowed welded-mesh library entry whose bars match one direction
// (diameter2 = 0) or two directions in either orientation; spacings are whole
// centimetres, the library's millimetres are rounded (halves to even).
// `entry` receives the entry number, 0 when none matches.
void FindMeshEntry(double count1, double diameter1, double spacing1, double count2, double diameter2,
                   double spacing2, std::int32_t& entry);

}  // namespace dralip
