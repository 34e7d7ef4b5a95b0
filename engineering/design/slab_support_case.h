#pragma once
// The support case of a slab direction from its two edges: each edge by its
// support member and the design moment there (continuous, simply supported,
// free or other), the pair one of the cases 0 to 6. The viewer's slab design
// and the printed slab crack-width chapter class the edges alike.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// One edge: 0 continuous (a member and a moment above 0), 1 simply supported
// (a member, no moment), 2 free (neither), 3 anything else.
int SlabEdgeKind(double moment, std::int32_t member);

// 0 both continuous; 1 simply supported – continuous; 2 continuous – simply
// supported; 3 free – continuous; 4 continuous – free; 5 both simply
// supported; 6 any other pair.
std::int32_t SlabSupportCase(int first, int second);

struct SlabSupportCases {
    std::int32_t X = 6, Y = 6;
};

// The two directions' cases from the design record's end moments and the
// members at edges 1..4 (left and right in x, then in y).
SlabSupportCases SlabSupportCasesOf(const model::SlabDesignRecord& design, const std::int32_t (&member)[5]);

}  // namespace engineering
