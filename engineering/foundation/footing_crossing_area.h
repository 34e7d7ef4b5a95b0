#pragma once
// Where a continuous footing joins a principal footing at a node: the plan
// area the two webs share, from the crossings of their long faces, for the
// junction deductions of both programs' quantity take-offs.

namespace engineering {

// The signed area (m²) where member g's web outline (gx, gy, corners 1..4)
// overlaps the base web's (bx, by) at a node; nodeAtStart when the node is
// the first joint of g's span.
double CrossingOverlapArea(const double (&bx)[6], const double (&by)[6], const double (&gx)[6],
                           const double (&gy)[6], bool nodeAtStart);

}  // namespace engineering
