#pragma once
// The signs of a column's two end capacities in one earthquake case: each
// end takes the sign of the column's earthquake moment at that end (a
// moment of 0 counts as positive); where the column's first joint is
// governed by its columns, the first end turns negative and the second
// positive, and where its second joint is, the second end turns positive.
// Cases 1 and 3 (the negative directions) turn both signs round.

namespace engineering {

struct ColumnEndSigns {
    double First = 1, Second = 1;  // +1 or -1
};

// firstMoment, secondMoment: the earthquake end moments the signs come from;
// firstGoverned, secondGoverned: whether the column's own first and second
// joints are governed by their columns in this case; caseNo 1..4.
ColumnEndSigns ColumnEndSignsOf(double firstMoment, double secondMoment, bool firstGoverned, bool secondGoverned, int caseNo);

}  // namespace engineering
