#pragma once
// The length of a slab's bent-up bar in the quantity take-off, as both
// programs' take-offs lay it.

namespace engineering {

// m: the span, the extensions e1 and e2 into the slabs beyond its two edges
// (0 where it does not run on), 0.8 of the slab thickness h for its two
// bends, and at each end the support width `outer`, with the thickness once
// more where the bar does not run on (it is bent down into the support).
double SlabBentBarLength(double span, double e1, double e2, double h, double outer1, double outer2);

}  // namespace engineering
