#pragma once
// The largest opening depth of a member's openings in the project's window
// list: what the beam formwork rows add below a beam.

#include <cstdint>
#include <vector>

namespace dralip::office_export {

// Over the openings up to the first one without a member key: those of kind
// 1 on the member (key: the member, or the member + 27000 when flag is not 0)
// placed with code 2; the largest of their depths (cm) in m, 0 when none.
float LargestMemberOpening(std::int32_t member, std::int32_t flag);

// The same for every member 1..count in one pass over the list (entry m of
// the result; entry 0 unused).
std::vector<float> LargestMemberOpenings(std::int32_t count, std::int32_t flag);

}  // namespace dralip::office_export
