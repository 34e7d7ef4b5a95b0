#pragma once
// The plan outline of a continuous foundation's web.

#include <cstdint>

namespace model {

// Fills points 1 to 4 of the work polygon (plan metres) with the corners of
// the web of row `member` of the continuous foundation table, point 5
// repeating point 1, and sets the count to 5: corner 1 on the face at -d1
// by the start, 2 on the face at +d2 by the start, 3 and 4 by the end, the
// ends standing out by the start and end extensions. A row whose member
// axis or either crossing axis is 0 leaves the work polygon as it was.
void ElementCornerCoordinates(std::int32_t member);

// The same four corners (entries 1..4, entry 5 repeating entry 1) in
// `x`, `y`; false, with every entry 0, when the row has no member axis or
// crossing axis (or lies outside the table).
bool StripWebCorners(std::int32_t member, double (&x)[6], double (&y)[6]);

}  // namespace model
