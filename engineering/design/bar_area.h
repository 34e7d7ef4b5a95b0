#pragma once
// Steel areas of bar descriptions, one rule for every screen, check and
// printed chapter: n bars of d mm have n·d²/127.3 cm²; bars at a spacing of s cm have
// d²/127.3·100/s cm² per metre. Worked out in double precision, each
// result a 32-bit real.

namespace engineering {

// count · d² / 127.3 (cm², d in mm); no guard, a zero count or diameter gives 0.
// (Inline: the beam bar passes ask it for every bar group of every face.)
inline float BarArea(double count, double diameter) { return static_cast<float>(count * diameter * diameter / 127.3); }

// Area per metre (cm²/m). 0 when the diameter or the second value is 0.
// With a width above 0 the second value is a number of bars of that
// diameter spread over the width (cm; the rib spacing of a ribbed slab) and
// the diameter is taken as it is. Otherwise the second value is the spacing
// (cm) and a diameter above 1000 is a packed code: count · 1000 + d · 10.
float BarAreaPerMetre(double diameter, double spacingOrCount, double width);

// Area of n bars (cm²) of a diameter code: 0 when either is 0; a code above
// 10000 names mesh row code − 10000 and takes its first wire diameter (0 for
// a row outside the mesh library); with `wholeWire` that wire diameter counts
// to the nearest millimetre (halves to the even one).
float BarOrMeshArea(double count, double diameterCode, bool wholeWire = false);

// Bars of the beam table's member at `memberIndex`: for a slab beam (an
// index above the beam count) a value above 0 is a spacing in cm and the
// area is per metre (d²/1.273/s); otherwise the value is a count (cm²).
float BarAreaPerWidth(double countOrSpacing, double diameter, double memberIndex);

}  // namespace engineering
