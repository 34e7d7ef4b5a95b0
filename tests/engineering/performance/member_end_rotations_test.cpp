// The deformation of a vertical member's ends by hand-worked cases: the end
// motions from the displacement records, the clear length under each
// program's rules, the chord rotations along turned axes, the yield
// rotations with and without the shear span, and the plastic rotations.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engineering/performance/member_end_rotations.h"

namespace engineering {
namespace {

constexpr double Pi = 3.14159265358979323846;

// 12 load cases of 20 records: joints 1..3 (9 records), 2 storey rows.
struct SmallFile {
    std::vector<double> v = std::vector<double>(12 * 20 + 1, 0.0);
    SmallFile() {
        // Direction 1 (load case 9, records from 161): joint 2 and storey row 1.
        v[164] = 0.001, v[165] = 0.002, v[166] = 0.0005;
        v[170] = 0.01, v[172] = 0.005, v[174] = 0.0002;
    }
    DisplacementRecord Reader() const {
        return [this](long long r) { return r >= 1 && r < static_cast<long long>(v.size()) ? v[static_cast<std::size_t>(r)] : 0.0; };
    }
};

TEST(MemberEndMotion, TheJointAndStoreyRecordsTimesTheBehaviourFactor) {
    const SmallFile f;
    const EndRecordLayout layout{20, 9, 2};
    // R = 2 at (10, 8), row centre (4, 6), φ = 30°:
    // 1: 2·0.002; 2: 2·0.001; 3: 2·(0.01 + 0.0002·(8 − 6)); 4: 2·(0.005 + 0.0002·(10 − 4));
    // 5: 2·0.0005; 6: 2·(0.002·cos 30° − 0.001·sin 30°); 7: 2·(0.002·sin 30° − 0.001·cos 30°).
    const double expected[8] = {0, 0.004, 0.002, 0.0208, 0.0124, 0.001, 0.0024641016, 0.0002679492};
    const EndMotion top = EndMotionOf(f.Reader(), layout, {2, 1, true}, 1, 2, 10, 8, 4, 6, Pi / 6, StrainSheetRotationRules);
    const EndMotion bottom = EndMotionOf(f.Reader(), layout, {2, 0, false}, 1, 2, 10, 8, 4, 6, Pi / 6, HingeReportRotationRules);
    const EndMotion printed = EndMotionOf(f.Reader(), layout, {2, 1, true}, 1, 2, 10, 8, 4, 6, Pi / 6, PrintedRotationRules);
    const EndMotion fixed = EndMotionOf(f.Reader(), layout, {0, 1, true}, 1, 2, 10, 8, 4, 6, Pi / 6, StrainSheetRotationRules);
    const EndMotion otherCase = EndMotionOf(f.Reader(), layout, {2, 1, true}, 2, 2, 10, 8, 4, 6, Pi / 6, StrainSheetRotationRules);
    for (std::size_t j = 1; j <= 7; ++j) {
        EXPECT_NEAR(top.C[j], expected[j], 1e-10) << j;
        // A bottom end on storey row 0 takes no storey translation.
        EXPECT_NEAR(bottom.C[j], j == 3 || j == 4 ? 0.0 : expected[j], 1e-10) << j;
        // The printed chapter holds each motion in single precision.
        EXPECT_EQ(printed.C[j], static_cast<double>(static_cast<float>(top.C[j]))) << j;
        EXPECT_EQ(fixed.C[j], 0.0) << j;
        EXPECT_EQ(otherCase.C[j], 0.0) << j;  // direction 2 reads the block of load case 10
    }
}

TEST(MemberEndMotion, TheClearLengthUnderEachProgramsRules) {
    struct Case {
        double height, e;
        EndRotationRules rules;
        double L;
    } cases[] = {
        {3, 0.5, StrainSheetRotationRules, 2.5},
        {3, 0.5, HingeReportRotationRules, 2.5},
        {3, 0.5, PrintedRotationRules, 2.5},
        // A rigid end length of the whole height: the sheet keeps 0, the reports take 3 + 0.1.
        {3, 3, StrainSheetRotationRules, 0},
        {3, 3, HingeReportRotationRules, 3.1},
        {3, 3, PrintedRotationRules, static_cast<double>(3.1f)},
        {3, 3.5, StrainSheetRotationRules, -0.5},
        {3, 3.5, HingeReportRotationRules, 3.1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ClearLength(c.height, c.e, c.rules), c.L) << c.height << " " << c.e;
}

TEST(MemberEndMotion, TheChordRotationsAlongTheTurnedAxes) {
    EndMotion top, bottom;
    top.C = {0, 0.004, 0.002, 0.0208, 0.0124, 0, 0.001, -0.0005};
    bottom.C = {0, 0, 0, 0.0008, 0.0004, 0, -0.002, 0.0003};
    // T = (10 + 0.0208 + 0.004·0.5, 8 + 0.0124 + 0.002·0.5) = (10.0228, 8.0134),
    // B = (10.0008, 8.0004): along x 0.022/2.5 = 0.0088, along y 0.013/2.5 = 0.0052.
    struct Case {
        double theta;
        EndRotationRules rules;
        double x, y, tolerance;
    } cases[] = {
        {0, StrainSheetRotationRules, 0.0088, 0.0052, 1e-12},
        {0, HingeReportRotationRules, 0.0088, 0.0052, 1e-12},
        {Pi / 2, StrainSheetRotationRules, 0.0052, 0.0088, 1e-12},  // e1 = (0, 1), e2 = (1, 0)
        // Single-precision points near 10 m hold the difference to about 1e-6 m.
        {0, PrintedRotationRules, 0.0088, 0.0052, 1e-6},
    };
    for (const Case& c : cases) {
        const ChordRotations r = ChordRotationsOf(top, bottom, 10, 8, 0.5, 2.5, c.theta, c.rules);
        EXPECT_NEAR(r.X, c.x, c.tolerance) << c.theta;
        EXPECT_NEAR(r.Y, c.y, c.tolerance) << c.theta;
    }
    const ChordRotations none = ChordRotationsOf(top, bottom, 10, 8, 3, 0, 0, StrainSheetRotationRules);
    EXPECT_EQ(none.X, 0.0);
    EXPECT_EQ(none.Y, 0.0);

    // Yield rotations, EIx = 15000, EIy = 7500, L = 2.5, M = (10, −8, 6, 6):
    // 2.5·10/45000·(1 + 0.4) = 0.000777778; 2.5·(−8)/45000·(1 + 0.625) = −0.000722222;
    // 2.5·6/22500·0.5 = 0.000333333 for both Y ends.
    const std::array<double, 5> M = {0, 10, -8, 6, 6};
    const std::array<double, 5> ty = YieldRotationsOf(2.5, M, 15000, 7500, 0, 0, HingeReportRotationRules);
    const double yield[5] = {0, 0.000777778, -0.000722222, 0.000333333, 0.000333333};
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_NEAR(ty[i], yield[i], 1e-9) << i;
    // The shear span 1.5: bit 0 the X ends 1.5·10/45000, 1.5·(−8)/45000; else bit 1 the Y ends 1.5·6/22500.
    const std::array<double, 5> tx = YieldRotationsOf(2.5, M, 15000, 7500, 3, 1.5, StrainSheetRotationRules);
    EXPECT_NEAR(tx[1], 0.000333333, 1e-9);
    EXPECT_NEAR(tx[2], -0.000266667, 1e-9);
    EXPECT_NEAR(tx[3], 0.000333333, 1e-9);
    const std::array<double, 5> tY = YieldRotationsOf(2.5, M, 15000, 7500, 2, 1.5, PrintedRotationRules);
    EXPECT_NEAR(tY[1], 0.000777778, 1e-9);
    EXPECT_NEAR(tY[3], 0.0004, 1e-9);
    EXPECT_EQ(tY[3], static_cast<double>(static_cast<float>(1.5 * 6 / 22500.0)));
    // A zero moment or stiffness gives no rotation; its partner loses the ratio term.
    const std::array<double, 5> half = YieldRotationsOf(2.5, {0, 10, 0, 6, 6}, 15000, 0, 0, 0, StrainSheetRotationRules);
    EXPECT_NEAR(half[1], 2.5 * 10 / 45000.0, 1e-12);
    EXPECT_EQ(half[2], 0.0);
    EXPECT_EQ(half[3], 0.0);

    // Plastic rotations: 0.0088 − 0.001 − 0.000777778, 0.0088 − 0.002 − 0.000722222,
    // 0.0052 − 0.0005 − 0.000333333, 0.0052 − 0.0003 − 0.000333333.
    const std::array<double, 5> tp = PlasticRotationsOf({0.0088, 0.0052}, top, bottom, ty, HingeReportRotationRules);
    const double plastic[5] = {0, 0.007022222, 0.006077778, 0.004366667, 0.004566667};
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_NEAR(tp[i], plastic[i], 1e-9) << i;
}

TEST(MemberEndMotion, AnEndWithoutMomentsCarriesNoHinge) {
    using VM = model::VerticalMemberRecord;
    VM r;
    // X top: |−0.004| + 0.003 of cases 1 and 12 = 0.007, below 0.01; case 13 does not count.
    r.Set(VM::TopMomentX, 1, -0.004f);
    r.Set(VM::TopMomentX, 12, 0.003f);
    r.Set(VM::TopMomentX, 13, 5.0f);
    // X bottom: 0.006 + |−0.004| = 0.01, not below; Y top 2.5; Y bottom none.
    r.Set(VM::BottomMomentX, 2, 0.006f);
    r.Set(VM::BottomMomentX, 9, -0.004f);
    r.Set(VM::TopMomentY, 10, 2.5f);
    const std::array<double, 5> sums = HingeEndMomentSums(r);
    const double expected[5] = {0, 0.007, 0.01, 2.5, 0};
    const bool unloaded[5] = {false, true, false, false, true};
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(sums[k], expected[k], 1e-8) << k;
        EXPECT_EQ(sums[k] < UnloadedEndMoment, unloaded[k]) << k;
    }
}

}  // namespace
}  // namespace engineering
