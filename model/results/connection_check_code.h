#pragma once
// The check code of a column's assessment as the column table keeps it: the
// record's MemberPerformance (".COL" 660) held in a byte. The assessments
// write its tens digit (10 or more) for a column that needs retrofitting,
// a failing beam connection among the causes; the member check of a
// retrofit project, under its joint options, and the printed nonlinear
// report's lists read it so.

#include <algorithm>
#include <cstdint>

#include "model/results/records.h"

namespace model {

inline std::uint8_t ConnectionCheckCodeOf(const VerticalMemberRecord& r) {
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(r.Get(VerticalMemberRecord::MemberPerformance), 0, 255));
}

}  // namespace model
