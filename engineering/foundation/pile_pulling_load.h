#pragma once
// The pulling load of a pile, the one rule of the pile sheet, the member
// checks and the printed foundation loads: the load the analysis stored, or,
// when the record holds 0, the long-time load less the largest seismic or
// wind axial force (cases 9 to 14) over a divisor (the project's system
// overstrength factor D).

#include <optional>

#include "model/results/records.h"

namespace engineering {

// None when the load would be worked out with a divisor that is not above 0.
std::optional<double> PilePullingLoad(const model::PileRecord& record, double divisor);

}  // namespace engineering
