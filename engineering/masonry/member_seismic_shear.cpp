/*
 * Picks a member's seismic shear from its record. When the second set's shears are wanted,
 * TakeSecondSetShears must run before MasonryMemberShear; it leaves element 20 alone, so a masonry
 * building's result does not change.
 */
#include "engineering/masonry/member_seismic_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering::masonry {

using VM = model::VerticalMemberRecord;

void TakeSecondSetShears(VM& record, const VM& second) {
    for (int k = 9; k <= 12; ++k) {
        record.Set(VM::ShearX, k, second.Get(VM::ShearX, k));
        record.Set(VM::ShearY, k, second.Get(VM::ShearY, k));
    }
}

MemberSeismicShear MasonryMemberShear(const VM& record, double rx, double ry, bool masonryBuilding) {
    if (masonryBuilding) return {record.Get(VM::ShearX, 20), record.Get(VM::ShearY, 20)};
    // Shears of -12 and 8 with rx 2.5 give 12 * 2.5 / 2 = 15.
    return {std::max(std::fabs(record.Get(VM::ShearX, 9)), std::fabs(record.Get(VM::ShearX, 10))) * rx / 2,
            std::max(std::fabs(record.Get(VM::ShearY, 11)), std::fabs(record.Get(VM::ShearY, 12))) * ry / 2};
}

}  // namespace engineering::masonry
