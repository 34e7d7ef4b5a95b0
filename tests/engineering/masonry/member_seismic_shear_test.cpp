// The seismic shear of a masonry member in the wall-based analysis, and the
// second result set's cases in its record.

#include "engineering/masonry/member_seismic_shear.h"

#include <gtest/gtest.h>

namespace engineering::masonry {
namespace {

using VM = model::VerticalMemberRecord;

// A record with V(9) = 3, V(10) = -5 along X, V(11) = 2, V(12) = -1.5 along
// Y and element 20 at -1.25 and 4; rx = 8, ry = 6. Brought to R = 2: X = 5 x
// 8 / 2 = 20, Y = 2 x 6 / 2 = 6, Ve = 20. A masonry building takes element
// 20 as stored, without magnitude or factor: X = -1.25, Y = 4, Ve = 4.
TEST(MasonryMemberShear, AnalysisShearsOrTheStoredShares) {
    VM r;
    r.Set(VM::ShearX, 9, 3.0f), r.Set(VM::ShearX, 10, -5.0f), r.Set(VM::ShearX, 20, -1.25f);
    r.Set(VM::ShearY, 11, 2.0f), r.Set(VM::ShearY, 12, -1.5f), r.Set(VM::ShearY, 20, 4.0f);
    const struct {
        bool masonryBuilding;
        double x, y, ve;
    } cases[] = {{false, 20, 6, 20}, {true, -1.25, 4, 4}};
    for (const auto& c : cases) {
        const MemberSeismicShear v = MasonryMemberShear(r, 8, 6, c.masonryBuilding);
        EXPECT_DOUBLE_EQ(v.X, c.x) << c.masonryBuilding;
        EXPECT_DOUBLE_EQ(v.Y, c.y) << c.masonryBuilding;
        EXPECT_DOUBLE_EQ(v.Ve(), c.ve) << c.masonryBuilding;
    }
    // Equal shears give the Y one.
    EXPECT_DOUBLE_EQ((MemberSeismicShear{3, 3}).Ve(), 3);
}

// Only cases 9 to 12 of the two shear arrays come from the second set: case
// 8, case 13 and element 20 stay those of the member's own record.
TEST(MasonryMemberShear, TheSecondSetReplacesCases9To12Only) {
    VM own, second;
    for (int k = 1; k <= 22; ++k) {
        own.Set(VM::ShearX, k, static_cast<float>(k)), own.Set(VM::ShearY, k, static_cast<float>(-k));
        second.Set(VM::ShearX, k, static_cast<float>(100 + k)), second.Set(VM::ShearY, k, static_cast<float>(-100 - k));
    }
    TakeSecondSetShears(own, second);
    for (int k = 1; k <= 22; ++k) {
        const bool taken = k >= 9 && k <= 12;
        EXPECT_EQ(own.Get(VM::ShearX, k), taken ? 100.0f + k : static_cast<float>(k)) << k;
        EXPECT_EQ(own.Get(VM::ShearY, k), taken ? -100.0f - k : static_cast<float>(-k)) << k;
    }
}

}  // namespace
}  // namespace engineering::masonry
