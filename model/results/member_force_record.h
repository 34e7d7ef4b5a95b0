#pragma once
// The record of the time-history member force files ".TH2b", ".TH2c",
// ".TH2p" and ".TH2f": seven singles, the forces of one member under a unit
// value of one degree of freedom of the time-history analysis (k = 1..7).
// Columns and panels: 1 N, 2 and 3 the bottom and top moments of the first
// plane, 4 and 5 those of the second plane, 6 the shear of the first plane,
// 7 the shear of the second; beams: 1 and 2 the moments at end I and end J.

#include <cstddef>

#include "model/results/records.h"

namespace model {

struct MemberForceRecord : rt::Record<28> {
    static constexpr R32 Force(int k) { return R32{4 * static_cast<std::size_t>(k - 1)}; }
};

}  // namespace model
