/*
 * Sums a bent bar in metres: span 5, e1 1.2, e2 0, h 0.15, outers 0.15 give 6.77.
 */
#include "engineering/quantity/slab_bent_bar.h"

namespace engineering {

double SlabBentBarLength(double span, double e1, double e2, double h, double outer1, double outer2) {
    const double end1 = outer1 + (e1 == 0 ? h : 0), end2 = outer2 + (e2 == 0 ? h : 0);
    return span + e1 + e2 + 0.8 * h + end1 + end2;
}

}  // namespace engineering
