/*
 * Settles the signs in steps, the case's turn last: with the first joint governed, case 1 gives +1
 * and -1 whatever the moments.
 */
#include "engineering/capacity/column_end_signs.h"

namespace engineering {

ColumnEndSigns ColumnEndSignsOf(double firstMoment, double secondMoment, bool firstGoverned, bool secondGoverned, int caseNo) {
    ColumnEndSigns s{firstMoment < 0 ? -1.0 : 1.0, secondMoment < 0 ? -1.0 : 1.0};
    if (firstGoverned) s = {-1.0, 1.0};
    if (secondGoverned) s.Second = 1.0;
    if (caseNo == 1 || caseNo == 3) s = {-s.First, -s.Second};
    return s;
}

}  // namespace engineering
