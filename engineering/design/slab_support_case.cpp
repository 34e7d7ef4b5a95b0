/*
 * Classes each edge from its support member and moment, then folds the two edge kinds of a
 * direction into one case through ordered tests that end in a catch-all.
 */
#include "engineering/design/slab_support_case.h"

namespace engineering {

// A negative moment gives 3 with or without a member, and so does a positive moment where the
// member is 0.
int SlabEdgeKind(double moment, std::int32_t member) {
    if (moment > 0 && member > 0) return 0;
    if (moment == 0 && member > 0) return 1;
    if (moment == 0 && member == 0) return 2;
    return 3;
}

std::int32_t SlabSupportCase(int first, int second) {
    if (first == 0 && second == 0) return 0;
    if (first == 1 && second == 0) return 1;
    if (first == 0 && second == 1) return 2;
    if (first == 2 && second == 0) return 3;
    if (first == 0 && second == 2) return 4;
    if (first == 1 && second == 1) return 5;
    return 6;
}

SlabSupportCases SlabSupportCasesOf(const model::SlabDesignRecord& design, const std::int32_t (&member)[5]) {
    using D = model::SlabDesignRecord;
    SlabSupportCases c;
    c.X = SlabSupportCase(SlabEdgeKind(design.Get(D::MxLeft), member[1]), SlabEdgeKind(design.Get(D::MxRight), member[2]));
    c.Y = SlabSupportCase(SlabEdgeKind(design.Get(D::MyLeft), member[3]), SlabEdgeKind(design.Get(D::MyRight), member[4]));
    return c;
}

}  // namespace engineering
