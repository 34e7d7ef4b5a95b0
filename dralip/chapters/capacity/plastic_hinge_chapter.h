#pragma once
// The plastic hinges the nonlinear analysis found: a table of the beams and
// one of the columns, each member with the seismic force parameter at which
// a hinge formed at each of its ends and the stiffness reduction of each
// end, the members in the order their first hinge formed.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dralip::capacity {

// Chapter index entry of the chapter.
inline constexpr int PlasticHingeChapter = 33;

// One member of a table and its sort key: the lowest force parameter of its
// hinges (10000 when none formed), as a whole number.
struct HingeListEntry {
    std::int32_t Row = 0;
    std::int32_t Key = 0;
};

// The key of a member from its stored parameters (× 100): 10000 lowered to
// each parameter / 100 that lies between 0 and the key, rounded to a whole
// number (halves to even).
std::int32_t HingeOrderKey(std::initializer_list<std::int16_t> parameters);

// The rows in the order their first hinge formed, members without a hinge
// last. The order is that of the report's exchange sort: each position in
// turn takes any later entry of a smaller key, so members of equal keys do
// not always keep the order they came in (keys 10000, 10000, 3 in rows 1, 2,
// 3 come out as rows 3, 2, 1).
void OrderByFirstHinge(std::vector<HingeListEntry>& list);

// Prints the chapter (general chapters, box 7).
void PrintPlasticHingeResults();

}  // namespace dralip::capacity
